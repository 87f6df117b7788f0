#include "preset.h"

namespace fullwave
{

PresetSettings presetSettings(Preset preset)
{
    // Both keep cells at or below lambda/20 at the top frequency.  The record
    // lengths leave the box's first resonances many periods to ring; the
    // window then tapers what is left.
    switch (preset) {
    case Preset::Fine:
        return {true, 12, 20.0, 300e-9};
    case Preset::Coarse:
        break;
    }
    return {false, 6, 20.0, 150e-9};
}

QString presetName(Preset preset)
{
    return preset == Preset::Fine ? QStringLiteral("fine") : QStringLiteral("coarse");
}

std::optional<Preset> presetFromName(const QString &name)
{
    for (Preset preset : {Preset::Coarse, Preset::Fine}) {
        if (name.compare(presetName(preset), Qt::CaseInsensitive) == 0)
            return preset;
    }
    return std::nullopt;
}

} // namespace fullwave

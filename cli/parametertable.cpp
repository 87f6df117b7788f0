#include "parametertable.h"

#include "surfacemodellist.h"

#include <QHash>

namespace
{

bool isPresentationProperty(const char *name)
{
    return qstrcmp(name, "locale") == 0 || qstrcmp(name, "selfP") == 0;
}

const QHash<QString, ParameterDescription> &descriptions()
{
    static const QHash<QString, ParameterDescription> table = {
        {"aVal", {"m", "enclosure width a"}},
        {"bVal", {"m", "enclosure height b"}},
        {"dVal", {"m", "enclosure depth d; end of the observation range"}},
        {"tVal", {"m", "wall thickness"}},
        {"sigmaVal", {"S/m", "wall conductivity"}},
        {"wVal", {"m", "aperture height (along b)"}},
        {"lVal", {"m", "aperture width (along a)"}},
        {"xVal", {"m", "horizontal position of the aperture centre"}},
        {"yVal", {"m", "vertical position of the aperture centre"}},
        {"mapVal", {"", "number of apertures along a (array)"}},
        {"napVal", {"", "number of apertures along b (array)"}},
        {"dhVal", {"m", "horizontal distance between aperture centres (array)"}},
        {"dvVal", {"m", "vertical distance between aperture centres (array)"}},
        {"rVal", {"m", "radius of the cylindrical enclosure"}},
        {"hVal", {"m", "height of the cylindrical enclosure"}},
        {"apVal", {"m", "radius of the aperture of the cylinder"}},
        {"fMinVal", {"Hz", "lowest frequency of the sweep"}},
        {"fMaxVal", {"Hz", "upper end of the frequency range (not computed itself)"}},
        {"nPointsVal", {"", "number of frequencies"}},
        {"pVal", {"m", "first observation point, from the aperture wall"}},
        {"pstepVal", {"", "number of observation points from pVal to dVal"}},
        {"nVal", {"", "waveguide mode index n (along b)"}},
        {"mVal", {"", "waveguide mode index m (along a)"}},
        {"integralVal", {"", "integration subintervals (Shi, Po'ad)"}},
        {"RungeVal", {"", "refine the integration by the Runge rule (Shi, Po'ad)"}},
        {"funcVal", {"", "method index 0-8 (see --method)"}},
        {"funcValS", {"", "frequency unit of the data file: 0 Hz, 1 MHz, 2 GHz"}},
        {"file", {"", "data file of the file mode"}},
        {"fileBool", {"", "compute from the data file instead of a method"}},
        {"selType", {"", "enclosure kind: 1 one aperture, 2 array, 3 cylinder"}},
    };
    return table;
}

} // namespace

QVector<QMetaProperty> parameterProperties()
{
    const QMetaObject &meta = surfaceModelList::staticMetaObject;
    QVector<QMetaProperty> properties;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (property.isWritable() && !isPresentationProperty(property.name()))
            properties.append(property);
    }
    return properties;
}

QMetaProperty parameterProperty(const QString &name)
{
    for (const QMetaProperty &property : parameterProperties()) {
        if (name == QLatin1String(property.name()))
            return property;
    }
    return {};
}

ParameterDescription describeParameter(const QString &name)
{
    return descriptions().value(name);
}

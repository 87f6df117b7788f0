#pragma once

#include <qcustomplot.h>

// A frequency axis ticker that places its ticks as `Base` does on the data
// in hertz (round there means round in any decimal unit) and labels them in
// a chosen unit: 5e8 Hz reads "500" on a megahertz axis.
template <class Base> class FrequencyTicker : public Base
{
public:
    void setUnitHertz(double hertz) { m_unitHertz = hertz; }
    double unitHertz() const { return m_unitHertz; }

protected:
    QString getTickLabel(double tick, const QLocale &locale, QChar formatChar,
                         int precision) override
    {
        return Base::getTickLabel(tick / m_unitHertz, locale, formatChar, precision);
    }

private:
    double m_unitHertz = 1;
};

#include "designreport.h"

QString hertzText(double f)
{
    return QString::number(f, 'g', 6) + QStringLiteral(" Hz");
}

QStringList designAnswerLines(const DesignQuestion &question, const DesignAnswer &answer)
{
    QStringList lines;
    if (answer.atRangeEnd)
        lines.append(QStringLiteral("%1 reaches the %2 end of the range searched (%3 to %4); the "
                                    "lowest SE over the band there is %5 dB at %6")
                         .arg(question.name,
                              question.largest ? QStringLiteral("upper") : QStringLiteral("lower"))
                         .arg(answer.rangeLow, 0, 'g', 6)
                         .arg(answer.rangeHigh, 0, 'g', 6)
                         .arg(answer.lowestSE, 0, 'f', 2)
                         .arg(hertzText(answer.limitingFrequency)));
    else
        lines.append(QStringLiteral("limited at %1: SE %2 dB")
                         .arg(hertzText(answer.limitingFrequency))
                         .arg(answer.lowestSE, 0, 'f', 2));
    if (!answer.validityLimit.isEmpty())
        lines.append(QStringLiteral("the method's validity ends the answer: just past it %1")
                         .arg(answer.validityLimit));
    if (answer.stretches > 1)
        lines.append(
            QStringLiteral("note: the SE is not monotone in %1: at least two separate stretches of "
                           "the range meet the requirement; the answer ends the %2 one")
                .arg(question.name,
                     question.largest ? QStringLiteral("highest") : QStringLiteral("lowest")));
    return lines;
}

QStringList designNoAnswerLines(const DesignQuestion &question, const DesignAnswer &answer,
                                double position)
{
    QStringList lines;
    lines.append(QStringLiteral("no value of %1 from %2 to %3 gives SE >= %4 dB at every frequency "
                                "from %5 to %6 at pVal = %7 m")
                     .arg(question.name)
                     .arg(answer.rangeLow, 0, 'g', 6)
                     .arg(answer.rangeHigh, 0, 'g', 6)
                     .arg(question.requiredSE)
                     .arg(hertzText(question.bandLow), hertzText(question.bandHigh))
                     .arg(position));
    if (!answer.outsideValidity.isEmpty())
        lines.append(QStringLiteral("only outside the method's validity: at %1=%2 the requirement "
                                    "is met, but there %3")
                         .arg(question.name)
                         .arg(answer.outsideValue, 0, 'g', 6)
                         .arg(answer.outsideValidity));
    return lines;
}

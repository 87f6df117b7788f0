#include "parameterset.h"

#include "checkedsavefile.h"
#include "estimates.h"
#include "fieldlabels.h"
#include "methodbias.h"
#include "modelwarnings.h"
#include "parameterfile.h"

#include <QFile>
#include <QLocale>
#include <cmath>
#include <limits>

ParameterSet::ParameterSet(QObject *parent) : QObject(parent)
{
    m_draft = m_request;
    for (const ParameterRow &row : parameterTable())
        m_parameters.append(new Parameter(row, *this));
    judge();
}

Parameter *ParameterSet::parameter(const QString &name) const
{
    const ParameterRow *row = findParameter(name);
    return row ? m_parameters.at(int(row - parameterTable().data())) : nullptr;
}

void ParameterSet::write(Parameter &parameter, const QVariant &value)
{
    const ParameterRow &row = parameter.row();
    if (row.read(m_request) == value) {
        // The text may still differ ("0.30" for 0.3): it shows the value.
        row.write(m_draft, value);
        parameter.showValue();
        judge();
        return;
    }
    row.write(m_request, value);
    row.write(m_draft, value);
    parameter.showValue();
    judge();
    emit changed();
}

void ParameterSet::draft(Parameter &parameter, const QVariant &value)
{
    const ParameterRow &row = parameter.row();
    if (value.isValid())
        row.write(m_draft, value);
    else if (row.type == QMetaType::Double)
        row.write(m_draft, std::numeric_limits<double>::quiet_NaN());
    else
        return;
    judge();
}

void ParameterSet::replace(const SweepRequest &request)
{
    m_request = request;
    m_draft = request;
    for (Parameter *parameter : qAsConst(m_parameters))
        parameter->showValue();
    judge();
    emit changed();
}

// Each field is judged among the other fields' texts, on the pages of the
// chosen kind and method.
void ParameterSet::judge()
{
    const RuleContext context = windowContext(m_draft);
    for (Parameter *parameter : qAsConst(m_parameters))
        parameter->showProblem(problemOf(QLatin1String(parameter->row().name), m_draft, context));
}

void ParameterSet::retranslate()
{
    judge();
    emit changed();
}

void ParameterSet::setLocale(const QString &locale)
{
    if (m_locale == locale)
        return;
    m_locale = locale;
    const bool wasComma = m_decimalComma;
    m_decimalComma = QLocale(locale).decimalPoint() == QLatin1Char(',');
    emit localeChanged();
    for (Parameter *parameter : qAsConst(m_parameters)) {
        // A field that shows the value in use shows it in the new notation;
        // a text being edited stays, though what it spells may not.
        if (parameter->valueOf(parameter->text(), wasComma) == parameter->value()) {
            parameter->showText();
            continue;
        }
        const QVariant value = parameter->valueOf(parameter->text(), m_decimalComma);
        if (value.isValid())
            parameter->row().write(m_draft, value);
        else if (parameter->row().type == QMetaType::Double)
            parameter->row().write(m_draft, std::numeric_limits<double>::quiet_NaN());
    }
    judge();
}

QVariantList ParameterSet::problems() const
{
    QVariantList list;
    for (const ParameterProblem &problem : problemsIn(m_request, windowContext(m_request))) {
        const QString message =
            namedProblem(parameterFieldName(problem.parameter), problem.message);
        list.append(QVariantMap{{QStringLiteral("parameter"), problem.parameter},
                                {QStringLiteral("message"), message}});
    }
    return list;
}

void ParameterSet::setSecondAxis(const VariedParameter &varied)
{
    if (varied.name == m_secondAxis.name && varied.values == m_secondAxis.values)
        return;
    m_secondAxis = varied;
    emit changed();
}

SweepRequest ParameterSet::estimatedRequest() const
{
    SweepRequest request = m_request;
    request.varied = m_secondAxis;
    return request;
}

// Counts that are no whole positive numbers give no estimate ("-5 points"
// made "-0.00005 s", no positions "Infinity" MB), nor does a second axis
// that has no values to vary over.
bool ParameterSet::countsRefused() const
{
    const RuleContext context = windowContext(m_request);
    if (m_secondAxis.active() && m_secondAxis.values.isEmpty())
        return true;
    return !problemOf(QStringLiteral("nPointsVal"), m_request, context).isEmpty() ||
           !problemOf(QStringLiteral("pstepVal"), m_request, context).isEmpty();
}

double ParameterSet::estimatedSeconds() const
{
    if (countsRefused())
        return std::numeric_limits<double>::quiet_NaN();
    return estimateRun(estimatedRequest(), EstimateFace::Window).seconds;
}

double ParameterSet::estimatedMegabytes() const
{
    if (countsRefused())
        return std::numeric_limits<double>::quiet_NaN();
    return estimateRun(estimatedRequest(), EstimateFace::Window).megabytes;
}

double ParameterSet::complexity() const
{
    return complexityOf(estimateRun(estimatedRequest(), EstimateFace::Window));
}

// A run the rules refuse does not start, so it has nothing to ask first.
bool ParameterSet::heavy() const
{
    return isHeavy(estimateRun(estimatedRequest(), EstimateFace::Window)) &&
           problemsIn(m_request, windowContext(m_request)).isEmpty();
}

QVariantList ParameterSet::modelWarnings() const
{
    QVariantList list;
    for (const ModelWarning &warning : ::modelWarnings(m_request)) {
        list.append(QVariantMap{{QStringLiteral("message"), warning.message},
                                {QStringLiteral("from"), warning.fromHz},
                                {QStringLiteral("to"), warning.toHz},
                                {QStringLiteral("wholeSweep"), warning.wholeSweep}});
    }
    return list;
}

QString ParameterSet::methodBias() const
{
    return requestBiasLine(m_request);
}

QString ParameterSet::open(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_recentFiles.remove(path);
        emit recentFilesChanged();
        return unreadableParameterFileReason(path);
    }
    QString error;
    SweepRequest opened = m_request;
    if (!applyParameterFile(opened, file.readAll(), &error))
        return error;
    replace(opened);
    m_recentFiles.add(path);
    emit recentFilesChanged();
    return QString();
}

QString ParameterSet::save(const QString &path)
{
    QString error;
    if (!writeWholeFile(path, parameterFileContents(m_request), &error))
        return error;
    m_recentFiles.add(path);
    emit recentFilesChanged();
    return QString();
}

#pragma once

#include "parameter.h"
#include "parametertable.h"
#include "recentfiles.h"
#include "sweeprequest.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVector>

// The parameters of a calculation, one Parameter per row of the parameter
// table (each reachable by its name, `parameters.aVal`), the verdicts of
// their rules, what they let the footer estimate, and the parameter files.
//
// The values in use form one SweepRequest; the fields' texts form a draft
// of it (a text that is no number a NaN), which the per-field verdicts
// judge, so a field turns red as it is typed, before its value is written.
class ParameterSet : public QObject
{
    Q_OBJECT
    // Every problem of the values in use as the window uses them: a list of
    // {parameter, message}, the message naming the field as the page does.
    Q_PROPERTY(QVariantList problems READ problems NOTIFY changed)
    // The footer's estimates of the chosen sweep: NaN while the counts they
    // follow from are refused.
    Q_PROPERTY(double estimatedSeconds READ estimatedSeconds NOTIFY changed)
    Q_PROPERTY(double estimatedMegabytes READ estimatedMegabytes NOTIFY changed)
    Q_PROPERTY(double complexity READ complexity NOTIFY changed)
    // True when the calculation should ask before it starts.
    Q_PROPERTY(bool heavy READ heavy NOTIFY changed)
    // The assumptions of the chosen method's model that the parameters
    // break: a list of {message, from, to, wholeSweep} (Hz).
    Q_PROPERTY(QVariantList modelWarnings READ modelWarnings NOTIFY changed)
    // How far the chosen method lies from the full-wave check on the
    // benchmark enclosures, one line; empty in the data-file mode.
    Q_PROPERTY(QString methodBias READ methodBias NOTIFY changed)
    // The parameter files last opened or saved, newest first.
    Q_PROPERTY(QStringList recentFiles READ recentFiles NOTIFY recentFilesChanged)
    // The interface's locale: where its decimal sign is a comma ("0,5"),
    // the fields take it beside ".".
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)

    // clang-format off
#define CALYXON_PARAMETER_OBJECT(Type, name, field, unit, meaning, rule, usage) \
    Q_PROPERTY(Parameter *name READ name CONSTANT) \
public: \
    Parameter *name() const { return m_parameters.at(int(Row::name)); }
    CALYXON_PARAMETER_TABLE(CALYXON_PARAMETER_OBJECT)
#undef CALYXON_PARAMETER_OBJECT
    // clang-format on

public:
    explicit ParameterSet(QObject *parent = nullptr);

    const SweepRequest &request() const
    {
        return m_request;
    }
    // nullptr for a name that is no parameter.
    Q_INVOKABLE Parameter *parameter(const QString &name) const;
    const QVector<Parameter *> &parameters() const
    {
        return m_parameters;
    }

    QVariantList problems() const;
    // The values of the parameter the surface's second axis varies (none:
    // the observation points are the axis): the estimates count the run's
    // points with them, as the run will.
    void setSecondAxis(const VariedParameter &varied);
    double estimatedSeconds() const;
    double estimatedMegabytes() const;
    double complexity() const;
    bool heavy() const;
    QVariantList modelWarnings() const;
    QString methodBias() const;

    QStringList recentFiles() const
    {
        return m_recentFiles.files();
    }
    // The parameter set of a JSON parameter file, the same file as the
    // command line's --params and --save-params: every field shows its new
    // value at once.  Empty on success, else why (and nothing changed).
    Q_INVOKABLE QString open(const QString &path);
    Q_INVOKABLE QString save(const QString &path);

    QString locale() const
    {
        return m_locale;
    }
    void setLocale(const QString &locale);
    bool decimalComma() const
    {
        return m_decimalComma;
    }
    // The verdicts again, in the interface's new language.
    Q_INVOKABLE void retranslate();

signals:
    // A value in use has changed.
    void changed();
    void recentFilesChanged();
    void localeChanged();

private:
    SweepRequest estimatedRequest() const;
    friend class Parameter;
    // The rows by their place in the table.
    enum class Row {
#define CALYXON_PARAMETER_ROW_NAME(Type, name, field, unit, meaning, rule, usage) name,
        CALYXON_PARAMETER_TABLE(CALYXON_PARAMETER_ROW_NAME)
#undef CALYXON_PARAMETER_ROW_NAME
    };

    // The parameter's value in use and in the draft; `value` has its type.
    void write(Parameter &parameter, const QVariant &value);
    // The parameter's text spells `value` (invalid for no value).
    void draft(Parameter &parameter, const QVariant &value);
    void replace(const SweepRequest &request);
    void judge();
    bool countsRefused() const;

    SweepRequest m_request;
    VariedParameter m_secondAxis;
    SweepRequest m_draft;
    QVector<Parameter *> m_parameters;
    RecentFiles m_recentFiles{QStringLiteral("parameterFiles")};
    QString m_locale = QStringLiteral("ru_RU");
    bool m_decimalComma = true;
};

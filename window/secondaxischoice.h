#pragma once

#include "rangefield.h"
#include "variedparameter.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

class ParameterSet;
struct SweepRequest;

// The calculation page's choice of the sweep's second axis: the observation
// points, or one number parameter that the chosen method reads, from `from`
// to `to` in `count` evenly spaced values (SI units).  The values are
// checked by the parameter table's rules as a run would check them; those
// refused are listed and skipped.
class SecondAxis : public QObject
{
    Q_OBJECT
    // clang-format off
    // Empty: the observation points.
    Q_PROPERTY(QString name  READ name  WRITE setName  NOTIFY changed)
    Q_PROPERTY(double  from  READ from  WRITE setFrom  NOTIFY changed)
    Q_PROPERTY(double  to    READ to    WRITE setTo    NOTIFY changed)
    Q_PROPERTY(int     count READ count WRITE setCount NOTIFY changed)
    // [{name, title}] of the parameters the chosen method reads that may be
    // the second axis, the observation points ("") first.
    Q_PROPERTY(QVariantList choices READ choices NOTIFY changed)
    // Why no value can be computed (the parameter cannot be varied with
    // this method, or the rules refuse every value); empty when some can.
    Q_PROPERTY(QString problem READ problem NOTIFY changed)
    // "NAME = value пропущено: reasons" of the values the rules refuse,
    // which a run skips; past the tenth only their number.
    Q_PROPERTY(QStringList refused READ refused NOTIFY changed)
    // The fields of the range on the calculation page.
    Q_PROPERTY(RangeField *fromField  READ fromField  CONSTANT)
    Q_PROPERTY(RangeField *toField    READ toField    CONSTANT)
    Q_PROPERTY(RangeField *countField READ countField CONSTANT)
    // clang-format on

public:
    explicit SecondAxis(const ParameterSet &parameters, QObject *parent = nullptr);

    QString name() const { return m_name; }
    // A new parameter starts from its present value to twice that.
    void setName(const QString &name);
    double from() const { return m_from; }
    void setFrom(double from);
    double to() const { return m_to; }
    void setTo(double to);
    int count() const { return m_count; }
    void setCount(int count);

    RangeField *fromField() const { return m_fromField; }
    RangeField *toField() const { return m_toField; }
    RangeField *countField() const { return m_countField; }

    QVariantList choices() const;
    QString problem() const;
    QStringList refused() const;

    // The request with this axis as its varied parameter (none for the
    // observation points).
    SweepRequest applied(const SweepRequest &request) const;
    // The values the axis varies its parameter over (none for the
    // observation points, an empty list for a range that is no axis).
    VariedParameter varied() const;

signals:
    void changed();

private:
    QString rangeProblem() const;
    void showRange();

    const ParameterSet &m_parameters;
    QString m_name;
    double m_from = 0.0;
    double m_to = 0.0;
    int m_count = 10;
    bool m_decimalComma;
    RangeField *m_fromField;
    RangeField *m_toField;
    RangeField *m_countField;
};

#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

struct ParameterRow;
class ParameterSet;

// One row of the parameter table as a field of the window sees it: the
// value in use, the text the field holds (which may not be a number yet),
// and the rules' verdict on that text among the other fields' texts.
// Writing the value sets the text to it; writing the text changes the
// verdicts of every parameter, and the value only when commit() is called.
class Parameter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString unit READ unit CONSTANT)
    Q_PROPERTY(QString meaning READ meaning CONSTANT)
    // The caption beside the parameter's field and the heading it stands
    // under, in the interface's language (read again when it changes).
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // Why the text cannot be used, in the interface's language; empty when
    // it can or when the window does not ask for the parameter.
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    // The problem as the line under the page tells it, naming the field
    // ("Кол-во точек: Количество должно быть …"); empty without one.
    Q_PROPERTY(QString message READ message NOTIFY problemChanged)

public:
    Parameter(const ParameterRow &row, ParameterSet &set);

    const ParameterRow &row() const { return m_row; }
    QString name() const;
    QString unit() const;
    QString meaning() const;
    QString caption() const;
    QString heading() const;

    QVariant value() const;
    // A value of another type is converted; one that does not convert is
    // ignored.
    void setValue(const QVariant &value);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QString problem() const { return m_problem; }
    QString message() const;

    // Whether the pages of enclosure kind `kind` (1 one aperture, 2 array,
    // 3 cylinder) show the field: its geometry page, or the calculation
    // page when a method of the kind is handed the parameter.
    Q_INVOKABLE bool shownFor(int kind) const;
    // Writes the text's value; false, and nothing written, when the text
    // holds no value.
    Q_INVOKABLE bool commit();

    // The value the text spells, with the decimal comma allowed or not
    // (fieldNumber); an invalid QVariant when it spells none (a number
    // field's NaN).
    QVariant valueOf(const QString &text, bool decimalComma) const;
    // The text a field shows for a value (fieldText), with the interface's
    // decimal sign (a comma in Russian and French).
    static QString textOf(const QVariant &value, bool decimalComma);

signals:
    void valueChanged();
    void textChanged();
    void problemChanged();

private:
    friend class ParameterSet;
    // The set's side: the value has been written, or its verdict changed.
    void showValue();
    // The field's text is the value in use, in the interface's notation.
    void showText();
    void showProblem(const QString &problem);

    const ParameterRow &m_row;
    ParameterSet &m_set;
    QString m_text;
    QString m_problem;
};

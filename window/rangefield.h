#pragma once

#include <QObject>
#include <QString>
#include <functional>

// One number of a range the window asks for (the second axis' first and
// last value, its count) as its field holds it: the text typed, in the
// notation of the interface's language, the verdict on it, and the words
// the page writes beside it.  Writing the text judges it; commit() writes
// the value it spells, and a text that is no usable number goes nowhere.
class RangeField : public QObject
{
    Q_OBJECT
    // clang-format off
    Q_PROPERTY(QString name    READ name    CONSTANT)
    // In the interface's language (read again when it changes).
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString text    READ text    WRITE setText NOTIFY textChanged)
    // Why the text cannot be used; empty when it can.
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    // The problem naming the field, as the line under the page tells it.
    Q_PROPERTY(QString message READ message NOTIFY problemChanged)
    // clang-format on

public:
    struct Binding {
        // The value in use, and where a committed one goes.
        std::function<double()> read;
        std::function<void(double)> write;
        // Why a number is refused; empty when it is taken.
        std::function<QString(double)> refuse;
        // The interface writes a decimal comma.
        std::function<bool()> decimalComma;
    };

    // `caption` and `heading` are source texts of `context`.
    RangeField(const QString &name, const char *context, const char *caption, const char *heading,
               Binding binding, QObject *parent = nullptr);

    QString name() const { return m_name; }
    QString caption() const;
    QString heading() const;
    QString text() const { return m_text; }
    void setText(const QString &text);
    QString problem() const { return m_problem; }
    QString message() const;

    // Writes the value the text spells; false, and nothing written, when
    // the text holds no value the field takes.
    Q_INVOKABLE bool commit();

    // The value in use has been written: the text shows it.
    void showValue();
    // The notation changed from `wasComma`: a text that shows the value in
    // use shows it anew; the verdicts are given again, in the interface's
    // language.
    void renotate(bool wasComma);
    void judge();

signals:
    void textChanged();
    void problemChanged();

private:
    QString verdict(const QString &text, bool decimalComma) const;

    QString m_name;
    const char *m_context;
    const char *m_caption;
    const char *m_heading;
    Binding m_binding;
    QString m_text;
    QString m_problem;
};

#pragma once

#include "calculationworker.h"

#include <QObject>
#include <QString>
#include <QVariantList>

class CalculationRunner;
class ParameterSet;
class CurveListModel;

// The 2D page's design question: "the largest (or smallest) value of
// `name` for which the SE at the observation point is at least requiredSE
// at every frequency from bandLow to bandHigh", asked of the chosen method
// with the other parameters as they are.  It is answered on the runner's
// worker thread; the SE over the band at the answer joins the chart's
// curves until a parameter changes.
class DesignPanel : public QObject
{
    Q_OBJECT
    // clang-format off
    Q_PROPERTY(QString name       READ name       WRITE setName       NOTIFY questionChanged)
    Q_PROPERTY(bool    largest    READ largest    WRITE setLargest    NOTIFY questionChanged)
    Q_PROPERTY(double  bandLow    READ bandLow    WRITE setBandLow    NOTIFY questionChanged)
    Q_PROPERTY(double  bandHigh   READ bandHigh   WRITE setBandHigh   NOTIFY questionChanged)
    Q_PROPERTY(double  requiredSE READ requiredSE WRITE setRequiredSE NOTIFY questionChanged)
    // [{name, title}] of the parameters the chosen method reads.
    Q_PROPERTY(QVariantList choices READ choices NOTIFY choicesChanged)
    // True while the question is being answered.
    Q_PROPERTY(bool    asking     READ asking     NOTIFY answerChanged)
    // A value was found.
    Q_PROPERTY(bool    found      READ found      NOTIFY answerChanged)
    // The answer ("Наибольшее lVal = 0,0523 м"), or why there is none; empty
    // before the first question.
    Q_PROPERTY(QString answer     READ answer     NOTIFY answerChanged)
    // The frequency that limits it, the stretches of a non-monotone SE.
    Q_PROPERTY(QString detail     READ detail     NOTIFY answerChanged)
    // The answer's value (SI units); NaN without one.
    Q_PROPERTY(double  value      READ value      NOTIFY answerChanged)
    // clang-format on

public:
    DesignPanel(const ParameterSet &parameters, CalculationRunner &runner, CurveListModel &curves,
                QObject *parent = nullptr);

    QString name() const { return m_question.name; }
    void setName(const QString &name);
    bool largest() const { return m_question.largest; }
    void setLargest(bool largest);
    double bandLow() const { return m_question.bandLow; }
    void setBandLow(double hertz);
    double bandHigh() const { return m_question.bandHigh; }
    void setBandHigh(double hertz);
    double requiredSE() const { return m_question.requiredSE; }
    void setRequiredSE(double decibels);

    QVariantList choices() const;
    bool asking() const { return m_asking; }
    bool found() const
    {
        return m_reply.answer.outcome == DesignAnswer::Outcome::Found && m_answered;
    }
    QString answer() const { return m_answer; }
    QString detail() const { return m_detail; }
    double value() const;

    // Starts the question on the worker; false, and nothing started, while
    // the worker is busy.
    Q_INVOKABLE bool ask();
    // Ends the question early.
    Q_INVOKABLE void stop();

signals:
    void questionChanged();
    void choicesChanged();
    void answerChanged();

private:
    void take(const DesignReply &reply);
    // The answer was for other parameters: it and its curve go.
    void forget();

    const ParameterSet &m_parameters;
    CalculationRunner &m_runner;
    CurveListModel &m_curves;
    DesignQuestion m_question;
    DesignReply m_reply;
    bool m_answered = false;
    bool m_asking = false;
    QString m_answer;
    QString m_detail;
};

#pragma once

#include "curvelistmodel.h"
#include "sweeprequest.h"

#include <QLocale>
#include <QObject>
#include <QString>

// Curves of the 2D page that the parameters give beside the point's
// curves, each drawn while asked for and redrawn for the parameters it is
// given: the power balance's average SE of the box, with the band below
// f60 shaded, and the handbook rules of thumb.  The note says what the
// band means, or why the power balance draws nothing.
class ReferenceCurves : public QObject
{
    Q_OBJECT
    // clang-format off
    Q_PROPERTY(bool    powerBalance READ powerBalance WRITE setPowerBalance NOTIFY shownChanged)
    Q_PROPERTY(bool    rulesOfThumb READ rulesOfThumb WRITE setRulesOfThumb NOTIFY shownChanged)
    Q_PROPERTY(QString note         READ note                               NOTIFY noteChanged)
    // clang-format on

public:
    explicit ReferenceCurves(CurveListModel &curves, QObject *parent = nullptr);

    bool powerBalance() const { return m_powerBalance; }
    void setPowerBalance(bool shown);
    bool rulesOfThumb() const { return m_rulesOfThumb; }
    void setRulesOfThumb(bool shown);
    QString note() const { return m_note; }

    // The parameters the curves are drawn for, the note's numbers written
    // in `locale`.
    void update(const SweepRequest &request, const QLocale &locale);

signals:
    void shownChanged();
    void noteChanged();

private:
    void drawPowerBalance();
    void drawRulesOfThumb();
    void setNote(const QString &note);

    CurveListModel &m_curves;
    SweepRequest m_request;
    QLocale m_locale;
    bool m_powerBalance = false;
    bool m_rulesOfThumb = false;
    QString m_note;
};

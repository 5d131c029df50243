#pragma once
// The period a cloud report screen asks the back-end for: its two bounds and
// the Day, Week and Month switches (at most one on). Every bound a switch or
// "Prev"/"Next" computes is the start of a business day, so a clock change
// never moves it off 03:00; a bound picked by hand keeps its own time. The
// zone is a parameter, so the tests pin one.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QTimeZone>
#include <optional>

class ReportPeriod {
public:
    enum class Switch { None, Day, Week, Month };

    // Day on, 03:00 yesterday to 03:00 today.
    explicit ReportPeriod(QTimeZone zone = QTimeZone::systemTimeZone());

    const QDateTime &from() const { return m_from; }
    const QDateTime &to() const { return m_to; }
    Switch on() const { return m_on; }
    const QTimeZone &zone() const { return m_zone; }
    bool sameBounds(const ReportPeriod &other) const { return m_from == other.m_from && m_to == other.m_to; }

    void setFrom(const QDateTime &from) { m_from = from.toTimeZone(m_zone); }
    void setTo(const QDateTime &to) { m_to = to.toTimeZone(m_zone); }

    // Turning a switch on turns the others off; turning off the one that is on
    // leaves none on. Either way the bounds follow (changeDates).
    void toggle(Switch which);
    // The bounds of the switch that is on, at now; none on keeps them.
    void changeDates();
    // By one calendar day, week or month as the switch says; none on keeps them.
    void next();
    void prev();

    // What a date button offers: the days it may pick, the day and time it starts on.
    struct PickRange {
        QDate first;
        QDate last;
        QDate start;
        QTime time;
    };
    PickRange fromRange() const;
    // `fromOnwards`: no day before `from`'s (the sales summary).
    PickRange toRange(bool fromOnwards) const;
    // A picked day with its time (whole minutes), or 00:00 when the time picker was cancelled.
    static QDateTime picked(QDate date, const std::optional<QTime> &time, const QTimeZone &zone);

    // "?from_date=<UTC>Z&&to_date=<UTC>Z", each time as yyyy-MM-ddTHH:mm:ss,
    // the two parameters joined by two ampersands, as the back-end reads them.
    QString query() const;

private:
    void shift(int step);
    QDate today() const;

    QTimeZone m_zone;
    QDateTime m_from;
    QDateTime m_to;
    Switch m_on = Switch::Day;
};

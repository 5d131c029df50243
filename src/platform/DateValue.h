#pragma once
// A date-time with microseconds, marked UTC or local. Back-end texts carry
// microseconds and Qt's own parser drops them, so this type has its own
// ISO-8601 parser and formatter.
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

class DateValue {
public:
    DateValue() = default;  // the epoch, local time
    static DateValue fromEpochUs(qint64 epochUs, bool utc = false) { return DateValue(epochUs, utc); }
    static DateValue fromEpochMs(qint64 epochMs, bool utc = false) { return DateValue(epochMs * 1000, utc); }
    static DateValue fromQDateTime(const QDateTime &dt);

    // "2024-05-01", "2024-05-01T10:00", "2024-05-01 10:00:00.123456", "2024-05-01T10:00:00Z",
    // "2024-05-01T10:00:00+05:30" (colons optional, "," or "." before the fraction).
    // With a zone the result is UTC, without one it is local. Invalid text gives nullopt.
    static std::optional<DateValue> parseIso(QStringView text);

    qint64 epochUs() const { return m_us; }
    // Milliseconds as the store keeps them: microseconds / 1000, truncated toward zero.
    qint64 epochMs() const { return m_us / 1000; }
    bool isUtc() const { return m_utc; }
    DateValue toLocal() const { return DateValue(m_us, false); }
    DateValue toUtc() const { return DateValue(m_us, true); }
    QDateTime toQDateTime() const;

    // "2024-05-01T10:00:00.000" (+ three more digits when there are microseconds, + "Z" when UTC).
    QString toIso() const;

    friend bool operator==(const DateValue &a, const DateValue &b) { return a.m_us == b.m_us && a.m_utc == b.m_utc; }
    friend bool operator!=(const DateValue &a, const DateValue &b) { return !(a == b); }
    bool isSameMoment(const DateValue &other) const { return m_us == other.m_us; }

private:
    DateValue(qint64 us, bool utc) : m_us(us), m_utc(utc) {}
    qint64 m_us = 0;
    bool m_utc = false;
};

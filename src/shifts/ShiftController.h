#pragma once
// This terminal's mirror of the account's shift as the back-end holds it. One
// instance for the life of the process; the shift panel redraws on changed().
// Shift times are the terminal's clock in microseconds since the epoch, not
// the milliseconds of tickets and attendance.
#include <QObject>
#include <QString>
#include <optional>

// Which count the terminal pager walks: the float (START) or the cash-up (END).
enum class ShiftType {
    START,
    END
};
// "ShiftType.START", "ShiftType.END".
QString toString(ShiftType type);

class ShiftController : public QObject {
    Q_OBJECT
public:
    explicit ShiftController(QObject *parent = nullptr);

    bool shiftRunning() const { return m_shiftRunning; }
    bool loading() const { return m_loading; }
    std::optional<qint64> shiftStart() const { return m_shiftStart; }
    std::optional<qint64> shiftEnd() const { return m_shiftEnd; }
    std::optional<qint64> shiftId() const { return m_shiftId; }

    // The shift operations' writers; each change is followed by changed().
    void setShiftRunning(bool running);
    void setLoading(bool loading);
    void setShiftStart(std::optional<qint64> us);
    void setShiftEnd(std::optional<qint64> us);
    void setShiftId(std::optional<qint64> id);

Q_SIGNALS:
    void changed();

private:
    template <class T>
    void assign(T &field, const T &value);

    bool m_shiftRunning = false;
    bool m_loading = false;
    std::optional<qint64> m_shiftStart;
    std::optional<qint64> m_shiftEnd;
    std::optional<qint64> m_shiftId;
};

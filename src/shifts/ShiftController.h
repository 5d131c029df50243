#pragma once
// This terminal's mirror of the account's shift as the back-end holds it. One
// instance for the life of the process; the shift panel redraws on changed().
// Shift times are the terminal's clock in microseconds since the epoch, not
// the milliseconds of tickets and attendance.
#include "store/RecordJson.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

// Which count the terminal pager walks: the float (START) or the cash-up (END).
enum class ShiftType {
    START,
    END
};
// "ShiftType.START", "ShiftType.END".
QString toString(ShiftType type);

// The account's latest shift as the back-end reports it.
struct ShiftRecord {
    qint64 id = 0;
    qint64 startShift = 0;
    std::optional<qint64> endShift;  // none while open
};

class ShiftController : public QObject {
    Q_OBJECT
public:
    // The panel's relative start time stays current without asking the back-end.
    static constexpr std::chrono::milliseconds kRefreshPeriod{600'000};

    explicit ShiftController(QObject *parent = nullptr);

    // Reads the shift; with no open shift (and `ignore` false) the panel opens.
    // Nothing happens while "SHIFT_OPTION" is off.
    QCoro::Task<void> checkShiftStatus(bool eventEmission = false, bool ignore = false);
    // Records a new shift, opens the drawer and walks the float pager.
    // `closePanel` closes the panel that started it, if that is still open.
    QCoro::Task<void> startShift(std::function<void()> closePanel = {});
    // The first end check: staff still clocked in on the shift's day; then endShift.
    QCoro::Task<void> checkCheckIn();
    // The end from the open-ticket check on.
    QCoro::Task<void> endShift();
    // At least one "UNPAID" or "HOLD" ticket is stored.
    QCoro::Task<bool> validateUnpaidTickets();
    // Starts the periodic change notification (once, at registration).
    void refreshTimer();

    // The shift answer read strictly: an outer value when the answer could be
    // read, holding the shift when "data" carried one. Anything but an object
    // whose "data" is absent, null, or {"id": int, "start_shift": int,
    // "end_shift": int or null} does not read.
    static std::optional<std::optional<ShiftRecord>> readShift(const Json &answer);
    // The local day of a shift time in microseconds; the epoch's day for none.
    static QDateTime shiftDay(std::optional<qint64> us);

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
    QCoro::Task<void> _printShiftEnd(qint64 startUs, qint64 endUs);
    // The end POST; without an answer it may be asked again.
    QCoro::Task<void> postShiftEnd(Json body);

    template <class T>
    void assign(T &field, const T &value);

    bool m_shiftRunning = false;
    bool m_loading = false;
    std::optional<qint64> m_shiftStart;
    std::optional<qint64> m_shiftEnd;
    std::optional<qint64> m_shiftId;
    QTimer m_refresh;
};

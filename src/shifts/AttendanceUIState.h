#pragma once
// The time clock's state, without widgets: the day it shows and records, the
// staff tiles with their figures, the clock decision a tile's tap runs, the
// prints, and its three timers (redraw every second, lock every 120 s, close
// after 600 s outside the time-clock flavour).
#include "shell/ScreenController.h"
#include "shifts/TimeSheetFigures.h"
#include "store/StaffObject.h"

#include <QDateTime>
#include <QTimer>
#include <chrono>
#include <functional>
#include <vector>

class ShiftController;

class AttendanceUIState : public ScreenController {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kTick{1'000};
    static constexpr std::chrono::milliseconds kLockAfter{120'000};
    static constexpr std::chrono::milliseconds kCloseAfter{600'000};

    explicit AttendanceUIState(bool fromShiftPanel, QObject *parent = nullptr);

    bool fromShiftPanel() const { return m_fromShiftPanel; }
    QDateTime sheetDate() const { return m_sheetDate; }
    void setSheetDate(const QDateTime &day);
    bool isLocked() const { return m_locked; }
    // The lock timer's step: the slide covers the page from the next redraw.
    void lock();
    const std::vector<StaffObject> &staff() const { return m_staff; }

    struct Tile {
        qint64 staffId = 0;
        QString name;
        TimeSheetFigures::Resolved figures;
    };
    // Every tile's figures from one read of the day's records.
    std::vector<Tile> tiles() const;

    // After the first frame: load, then the timers. `closeSelf` closes the
    // page (and what it opened over itself) when the 600 s are up.
    void opened(std::function<void()> closeSelf);
    QCoro::Task<void> loadData();
    // The slide over the locked page.
    QCoro::Task<void> unlock();
    // The clock decision for one member's tile.
    QCoro::Task<void> tap(qint64 staffId);
    // The print icon: every member's block of `sheetDate`.
    QCoro::Task<void> printl();
    // After a clock-out, with "ClockInAndCloutOutPrint" on: the member's block of that record's day.
    QCoro::Task<void> printSingle(StaffObject member, QDateTime day);

private:
    QCoro::Task<void> print(std::vector<TimeSheetPrint::StaffTime> blocks);
    void stopTimers();

    bool m_fromShiftPanel;
    QDateTime m_sheetDate;
    std::vector<StaffObject> m_staff;
    bool m_locked = false;
    QTimer m_tick;
    QTimer m_lock;
    QTimer m_close;
    std::function<void()> m_closeSelf;
};

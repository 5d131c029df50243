#pragma once
// The pending-order reminder's state: the count it was opened with, the
// alert sound, and the one re-check 5 s after it opens, which closes it when
// nothing is pending any more. Its page closes itself on closeRequested().
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <chrono>

class OnlineOrderReminderController : public ScreenController {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kRecheck{5'000};

    explicit OnlineOrderReminderController(int count, QObject *parent = nullptr);

    int count() const { return m_count; }
    QString countText() const;

    // Shown: the looping alert starts and the re-check is scheduled.
    void opened();
    // Gone (closed by anyone): a late re-check answer closes nothing.
    void gone() { m_gone = true; }
    bool isGone() const { return m_gone; }

    // A tap on the page, and "View Pending Orders" (its page then opens the
    // online-order screen): the sound stops and the reminder closes.
    void dismiss();

    QCoro::Task<void> checkForPendingOrderAfter5seconds();

Q_SIGNALS:
    void closeRequested();
    void rechecked();

private:
    int m_count = 0;
    bool m_gone = false;
    bool m_scheduled = false;
};

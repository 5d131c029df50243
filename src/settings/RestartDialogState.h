#pragma once
// The restart dialog's state: a countdown from 5, one tick a second once the
// dialog has drawn its first frame; at 0 the process ends with exit code 0.
// "Cancel" stops it; a dialog dismissed otherwise takes its state with it, so
// no tick ends the process after it has gone.
#include "shell/ScreenController.h"

#include <QTimer>
#include <chrono>

// The restart dialog, shown over the current page. Gives no answer.
struct RestartAsk {
    static constexpr const char *name = "RestartDialog";
    using Answer = void;
};

class RestartDialogState : public ScreenController {
    Q_OBJECT
public:
    static constexpr int kStart = 5;
    static constexpr std::chrono::milliseconds kTick{1000};

    explicit RestartDialogState(QObject *parent = nullptr);

    int countdown() const { return m_countdown; }
    // After the first frame.
    void start();
    // "Cancel": no more ticks.
    void cancel();
    bool running() const { return m_timer.isActive(); }

private:
    void tick();
    int m_countdown = kStart;
    QTimer m_timer;
};

#pragma once
// A tap area around a control that runs an action on a fast run of taps (each
// less than a second after the one before), used for the staff gestures of
// the kiosk menu and the login page.
//
// The counter and the time of the last tap are shared by every MultiTap of the
// process. The last tap's time takes "now" the first time it is read, so the
// first tap after start continues a run: with threshold N the action runs on
// the (N+2)-th tap of a run, the (N+1)-th in the very first run after start,
// and again on every further tap of the same run.
#include <QWidget>
#include <functional>

class MultiTap : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 kRunGapMs = 1000;

    MultiTap(QWidget *child, int taps, std::function<void()> onMultiTap, std::function<void()> onTap = {},
        QWidget *parent = nullptr);

    QWidget *child() const { return m_child; }
    int taps() const { return m_taps; }

    // One tap at `nowMs` against the process-wide run; true when the run is
    // now long enough for a threshold of `taps`.
    static bool countTap(int taps, qint64 nowMs);
    // Back to the state of a process that has just started.
    static void resetRun();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tapped();

    QWidget *m_child = nullptr;
    int m_taps = 0;
    std::function<void()> m_onMultiTap;
    std::function<void()> m_onTap;
    // A release climbs from the widget under the finger to its parents: count it once.
    quint64 m_lastStamp = 0;
    bool m_seenOne = false;
};

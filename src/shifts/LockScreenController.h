#pragma once
// The staff lock screen's state beside its pad: the status line, the clock's
// texts, dimming and the idle overlay, the menu's entries and the logout.
#include "shell/ScreenController.h"

#include <QDateTime>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

class LockScreenController : public ScreenController {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kFirstDim{2'000};
    static constexpr std::chrono::milliseconds kIdle{15'000};
    static constexpr std::chrono::milliseconds kClockTick{1'000};
    static constexpr double kDimmed = 0.5;

    explicit LockScreenController(QObject *parent = nullptr);

    // "<flavour> **  <terminal> ** <account> ** [!] Local Sync <bool> <duration> ** <build> ** <version>"
    static QString statusLine(const QString &buildNumber, const QString &version);
    // "hh.mm" on a 12-hour clock without a mark, and "EEE, MMMM dd".
    static QString clockTime(const QDateTime &local);
    static QString clockDate(const QDateTime &local);

    // The menu's way to the LAN relay key: "/ClusterHead" on the head,
    // "/LocalSyncKey" on a member, while the cluster is on and that page is
    // registered; none otherwise.
    static std::optional<QString> localSyncRoute(const std::function<bool(const QString &)> &isRegistered);

    double opacity() const { return m_opacity; }
    bool overlayVisible() const { return m_overlay; }

    // The page's first frame is drawn: the first dimming is 2 s away.
    void firstFrameShown();
    // A press or drag on the page: full brightness again, idle time restarts.
    void touched();
    // The slide on the idle overlay was completed.
    void overlaySlid();

    // Asks the logout question; on "Confirm" logs out (the unsent-records check
    // included) and answers true only when the logout went through.
    QCoro::Task<bool> logout();

private:
    void setOpacity(double opacity);
    void idle();

    double m_opacity = 1.0;
    bool m_overlay = false;
    QTimer m_dim;
    QTimer m_idle;
};

#pragma once
// The root screen's state, without widgets: the inactivity lock, the start of
// the print queue and the sync timers, the open-shift dot, and what the
// overlays above every page show (tool strip, training mark, relay notice,
// the line for a screen this terminal does not have).
#include "shell/ScreenController.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <optional>

class GlobalStateController;

// The window's pages as logic opens them, by route name. The root screen
// registers the one over its navigator.
class RootNavigation {
public:
    virtual ~RootNavigation() = default;
    // Opens the screen over the top route and completes when it closes, with
    // its result; none at once when no screen is registered under the name.
    // A non-opaque page lets the page beneath show through.
    virtual QCoro::Task<std::optional<QVariant>> push(QString name, QJsonObject arguments = {}, bool opaque = true) = 0;
    // The screen takes the top route's place; nothing opens for an unregistered name.
    virtual void replace(QString name, QJsonObject arguments = {}) = 0;
    virtual bool isOpen(const QString &name) const = 0;
    virtual QString currentRouteName() const = 0;
};

// The shift state's open-shift flag, as the shift controller registers it.
class OpenShiftFlag {
public:
    virtual ~OpenShiftFlag() = default;
    virtual bool shiftRunning() const = 0;
};

namespace KovraTexts {
inline const QString lockRoute = QStringLiteral("/LockScreen");
inline const QString trainingMark = QStringLiteral("TRAINING MODE");
inline const QString disconnected = QStringLiteral("Disconnected from main POS");
inline const QString disconnectedAt = QStringLiteral("Disconnected from main POS @ ");
inline const QString kioskLost = QStringLiteral(
    "Whoops! Looks like we lost connection . \n\n \U0001F44B How about placing your order at the counter? We'd love to help! \U0001F60A");
inline const QString notOnTerminal = QStringLiteral("%1 is not on this terminal");
}  // namespace KovraTexts

// The staff PIN lock as the root and home screens open it: no permission
// asked for, no sign-out, no staff record handed back.
QJsonObject lockScreenArguments();

class KovraController : public ScreenController {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDefaultIdle{10'000};
    static constexpr std::chrono::milliseconds kShiftTick{10'000};

    enum class RelayNotice {
        None,           // not a relay member, or connected
        KioskBlocking,  // a kiosk that lost the relay: swallows every touch
        KioskPassive,   // the same after a long press: a red line only
        Passive,        // any other flavour: two lines, the till stays usable
    };

    explicit KovraController(QObject *parent = nullptr);

    // The idle period, the wake lock, the theme, the print queue and the sync timers.
    void start();
    // After the first frame: the open-shift dot follows the shift state every 10 s.
    void startShiftTick();

    // (Re)starts the idle period; every pointer event anywhere calls it.
    void initializeTimer();
    void handleInactivity();
    // "AUTO_LOCK_DURATION" seconds; 10 when it is not a whole number.
    static std::chrono::milliseconds idlePeriod();
    bool idleTimerRunning() const { return m_idle.isActive(); }

    bool openShift() const { return m_openShift; }
    void refreshOpenShift();

    // --- what the overlays show, read at each rebuild ---
    bool showToolButtons() const;
    bool trainingMode() const;
    RelayNotice relayNotice() const;
    // The long press on the kiosk notice.
    void dismissKioskNotice();
    // "Disconnected from main POS @ " and "last_refresh" from now.
    QString lastRefreshLine() const;

    // A navigation to a name no screen is registered under; cleared when a route opens.
    void routeMissing(const QString &name, const QJsonObject &arguments);
    void clearMissingRoute();
    QString missingRouteLine() const;
    QString missingRouteName() const { return m_missing; }
    QJsonObject missingRouteArguments() const { return m_missingArguments; }

private:
    QPointer<GlobalStateController> m_state;
    QTimer m_idle;
    QTimer m_shiftTick;
    bool m_openShift = false;
    QString m_missing;
    QJsonObject m_missingArguments;
};

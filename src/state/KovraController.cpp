#include "state/KovraController.h"

#include "platform/Get.h"
#include "platform/ScreenWakeLock.h"
#include "platform/Timing.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/RelativeTime.h"
#include "shell/TerminalFlags.h"
#include "state/GlobalStateController.h"
#include "sync/Sync.h"

#include <QDebug>

QJsonObject lockScreenArguments()
{
    return {{QStringLiteral("permission"), QString()}, {QStringLiteral("signOut"), false}, {QStringLiteral("returnStaff"), false}};
}

KovraController::KovraController(QObject *parent) : ScreenController(parent), m_state(Get::find<GlobalStateController>())
{
    m_idle.setSingleShot(true);
    m_idle.setTimerType(Qt::PreciseTimer);
    connect(&m_idle, &QTimer::timeout, this, &KovraController::handleInactivity);
    connect(&m_shiftTick, &QTimer::timeout, this, &KovraController::refreshOpenShift);
    if (m_state) {
        connect(m_state, &GlobalStateController::changed, this, &KovraController::notifyChanged);
        connect(m_state, &GlobalStateController::isLocalSyncConnectedChanged, this, &KovraController::notifyChanged);
    }
}

void KovraController::start()
{
    initializeTimer();
    ScreenWakeLock::current().keepAwake();
    if (m_state) spawn(m_state->getTheme(), QStringLiteral("getTheme"));
    if (auto *print = Get::find<PrintService>()) spawn(print->init(), QStringLiteral("PrintController.init"));
    if (auto *sync = Get::find<Sync>()) sync->initSync();
}

void KovraController::startShiftTick()
{
    if (m_shiftTick.isActive()) return;
    m_shiftTick.start(Timing::scaled(kShiftTick));
}

std::chrono::milliseconds KovraController::idlePeriod()
{
    bool ok = false;
    const int seconds = Pref::getPref(QStringLiteral("AUTO_LOCK_DURATION"), QStringLiteral("10")).trimmed().toInt(&ok);
    // A negative period would fire at once and lock the till in a loop.
    if (!ok || seconds < 0) return kDefaultIdle;
    return std::chrono::seconds(seconds);
}

void KovraController::initializeTimer() { m_idle.start(Timing::scaled(idlePeriod())); }

void KovraController::handleInactivity()
{
    if (!Pref::getPrefBool(QStringLiteral("AUTO_LOCK_SCREEN")) || !Pref::getPrefBool(QStringLiteral("USER_LOGGED"))) return;
    m_idle.stop();
    auto *nav = Get::find<RootNavigation>();
    if (!nav) return;
    qDebug().noquote() << "Current Route" << nav->currentRouteName();
    // Staff would otherwise enter one PIN per idle period that passed.
    if (nav->isOpen(KovraTexts::lockRoute)) return;
    spawn(nav->push(KovraTexts::lockRoute, lockScreenArguments(), false), QStringLiteral("LockScreen"));
}

void KovraController::refreshOpenShift()
{
    auto *shift = Get::find<OpenShiftFlag>();
    const bool running = shift && shift->shiftRunning();
    if (running == m_openShift) return;
    m_openShift = running;
    notifyChanged();
}

bool KovraController::showToolButtons() const { return Config::flavor() != Flavor::KIOSK; }

bool KovraController::trainingMode() const { return UiUtil::trainingMode(); }

KovraController::RelayNotice KovraController::relayNotice() const
{
    if (!UiUtil::isLocalSyncEnabled()) return RelayNotice::None;
    if (m_state && m_state->isLocalSyncConnected()) return RelayNotice::None;
    if (Config::flavor() != Flavor::KIOSK) return RelayNotice::Passive;
    return m_state && m_state->kioskNoticeDismissed() ? RelayNotice::KioskPassive : RelayNotice::KioskBlocking;
}

void KovraController::dismissKioskNotice()
{
    if (!m_state) return;
    m_state->setKioskNoticeDismissed(true);
    notifyChanged();
}

QString KovraController::lastRefreshLine() const
{
    bool ok = false;
    qint64 at = Pref::getPref(QStringLiteral("last_refresh"), QStringLiteral("0")).trimmed().toLongLong(&ok);
    if (!ok) at = 0;
    return KovraTexts::disconnectedAt + RelativeTime::fromNow(at);
}

void KovraController::routeMissing(const QString &name, const QJsonObject &arguments)
{
    m_missing = name;
    m_missingArguments = arguments;
    notifyChanged();
}

void KovraController::clearMissingRoute()
{
    if (m_missing.isEmpty()) return;
    m_missing.clear();
    m_missingArguments = {};
    notifyChanged();
}

QString KovraController::missingRouteLine() const { return m_missing.isEmpty() ? QString() : KovraTexts::notOnTerminal.arg(m_missing); }

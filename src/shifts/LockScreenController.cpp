#include "shifts/LockScreenController.h"

#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/AlertBox.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "shell/TerminalFlags.h"
#include "shell/TerminalHelpers.h"
#include "shifts/ShiftTexts.h"
#include "sync/Sync.h"

#include <QLocale>

LockScreenController::LockScreenController(QObject *parent) : ScreenController(parent)
{
    m_dim.setSingleShot(true);
    m_idle.setSingleShot(true);
    connect(&m_dim, &QTimer::timeout, this, [this] { setOpacity(kDimmed); });
    connect(&m_idle, &QTimer::timeout, this, &LockScreenController::idle);
}

QString LockScreenController::statusLine(const QString &buildNumber, const QString &version)
{
    const QString sep = QStringLiteral(" ** ");
    QString line = flavorName(Config::flavor());
    line += sep + QLatin1Char(' ') + UiUtil::getCurrentTerminalName();
    line += sep + Pref::getPref(QStringLiteral("USER_NAME"), QString());
    line += sep;
    if (utils::getMainTerminal() == utils::getCurrentTerminal()) line += QLatin1Char('!');
    line += QStringLiteral(" Local Sync ") + (UiUtil::isLocalSyncEnabled() ? QStringLiteral("true") : QStringLiteral("false"));
    line += QLatin1Char(' ') + Pref::getPref(QStringLiteral("SYNC_DURATION"), QStringLiteral("5"));
    line += sep + buildNumber + sep + version;
    return line;
}

QString LockScreenController::clockTime(const QDateTime &local)
{
    const int hour = local.time().hour() % 12;
    return QStringLiteral("%1.%2").arg(hour == 0 ? 12 : hour, 2, 10, QLatin1Char('0')).arg(local.time().minute(), 2, 10, QLatin1Char('0'));
}

QString LockScreenController::clockDate(const QDateTime &local)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(local.date(), QStringLiteral("ddd, MMMM dd"));
}

std::optional<QString> LockScreenController::localSyncRoute(const std::function<bool(const QString &)> &isRegistered)
{
    const bool head = UiUtil::isClusterHead();
    if (!head && !UiUtil::isLocalSyncEnabled()) return std::nullopt;
    const QString route = head ? QStringLiteral("/ClusterHead") : QStringLiteral("/LocalSyncKey");
    if (!isRegistered || !isRegistered(route)) return std::nullopt;
    return route;
}

void LockScreenController::setOpacity(double opacity)
{
    if (m_opacity == opacity) return;
    m_opacity = opacity;
    notifyChanged();
}

void LockScreenController::firstFrameShown()
{
    m_dim.start(Timing::scaled(kFirstDim));
    m_idle.start(Timing::scaled(kIdle));
}

void LockScreenController::touched()
{
    m_dim.stop();
    setOpacity(1.0);
    m_idle.start(Timing::scaled(kIdle));
}

void LockScreenController::idle()
{
    setOpacity(kDimmed);
    if (Config::isHandHeld() && !m_overlay) {
        m_overlay = true;
        notifyChanged();
    }
}

void LockScreenController::overlaySlid()
{
    if (!m_overlay) return;
    m_overlay = false;
    notifyChanged();
}

QCoro::Task<bool> LockScreenController::logout()
{
    const Alive alive = this->alive();
    const std::optional<bool> answer = co_await AlertBox::confirmAlert(nullptr, DisplayText(ShiftTexts::confirmLogout, 21));
    if (!alive || !answer.value_or(false)) co_return false;
    auto *sync = Get::find<Sync>();
    if (!sync) co_return false;
    const bool done = co_await sync->logout(true);
    co_return done &&alive;
}

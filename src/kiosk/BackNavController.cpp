#include "kiosk/BackNavController.h"

#include "kiosk/KioskAsks.h"
#include "kiosk/KioskCheckout.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/DialogHost.h"
#include "shell/Pref.h"
#include "state/GlobalStateController.h"
#include "state/ModulePermission.h"

namespace {
const QString kOn = QStringLiteral("AUTO_BACK_NAV_SELFKIOSK");
const QString kDuration = QStringLiteral("AUTO_BACK_NAV_SELFKIOSK_DURATION");
const QString kModule = QStringLiteral("ENABLE_KIOSK");
}  // namespace

BackNavController::BackNavController(std::function<bool()> guarding, std::function<void()> leave, QObject *context,
    QObject *parent)
    : ScreenController(parent), m_guarding(std::move(guarding)), m_leave(std::move(leave)), m_context(context)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { spawn(expired(), QStringLiteral("expired")); });
    m_enabled = utils::modulePermission(kModule);
    if (auto *state = Get::find<GlobalStateController>()) {
        connect(state, &GlobalStateController::changed, this, &BackNavController::readSwitch);
        connect(state, &GlobalStateController::permissionMapChanged, this, &BackNavController::readSwitch);
    }
}

std::chrono::seconds BackNavController::idleTime()
{
    bool whole = false;
    const int seconds = Pref::getPref(kDuration, QStringLiteral("60")).toInt(&whole);
    if (!whole || seconds < 1) return kDefaultIdle;
    return std::chrono::seconds(seconds);
}

void BackNavController::reset()
{
    if (!Pref::getPrefBool(kOn, true)) return;
    m_timer.start(Timing::scaled(std::chrono::duration_cast<std::chrono::milliseconds>(idleTime())));
}

void BackNavController::readSwitch()
{
    const bool enabled = utils::modulePermission(kModule);
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    notifyChanged();
}

QCoro::Task<void> BackNavController::expired()
{
    // Covered by another page: that page guards the kiosk; this one starts
    // again when it is on top once more.
    if (m_asking || !m_guarding || !m_guarding()) co_return;
    // A payment runs (the terminal's or the QR's dialogs over the page): the
    // customer is here, and the order must not be dropped under it.
    if (KioskCheckout::paymentRunning()) {
        reset();
        co_return;
    }
    m_asking = true;
    notifyChanged();
    const Alive alive = this->alive();
    const CartWaitAsk ask;
    const std::optional<bool> answer = co_await DialogHost::current().ask(ask, DialogPlace(m_context));
    if (!alive) co_return;
    m_asking = false;
    notifyChanged();
    if (answer && !*answer) {
        // The return takes this page, and this controller with it.
        if (m_leave) m_leave();
        co_return;
    }
    reset();
}

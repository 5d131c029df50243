#include "state/HomeController.h"

#include "events/EventController.h"
#include "platform/Get.h"
#include "platform/KioskLock.h"
#include "platform/ScaleBridge.h"
#include "platform/Timing.h"
#include "shell/AlertBox.h"
#include "shell/Config.h"
#include "shell/Constants.h"
#include "shell/FirstScreen.h"
#include "shell/Pref.h"
#include "state/GlobalStateController.h"
#include "state/KovraController.h"
#include "sync/NetworkUtil.h"
#include "sync/Sync.h"
#include "sync/SyncController.h"
#include "sync/SyncServiceAdapter.h"
#include "sync/TokenCalls.h"

#include <QDebug>
#include <QPointer>

SplashController::SplashController(QObject *parent) : ScreenController(parent)
{
    m_handOver.setSingleShot(true);
    connect(&m_handOver, &QTimer::timeout, this, &SplashController::handOver);
}

void SplashController::start()
{
    spawn(loadLastOnlineOrderEvent(), QStringLiteral("loadLastOnlineOrderEvent"));
    m_handOver.start(Timing::scaled(kHandOver));
}

QCoro::Task<void> SplashController::loadLastOnlineOrderEvent()
{
    // Online orders register the notifier once they exist; until then no push can have left one.
    if (auto *notifications = Get::find<OnlineOrderNotifications>()) co_await notifications->pushOnlineOrderNotification();
}

HomeController::HomeController(QObject *parent) : ScreenController(parent)
{
    m_check.setSingleShot(true);
    connect(&m_check, &QTimer::timeout, this, [this] { spawn(checkUserLogged(), QStringLiteral("checkUserLogged")); });
}

void HomeController::start()
{
    if (Pref::getPrefBool(QStringLiteral("SCALE"))) spawn(ScaleBridge::current().invoke(ScaleBridge::resetScale), QStringLiteral("RESET_SCALE"));
    if (Pref::getPrefBool(QStringLiteral("A1Scale"))) spawn(ScaleBridge::current().invoke(ScaleBridge::startA0Scale), QStringLiteral("startA0Scale"));
    m_check.start(Timing::scaled(kLoginCheck));
    if (Pref::getPrefBool(QStringLiteral("KIOSK_MODE"))) KioskLock::current().setLocked(true);
}

QCoro::Task<void> HomeController::checkUserLogged()
{
    auto *nav = Get::find<RootNavigation>();
    if (!Pref::getPrefBool(QStringLiteral("USER_LOGGED"))) {
        // The login flow moves on by itself once it closes.
        if (nav) co_await nav->push(HomeRoutes::login);
        co_return;
    }
    spawn(checkTerminal(), QStringLiteral("checkTerminal"));
    // A terminal that starts logged in subscribes its channels here, or
    // announcements, remote commands and online orders never reach it.
    if (auto *events = Get::find<EventController>()) events->startListing();
    if (auto *state = Get::find<GlobalStateController>()) ::spawn(state->refreshTerminals(), QStringLiteral("refreshTerminals"));
    if (auto *sync = Get::find<SyncController>()) ::spawn(sync->tokens().reInintToken(), QStringLiteral("reInintToken"));
    co_await lookUpMasterId();
}

QCoro::Task<void> HomeController::lookUpMasterId()
{
    if (Pref::getPref(QStringLiteral("MASTER_ID"), QStringLiteral("0")) != QStringLiteral("0")) co_return;
    const ApiResult<Json> reply = co_await NetworkUtil::get(Constants::USER_DATA_MASTER());
    // No answer or no "user": asked again at the next start.
    if (!reply.ok() || !reply.value().is_object()) co_return;
    const Json &body = reply.value();
    const auto user = body.find("user");
    if (user == body.end() || !user->is_object()) co_return;
    const auto master = user->find("master_id");
    QString id;
    if (master == user->end() || master->is_null())
        id = QStringLiteral("NOT_A_CHILD");
    else if (master->is_string())
        id = QString::fromStdString(master->get<std::string>());
    else
        id = QString::fromStdString(master->dump());
    co_await Pref::setPref(QStringLiteral("MASTER_ID"), id);
}

QCoro::Task<void> HomeController::checkTerminal()
{
    auto *nav = Get::find<RootNavigation>();
    if (!Pref::getPrefBool(QStringLiteral("TERMINAL_LOGGED"))) {
        if (nav) nav->replace(HomeRoutes::terminal);
        co_return;
    }
    const auto alive = this->alive();
    if (Pref::getPref(QStringLiteral("PAYMENT_STATUS"), QStringLiteral("COMPLETED")) == QStringLiteral("INCOMPLETE")) {
        const std::optional<bool> answer = co_await AlertBox::queryLastPrintStatus(parent());
        if (!alive) co_return;
        if (answer == true) {
            co_await oldPaymentStatus();
            if (!alive) co_return;
        } else if (answer == false) {
            co_await Pref::setPref(QStringLiteral("PAYMENT_STATUS"), QStringLiteral("COMPLETE"));
            if (!alive) co_return;
        } else {
            // The dialog cannot be dismissed; a host that shows none answers nothing: ask again next start.
            qWarning() << "the payment-update question gave no answer; the status stays"
                       << "INCOMPLETE";
        }
    }
    // Before the PIN, which may need the roles it lacked.
    if (Pref::getPrefBool(Sync::kIncompleteKey)) {
        co_await completeFullSync();
        if (!alive) co_return;
    }
    spawn(requestPermission(), QStringLiteral("requestPermission"));
}

QCoro::Task<void> HomeController::completeFullSync()
{
    QPointer<Sync> sync = Get::find<Sync>();
    if (!sync) co_return;
    if (auto *screen = Get::find<SyncProgressScreen>()) {
        if (co_await screen->show(sync)) co_return;
    }
    // No window for the progress: the message still names what is missing.
    const bool ran = co_await sync->sync(false, false);
    if (ran && sync) (void)co_await sync->offerRetry(parent());
}

QCoro::Task<void> HomeController::oldPaymentStatus()
{
    if (auto *recovery = Get::find<PaymentRecovery>()) {
        co_await recovery->oldPaymentStatus();
        co_return;
    }
    qWarning() << "no payment recovery on this terminal; PAYMENT_STATUS stays as it is";
}

QCoro::Task<void> HomeController::requestPermission()
{
    const auto alive = this->alive();
    auto *nav = Get::find<RootNavigation>();
    if (!nav) co_return;
    const QJsonObject lockArguments = lockScreenArguments();
    for (;;) {
        const std::optional<QVariant> result = co_await nav->push(KovraTexts::lockRoute, lockArguments, true);
        if (!alive) co_return;
        nav = Get::find<RootNavigation>();
        if (!nav) co_return;
        // No lock screen on this terminal: the road ends at the root's marked line.
        if (!result) co_return;
        if (result->typeId() == QMetaType::Bool && result->toBool()) break;
    }
    if (auto *sync = Get::find<Sync>()) spawn(sync->downSync(false), QStringLiteral("downSync"));
    openFirstScreen(*nav);
}

void HomeController::openFirstScreen(RootNavigation &nav)
{
    const FirstScreen first = firstScreen(Config::flavor(), Pref::getPrefBool(QStringLiteral("IS_SELF_KIOS")));
    if (first.listenAgain) {
        if (auto *events = Get::find<EventController>()) events->startListing();
    }
    nav.replace(first.route, first.arguments);
}

// The table plan's side menu, its app-bar gestures and the EFTPOS cash-out.
// Screens of other subsystems open by route name; a terminal without one
// records the name as missing and stays on the plan.
#include "tables/TableScreenController.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/NewPaymentRecord.h"
#include "payment/PaymentDialogs.h"
#include "payment/PaymentProviders.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/ScaleBridge.h"
#include "sales/PaymentRecordObject.h"
#include "shell/AlertBox.h"
#include "shell/Config.h"
#include "shell/PinGate.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/ShellTexts.h"
#include "shell/TerminalFlags.h"
#include "state/KovraController.h"
#include "state/ModulePermission.h"
#include "sync/Sync.h"
#include "sync/SyncServiceAdapter.h"
#include "tables/TablePlanSeams.h"
#include "tables/TablePlanTexts.h"

#include <QLocale>
#include <QUrl>
#include <cmath>

namespace {
bool setting(const char *key, bool def) { return Pref::getPrefBool(QString::fromLatin1(key), def); }

// The outcome's message, and whether it is a payout that is recorded.
struct CashOutOutcome {
    QString message;
    bool record = false;
};
CashOutOutcome outcomeOf(PaymentStatus status)
{
    switch (status) {
    case PaymentStatus::PAYMENT_SUCCESS:
    case PaymentStatus::APPROVED_WITH_SIGNATURE: return {TablePlanTexts::paymentSuccessful, true};
    case PaymentStatus::SETTLEMENT_OK: return {TablePlanTexts::settlementOk, true};
    case PaymentStatus::TERMINAL_BUSY: return {TablePlanTexts::terminalBusy};
    case PaymentStatus::PAYMENT_FAILED: return {TablePlanTexts::paymentFailed};
    case PaymentStatus::TRANSACTION_CANCELLED: return {TablePlanTexts::transactionCanceled};
    case PaymentStatus::TRANSACTION_DECLINED: return {TablePlanTexts::transactionDeclined};
    case PaymentStatus::HOST_UNAVAILABLE: return {TablePlanTexts::hostUnavailable};
    case PaymentStatus::SYSTEM_ERROR: return {TablePlanTexts::systemError};
    case PaymentStatus::NO_RESPONSE:
    case PaymentStatus::UNKNOWN_ERROR: break;
    }
    return {TablePlanTexts::unknownError};
}
constexpr int kOutcomeSize = 40;
}  // namespace

// --- the side menu --------------------------------------------------------------------------

bool TableScreenController::cashOutAvailable() const
{
    return setting("CASH_OUT_ENABLED", false) && Get::find<PaymentUtil>();
}

bool TableScreenController::officeAvailable() const
{
    return !Config::webAdminUrl().isEmpty() && routeRegistered && routeRegistered(ShellTexts::webRoute);
}

QList<TableMenuEntry> TableScreenController::menuEntries() const
{
    using namespace TablePlanTexts;
    QList<TableMenuEntry> out;
    if (setting("SHIFT_OPTION", false)) out.append({QStringLiteral("Shifts"), menuShifts});
    out.append({QStringLiteral("TerminalReport"), menuTerminalReport});
    if (cashOutAvailable()) out.append({QStringLiteral("CashOut"), menuCashOut});
    out.append({QStringLiteral("Sync"), menuSync});
    out.append({QStringLiteral("Drawer"), menuDrawer});
    out.append({QStringLiteral("Customer"), menuCustomer});
    out.append({QStringLiteral("PayLater"), menuPayLater});
    out.append({QStringLiteral("Settings"), menuSettings});
    out.append({QStringLiteral("Logout"), menuLogout});
    if (setting("TABLE_VISIBILITY", false)) out.append({QStringLiteral("TableBookings"), menuTableBookings});
    if (utils::modulePermission(QStringLiteral("ENABLE_CASHIN_CASHOUT")) || setting("CASH_IN_VISIBILITY", false))
        out.append({QStringLiteral("CashInOut"), menuCashInOut});
    if (showsOnlineOrdersButton()) out.append({QStringLiteral("OnlineOrder"), menuOnlineOrder});
    out.append({QStringLiteral("Support"), menuSupport});
    if (utils::modulePermission(QStringLiteral("ENABLE_TIMESHEET")) || setting("TIME_SHEET_VISIBILITY", false))
        out.append({QStringLiteral("Attendance"), menuTimeSheet});
    if (setting("SCALE", false)) out.append({QStringLiteral("RestartScale"), menuRestartScale});
    // The back office asks for its own login: no PIN gate.
    if (officeAvailable()) out.append({menuOffice, menuOffice});
    return out;
}

void TableScreenController::openMenu()
{
    m_menuOpen = true;
    notifyChanged();
}

void TableScreenController::closeMenu()
{
    m_menuOpen = false;
    notifyChanged();
}

QCoro::Task<void> TableScreenController::openRoute(QString route, QJsonObject arguments, bool opaque)
{
    if (auto *nav = Get::find<RootNavigation>()) (void)co_await nav->push(std::move(route), std::move(arguments), opaque);
}

QCoro::Task<void> TableScreenController::menuTap(QString key)
{
    const auto alive = this->alive();
    if (key == u"Shifts") {
        co_await openRoute(TablePlanRoutes::shifts);
    } else if (key == u"TerminalReport") {
        const bool force = m_autoLogout;
        const std::optional<QString> permission = QStringLiteral("Terminal Report");
        if (!co_await PinGate::validate(permission, force) || !alive) co_return;
        co_await openRoute(TablePlanRoutes::terminalReport);
    } else if (key == u"CashOut") {
        co_await cashOut();
    } else if (key == u"TableBookings") {
        const QString route =
            setting("OldTableBooking", true) ? TablePlanRoutes::tableBookingListing : TablePlanRoutes::tableBookingMonth;
        co_await openRoute(route);
    } else if (key == u"CashInOut") {
        co_await openRoute(TablePlanRoutes::cashListing);
    } else if (key == u"OnlineOrder") {
        co_await openRoute(TablePlanRoutes::onlineOrderTab);
    } else if (key == u"Support") {
        co_await openRoute(TablePlanRoutes::support);
    } else {
        co_await menuSelect(std::move(key));
    }
}

QCoro::Task<void> TableScreenController::menuSelect(QString key)
{
    closeMenu();
    const auto alive = this->alive();
    const bool force = m_autoLogout;
    if (key == u"Sync") {
        auto *screen = Get::find<SyncProgressScreen>();
        if (screen) screen->open(Get::find<Sync>());
        else qInfo("Sync: no sync progress screen on this terminal");
    } else if (key == u"Drawer") {
        const std::optional<QString> permission = QStringLiteral("Open Drawer");
        if (!co_await PinGate::validate(permission, force) || !alive) co_return;
        if (auto *print = Get::find<PrintService>()) co_await print->openDrawer(true);
    } else if (key == u"Customer") {
        const std::optional<QString> permission = QStringLiteral("Customer");
        if (!co_await PinGate::validate(permission, force) || !alive) co_return;
        co_await openRoute(TablePlanRoutes::customer);
    } else if (key == u"PayLater") {
        const std::optional<QString> none;
        if (!co_await PinGate::validate(none, force) || !alive) co_return;
        const QString route = setting("newPayLater", false) ? TablePlanRoutes::paylaterTab : TablePlanRoutes::payLater;
        co_await openRoute(route);
    } else if (key == u"Settings") {
        const std::optional<QString> permission = QStringLiteral("Settings");
        if (!co_await PinGate::validate(permission, force) || !alive) co_return;
        co_await openRoute(TablePlanRoutes::settings);
        // What the hub changed shows at once.
        if (alive) refreshData();
    } else if (key == u"Logout") {
        const std::optional<QString> none;
        (void)co_await PinGate::validate(none, true, true);
    } else if (key == u"Attendance") {
        QJsonObject arguments{{QStringLiteral("flag"), false}};
        co_await openRoute(TablePlanRoutes::attendance, std::move(arguments));
    } else if (key == TablePlanTexts::menuOffice) {
        if (officeAvailable()) co_await openRoute(ShellTexts::webRoute);
    } else if (key == u"RestartScale") {
        const ScaleBridge::Reply reply = co_await ScaleBridge::current().invoke(ScaleBridge::restartScale);
        if (!reply.ok) qInfo().noquote() << "RestartScale:" << reply.error;
    }
}

// --- the app bar ----------------------------------------------------------------------------

QCoro::Task<void> TableScreenController::logoDoubleTapped()
{
    QJsonObject none;
    co_await openRoute(TablePlanRoutes::sendKitchenPrint, std::move(none), false);
}

QCoro::Task<void> TableScreenController::logoLongPressed()
{
    // The hub holds the payment and admin pages: the same gate as the menu's "Settings".
    const auto alive = this->alive();
    const bool force = m_autoLogout;
    const std::optional<QString> permission = QStringLiteral("Settings");
    if (!co_await PinGate::validate(permission, force) || !alive) co_return;
    co_await openRoute(TablePlanRoutes::settings);
}

QCoro::Task<void> TableScreenController::pendingOrdersTapped()
{
    TablePlanSeams::stopNotification();
    co_await openRoute(TablePlanRoutes::onlineOrder);
}

// --- the EFTPOS cash-out --------------------------------------------------------------------

QCoro::Task<void> TableScreenController::cashOut()
{
    auto *terminal = Get::find<PaymentUtil>();
    if (!terminal) co_return;
    const auto alive = this->alive();
    const std::optional<QString> typed = co_await PaymentDialogs::fastCash(QStringLiteral("0"));
    if (!alive || !typed) co_return;
    // The pad types digits and a point whatever the terminal's language.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double amount = c.toDouble(typed->trimmed(), &ok);
    if (!ok || !std::isfinite(amount)) co_return;
    notifyChanged();

    const QString ip = Pref::getPref(QStringLiteral("IP"), QStringLiteral("192.168.1.200"));
    const QString port = Pref::getPref(QStringLiteral("PORT"), QStringLiteral("20001"));
    const QString reference = QString::number(Clock::nowMs()).right(7);
    const QString purchase = QStringLiteral("0");
    const std::optional<double> cashOut = amount;
    const PaymentStatus status = co_await terminal->triggerPayment(purchase, ip, port, reference, cashOut, true);

    if (status == PaymentStatus::NO_RESPONSE) {
        // Staff look at the terminal: "Accept Payment" records the payout it made.
        const DisplayText question(TablePlanTexts::noResponse, kOutcomeSize);
        const DisplayText title(TablePlanTexts::alertTitle);
        const std::optional<bool> accepted = co_await AlertBox::paymentAlert(question, nullptr, title);
        if (accepted == std::optional<bool>(true)) co_await confirmSuccess(amount);
        co_return;
    }
    const CashOutOutcome outcome = outcomeOf(status);
    // The record waits for the dialog, even if the plan closes meanwhile: the cash has left the drawer.
    const DisplayText message(outcome.message, kOutcomeSize);
    const DisplayText title(TablePlanTexts::alertTitle);
    co_await AlertBox::paymentAlertWithoutConfirm(message, title);
    if (outcome.record) co_await confirmSuccess(amount);
}

QCoro::Task<void> TableScreenController::confirmSuccess(double amount)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const qint64 terminal = Pref::getPrefInt(QStringLiteral("TERMINAL_ID"), 1);
    PaymentRecordObject record = buildPaymentRecord({.name = TablePlanTexts::eftpos,
        .amount = 0,
        .terminalId = terminal,
        .userId = Pref::getPrefInt(QStringLiteral("USER_ID"), 1),
        .credit = 1,
        .cashOut = amount});
    (void)co_await db->tickets().insertPaymentRecord(std::move(record));
}

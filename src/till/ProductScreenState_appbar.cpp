// The app bar, the portrait menu, the retail side menu and the floating
// combo switch: which controls show, and the small actions that live only
// there. Screens of other subsystems open by route name; one this terminal
// does not have is not offered.
#include "till/ProductScreenState.h"

#include "cart/LineEditorController.h"
#include "events/EventController.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/ScaleBridge.h"
#include "shell/AlertBox.h"
#include "shell/Config.h"
#include "shell/DatePattern.h"
#include "shell/DialogHost.h"
#include "shell/PinGate.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/SnackBarAsk.h"
#include "till/ProductSearchModel.h"
#include "till/TillBarTexts.h"
#include "till/TillSeams.h"
#include "till/TillTexts.h"

#include <QDate>

namespace {
namespace keys = TillBarKeys;
namespace texts = TillBarTexts;

bool setting(const QString &key) { return Pref::getPrefBool(key, false); }

// The sign-in after "Log Out" and "Logout": it runs whether or not the till
// is still there.
QCoro::Task<void> signOutLock()
{
    const std::optional<QString> none;
    (void)co_await PinGate::validate(none, true, true);
}
}  // namespace

bool ProductScreenState::routeShown(const QString &route) const { return screens && screens->hasRoute(route); }

QCoro::Task<void> ProductScreenState::openRoute(QString route, QJsonObject arguments)
{
    if (!screens) co_return;
    const std::shared_ptr<TillScreens> keep = screens;
    (void)co_await keep->push(std::move(route), std::move(arguments));
}

std::vector<ProductScreenState::BarControl> ProductScreenState::appBarControls() const
{
    const CartController &c = *m_cart;
    const bool selected = !c.selectedOrders.empty();
    const bool combos = setting(TillBarSettings::comboVisibility);
    std::vector<BarControl> out;
    if (selected) {
        out.push_back({keys::reorder, texts::reorder});
        out.push_back({keys::moveOrders, texts::moveOrders});
    }
    if (setting(TillBarSettings::barMode)) out.push_back({keys::dateOfBirth, get18yearDate()});
    if (Config::isRetail()) out.push_back({keys::newOrder, texts::newOrder});
    if (!c.unorderedList.isEmpty()) out.push_back({keys::clearCart, texts::clearCart});
    if (setting(TillBarSettings::scale)) {
        const auto *events = Get::find<EventController>();
        out.push_back({keys::scale, scaleWeightText(events ? events->weight() : 0.0)});
    }
    if (c.unorderedList.isEmpty() && !c.orderedList.isEmpty())
        out.push_back({keys::voidTicket, texts::voidTicket});
    if (setting(TillBarSettings::showLogoutButton)) out.push_back({keys::logOut, texts::logOut});
    out.push_back({keys::note, c.selectedOrder ? texts::kitchenNote : texts::orderNote});
    if (setting(TillBarSettings::showPromoCheck) && !selected) out.push_back({keys::promoCheck, texts::promoCheck});
    if (combos && !selected) out.push_back({keys::combo, comboSwitchLabel()});
    out.push_back({keys::priceTag, c.priceTagName});
    if (tableId) out.push_back({keys::changeTable, texts::changeTable});
    if (!selected && routeShown(TillRoutes::unpaid)) out.push_back({keys::receipt, texts::receipt});
    if (routeShown(TillRoutes::customerForm))
        out.push_back({keys::customer, c.customer ? c.customer->name : texts::customer});
    if (fastCash) out.push_back({keys::recheckPayment, texts::recheckPayment});
    out.push_back({keys::search, texts::search});
    return out;
}

std::vector<ProductScreenState::BarControl> ProductScreenState::portraitMenuEntries() const
{
    // Offered whatever the state: each action makes its own checks.
    std::vector<BarControl> out{{keys::search, texts::search}, {keys::priceTag, texts::priceTag},
        {keys::changeTable, texts::tables}};
    if (routeShown(TillRoutes::unpaid)) out.push_back({keys::receipt, texts::receipts});
    if (routeShown(TillRoutes::customerForm)) out.push_back({keys::customer, texts::customer});
    out.push_back({keys::kitchenReprint, texts::kitchenReprint});
    out.push_back({keys::voidTicket, texts::voidTicket});
    out.push_back({keys::clearCart, texts::clear});
    return out;
}

std::vector<ProductScreenState::BarControl> ProductScreenState::sideMenuEntries() const
{
    if (!Config::isRetail()) return {};
    const bool scale = setting(TillBarSettings::scale);
    std::vector<BarControl> out;
    if (setting(TillBarSettings::shiftOption) && routeShown(TillRoutes::shifts)) out.push_back({keys::shifts, texts::shifts});
    out.push_back({keys::sync, texts::sync});
    if (routeShown(TillRoutes::unpaid)) out.push_back({keys::pendingSale, texts::pendingSale});
    out.push_back({keys::drawer, texts::drawer});
    if (routeShown(TillRoutes::customer)) out.push_back({keys::manageCustomer, texts::manageCustomer});
    if (routeShown(TillRoutes::payLater)) out.push_back({keys::payLater, texts::payLater});
    if (routeShown(TillRoutes::terminalReport)) out.push_back({keys::terminalReport, texts::terminalReport});
    if (routeShown(TillRoutes::settings)) out.push_back({keys::settings, texts::settings});
    out.push_back({keys::logout, texts::logout});
    if (scale) {
        out.push_back({keys::restartScale, texts::restartScale});
        out.push_back({keys::tare, texts::tare});
    }
    if (routeShown(TillRoutes::labelGroupPrint)) out.push_back({keys::labelGroupPrint, texts::labelGroupPrint});
    return out;
}

bool ProductScreenState::showsFloatingSwitch() const
{
    return setting(TillBarSettings::comboVisibility) && !m_cart->selectedCombo;
}

QString ProductScreenState::comboSwitchLabel() const { return m_cart->comboView ? texts::product : texts::combo; }

void ProductScreenState::toggleComboView()
{
    // Unlike the bar's button, the combo being set up stays as it is.
    m_cart->comboView = !m_cart->comboView;
    redraw();
}

// --- taps -----------------------------------------------------------------------------------

QCoro::Task<void> ProductScreenState::barTapped(QString key)
{
    if (key == keys::reorder) co_await reorder();
    else if (key == keys::moveOrders) co_await moveOrders();
    else if (key == keys::newOrder) co_await newOrder();
    else if (key == keys::clearCart) co_await clearCart();
    else if (key == keys::scale) co_await tareScale();
    else if (key == keys::logOut) co_await logOut();
    else if (key == keys::note) co_await onSelectTicketNote();
    else if (key == keys::promoCheck) co_await promoCheck();
    else if (key == keys::combo) m_cart->openCombo();
    else if (key == keys::priceTag) co_await m_cart->openPriceTag();
    else if (key == keys::changeTable) co_await selectTable();
    else if (key == keys::receipt) co_await openReceipts();
    else if (key == keys::customer) co_await openCustomer();
    else if (key == keys::search) co_await searchProd();
    else if (key == keys::kitchenReprint) co_await reprintKOT();
    else if (key == keys::voidTicket) (void)co_await voidCart();
    else if (key == keys::recheckPayment) co_await oldPaymentStatus();
}

QCoro::Task<void> ProductScreenState::barLongPressed(QString key)
{
    // Empties the unsent lines, then reads the catalogue and the ticket again.
    if (key == keys::search) {
        co_await loadData(true);
    } else if (key == keys::recheckPayment && screens) {
        // A reference staff read off the terminal, and the amount to book.
        const auto live = alive();
        const std::shared_ptr<TillScreens> keep = screens;
        const RecheckEntry entry = co_await keep->recheckEntry();
        if (!live || entry.ref.isEmpty()) co_return;
        co_await oldPaymentStatus(entry.payingValue, entry.ref);
    }
}

QCoro::Task<void> ProductScreenState::sideMenuTapped(QString key)
{
    // These act with the menu left open.
    if (key == keys::shifts) {
        co_await openRoute(TillRoutes::shifts);
    } else if (key == keys::pendingSale) {
        co_await openRoute(TillRoutes::unpaid);
    } else if (key == keys::labelGroupPrint) {
        co_await openRoute(TillRoutes::labelGroupPrint);
    } else if (key == keys::restartScale || key == keys::tare) {
        const QString method = key == keys::tare ? ScaleBridge::tare : ScaleBridge::restartScale;
        const ScaleBridge::Reply reply = co_await ScaleBridge::current().invoke(method);
        if (!reply.ok) qInfo().noquote() << key << ":" << reply.error;
    } else {
        co_await menuSelect(std::move(key));
    }
}

QCoro::Task<void> ProductScreenState::menuSelect(QString key)
{
    const auto live = alive();
    sideMenuOpen = false;
    redraw();
    const bool force = m_cart->autoLogout;
    const std::optional<QString> none;
    if (key == keys::sync) {
        // The unsent lines are asked about first; once "Confirm" has stored
        // them the sync still runs.
        const bool leave = co_await goBackThen([this] { return syncThenFreshTill(); });
        if (!live || !leave) co_return;
        co_await syncThenFreshTill();
    } else if (key == keys::drawer) {
        const std::optional<QString> permission = QStringLiteral("Open Drawer");
        if (!co_await PinGate::validate(permission, force) || !live) co_return;
        if (auto *print = Get::find<PrintService>()) co_await print->openDrawer(true);
    } else if (key == keys::settings) {
        const std::optional<QString> permission = QStringLiteral("Settings");
        if (!co_await PinGate::validate(permission, force) || !live) co_return;
        co_await openRoute(TillRoutes::settings);
    } else if (key == keys::manageCustomer) {
        const std::optional<QString> permission = QStringLiteral("Customer");
        if (!co_await PinGate::validate(permission, force) || !live) co_return;
        co_await openRoute(TillRoutes::customer);
    } else if (key == keys::payLater) {
        if (!co_await PinGate::validate(none, force) || !live) co_return;
        co_await openRoute(TillRoutes::payLater);
    } else if (key == keys::terminalReport) {
        const std::optional<QString> permission = QStringLiteral("Terminal Report");
        if (!co_await PinGate::validate(permission, force) || !live) co_return;
        co_await openRoute(TillRoutes::terminalReport);
    } else if (key == keys::logout) {
        (void)co_await PinGate::validate(none, true, true);
    }
}

QCoro::Task<void> ProductScreenState::newOrder()
{
    if (m_cart->unorderedList.isEmpty()) {
        Arguments fresh;
        emit navigate(Navigation{Navigation::Kind::Replace, TillTexts::route, fresh.toRoute()});
        co_return;
    }
    co_await sendToWithPop();
}

QCoro::Task<void> ProductScreenState::clearCart()
{
    const auto live = alive();
    if (m_cart->unorderedList.isEmpty()) co_return;
    const DisplayText question(texts::emptyCart, 30);
    const std::optional<bool> sure = co_await AlertBox::confirmAlert(this, question);
    if (!live || sure != std::optional<bool>(true)) co_return;
    m_cart->unorderedList.clear();
    m_cart->selectedOrder = nullptr;
    m_cart->redraw();
    redraw();
}

QCoro::Task<void> ProductScreenState::searchProd()
{
    const auto live = alive();
    const std::optional<ProductObject> product = co_await ProductSearchPrompts::searchProduct();
    if (!live) co_return;
    if (product) (void)co_await m_cart->addToUnorderedList(*product);
    if (live) redraw();
}

QCoro::Task<void> ProductScreenState::reprintKOT()
{
    if (!m_cart->ticket) co_return;
    auto *print = Get::find<PrintService>();
    if (!print) co_return;
    std::optional<QString> id = m_cart->ticket->ticketId;
    KitchenPrintOptions options;
    options.reprintKot = true;
    co_await print->printToKitchen(std::move(id), options);
}

QString ProductScreenState::dateOfBirthLabel(const QDate &today)
{
    // 29 February of a year without one is 1 March.
    const QDate born = QDate(today.year() - 18, today.month(), 1).addDays(today.day() - 1);
    return DatePattern::format(QDateTime(born, QTime(0, 0)), texts::dateOfBirthPattern);
}

QString ProductScreenState::get18yearDate() const
{
    return dateOfBirthLabel(QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).date());
}

QString ProductScreenState::scaleWeightText(double kilograms)
{
    return QString::number(kilograms, 'f', 3) + texts::kg;
}

QCoro::Task<void> ProductScreenState::tareScale()
{
    const ScaleBridge::Reply reply = co_await ScaleBridge::current().invoke(ScaleBridge::tare);
    if (!reply.ok) qInfo().noquote() << "TARE:" << reply.error;
    const SnackBarAsk snack{.title = texts::alert, .message = texts::scaleTared};
    co_await DialogHost::current().ask(snack);
}

QCoro::Task<void> ProductScreenState::syncThenFreshTill()
{
    const auto live = alive();
    if (!screens) co_return;
    const std::shared_ptr<TillScreens> keep = screens;
    co_await keep->syncDialog();
    if (!live) co_return;
    Arguments fresh;
    emit navigate(Navigation{Navigation::Kind::Replace, TillTexts::route, fresh.toRoute()});
}

QCoro::Task<void> ProductScreenState::logOut()
{
    const auto live = alive();
    // Unsent lines are asked about first: a refusal keeps the till, and once
    // "Confirm" has stored them the sign-out still follows.
    const bool leave = co_await goBackThen([this] { return closeForSignOut(); });
    if (!live || !leave) co_return;
    co_await closeForSignOut();
}

QCoro::Task<void> ProductScreenState::closeForSignOut()
{
    emit navigate(Navigation{});
    ::spawn(signOutLock(), QStringLiteral("ProductScreenState.logOut"));
    co_return;
}

QCoro::Task<void> ProductScreenState::promoCheck()
{
    const auto live = alive();
    const QList<CartController::Line> lines = m_cart->unorderedList;
    for (const CartController::Line &line : lines) {
        // Combo parts are priced by their combo; a line gone meanwhile is left alone.
        if (line->comboId || !m_cart->holds(line)) continue;
        co_await m_cart->newOrderPromotionMatch(line, true);
        if (!live) co_return;
    }
}

QCoro::Task<void> ProductScreenState::openReceipts()
{
    // Retail opens on "ALL", the others on "PAID".
    QJsonObject arguments{{QStringLiteral("initialIndex"), Config::isRetail() ? 0 : 6}};
    co_await openRoute(TillRoutes::unpaid, std::move(arguments));
}

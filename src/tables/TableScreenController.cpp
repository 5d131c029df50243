#include "tables/TableScreenController.h"

#include "cart/TicketGate.h"
#include "data/DataSeams.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/PeopleStore.h"
#include "data/MenuStore.h"
#include "events/EventController.h"
#include "platform/AppExit.h"
#include "platform/AppRestart.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/AlertBox.h"
#include "shell/DialogHost.h"
#include "shell/FirstScreen.h"
#include "shell/LockScreenSeam.h"
#include "shell/PinGate.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/SnackBarAsk.h"
#include "shell/TerminalFlags.h"
#include "state/GlobalStateController.h"
#include "state/KovraController.h"
#include "state/ModulePermission.h"
#include "store/StaffObject.h"
#include "sync/Sync.h"
#include "tables/FloorBackground.h"
#include "tables/TableController.h"
#include "tables/TableDialogs.h"
#include "tables/TablePlanSeams.h"
#include "tables/TablePlanTexts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTablePlan, "kovra.tables.plan")

namespace {
QJsonValue orNull(std::optional<qint64> v) { return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null); }
QJsonValue orNull(const std::optional<QString> &v) { return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null); }
}  // namespace

TableScreenController::TableScreenController(QObject *parent) : ScreenController(parent)
{
    connect(&m_refreshTimer, &QTimer::timeout, this, &TableScreenController::refreshData);
    if (auto *state = Get::find<GlobalStateController>()) {
        // The whole plan follows the central state.
        connect(state, &GlobalStateController::changed, this, &TableScreenController::notifyChanged);
        connect(state, &GlobalStateController::unprintedTicketsChanged, this, &TableScreenController::notifyChanged);
        connect(state, &GlobalStateController::isLocalSyncConnectedChanged, this, &TableScreenController::notifyChanged);
        connect(state, &GlobalStateController::pendingOrderCountChanged, this, &TableScreenController::notifyChanged);
        connect(state, &GlobalStateController::staffIdChanged, this,
            [this] { spawn(loadStaffName(), QStringLiteral("staffName")); });
    }
    if (auto *plan = Get::find<TableController>())
        connect(plan, &TableController::tablesChanged, this, &TableScreenController::notifyChanged);
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) resumed();
        });
}

TableScreenController::~TableScreenController() = default;

// --- lifecycle ------------------------------------------------------------------------------

void TableScreenController::initState()
{
    if (auto *shift = Get::find<ShiftStatusCheck>())
        spawn(shift->checkShiftStatus(), QStringLiteral("checkShiftStatus"));
    else
        qCInfo(lcTablePlan) << "no shift check on this terminal";
    spawn(loadData(), QStringLiteral("loadData"));
    m_refreshTimer.start(Timing::scaled(kRefreshPeriod));
    if (auto *events = Get::find<EventController>()) events->startListing();
    spawn(loadStaffName(), QStringLiteral("staffName"));
}

QCoro::Task<void> TableScreenController::afterFirstFrame()
{
    m_dynamicView = UiUtil::dynamicTableView();
    notifyChanged();
    if (!Pref::getPrefBool(QStringLiteral("FIRST_LOGIN"), true)) co_return;
    const std::optional<bool> answer = co_await AlertBox::confirmAlert(nullptr, TablePlanTexts::firstLogin);
    // Asked once per login, whatever the answer.
    co_await Pref::setPrefBool(QStringLiteral("FIRST_LOGIN"), false);
    if (answer != std::optional<bool>(true)) co_return;
    // The terminal restarts even if the plan has gone meanwhile: the answer was given.
    co_await Timing::sleep(kFirstLoginExitDelay);
    AppRestart::current().restart();
}

QCoro::Task<void> TableScreenController::loadData()
{
    auto *db = Get::find<DatabaseController>();
    if (db) m_tableGroups = db->people().getAllTableGroups();
    if (const auto floor = TableFloors::lastSelectedFloor(m_tableGroups)) showFloor(*floor);
    refreshData();
    co_return;
}

void TableScreenController::refreshData()
{
    m_tableColumns = Pref::getPref(QStringLiteral("TABLE_COLUMNS"), QStringLiteral("auto"));
    m_autoLogout = Pref::getPrefBool(QStringLiteral("AUTO_LOGOUT"), true);
    m_enableTable = Pref::getPrefBool(QStringLiteral("ENABLE_TABLE"), true);
    m_enableDelivery = Pref::getPrefBool(QStringLiteral("ENABLE_DELIVERY"), true);
    m_enableTakeout = Pref::getPrefBool(QStringLiteral("ENABLE_TAKEOUT"), true);
    m_enableBar = Pref::getPrefBool(QStringLiteral("ENABLE_BAR"), true);
    m_enableOnlineOrder = Pref::getPrefBool(QStringLiteral("ENABLE_ONLINE_ORDER"), false);
    notifyChanged();
}

void TableScreenController::resumed()
{
    // Sync skips it itself while the LAN relay carries the changes.
    if (auto *sync = Get::find<Sync>()) spawn(sync->downSync(false), QStringLiteral("resumed.downSync"));
}

QCoro::Task<void> TableScreenController::didPopNext()
{
    if (!Pref::getPrefBool(QStringLiteral("PROMPT_LOGIN_BEFORE_ORDER"), false)) co_return;
    const auto alive = this->alive();
    co_await Timing::sleep(kLoginPromptDelay);
    if (!alive || !isCurrentRoute || !isCurrentRoute()) co_return;
    auto *opener = Get::find<LockScreenOpener>();
    if (!opener) co_return;
    LockScreenRequest request;
    request.permission = std::nullopt;
    request.returnStaff = false;
    request.opaque = false;
    (void)co_await opener->open(std::move(request));
}

QCoro::Task<void> TableScreenController::loadStaffName()
{
    auto *state = Get::find<GlobalStateController>();
    auto *db = Get::find<DatabaseController>();
    if (!state || !db) co_return;
    const auto alive = this->alive();
    const std::optional<qint64> id = state->staffId();
    const std::optional<StaffObject> staff = co_await db->menu().getStaffById(id);
    if (!alive) co_return;
    m_staffName = staff ? staff->name : QString();
    notifyChanged();
}

// --- floors ---------------------------------------------------------------------------------

void TableScreenController::showFloor(const TableGroupObject &floor)
{
    m_selectedGroup = floor;
    if (auto *plan = Get::find<TableController>()) spawn(plan->loadTableData(floor.id), QStringLiteral("loadTableData"));
    spawn(loadBackground(), QStringLiteral("background"));
    notifyChanged();
}

void TableScreenController::groupChosen(std::optional<TableGroupObject> floor)
{
    if (!floor) return;
    showFloor(*floor);
    TableFloors::rememberFloor(floor->id);
}

void TableScreenController::chooseChip(qint64 floorId)
{
    for (const TableGroupObject &f : m_tableGroups)
        if (f.id == floorId) showFloor(f);
}

QCoro::Task<void> TableScreenController::loadBackground()
{
    const std::optional<QString> url = m_selectedGroup ? m_selectedGroup->backgroundUrl() : std::nullopt;
    if (!url) {
        m_background.clear();
        m_backgroundUrl.clear();
        notifyChanged();
        co_return;
    }
    if (*url == m_backgroundUrl) co_return;
    m_backgroundUrl = *url;
    m_background.clear();
    notifyChanged();
    const auto alive = this->alive();
    const QByteArray bytes = co_await FloorBackground::load(*url);
    // A floor chosen meanwhile keeps its own picture.
    if (!alive || m_backgroundUrl != *url) co_return;
    m_background = bytes;
    notifyChanged();
}

QString TableScreenController::floorLabel() const
{
    return m_selectedGroup ? m_selectedGroup->floorname : TablePlanTexts::floor;
}

bool TableScreenController::showsFloorChips() const { return Pref::getPrefBool(QStringLiteral("ShowFloorButtons"), false); }

// --- what the layout reads ------------------------------------------------------------------

bool TableScreenController::showsUnprintedCards() const
{
    return Pref::getPrefBool(QStringLiteral("UnprintedOrderListInTableScreen"), false);
}

QList<TicketsObject> TableScreenController::unprintedTickets() const
{
    QList<TicketsObject> out;
    if (auto *state = Get::find<GlobalStateController>())
        for (const std::optional<TicketsObject> &t : state->unprintedTickets())
            if (t) out.append(*t);
    return out;
}

int TableScreenController::openTicketCount() const
{
    auto *db = Get::find<DatabaseController>();
    return db ? static_cast<int>(db->tickets().getAllUnpaidTickets().size()) : 0;
}

bool TableScreenController::showsDineInTile() const
{
    return Pref::getPrefBool(QStringLiteral("alt_table_option"), false)
        && !Pref::getPrefBool(QStringLiteral("hide_dine_in_from_home"), false);
}

bool TableScreenController::showsPickupTile() const { return Pref::getPrefBool(QStringLiteral("ENABLE_PICKUP"), false); }

bool TableScreenController::showsOnlineOrdersButton() const
{
    return utils::modulePermission(QStringLiteral("ENABLE_ONLINE_ORDER")) || m_enableOnlineOrder;
}

QList<TableBottomEntry> TableScreenController::getBottomNav() const
{
    QList<TableBottomEntry> out{{floorCode, floorLabel()}};
    if (m_enableDelivery) out.append({deliveryCode, TablePlanTexts::delivery});
    if (m_enableTakeout) out.append({takeAwayCode, TablePlanTexts::takeAway});
    if (m_enableBar) out.append({barCode, TablePlanTexts::bar});
    out.append({ordersCode, TablePlanTexts::orders});
    if (Pref::getPrefBool(QStringLiteral("ENABLE_ONLINE_ORDER"), false))
        out.append({onlineOrdersCode, TablePlanTexts::onlineOrders});
    out.append({moreCode, TablePlanTexts::more});
    return out;
}

// --- actions --------------------------------------------------------------------------------

QJsonObject TableScreenController::productArguments(std::optional<qint64> table, std::optional<QString> ticketId,
    std::optional<qint64> guest, const QString &type)
{
    // The till offers the price-tag choice for these two only.
    const bool flag = type == u"delivery" || type == u"takeout";
    return QJsonObject{{QStringLiteral("table"), orNull(table)}, {QStringLiteral("ticketId"), orNull(ticketId)},
        {QStringLiteral("guest"), orNull(guest)}, {QStringLiteral("orderType"), type},
        {QStringLiteral("fromDeliveryOrTakeout"), flag}};
}

QCoro::Task<bool> TableScreenController::pinGate()
{
    const bool force = m_autoLogout;
    co_return co_await PinGate::validate(std::nullopt, force);
}

QCoro::Task<void> TableScreenController::openProduct(QJsonObject arguments)
{
    auto *nav = Get::find<RootNavigation>();
    if (!nav) co_return;
    (void)co_await nav->push(FirstScreenRoutes::product, std::move(arguments));
}

QCoro::Task<void> TableScreenController::openTicket(const TableModelObject &table, const TicketsObject &ticket)
{
    QJsonObject arguments = productArguments(table.id, ticket.ticketId, ticket.guest, QStringLiteral("dining"));
    co_await openProduct(std::move(arguments));
}

QCoro::Task<void> TableScreenController::onTableClicked(TableDataModel table)
{
    if (table.tickets.isEmpty())
        co_await tableClicked(table.table);
    else
        co_await seatClicked(table.table, table.tickets);
}

QCoro::Task<void> TableScreenController::tableClicked(TableModelObject table)
{
    const auto alive = this->alive();
    if (!co_await pinGate() || !alive) co_return;
    std::optional<qint64> guest = 1;
    if (!Pref::getPrefBool(QStringLiteral("DISABLE_TABLE_COVER"), true)) {
        auto *keypad = Get::find<TablePicker>();
        if (!keypad) co_return;
        guest = co_await keypad->askGuestCount();
        if (!guest || !alive) co_return;
    }
    QJsonObject arguments = productArguments(table.id, std::nullopt, guest, QStringLiteral("dining"));
    co_await openProduct(std::move(arguments));
}

QCoro::Task<void> TableScreenController::seatClicked(TableModelObject table, QList<TicketsObject> tickets)
{
    const auto alive = this->alive();
    if (!co_await pinGate() || !alive || tickets.isEmpty()) co_return;
    if (tickets.size() == 1) {
        co_await openTicket(table, tickets.first());
        co_return;
    }
    DialogTicketChooser dialogChooser;
    TicketChooser *chooser = Get::find<TicketChooser>();
    if (!chooser) chooser = &dialogChooser;
    const TicketPick choice = co_await chooser->selectTicket(tickets, true);
    if (!alive) co_return;
    if (choice.ticket) {
        co_await openTicket(table, *choice.ticket);
        co_return;
    }
    if (!choice.merge) co_return;
    const QList<TicketsObject> ticked = *choice.merge;
    const std::optional<bool> merge = co_await AlertBox::confirmAlert(nullptr, TablePlanTexts::mergeQuestion);
    if (!alive) co_return;
    if (merge == std::optional<bool>(true)) {
        if (ticked.isEmpty()) co_return;
        auto *db = Get::find<DatabaseController>();
        if (!db) co_return;
        const TicketsObject target = ticked.first();
        QStringList sources;
        for (const TicketsObject &t : ticked) sources << t.ticketId;
        // The till opens only on a stored merge; a failure has been shown and changed nothing.
        const bool merged = co_await TicketGate::mergeTickets(*db, target.ticketId, sources);
        if (!merged || !alive) co_return;
        co_await openTicket(table, target);
        co_return;
    }
    const TicketPick again = co_await chooser->selectTicket(ticked, false);
    if (alive && again.ticket) co_await openTicket(table, *again.ticket);
}

QCoro::Task<void> TableScreenController::gotoProduct(QString type)
{
    const auto alive = this->alive();
    if (!co_await pinGate() || !alive) co_return;
    QJsonObject arguments = productArguments(std::nullopt, std::nullopt, std::nullopt, type);
    co_await openProduct(std::move(arguments));
}

QCoro::Task<void> TableScreenController::gotoOrders()
{
    const auto alive = this->alive();
    if (!co_await pinGate() || !alive) co_return;
    auto *nav = Get::find<RootNavigation>();
    if (nav) (void)co_await nav->push(TablePlanRoutes::orders);
}

QCoro::Task<void> TableScreenController::selectOptions(int code)
{
    switch (code) {
    case deliveryCode: co_await gotoProduct(QStringLiteral("delivery")); break;
    case takeAwayCode: co_await gotoProduct(QStringLiteral("takeout")); break;
    case barCode: co_await gotoProduct(QStringLiteral("bar")); break;
    case ordersCode: co_await gotoOrders(); break;
    case onlineOrdersCode:
        if (auto *nav = Get::find<RootNavigation>()) (void)co_await nav->push(TablePlanRoutes::onlineOrder);
        break;
    case moreCode: openMenu(); break;
    default:
        // The floor entry opens the chooser on the screen.
        break;
    }
}

QCoro::Task<void> TableScreenController::printTicket(QString ticketId)
{
    auto *print = Get::find<PrintService>();
    if (!print) co_return;
    const KitchenPrintOptions options;
    co_await print->printToKitchen(std::move(ticketId), options);
}

bool TableScreenController::backPressed()
{
    const qint64 now = Clock::nowMs();
    const bool second = m_lastBackPress && now - *m_lastBackPress <= kBackPressWindow.count();
    if (second) {
        // The first-login prompt restarts the terminal through AppRestart instead.
        AppExit::current().exit(0);
        return true;
    }
    m_lastBackPress = now;
    const SnackBarAsk snack{.message = TablePlanTexts::pressAgain};
    spawn(DialogHost::current().ask(snack), QStringLiteral("backPressed"));
    notifyChanged();
    return false;
}

// --- layout tools ---------------------------------------------------------------------------

void TableScreenController::setGridMode(tableGrid mode)
{
    m_gridMode = mode;
    notifyChanged();
}

QCoro::Task<void> TableScreenController::measure()
{
    // The fixed grid records each table's box; the free layout then starts from them.
    m_measureMode = true;
    m_dynamicView = false;
    notifyChanged();
    const auto alive = this->alive();
    co_await Timing::sleep(kMeasureSwitchBack);
    if (!alive) co_return;
    m_measureMode = false;
    m_dynamicView = true;
    notifyChanged();
}

void TableScreenController::toggleLayoutTools()
{
    m_showLayoutTools = !m_showLayoutTools;
    notifyChanged();
}

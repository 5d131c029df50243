#pragma once
// The table plan without its widgets: the floors, the switches the layout
// reads, the actions that start an order (each behind the PIN gate), the
// bottom bar, the back press, Measure and the prompts of its lifecycle. The
// screen renders this state and forwards taps; the till and the orders
// screen open by route name with what they need.
#include "data/TableDataModel.h"
#include "shell/ScreenController.h"
#include "store/TableGroupObject.h"
#include "tables/TableGridMode.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

struct TicketsObject;

// One entry of the side menu: its text and the key its tap runs.
struct TableMenuEntry {
    QString key;
    QString label;
    bool operator==(const TableMenuEntry &) const = default;
};

// One entry of the bottom bar.
struct TableBottomEntry {
    int code = 0;
    QString label;
    bool operator==(const TableBottomEntry &) const = default;
};

class TableScreenController : public ScreenController {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kRefreshPeriod{60'000};
    static constexpr std::chrono::milliseconds kLoginPromptDelay{10'000};
    static constexpr std::chrono::milliseconds kFirstLoginExitDelay{2'000};
    static constexpr std::chrono::milliseconds kMeasureSwitchBack{3'000};
    static constexpr std::chrono::milliseconds kBackPressWindow{2'000};

    // Bottom-bar codes.
    enum Code {
        floorCode = 0,
        deliveryCode = 1,
        takeAwayCode = 2,
        barCode = 3,
        ordersCode = 4,
        onlineOrdersCode = 5,
        moreCode = 6
    };

    explicit TableScreenController(QObject *parent = nullptr);
    ~TableScreenController() override;

    // The screen answers whether its page is the top route; without one the
    // plan counts as covered.
    std::function<bool()> isCurrentRoute;
    // The screen answers whether this terminal has a page under a route name;
    // without it no such page counts as there.
    std::function<bool(const QString &)> routeRegistered;

    // --- the state's fields ---
    const std::vector<TableGroupObject> &tableGroups() const { return m_tableGroups; }
    const std::optional<TableGroupObject> &selectedGroup() const { return m_selectedGroup; }
    bool autoLogout() const { return m_autoLogout; }
    bool enableTable() const { return m_enableTable; }
    const QString &tableColumns() const { return m_tableColumns; }
    bool enableDelivery() const { return m_enableDelivery; }
    bool enableTakeout() const { return m_enableTakeout; }
    bool enableBar() const { return m_enableBar; }
    bool enableOnlineOrder() const { return m_enableOnlineOrder; }
    std::optional<qint64> lastBackPress() const { return m_lastBackPress; }
    const QTimer &refreshTimer() const { return m_refreshTimer; }
    bool measureMode() const { return m_measureMode; }
    bool dynamicView() const { return m_dynamicView; }
    bool showLayoutTools() const { return m_showLayoutTools; }
    tableGrid gridMode() const { return m_gridMode; }

    // --- what the layout reads besides ---
    // The staff member whose id the central state holds; empty until known.
    const QString &staffName() const { return m_staffName; }
    // The shown floor's picture as fetched; empty while there is none.
    const QByteArray &background() const { return m_background; }
    // "ShowFloorButtons".
    bool showsFloorChips() const;
    // "UnprintedOrderListInTableScreen".
    bool showsUnprintedCards() const;
    // The central state's tickets with unprinted kitchen lines.
    QList<TicketsObject> unprintedTickets() const;
    // The no-table view's badge: open tickets (at most 100).
    int openTicketCount() const;
    // "alt_table_option" on and "hide_dine_in_from_home" off.
    bool showsDineInTile() const;
    // "ENABLE_PICKUP".
    bool showsPickupTile() const;
    // The module switch for online orders or the plan's copy of the setting.
    bool showsOnlineOrdersButton() const;
    // The bottom bar's label of the floor entry: the floor's name or "floor".
    QString floorLabel() const;
    // The bottom bar for the current fields.
    QList<TableBottomEntry> getBottomNav() const;
    // The side menu's entries, in order, under their conditions.
    QList<TableMenuEntry> menuEntries() const;
    bool menuOpen() const { return m_menuOpen; }
    // The EFTPOS cash-out's entry shows: "CASH_OUT_ENABLED", a card terminal and the cash pad.
    bool cashOutAvailable() const;
    // "office" shows: a back-office address (Config::webAdminUrl) and its page on this terminal.
    bool officeAvailable() const;

    // --- lifecycle ---
    // Shift check, floors, the 60-s refresh, the event-server listeners.
    void initState();
    // After the first frame: the free layout setting, then the first-login question.
    QCoro::Task<void> afterFirstFrame();
    QCoro::Task<void> loadData();
    void refreshData();
    // The application came back to the front.
    void resumed();
    // The page above the plan closed.
    QCoro::Task<void> didPopNext();

    // --- actions ---
    QCoro::Task<void> onTableClicked(TableDataModel table);
    QCoro::Task<void> tableClicked(TableModelObject table);
    QCoro::Task<void> seatClicked(TableModelObject table, QList<TicketsObject> tickets);
    QCoro::Task<void> gotoProduct(QString type);
    QCoro::Task<void> gotoOrders();
    // The side menu ("More", "Options").
    void openMenu();
    void closeMenu();
    // A tap on a side-menu entry: the menuSelect keys close the menu first,
    // the other entries open their screen over it.
    QCoro::Task<void> menuTap(QString key);
    QCoro::Task<void> menuSelect(QString key);
    // The EFTPOS cash-out: the pad, the card terminal, the outcome, the record.
    QCoro::Task<void> cashOut();
    // Stores the cash-out's payment record.
    QCoro::Task<void> confirmSuccess(double amount);
    // The app bar: the logo's double tap and long press, the pending online-order indicator.
    QCoro::Task<void> logoDoubleTapped();
    QCoro::Task<void> logoLongPressed();
    QCoro::Task<void> pendingOrdersTapped();
    // A bottom-bar tap; the floor entry is the screen's (it opens the chooser).
    QCoro::Task<void> selectOptions(int code);
    // The floor chooser's answer; none changes nothing.
    void groupChosen(std::optional<TableGroupObject> floor);
    // A floor chip: shown, not remembered.
    void chooseChip(qint64 floorId);
    // The print button of an unprinted-ticket card.
    QCoro::Task<void> printTicket(QString ticketId);
    // False: the page stays ("Press again to exit the app"); true: the
    // application closes and the page may go.
    bool backPressed();

    // --- layout tools ---
    void setGridMode(tableGrid mode);
    QCoro::Task<void> measure();
    void toggleLayoutTools();

    // The till's five values as its route takes them.
    static QJsonObject productArguments(std::optional<qint64> table, std::optional<QString> ticketId,
        std::optional<qint64> guest, const QString &type);

private:
    QCoro::Task<void> openProduct(QJsonObject arguments);
    QCoro::Task<void> openRoute(QString route, QJsonObject arguments = {}, bool opaque = true);
    QCoro::Task<void> openTicket(const TableModelObject &table, const TicketsObject &ticket);
    QCoro::Task<bool> pinGate();
    QCoro::Task<void> loadStaffName();
    QCoro::Task<void> loadBackground();
    void showFloor(const TableGroupObject &floor);

    std::vector<TableGroupObject> m_tableGroups;
    std::optional<TableGroupObject> m_selectedGroup;
    bool m_autoLogout = true;
    bool m_enableTable = true;
    QString m_tableColumns = QStringLiteral("auto");
    bool m_enableDelivery = true;
    bool m_enableTakeout = true;
    bool m_enableBar = true;
    bool m_enableOnlineOrder = false;
    std::optional<qint64> m_lastBackPress;
    QTimer m_refreshTimer;
    bool m_measureMode = false;
    bool m_dynamicView = false;
    bool m_showLayoutTools = false;
    tableGrid m_gridMode = tableGrid::None;
    bool m_menuOpen = false;

    QString m_staffName;
    QByteArray m_background;
    QString m_backgroundUrl;
};

#pragma once
// The table plan, route "/table": the app bar with the information row, the
// floor's tables over its background, the unprinted-ticket cards, the floor
// chips and the bottom bar; without tables, the no-table view. It renders
// TableScreenController and forwards taps. Names: "table", "table.logo",
// "table.info", "table.online", "table.lanDot", "table.layout.<none|adjust|measure>",
// "table.body", "table.noFloor", "table.background", "table.grid",
// "table.unprinted.<ticket id>" with ".print", "table.chip.<floor id>",
// "table.bottom.<code>", "table.noTable"; the side menu "table.menu" with
// "table.menu.<key>" and its scrim "table.menu.scrim"; the pending online
// orders "table.pendingOrders" with its badge "table.pendingOrders.badge".
#include "shell/ui/Page.h"

#include <QPointer>

class NoTableView;
class QHBoxLayout;
class QFrame;
class QLabel;
class QRadioButton;
class QStackedLayout;
class QVBoxLayout;
class TableBottomBar;
class TableGrid;
class TableScreenController;
class TablePlanBody;

class TableScreen : public Page {
    Q_OBJECT
public:
    // Without a controller, one of its own.
    explicit TableScreen(TableScreenController *controller = nullptr, QWidget *parent = nullptr);
    ~TableScreen() override;

    TableScreenController *controller() const { return m_controller; }

protected:
    void back() override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void applyTheme(const UiUtil::ThemeColors &colors) override;

private:
    void render();
    void renderAppBar();
    void renderBody();
    void renderGrid();
    void renderOverlays();
    void selectGroup();
    void renderMenu();
    void placeMenu();
    bool landscape() const;

    TableScreenController *m_controller;
    QLabel *m_logo = nullptr;
    QWidget *m_layoutTools = nullptr;
    QRadioButton *m_none = nullptr;
    QRadioButton *m_adjust = nullptr;
    QRadioButton *m_measure = nullptr;
    QWidget *m_pending = nullptr;
    QLabel *m_pendingBadge = nullptr;
    QWidget *m_menuScrim = nullptr;
    QFrame *m_menu = nullptr;
    QWidget *m_menuBody = nullptr;  // the entries, inside the menu's scroll area
    QList<QString> m_menuKeys;
    QLabel *m_info = nullptr;
    QWidget *m_online = nullptr;
    QWidget *m_lanDot = nullptr;

    QStackedLayout *m_views = nullptr;
    QWidget *m_planView = nullptr;
    TablePlanBody *m_body = nullptr;
    QLabel *m_noFloor = nullptr;
    QPointer<TableGrid> m_grid;
    QString m_gridKey;  // the inputs the grid was built with, besides its tables
    bool m_tablesChanged = false;
    QWidget *m_cards = nullptr;
    QWidget *m_chips = nullptr;
    TableBottomBar *m_bottom = nullptr;
    QPointer<NoTableView> m_noTable;
    QString m_noTableKey;
    bool m_wasLandscape = false;
};

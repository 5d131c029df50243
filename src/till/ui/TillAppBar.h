#pragma once
// The till's app bar and its menus. Landscape: the row of controls in the
// title bar, right-aligned, 5 apart. Portrait: the people icon, the search
// icon and the pop-up menu. Retail: the side menu behind the bar's menu
// button. All are rebuilt from the till's state and settings at every change.
// Names: "till.bar.<key>", "till.bar.people", "till.bar.searchIcon",
// "till.bar.more", "till.bar.sideMenu", "till.menu", "till.menu.<key>",
// "till.side", "till.side.<key>", "till.menu.scrim", "till.side.scrim".
#include "till/ProductScreenState.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class MenuScrim;
class Page;
class QFrame;
class QHBoxLayout;
class QToolButton;
class TouchButton;

class TillAppBar : public QWidget {
    Q_OBJECT
public:
    TillAppBar(ProductScreenState &till, Page &page);
    void setPortrait(bool portrait);
    void render();
    // Everything the bar drew in the old theme, drawn again in the current one.
    void restyle();
    // Lays the open menus over the page again (the page was resized).
    void placeMenus();

private:
    using Controls = std::vector<ProductScreenState::BarControl>;
    void buildRow(const Controls &controls);
    void buildPortrait();
    void renderMenus();
    void fillMenu(QFrame *panel, const Controls &entries, const QString &prefix, bool side);
    TouchButton *textButton(const ProductScreenState::BarControl &control);

    ProductScreenState &m_till;
    Page &m_page;
    QHBoxLayout *m_row = nullptr;
    QToolButton *m_sideButton = nullptr;
    bool m_portrait = false;
    bool m_portraitBuilt = false;
    Controls m_built;
    bool m_menuOpen = false;  // the portrait pop-up
    MenuScrim *m_menuScrim = nullptr;
    QFrame *m_menu = nullptr;
    Controls m_menuBuilt;
    MenuScrim *m_sideScrim = nullptr;
    QFrame *m_side = nullptr;
    Controls m_sideBuilt;
};

// The floating "Combo"/"Product" switch at the lower right. Name: "till.comboSwitch".
class TillComboSwitch : public QWidget {
    Q_OBJECT
public:
    TillComboSwitch(ProductScreenState &till, QWidget *page);
    void render();

private:
    ProductScreenState &m_till;
    TouchButton *m_button = nullptr;
};

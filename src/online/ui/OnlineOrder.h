#pragma once
// The online-order screen: the day's online orders in five tabs over the
// order grid, the venue's ordering switch and buffer times, and the side menu
// of the online-ordering terminal. Narrow below 850 wide, wide from 850.
// Names: "onlineOrder" + ".tab.<pending|accepted|ready|completed|rejected>"
// (".count" inside), ".status", ".sync", ".delivery", ".pickup", ".kiosk",
// ".connection", ".menuButton", ".menu", ".menu.<entry>", ".body".
#include "shell/ui/Page.h"

#include <functional>

class MenuScrim;
class OnlineOrderScreenController;
class QFrame;
class QHBoxLayout;
class QVBoxLayout;

class OnlineOrder : public Page {
    Q_OBJECT
public:
    // `registered` tells which pages the menu may open; the window's routes when empty.
    explicit OnlineOrder(std::function<bool(const QString &)> registered = {}, QWidget *parent = nullptr);
    OnlineOrderScreenController *controller() const { return m_state; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    void renderControls();
    void renderTabs();
    void renderMenu();
    void placeMenu();
    QWidget *bufferChoice(const QString &element, const QString &label, int which, bool withCurrent, QWidget *parent);
    QWidget *statusSwitch(QWidget *parent);

    OnlineOrderScreenController *m_state;
    QWidget *m_connection = nullptr;
    QWidget *m_actions = nullptr;
    QWidget *m_strip = nullptr;
    QWidget *m_body = nullptr;
    QWidget *m_grid = nullptr;
    QWidget *m_tabs = nullptr;
    QWidget *m_menuButton = nullptr;
    MenuScrim *m_menuScrim = nullptr;
    QFrame *m_menu = nullptr;
    QString m_controlsShown;  // what the controls were last built for
    QString m_gridShown;
    QStringList m_menuKeys;
    bool m_wide = false;
};

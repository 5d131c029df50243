#pragma once
// The kiosk combo builder (ComboBuilderAsk), a page inside the inactivity
// wrapper: the combo's header with its picture, name, description and the
// price so far; the group tabs; the page of the current group with its
// category row, heading and product tiles (chosen units, the minus mark,
// "Sold Out"); "Add To Cart" and "Cancel". It shows KioskComboController and
// closes with the controller's result.
#include "kiosk/KioskAsks.h"
#include "kiosk/KioskComboController.h"
#include "kiosk/ui/KioskPage.h"

class BackNav;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

class KioskComboDetail : public KioskPage {
    Q_OBJECT
public:
    KioskComboDetail(const ComboBuilderAsk &ask, QWidget *parent = nullptr);

    KioskComboController *controller() const { return m_controller; }
    BackNav *backNav() const { return m_backNav; }
    // The answer carried by the page's close: the groups, when there are any.
    static std::optional<QList<ComboGroupCart>> resultOf(const QVariant &closed);

private:
    void render();
    void renderTabs();
    void renderPage();

    KioskComboController *m_controller = nullptr;
    QWidget *m_body = nullptr;
    BackNav *m_backNav = nullptr;
    QLabel *m_price = nullptr;
    QHBoxLayout *m_tabs = nullptr;
    QScrollArea *m_pane = nullptr;
};

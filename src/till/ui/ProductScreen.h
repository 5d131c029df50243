#pragma once
// The till, route "/ProductScreen" (arguments "table", "ticketId", "guest",
// "orderType", "fromDeliveryOrTakeout"): the customer bar when a customer is
// on the ticket, then the cart panel and the catalogue area, side by side in
// landscape (40 : 60), one above the other in portrait (two resizable halves,
// the cart on top). It renders ProductScreenState and forwards input to it:
// the back action, and the keys typed or scanned while it is the top page
// with no dialog over it. The app bar (TillAppBar) carries the ticket actions.
//
// The cart panel (TillCartPanel) and the catalogue area (CatalogueArea)
// stand in the two slots, cartSlot() and catalogueSlot().
// Names: "till", "till.customerBar", "till.customerBar.text", "till.main",
// "till.cartSlot", "till.catalogueSlot", "till.customerBar.remove".
#include "shell/ui/Page.h"
#include "till/ProductScreenState.h"

#include <QJsonObject>
#include <memory>

class CatalogueArea;
class QLabel;
class QSplitter;
class TillAppBar;
class TillCartPanel;
class TillComboSwitch;

class ProductScreen : public Page {
    Q_OBJECT
public:
    explicit ProductScreen(ProductScreenState::Arguments arguments, QWidget *parent = nullptr);
    static ProductScreen *fromArguments(const QJsonObject &arguments);
    ~ProductScreen() override;

    ProductScreenState *state() const { return m_state.get(); }
    QWidget *cartSlot() const { return m_cartSlot; }
    QWidget *catalogueSlot() const { return m_catalogueSlot; }
    bool isPortrait() const;

protected:
    void back() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void applyTheme(const UiUtil::ThemeColors &colors) override;

private:
    void render();
    void placeAreas();
    void styleTitleBar();
    void buildPanels();
    void follow(const ProductScreenState::Navigation &where);
    // The till is the top page and no dialog is over it.
    bool takesKeys() const;

    std::unique_ptr<ProductScreenState> m_state;
    QWidget *m_customerBar = nullptr;
    QLabel *m_customerPromo = nullptr;
    QLabel *m_customerText = nullptr;
    QSplitter *m_main = nullptr;
    QWidget *m_cartSlot = nullptr;
    QWidget *m_catalogueSlot = nullptr;
    TillCartPanel *m_cartPanel = nullptr;
    CatalogueArea *m_catalogueArea = nullptr;
    TillAppBar *m_appBar = nullptr;
    TillComboSwitch *m_comboSwitch = nullptr;
    bool m_portrait = false;
    bool m_placed = false;
};

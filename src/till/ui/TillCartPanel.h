#pragma once
// The till's cart panel: the ticket's lines (the "New" and "Submitted" tabs,
// or one column with the submitted lines above the unsent ones), a
// separator, the order-note row, the count row with the table or order-type
// box, the fast-cash rows when "FAST_CASH" is on, and in landscape the
// action row with "Send" and "Pay". It keeps no state of its own and is
// rebuilt from the cart on every change.
// Names: "till.cart", "till.cart.tabs", "till.cart.pages", "till.cart.column",
// "till.note", "till.note.edit", "till.qty", "till.typeBox", "till.send".
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

class CartController;
class ProductScreenState;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;

class TillCartPanel : public QWidget {
    Q_OBJECT
public:
    explicit TillCartPanel(ProductScreenState &till, QWidget *parent = nullptr);

    // The action row stands in the panel in landscape only.
    void setPortrait(bool portrait);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    QWidget *lines();
    QWidget *noteRow();
    QWidget *countRow();
    QWidget *actionRow();

    ProductScreenState &m_till;
    CartController &m_cart;
    bool m_portrait = false;
    QVBoxLayout *m_column = nullptr;
    QPointer<QWidget> m_content;
    int m_builtTab = -1;
    std::optional<qint64> m_builtTable;
    QString m_builtType;
};

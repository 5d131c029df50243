#pragma once
// The till's cart panel: the ticket's lines (the "New" and "Submitted" tabs,
// or one column with the submitted lines above the unsent ones), a
// separator, the order-note row, the count row with the table or order-type
// box, and in landscape the action row with "Send". It keeps no state of its
// own and is rebuilt from the cart on every change.
// Names: "till.cart", "till.cart.tabs", "till.cart.pages", "till.cart.column",
// "till.note", "till.note.edit", "till.qty", "till.typeBox", "till.send".
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class CartController;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;

class TillCartPanel : public QWidget {
    Q_OBJECT
public:
    // `onSend` is the till's Send; none shows no button.
    TillCartPanel(CartController &cart, std::optional<qint64> tableId, std::function<void()> onSend,
        QWidget *parent = nullptr);

    // The action row stands in the panel in landscape only.
    void setPortrait(bool portrait);
    void setTableId(std::optional<qint64> tableId);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    QWidget *lines();
    QWidget *noteRow();
    QWidget *countRow();
    QWidget *actionRow();

    CartController &m_cart;
    std::optional<qint64> m_tableId;
    std::function<void()> m_onSend;
    bool m_portrait = false;
    QVBoxLayout *m_column = nullptr;
    QPointer<QWidget> m_content;
};

#pragma once
// The row of one cart line, the same in every list that shows a ticket's
// lines (the till, the ticket lists, the move dialog, the payment screen).
// Which touch callbacks it offers, and whether they show, is the caller's
// choice. Rows are built in list order: a combo's header is drawn above the
// first row of its batch only, which the rows tell through one shared
// `lastComboBatch` (the row at index 0 resets it).
// Names: "cart.row.<index>" and "cart.row.<index>.<part>".
#include "sales/OrderModel.h"

#include <QColor>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <functional>

// A label that draws its text on one line, cut with a fade when too long,
// optionally struck through in red. Always plain text.
class RowLabel : public QLabel {
    Q_OBJECT
public:
    explicit RowLabel(const QString &text, QWidget *parent = nullptr);
    void setStruck(bool on);
    bool struck() const { return m_struck; }
    void setColour(const QColor &colour);
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_struck = false;
    QColor m_colour;
};

// A part of a row that takes a tap and a long press for itself.
class PressArea : public QWidget {
    Q_OBJECT
public:
    explicit PressArea(QWidget *parent = nullptr);
    std::function<void()> onTap;
    std::function<void()> onLongPress;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QTimer m_hold;
    bool m_held = false;
};

class OrderList : public PressArea {
    Q_OBJECT
public:
    using Callback = std::function<void()>;
    struct Options {
        Callback onTap;
        Callback onLongPress;
        Callback onDecrement;
        Callback onDeleteLongPress;
        Callback onIncrement;
        Callback onDelete;
        bool showIncrement = false;
        bool showDecrement = false;
        bool selectable = false;
        bool selected = false;
        bool showDelete = false;
        int selectedCount = 0;
        int index = 0;
        bool italic = false;
    };

    OrderList(OrderModel order, Options options, QWidget *parent = nullptr);

    const OrderModel &order() const { return m_order; }
    QColor background() const { return m_background; }

    // The batch of the last combo header drawn, shared by every row.
    static QString lastComboBatch;

    // A whole count without decimals ("2"), any other with 3 ("0.750").
    static QString countText(double count);
    // The row's fill: the combo tint or the even-row shade, then void or fully
    // paid, then selected or refunded, each later rule replacing the colour.
    static QColor rowBackground(const OrderModel &order, int index, bool selected);
    // Whether the line's discount row may show: never for a combo line.
    static bool isComboShowDisountValidation(const OrderModel &order);

    // A column of rows for `orders`, combined combo prices set first; `options`
    // gives each row's options from its line and index.
    static QWidget *buildList(QList<OrderModel> orders, const std::function<Options(const OrderModel &, int)> &options,
        QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *comboHeader();
    QWidget *mainLine();
    void addDetail(const QString &part, const QString &text, const QString &amount, const QColor &colour = {},
        bool italic = false);
    QString name(const QString &part) const;

    OrderModel m_order;
    Options m_options;
    QColor m_background;
    QColor m_text;
    QColor m_muted;
    int m_nameSize = 16;
};

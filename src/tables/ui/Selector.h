#pragma once
// The tile of one ticket in every ticket list: customer, short id, order type
// and table, creation time and amount, the note and the kitchen state, a mark
// over a voided or refunded ticket. A tap runs the list's action; a long
// press opens, when the finger lifts, the kitchen menu at the finger.
// Names: "selector.<ticketId>", its menu "selector.menu".
#include "sales/TicketsObject.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include <QMenu>

class Selector : public QWidget {
    Q_OBJECT
public:
    Selector(TicketsObject ticket, std::function<void()> onTap, bool selected, QWidget *parent = nullptr);

    const TicketsObject &ticket() const { return m_ticket; }
    bool selected() const { return m_selected; }
    // The open menu, none when closed.
    QMenu *menu() const { return m_menu; }

    // The fill of a tile: the flavour's primary colours when selected, else
    // the theme's tile colour. Both ends of the gradient.
    static std::pair<QColor, QColor> fill(bool selected, bool dark);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showPopupMenu(const QPoint &global);
    void pickReadyTime();

    TicketsObject m_ticket;
    std::function<void()> m_onTap;
    bool m_selected = false;
    bool m_dark = false;
    QTimer m_hold;
    bool m_held = false;
    QWidget *m_mark = nullptr;
    QPointer<QMenu> m_menu;
};

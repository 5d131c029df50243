#pragma once
// One online-order list as a grid of tiles (OrderGridTile): tiles at least
// 300 wide, 1 to 5 a row, 150 high; an empty list shows the empty-box picture
// and "You have no <word> order". It keeps no state: its screen draws it anew.
// Names "orderGrid", "orderGrid.empty", "orderGrid.empty.text",
// "orderGrid.tile.<ticketId>".
#include "sales/TicketsObject.h"

#include <QList>
#include <QWidget>

class QGridLayout;
class OrderGridTile;

class OrderGrid : public QWidget {
    Q_OBJECT
public:
    OrderGrid(QList<TicketsObject> tickets, const QString &word, QWidget *parent = nullptr);

    int tilesPerRow() const { return m_perRow; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();
    QList<OrderGridTile *> m_tiles;
    QWidget *m_body = nullptr;
    QGridLayout *m_grid = nullptr;
    int m_perRow = 0;
};

#pragma once
// One cart row of the display (a divider above all but the first): an optional combo header, the product line
// with its price, count and amount, then its size, discount, void reason,
// note and modifier lines. Drawn in one paint (a cart of a hundred lines
// must redraw within a frame), so its texts are kept for tests to read.
#include "customer_display/TicketObject.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

namespace customer_display {

class OrderList : public QWidget {
    Q_OBJECT
public:
    // `comboMarker`: the last combo batch shown, shared by the rows of one
    // cart; the row at position 0 resets it.
    OrderList(const TicketObject &line, int position, QString &comboMarker, bool landscape, QWidget *parent = nullptr);

    bool hasComboHeader() const { return m_header; }
    // Every text the row shows, top to bottom, left to right.
    QStringList texts() const;
    bool showsCross() const { return m_line.voidItem == 2; }
    bool struck() const { return m_line.voidItem != 0; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    // "3" for 3, "0.750" for 0.75: three decimals when the count has a fraction.
    static QString countText(double count);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Lays the row out at `width`; paints when `painter` is given. Its height.
    int render(QPainter *painter, int width) const;

    TicketObject m_line;
    int m_position;
    bool m_landscape;
    bool m_header = false;
    QImage m_photo;
    QString m_rate, m_amount, m_paid;
    int m_rightWidth = 0;
    int m_nameAdvance = 0;
    // The layout asks the same width several times a build.
    mutable int m_laidWidth = -1;
    mutable int m_laidHeight = 0;
};

}  // namespace customer_display

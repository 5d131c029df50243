#pragma once
// One suggested item in the suggestion dialog: the product's picture, its
// tags with its quantity in a circle while above 0, its name and price; a
// stronger, coloured border and coloured texts while chosen. A tap runs the
// given action (the dialog toggles the item). The tile stays while the
// choice changes, so its photo fades and grows in only once.
#include "sales/OrderModel.h"

#include <QWidget>
#include <functional>

class QLabel;

class KioskSuggestedButton : public QWidget {
    Q_OBJECT
public:
    KioskSuggestedButton(const OrderModel &line, bool isSelected, std::function<void()> onTap, QWidget *parent = nullptr);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_selected;
    std::function<void()> m_onTap;
    QLabel *m_name = nullptr;
    QLabel *m_price = nullptr;
};

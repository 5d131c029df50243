#pragma once
// The payment screen's right-hand pane while the keypad is closed: the split
// parts, the tendered amount, the amount to
// pay, "CASH", "EFTPOS" and "OTHERS", the quick cash amounts that pay at
// once, and the action row (scrolling sideways when wider than the pane).
#include <QWidget>

class PaymentScreen;
class QHBoxLayout;
class QLabel;
class QMenu;
class QVBoxLayout;
class TouchButton;

class PaymentTenderPane : public QWidget {
    Q_OBJECT
public:
    PaymentTenderPane(PaymentScreen *screen, QWidget *parent = nullptr);
    void render();

private:
    void renderSplitParts();
    void renderOthers();
    void renderActions();

    PaymentScreen *m_screen;
    QWidget *m_parts = nullptr;
    TouchButton *m_tendered = nullptr;
    QLabel *m_due = nullptr;
    TouchButton *m_others = nullptr;
    QMenu *m_othersMenu = nullptr;
    QWidget *m_actions = nullptr;
    QHBoxLayout *m_actionRow = nullptr;
};

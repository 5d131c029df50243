#pragma once
// The amount keypad of the payment screen, a card that takes the tender
// pane's place while a tender is keyed: the tender name and a close icon, the
// selected amount and the amount keyed, the quick keys with the split key,
// the digit keys and "⌫", "clear" and "Ok". Built once, so the keys' lock
// after a tap outlives every redraw.
#include <QWidget>

class PaymentScreen;
class QFrame;
class QLabel;
class PaymentNumberButton2;

class PaymentKeypadCard : public QWidget {
    Q_OBJECT
public:
    PaymentKeypadCard(PaymentScreen *screen, QWidget *parent = nullptr);
    void render();

protected:
    void showEvent(QShowEvent *event) override;

private:
    PaymentScreen *m_screen;
    QFrame *m_card = nullptr;
    QLabel *m_tender = nullptr;
    QLabel *m_selected = nullptr;
    QWidget *m_divider = nullptr;
    QLabel *m_amount = nullptr;
    PaymentNumberButton2 *m_split = nullptr;
    QList<QWidget *> m_quickKeys;
};

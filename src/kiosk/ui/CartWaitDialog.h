#pragma once
// The idle customer's question (CartWaitAsk): "Are you still there ?" and
// the seconds left, counting down from 10 once a second after it is first
// drawn; "I am Here" answers true, the end of the count false, a tap beside
// it nothing.
#include "kiosk/KioskAsks.h"
#include "shell/ui/DialogCard.h"

#include <QTimer>
#include <chrono>

struct RouteOptions;
class QLabel;

class CartWaitDialog : public DialogCard {
    Q_OBJECT
public:
    static constexpr int kSeconds = 10;
    static constexpr std::chrono::milliseconds kTick{1'000};

    explicit CartWaitDialog(QWidget *parent = nullptr);
    static CardDialog *build(const CartWaitAsk &ask, RouteOptions *options);
    int secondsLeft() const { return m_left; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void tick();

    int m_left = kSeconds;
    QLabel *m_count = nullptr;
    QTimer m_timer;
};

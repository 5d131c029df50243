#pragma once
// The pending-order reminder: a see-through page over the current one, 45 %
// black, with a small card in its middle ("You have pending online orders
// .. ", the count, "View Pending Orders"). A tap anywhere else on it closes
// it. It closes itself, never the route on top, which may be a new order's
// pop-up. Route "/OnlineOrderReminder"; names "reminder",
// "reminder.<card|title|count|view>".
#include "shell/ui/Page.h"

class Navigator;
class OnlineOrderReminderController;

class OnlineOrderReminder : public Page {
    Q_OBJECT
public:
    explicit OnlineOrderReminder(int count, QWidget *parent = nullptr);
    ~OnlineOrderReminder() override;

    OnlineOrderReminderController *controller() const { return m_state; }

    // Pushes one over the navigator's top route, not waited for.
    static void open(Navigator &nav, int count);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    OnlineOrderReminderController *m_state;
    QWidget *m_card = nullptr;
    QWidget *m_view = nullptr;
};

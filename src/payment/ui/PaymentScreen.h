#pragma once
// The payment screen (route "/PaymentScreen", arguments "ticketId" and
// "nested"): the ticket pane on the left, the tender pane or the amount
// keypad on the right (40 : 60), the selection panel floating over the top
// right while lines are picked, and the app-bar actions. In portrait (the
// window higher than wide) one pane shows at a time. It renders
// PaymentScreenState and forwards every tap to it; where the state answers a
// navigation, the screen carries it out on its navigator.
#include "payment/PaymentScreenState.h"
#include "shell/ui/Page.h"

#include <QJsonObject>
#include <QPointer>
#include <memory>

class PaymentTicketPane;
class PaymentTenderPane;
class PaymentKeypadCard;
class QProgressBar;
class QStackedLayout;
class QHBoxLayout;

class PaymentScreen : public Page {
    Q_OBJECT
public:
    PaymentScreen(std::optional<QString> ticketId, bool nested, QWidget *parent = nullptr);
    // From the route's arguments {"ticketId", "nested"}.
    static PaymentScreen *fromArguments(const QJsonObject &arguments);
    ~PaymentScreen() override;

    PaymentScreenState *state() const { return m_state.get(); }
    bool isPortrait() const;

    // Runs a tender or other screen operation and carries out where it leads.
    void run(QCoro::Task<PaymentNavigation> task, const QString &what);
    // Runs an operation that stays on the screen.
    void run(QCoro::Task<void> task, const QString &what);
    void follow(const PaymentNavigation &next);

protected:
    void back() override;
    void resizeEvent(QResizeEvent *event) override;
    void applyTheme(const UiUtil::ThemeColors &colors) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void render();
    void buildPanes();
    void renderActions();
    void renderSelectionPanel();
    void placeSelectionPanel();
    QWidget *actionWidget(const AppBarAction &action);
    void trigger(AppBarAction::Op op);

    std::unique_ptr<PaymentScreenState> m_state;
    QStackedLayout *m_stack = nullptr;
    QProgressBar *m_busy = nullptr;
    QWidget *m_body = nullptr;
    PaymentTicketPane *m_ticketPane = nullptr;
    QWidget *m_right = nullptr;
    QStackedLayout *m_rightStack = nullptr;
    PaymentTenderPane *m_tenderPane = nullptr;
    PaymentKeypadCard *m_keypad = nullptr;
    QWidget *m_selectionPanel = nullptr;
    QWidget *m_actions = nullptr;
    QHBoxLayout *m_actionRow = nullptr;
    bool m_portrait = false;
};

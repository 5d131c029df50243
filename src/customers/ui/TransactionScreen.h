#pragma once
// The customer transactions screen ("/TransactionScreen", argument
// "customerId"): the list pane (what is owed, the back-end's credit, "Settle
// Tickets", the open tickets) and the selected ticket's pane, side by side in
// landscape, one at a time in portrait; "Migrate" moves the account into the
// journal. Names: "transactions.<element>".
#include "shell/ui/Page.h"

#include <QJsonObject>

class TransactionController;

class TransactionScreen : public Page {
    Q_OBJECT
public:
    explicit TransactionScreen(QString customerId, QWidget *parent = nullptr);
    static QWidget *fromArguments(const QJsonObject &arguments);

    TransactionController *controller() const { return m_controller; }

protected:
    void back() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void render();
    QWidget *listPane(QWidget *parent);
    QWidget *row(const struct TicketsObject &ticket, int index, bool selected, QWidget *parent);
    void openStatement();

    TransactionController *m_controller = nullptr;
    QWidget *m_body = nullptr;
    TouchButton *m_migrate = nullptr;
    TouchButton *m_records = nullptr;
    TouchButton *m_addCredit = nullptr;
    bool m_wide = true;
    bool m_started = false;
};

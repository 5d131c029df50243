#pragma once
// The payment screen's left pane: the ticket header (table or order type,
// the time, "Invoice : #" with the ticket id, which a tap copies, and the sort
// switch), the ticket's lines as cart rows that pick lines for splitting, and
// the totals block.
#include <QWidget>

class PaymentScreen;
class SettingsSwitch;
class QLabel;
class QScrollArea;
class QVBoxLayout;

class PaymentTicketPane : public QWidget {
    Q_OBJECT
public:
    PaymentTicketPane(PaymentScreen *screen, QWidget *parent = nullptr);
    void render();

private:
    void renderHeader();
    void renderLines();
    void renderTotals();

    PaymentScreen *m_screen;
    QWidget *m_where = nullptr;  // the table label or the order type
    QLabel *m_time = nullptr;
    QLabel *m_invoice = nullptr;
    SettingsSwitch *m_sort = nullptr;
    QScrollArea *m_lines = nullptr;
    QWidget *m_totals = nullptr;
    QVBoxLayout *m_totalsColumn = nullptr;
    QString m_headerFor;  // the ticket the header was built for
};

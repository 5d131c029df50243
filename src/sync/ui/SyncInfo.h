#pragma once
// The unsynced-data screen: the totals and unsynced counts of tickets, order
// lines and payment records, a managed upload per kind, and the "offline
// Sync" switch that pauses the periodic up-sync. Opened by the admin tools.
#include "shell/ui/Page.h"

class QCheckBox;
class QVBoxLayout;
class UnSync;

class SyncInfo : public Page {
    Q_OBJECT
public:
    explicit SyncInfo(QWidget *parent = nullptr);
    UnSync *state() const { return m_state; }

private:
    struct Card {
        QLabel *total = nullptr;
        QLabel *unsynced = nullptr;
    };
    Card addCard(const QString &id, const QString &kindName, void (SyncInfo::*managed)());
    void runTickets();
    void runOrders();
    void runPayments();
    void render();

    UnSync *m_state;
    QCheckBox *m_switch = nullptr;
    Card m_tickets;
    Card m_orders;
    Card m_payments;
    QVBoxLayout *m_cards = nullptr;
};

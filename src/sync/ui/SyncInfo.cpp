#include "sync/ui/SyncInfo.h"

#include "platform/ui/TouchButton.h"
#include "sync/UnSync.h"
#include "sync/UnSyncTexts.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SyncInfo::SyncInfo(QWidget *parent) : Page(QStringLiteral("syncInfo"), parent), m_state(new UnSync(this))
{
    setTitle(UnSyncTexts::syncInfoTitle);
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 0, 0, 0);

    auto *top = new QHBoxLayout();
    top->setContentsMargins(16, 8, 16, 8);
    top->addStretch(1);
    // The "Export" buttons do nothing: no export format or destination exists yet.
    top->addWidget(button(UnSyncTexts::exportLabel, QStringLiteral("export")));
    top->addSpacing(16);
    top->addWidget(label(UnSyncTexts::offlineSync, 18, QStringLiteral("offlineSyncLabel")));
    m_switch = name(new QCheckBox(content()), QStringLiteral("offlineSync"));
    connect(m_switch, &QCheckBox::toggled, this, [this](bool on) {
        m_state->syncToggle(on);
        // At once: with nothing to pause, the switch springs back under the finger.
        render();
    });
    top->addWidget(m_switch);
    column->addLayout(top);

    m_cards = new QVBoxLayout();
    m_cards->setContentsMargins(16, 8, 16, 8);
    m_cards->setSpacing(12);
    m_tickets = addCard(QStringLiteral("tickets"), UnSyncTexts::tickets, &SyncInfo::runTickets);
    m_orders = addCard(QStringLiteral("orders"), UnSyncTexts::orders, &SyncInfo::runOrders);
    m_payments = addCard(QStringLiteral("paymentRecords"), UnSyncTexts::paymentRecords, &SyncInfo::runPayments);
    column->addLayout(m_cards);
    column->addStretch(1);

    connect(m_state, &UnSync::changed, this, &SyncInfo::render);
    render();
}

SyncInfo::Card SyncInfo::addCard(const QString &id, const QString &kindName, void (SyncInfo::*managed)())
{
    auto *card = name(new QFrame(content()), id);
    card->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(24);
    row->addWidget(label(kindName, 20, id + QStringLiteral(".name"), card));
    Card c;
    c.total = label(QString(), 18, id + QStringLiteral(".total"), card);
    c.unsynced = label(QString(), 18, id + QStringLiteral(".unsynced"), card);
    row->addWidget(c.total);
    row->addWidget(c.unsynced);
    row->addStretch(1);
    TouchButton *sync = button(UnSyncTexts::managedSync, id + QStringLiteral(".managedSync"), card);
    connect(sync, &QPushButton::clicked, this, managed);
    row->addWidget(sync);
    row->addWidget(button(UnSyncTexts::exportLabel, id + QStringLiteral(".export"), card));
    m_cards->addWidget(card);
    return c;
}

void SyncInfo::runTickets() { m_state->spawn(m_state->managedTicketSync(), QStringLiteral("managedTicketSync")); }
void SyncInfo::runOrders() { m_state->spawn(m_state->managedOrderSync(), QStringLiteral("managedOrderSync")); }
void SyncInfo::runPayments() { m_state->spawn(m_state->managedPaymentSync(), QStringLiteral("managedPaymentSync")); }

void SyncInfo::render()
{
    const auto show = [](const Card &c, qint64 total, qint64 unsynced) {
        c.total->setText(UnSyncTexts::totalPrefix + QString::number(total));
        c.unsynced->setText(UnSyncTexts::unsyncedPrefix + QString::number(unsynced));
    };
    show(m_tickets, m_state->allTickets(), m_state->unsyncTickets());
    show(m_orders, m_state->allOrders(), m_state->unsyncOrders());
    show(m_payments, m_state->allPaymentRecords(), m_state->unsyncPaymentRecords());
    const QSignalBlocker quiet(m_switch);
    m_switch->setChecked(m_state->paused());
}

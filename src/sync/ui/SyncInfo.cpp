#include "sync/ui/SyncInfo.h"

#include "platform/Spawn.h"
#include "platform/ui/TouchButton.h"
#include "sync/UnSync.h"
#include "sync/UnSyncTexts.h"
#include "sync/ui/UnSyncWidgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace UnSyncWidgets;

SyncInfo::SyncInfo(QWidget *parent) : QWidget(parent), m_state(new UnSync(this))
{
    setObjectName(QStringLiteral("syncInfo"));
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(titleBar(UnSyncTexts::syncInfoTitle, QStringLiteral("syncInfo.title"), this));

    auto *top = new QHBoxLayout();
    top->setContentsMargins(16, 8, 16, 8);
    top->addStretch(1);
    // The "Export" buttons do nothing: no export format or destination exists yet.
    top->addWidget(button(UnSyncTexts::exportLabel, QStringLiteral("syncInfo.export"), this));
    top->addSpacing(16);
    top->addWidget(label(UnSyncTexts::offlineSync, 18, QStringLiteral("syncInfo.offlineSyncLabel"), this));
    m_switch = new QCheckBox(this);
    m_switch->setObjectName(QStringLiteral("syncInfo.offlineSync"));
    connect(m_switch, &QCheckBox::toggled, this, [this](bool on) { m_state->syncToggle(on); });
    top->addWidget(m_switch);
    page->addLayout(top);

    m_cards = new QVBoxLayout();
    m_cards->setContentsMargins(16, 8, 16, 8);
    m_cards->setSpacing(12);
    m_tickets = addCard(QStringLiteral("tickets"), UnSyncTexts::tickets, &SyncInfo::runTickets);
    m_orders = addCard(QStringLiteral("orders"), UnSyncTexts::orders, &SyncInfo::runOrders);
    m_payments = addCard(QStringLiteral("paymentRecords"), UnSyncTexts::paymentRecords, &SyncInfo::runPayments);
    page->addLayout(m_cards);
    page->addStretch(1);

    connect(m_state, &UnSync::changed, this, &SyncInfo::render);
    render();
}

SyncInfo::Card SyncInfo::addCard(const QString &id, const QString &name, void (SyncInfo::*managed)())
{
    const QString base = QStringLiteral("syncInfo.") + id;
    auto *card = new QFrame(this);
    card->setObjectName(base);
    card->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(24);
    row->addWidget(label(name, 20, base + QStringLiteral(".name"), card));
    Card c;
    c.total = label(QString(), 18, base + QStringLiteral(".total"), card);
    c.unsynced = label(QString(), 18, base + QStringLiteral(".unsynced"), card);
    row->addWidget(c.total);
    row->addWidget(c.unsynced);
    row->addStretch(1);
    TouchButton *sync = button(UnSyncTexts::managedSync, base + QStringLiteral(".managedSync"), card);
    connect(sync, &QPushButton::clicked, this, managed);
    row->addWidget(sync);
    row->addWidget(button(UnSyncTexts::exportLabel, base + QStringLiteral(".export"), card));
    m_cards->addWidget(card);
    return c;
}

void SyncInfo::runTickets() { spawn(m_state->managedTicketSync(), QStringLiteral("SyncInfo.managedTicketSync")); }
void SyncInfo::runOrders() { spawn(m_state->managedOrderSync(), QStringLiteral("SyncInfo.managedOrderSync")); }
void SyncInfo::runPayments() { spawn(m_state->managedPaymentSync(), QStringLiteral("SyncInfo.managedPaymentSync")); }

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

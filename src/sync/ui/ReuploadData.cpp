#include "sync/ui/ReuploadData.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"

#include "platform/Spawn.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/DatePicker.h"
#include "sync/ReuploadController.h"
#include "sync/UnSyncTexts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

ReuploadData::ReuploadData(QWidget *parent) : Page(QStringLiteral("reupload"), parent), m_state(new ReuploadController(this))
{
    // One centred column under an empty title bar.
    auto *column = new QVBoxLayout(content());
    column->addStretch(1);

    m_date = button(QString(), QStringLiteral("date"));
    connect(m_date, &QPushButton::clicked, this, &ReuploadData::pickDate);
    column->addWidget(m_date, 0, Qt::AlignHCenter);

    m_loaded = name(new QWidget(content()), QStringLiteral("loaded"));
    auto *loaded = new QVBoxLayout(m_loaded);
    auto *cards = new QHBoxLayout();
    cards->setSpacing(12);
    const auto card = [this, cards](const QString &id) {
        auto *frame = new QFrame(m_loaded);
        frame->setFrameShape(QFrame::StyledPanel);
        auto *inner = new QVBoxLayout(frame);
        inner->setContentsMargins(16, 12, 16, 12);
        QLabel *text = label(QString(), 18, id, frame);
        inner->addWidget(text);
        cards->addWidget(frame);
        return text;
    };
    m_customers = card(QStringLiteral("customers"));
    m_tickets = card(QStringLiteral("tickets"));
    m_payments = card(QStringLiteral("paymentRecords"));
    m_modifiers = card(QStringLiteral("orderModifiers"));
    m_orders = card(QStringLiteral("orderObjects"));
    loaded->addLayout(cards);
    TouchButton *upload = button(UnSyncTexts::uploadData, QStringLiteral("upload"), m_loaded);
    connect(upload, &QPushButton::clicked, this, [this] { m_state->spawn(m_state->uploadData(), QStringLiteral("uploadData")); });
    loaded->addWidget(upload, 0, Qt::AlignHCenter);
    column->addWidget(m_loaded, 0, Qt::AlignHCenter);
    column->addStretch(1);

    connect(m_state, &ReuploadController::changed, this, &ReuploadData::render);
    render();
}

void ReuploadData::pickDate()
{
    spawn([](QPointer<ReuploadData> self) -> QCoro::Task<void> {
        const QDate start = self->m_state->pickerStart();
        const std::optional<QDate> date = co_await DatePicker::pick(self, start, ReuploadController::firstDate(),
            ReuploadController::lastDate(), QStringLiteral("reupload.picker"));
        // Cancelling clears the chosen date.
        if (self) self->m_state->setChosenDate(date);
    }(QPointer<ReuploadData>(this)),
        QStringLiteral("ReuploadData.pickDate"));
}

void ReuploadData::render()
{
    m_date->setText(m_state->dateText());
    const auto &r = m_state->records();
    m_customers->setText(UnSyncTexts::customersCard + QString::number(r.allCustomers.size()));
    m_tickets->setText(UnSyncTexts::ticketsCard + QString::number(r.alltickets.size()));
    m_payments->setText(UnSyncTexts::paymentRecordCard + QString::number(r.allPaymentRecords.size()));
    m_modifiers->setText(UnSyncTexts::orderModifierCard + QString::number(r.allOrderModifier.size()));
    m_orders->setText(UnSyncTexts::orderObjectCard + QString::number(r.allOrderObects.size()));
}

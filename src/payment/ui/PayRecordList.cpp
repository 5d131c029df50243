#include "payment/ui/PayRecordList.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "platform/Spawn.h"
#include "sales/PaymentRecordObject.h"
#include "sales/Totals.h"
#include "shell/Config.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>

namespace {
QLabel *cell(const QString &text, const QString &name, Qt::Alignment align, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    label->setAlignment(align | Qt::AlignVCenter);
    QFont f = label->font();
    f.setPixelSize(14);
    label->setFont(f);
    return label;
}
}  // namespace

PayRecordList::PayRecordList(QString ticketId, DatabaseController *database, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("payRecordList"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    if (!database) return;
    spawn([](QPointer<PayRecordList> self, QPointer<DatabaseController> db, QString id) -> QCoro::Task<void> {
        if (!db) co_return;
        const std::vector<PaymentRecordObject> records = co_await db->tickets().getPaymentRecordByTicket(id);
        if (self) self->show(records);
    }(QPointer<PayRecordList>(this), QPointer<DatabaseController>(database), std::move(ticketId)),
        QStringLiteral("PayRecordList"));
}

void PayRecordList::show(const std::vector<PaymentRecordObject> &records)
{
    auto *grid = static_cast<QGridLayout *>(layout());
    const QString currency = Config::currency();
    int row = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const PaymentRecordObject &r = records[i];
        const QString at = QStringLiteral("payRecordList.%1.").arg(i);
        grid->addWidget(cell(r.name, at + QStringLiteral("name"), Qt::AlignLeft, this), row, 0);
        grid->addWidget(cell(currency + utils::fixed2(r.amount), at + QStringLiteral("amount"), Qt::AlignRight, this), row, 1);
        ++row;
        if (r.cashOut && *r.cashOut != 0) {
            grid->addWidget(cell(QStringLiteral("Cashout"), at + QStringLiteral("cashOutName"), Qt::AlignLeft, this), row, 0);
            grid->addWidget(cell(currency + utils::fixed2(*r.cashOut), at + QStringLiteral("cashOut"), Qt::AlignRight, this), row, 1);
            ++row;
        }
    }
    m_rows = row;
    m_loaded = true;
    emit loaded();
}

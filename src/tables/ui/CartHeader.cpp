#include "tables/ui/CartHeader.h"

#include "cart/ui/OrderList.h"
#include "data/DatabaseController.h"
#include "payment/ui/PayRecordList.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/DragScroll.h"
#include "shell/ui/FutureStaff.h"
#include "shell/ui/FutureTable.h"
#include "shell/ui/UiUtil.h"
#include "state/UiUtilEmail.h"
#include "tables/TicketHeader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QLabel *text(const QString &content, const QString &name, QWidget *parent, int pixels = 14, bool bold = false)
{
    auto *label = new QLabel(content, parent);
    label->setTextFormat(Qt::PlainText);
    if (!name.isEmpty()) label->setObjectName(name);
    QFont f = label->font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    label->setFont(f);
    return label;
}

QHBoxLayout *line(QVBoxLayout *column)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    column->addLayout(row);
    return row;
}

TouchButton *flatButton(const QString &label, const QString &name, QWidget *parent)
{
    auto *button = new TouchButton(label, parent);
    button->setObjectName(name);
    button->setBackground(UiUtil::theme().outlinedBackground);
    button->setLabelColor(UiUtil::theme().text);
    button->setFontPixelSize(14);
    button->setPadding(QMargins(10, 4, 10, 4));
    return button;
}

// Staff names follow the header's text colour rather than their own white.
FutureStaff *staffName(qint64 id, const QString &name, QWidget *parent)
{
    auto *staff = new FutureStaff(id, parent);
    staff->setObjectName(name);
    staff->setStyleSheet(QString());
    QPalette pal = staff->palette();
    pal.setColor(QPalette::WindowText, UiUtil::theme().text);
    staff->setPalette(pal);
    return staff;
}
}  // namespace

CartHeader::CartHeader(TicketsObject ticket, QWidget *parent) : QScrollArea(parent), m_ticket(std::move(ticket))
{
    setObjectName(QStringLiteral("cartHeader"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setMaximumHeight(kMaxHeight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    auto *content = new QWidget(this);
    content->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(10, 6, 10, 6);
    column->setSpacing(3);
    const TicketsObject &t = m_ticket;
    auto *db = Get::find<DatabaseController>();

    // 1: what kind of ticket, the pager, and the two actions.
    QHBoxLayout *first = line(column);
    if (t.ticketType == QStringLiteral("dining")) {
        auto *table = new FutureTable(t.guest, t.tableId, content);
        table->setObjectName(QStringLiteral("cartHeader.table"));
        first->addWidget(table);
    } else {
        first->addWidget(text(t.ticketType.toUpper(), QStringLiteral("cartHeader.type"), content, 15, true));
    }
    if (t.pagerNo) first->addWidget(text(TicketHeader::pagerNo + *t.pagerNo, QStringLiteral("cartHeader.pager"), content, 15));
    first->addStretch(1);
    auto *email = flatButton(QStringLiteral("\u2709"), QStringLiteral("cartHeader.email"), content);
    // Without a stored customer the e-mail asks for a name and an address first.
    connect(email, &QPushButton::clicked, this, [this] { spawn(UiUtil::sendEmail(m_ticket), QStringLiteral("CartHeader.sendEmail")); });
    auto *share = flatButton(QStringLiteral("\u21AA"), QStringLiteral("cartHeader.share"), content);
    connect(share, &QPushButton::clicked, this, [this] { spawn(TicketHeader::share(m_ticket), QStringLiteral("CartHeader.share")); });
    first->addWidget(email);
    first->addWidget(share);

    // 2: the invoice id, copied on a tap.
    QHBoxLayout *second = line(column);
    second->addWidget(text(TicketHeader::invoice, {}, content));
    auto *id = new TouchButton(TicketHeader::invoiceId(t.ticketId), content);
    id->setObjectName(QStringLiteral("cartHeader.invoiceId"));
    id->setBackground(Qt::transparent);
    id->setLabelColor(UiUtil::theme().text);
    id->setFontPixelSize(14);
    id->setBold(true);
    id->setPadding(QMargins(0, 2, 0, 2));
    connect(id, &QPushButton::clicked, this, [ticketId = t.ticketId] {
        QGuiApplication::clipboard()->setText(ticketId);
        TicketHeader::announceCopied();
    });
    second->addWidget(id);
    second->addStretch(1);

    // 3: created, and by whom.
    QHBoxLayout *third = line(column);
    third->addWidget(text(TicketHeader::created + TicketHeader::headerTime(t.createAt) + TicketHeader::separator,
        QStringLiteral("cartHeader.created"), content));
    if (t.createBy) third->addWidget(staffName(*t.createBy, QStringLiteral("cartHeader.createdBy"), content));
    third->addStretch(1);

    if (t.kioskBufferTime)
        column->addWidget(text(TicketHeader::kioskTime + TicketHeader::headerTime(*t.kioskBufferTime), QStringLiteral("cartHeader.kiosk"), content));
    if (t.payBy) {
        QHBoxLayout *paid = line(column);
        paid->addWidget(text(TicketHeader::pay + (t.payAt ? TicketHeader::headerTime(*t.payAt) : QString()) + TicketHeader::separator,
            QStringLiteral("cartHeader.pay"), content));
        paid->addWidget(staffName(*t.payBy, QStringLiteral("cartHeader.payBy"), content));
        paid->addStretch(1);
    }
    if (auto row = TicketHeader::chargeRow(TicketHeader::discount, t.discount, t.subtotal))
        column->addWidget(text(*row, QStringLiteral("cartHeader.discount"), content));
    if (auto row = TicketHeader::chargeRow(TicketHeader::gratuity, t.gratuity, t.subtotal))
        column->addWidget(text(*row, QStringLiteral("cartHeader.gratuity"), content));
    if (auto row = TicketHeader::chargeRow(TicketHeader::surcharge, t.surcharge, t.subtotal))
        column->addWidget(text(*row, QStringLiteral("cartHeader.surcharge"), content));

    if (TicketHeader::showsDelivery(t.ticketType)) {
        auto *delivery = new QWidget(content);
        delivery->setObjectName(QStringLiteral("cartHeader.delivery"));
        auto *block = new QVBoxLayout(delivery);
        block->setContentsMargins(0, 0, 0, 0);
        block->setSpacing(2);
        if (auto customer = TicketHeader::deliveryCustomer(t)) {
            auto *who = new RowLabel(customer->line, delivery);  // cut with a fade when too long
            who->setObjectName(QStringLiteral("cartHeader.delivery.customer"));
            QFont f = who->font();
            f.setPixelSize(14);
            who->setFont(f);
            block->addWidget(who);
            block->addWidget(text(customer->address, QStringLiteral("cartHeader.delivery.address"), delivery));
        }
        if (auto card = TicketHeader::deliveryCard(t)) {
            auto *chip = text(*card, QStringLiteral("cartHeader.delivery.card"), delivery, 13, true);
            chip->setAutoFillBackground(true);
            QPalette pal = chip->palette();
            pal.setColor(QPalette::Window, UiUtil::withOpacity(UiUtil::theme().success, 0.3));
            chip->setPalette(pal);
            chip->setContentsMargins(8, 3, 8, 3);
            block->addWidget(chip, 0, Qt::AlignLeft);
        }
        column->addWidget(delivery);
    }

    column->addWidget(new PayRecordList(t.ticketId, db, content));
    column->addStretch(1);
    setWidget(content);
    DragScroll::enable(this);
}

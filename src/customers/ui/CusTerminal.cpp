#include "customers/ui/CusTerminal.h"

#include "customers/AccountStatement.h"
#include "customers/AccountTexts.h"
#include "platform/Money.h"
#include "platform/ui/TouchButton.h"
#include "shell/Config.h"
#include "shell/DatePattern.h"

#include <QDebug>
#include <QGridLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace at = accounttexts;

namespace {
Json fromQt(const QJsonValue &value) { return Json::parse(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).toStdString()); }
}  // namespace

CusTerminal::CusTerminal(CusTerminalController *controller, QWidget *parent)
    : Page(QStringLiteral("cusTerminal"), parent), m_controller(controller)
{
    controller->setParent(this);
    CusTerminalController *c = controller;
    const UiUtil::ThemeColors &t = colors();
    setTitle(c->customer().name + at::statementTitle);
    TouchButton *print = button(QStringLiteral("Print"), QStringLiteral("print"), titleBar());
    addTrailing(print);
    connect(print, &QPushButton::clicked, c, [c] { c->spawn(c->printTo(), QStringLiteral("printTo")); });

    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    column->addWidget(label(at::amountToPay + Config::currency() + Money::text(c->amountToPay()), 20, QStringLiteral("amountToPay")));
    column->addWidget(label(at::totalCredits + Config::currency() + Money::text(c->customer().credit), 20, QStringLiteral("totalCredits")));

    auto *scroll = name(new QScrollArea(content()), QStringLiteral("rows"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *table = new QWidget(scroll);
    auto *grid = new QGridLayout(table);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    const QStringList headings{QStringLiteral("Date"), QStringLiteral("Credit"), QStringLiteral("Debit"), QStringLiteral("Ticket ID"),
        QStringLiteral("Desc"), QString(), QString()};
    for (int i = 0; i < headings.size(); ++i) {
        QLabel *h = label(headings[i], 16, QStringLiteral("heading.") + QString::number(i), table);
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
        grid->addWidget(h, 0, i);
    }
    const auto &rows = c->rows();
    for (int r = 0; r < int(rows.size()); ++r) {
        const PaymentRecordObject &record = rows[std::size_t(r)];
        const accountstatement::Row row = accountstatement::classify(record);
        const QString id = QStringLiteral("row.") + QString::number(r) + QLatin1Char('.');
        const QStringList cells{DatePattern::format(record.date.value_or(0), u"dd-MM-yyyy hh:mm a"), row.credit, row.debit,
            record.ticketId.value_or(QString()), row.type, record.name};
        const QStringList ids{QStringLiteral("date"), QStringLiteral("credit"), QStringLiteral("debit"), QStringLiteral("ticket"),
            QStringLiteral("type"), QStringLiteral("tender")};
        for (int i = 0; i < cells.size(); ++i) {
            QLabel *cell = label(cells[i], 15, id + ids[i], table);
            if (row.onAccount) cell->setStyleSheet(QStringLiteral("color:%1;").arg(t.success.name()));
            if (i == 3) cell->setTextInteractionFlags(Qt::TextSelectableByMouse);
            grid->addWidget(cell, r + 1, i);
        }
        TouchButton *one = button(QStringLiteral("Print"), QStringLiteral("row.") + QString::number(r) + QStringLiteral(".print"), table);
        connect(one, &QPushButton::clicked, c, [c, r] { c->spawn(c->printRow(r), QStringLiteral("printRow")); });
        grid->addWidget(one, r + 1, 6);
    }
    grid->setRowStretch(int(rows.size()) + 1, 1);
    scroll->setWidget(table);
    column->addWidget(scroll, 1);
}

QWidget *CusTerminal::fromArguments(const QJsonObject &arguments)
{
    CustomerObject customer;
    CustomerAggragationRoot aggregate;
    try {
        customer = CustomerObject::fromJson(fromQt(arguments.value(QStringLiteral("customer"))));
        aggregate = CustomerAggragationRoot::fromJson(fromQt(arguments.value(QStringLiteral("aggregate"))));
    } catch (const std::exception &e) {
        qWarning().noquote() << "the account statement was opened without its customer or summary:" << e.what();
    }
    const double amountToPay = arguments.value(QStringLiteral("amountToPay")).toDouble();
    return new CusTerminal(new CusTerminalController(std::move(customer), aggregate, amountToPay));
}

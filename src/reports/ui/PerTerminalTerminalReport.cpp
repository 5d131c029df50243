#include "reports/ui/PerTerminalTerminalReport.h"

#include "reports/TerminalReportController.h"

#include "customers/ui/FutureCustomer.h"
#include "sales/Totals.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QString PerTerminalTerminalReport::nameFor(qint64 terminalId)
{
    return QStringLiteral("terminalReport.panel.") + QString::number(terminalId);
}

PerTerminalTerminalReport::PerTerminalTerminalReport(const TerminalObject &terminal, const ReportFigures &f,
    const UiUtil::ThemeColors &colors, QWidget *parent)
    : QWidget(parent), m_colors(colors), m_name(nameFor(terminal.id))
{
    setObjectName(m_name);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 8, 0, 8);
    m_column->setSpacing(4);
    heading(terminal.name, 21);
    divider();
    heading(QStringLiteral("Receivables"));
    row(QStringLiteral("Unpaid"), f.terminalOpenDue);
    heading(QStringLiteral("Account Tickets"));
    for (const TicketsObject &t : f.terminalLaterTickets) customerRow(t.customerId, t.subtotal, 18, QFont::Bold);
    divider();
    row(QStringLiteral("Pay Later Total"), f.terminalLaterDue);
    heading(QStringLiteral("Payments"));
    row(QStringLiteral("Cash"), f.terminalCash);
    row(QStringLiteral("EFTPOS"), f.terminalEftpos);
    for (const auto &[name, amount] : f.terminalTenders) row(name, amount);
    divider();
    row(QStringLiteral("Total Income"), f.terminalIncome, 18, true);
    divider();
    if (!f.accountCredits.empty()) {
        heading(QStringLiteral("Customer Account Credited Transaction"), 18, true);
        for (const PaymentRecordObject &p : f.accountCredits) customerRow(p.customerId, p.amount, 22, QFont::Normal);
        divider();
    }
    if (!f.accountCharges.empty()) {
        heading(QStringLiteral("Customer Account Paid Transaction"), 18, true);
        for (const PaymentRecordObject &p : f.accountCharges) customerRow(p.customerId, p.amount, 22, QFont::Normal);
        divider();
    }
}

void PerTerminalTerminalReport::heading(const QString &text, int size, bool bold)
{
    auto *l = new QLabel(text, this);
    QFont font = l->font();
    font.setPixelSize(size);
    font.setBold(bold);
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color:%1;").arg(m_colors.text.name()));
    m_column->addWidget(l);
}

void PerTerminalTerminalReport::row(const QString &label, double amount, int labelSize, bool bold)
{
    auto *line = new QHBoxLayout();
    auto *left = new QLabel(label, this);
    auto *right = new QLabel(reportMoney(amount), this);
    right->setObjectName(m_name + QLatin1Char('.') + label);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = left->font();
    font.setPixelSize(labelSize);
    font.setBold(bold);
    left->setFont(font);
    font.setPixelSize(18);
    right->setFont(font);
    for (QLabel *l : {left, right}) l->setStyleSheet(QStringLiteral("color:%1;").arg(m_colors.text.name()));
    line->addWidget(left, 1);
    line->addWidget(right, 1);
    m_column->addLayout(line);
}

void PerTerminalTerminalReport::customerRow(const std::optional<QString> &customerId, double amount, int size, int weight)
{
    auto *line = new QHBoxLayout();
    auto *name = new FutureCustomer(customerId, size, weight, this);
    QPalette ink = name->palette();
    ink.setColor(QPalette::WindowText, m_colors.text);
    name->setPalette(ink);
    auto *right = new QLabel(reportMoney(amount), this);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = right->font();
    font.setPixelSize(18);
    right->setFont(font);
    right->setStyleSheet(QStringLiteral("color:%1;").arg(m_colors.text.name()));
    line->addWidget(name, 1);
    line->addWidget(right, 1);
    m_column->addLayout(line);
}

void PerTerminalTerminalReport::divider()
{
    auto *rule = new QFrame(this);
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background:%1;").arg(m_colors.divider.name()));
    m_column->addWidget(rule);
}

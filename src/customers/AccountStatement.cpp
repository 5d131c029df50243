#include "customers/AccountStatement.h"

#include "customers/AccountTexts.h"
#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "print/FontSize.h"
#include "print/SlipBuilder.h"
#include "shell/AlertBox.h"
#include "shell/DatePattern.h"
#include "shell/PrintService.h"
#include "store/PrinterObject.h"
#include "store/ShortestDecimal.h"

#include <algorithm>
#include <cmath>

namespace at = accounttexts;
using escpos::Align;
using escpos::TextStyle;

namespace accountstatement {
namespace {
QString cell(double amount) { return QStringLiteral("$ ") + Money::text(amount); }

TextStyle sized(int size, bool bold, Align align = Align::Left)
{
    TextStyle s;
    s.bold = bold;
    s.align = align;
    s.width = size;
    s.height = size;
    return s;
}

QString withoutPrefix(const QString &text) { return text.startsWith(u"$ ") ? text.mid(2) : text; }
}  // namespace

bool negative(double amount) { return amount < 0 || std::signbit(amount); }

Row classify(const PaymentRecordObject &r)
{
    Row row;
    const bool customer = r.name == u"Customer";
    if (negative(r.amount)) row.type = at::consumed;
    else if (customer) row.type = at::fromCredit;
    else if (r.credit == 1 && !r.ticketId) row.type = at::onAccount;
    else row.type = at::paidWith + r.name;
    row.onAccount = row.type == at::onAccount;
    const bool creditCell = r.credit == 1 && (!customer || (!negative(r.amount) && !r.ticketId));
    row.credit = creditCell ? cell(r.amount) : QStringLiteral("0");
    row.debit = creditCell ? QStringLiteral("0") : cell(r.amount);
    return row;
}

double totalPaid(const std::vector<PaymentRecordObject> &rows)
{
    double total = 0;
    for (const PaymentRecordObject &r : rows)
        if (r.ticketId) total += r.amount;
    return total;
}

void sortRows(std::vector<PaymentRecordObject> &rows)
{
    std::stable_sort(rows.begin(), rows.end(),
        [](const PaymentRecordObject &a, const PaymentRecordObject &b) { return a.date.value_or(0) > b.date.value_or(0); });
}

QByteArray build(const PrinterObject &printer, const CustomerObject &customer, const std::vector<PaymentRecordObject> &rows,
    double amountToPay, const QDateTime &start, const QDateTime &end)
{
    SlipBuilder slip;
    const int size = FontSize::getSize(printer.font);
    slip.text(printer.header, sized(size, true, Align::Center));
    slip.rule();
    slip.text(customer.name, sized(1, true));
    slip.commands().emptyLines(1);
    slip.rule();
    slip.text(QStringLiteral("From ") + DatePattern::format(start, u"dd-MM-yyyy"), sized(1, true));
    slip.text(QStringLiteral("To ") + DatePattern::format(end, u"dd-MM-yyyy"), sized(1, true));
    const TextStyle plain = sized(1, false);
    slip.row({{3, QStringLiteral("Date"), plain}, {2, QStringLiteral("Credit"), plain}, {2, QStringLiteral("Debit"), plain},
        {3, QStringLiteral("Ticket Id"), plain}, {2, QStringLiteral("Type"), plain}});
    for (const PaymentRecordObject &r : rows) {
        const Row row = classify(r);
        slip.row({{3, DatePattern::format(r.date.value_or(0), u"dd/MM/yyyy"), plain}, {2, withoutPrefix(row.credit), plain},
            {2, withoutPrefix(row.debit), plain}, {3, r.ticketId.value_or(QString()), plain}, {2, row.type, plain}});
        slip.commands().rule();
    }
    slip.text(QStringLiteral("Amount to Pay ") + Money::text(amountToPay), sized(1, true));
    slip.text(QStringLiteral("Remainig Credits ") + utils::shortestDecimal(customer.credit), sized(1, true));
    slip.text(QStringLiteral("Total Paid ") + utils::shortestDecimal(totalPaid(rows)), sized(1, true));
    slip.text(printer.footer, sized(size, false, Align::Center));
    slip.commands().feed(5);
    slip.commands().cut();
    return slip.take();
}
}  // namespace accountstatement

CusTerminalController::CusTerminalController(CustomerObject customer, const CustomerAggragationRoot &aggregate,
    double amountToPay, QObject *parent)
    : ScreenController(parent), m_customer(std::move(customer)), m_rows(aggregate.allTransaction), m_amountToPay(amountToPay)
{
    const QDate today = QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).date();
    m_start = QDateTime(today, QTime(0, 0));
    m_end = QDateTime(today, QTime(23, 0));
    accountstatement::sortRows(m_rows);
}

QCoro::Task<void> CusTerminalController::printTo()
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const Alive alive = this->alive();
    const QString type = QStringLiteral("PRINTER_RECEIPT");
    const std::vector<PrinterObject> printers = co_await db->menu().loadPrinterByType(type);
    if (!alive) co_return;
    if (printers.empty()) {
        co_await AlertBox::showAlert(DisplayText(at::noPrinter), DisplayText(at::alertTitle));
        co_return;
    }
    auto *print = Get::find<PrintService>();
    if (!print) co_return;
    QByteArray bytes = accountstatement::build(printers.front(), m_customer, m_rows, m_amountToPay, m_start, m_end);
    co_await print->reportPrint(std::move(bytes), true);
}

QCoro::Task<void> CusTerminalController::printRow(int row)
{
    if (row < 0 || row >= int(m_rows.size())) co_return;
    auto *print = Get::find<PrintService>();
    if (!print) co_return;
    co_await print->printSingle(m_rows[std::size_t(row)], m_customer.credit);
}

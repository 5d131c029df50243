#include "reports/TerminalReportPrint.h"

#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "data/MenuStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "print/SlipBuilder.h"
#include "sales/CustomerObject.h"
#include "sales/Totals.h"
#include "shell/AlertBox.h"
#include "shell/Config.h"
#include "shell/DatePattern.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/TerminalFlags.h"
#include "state/GlobalStateController.h"
#include "store/PrinterObject.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

using escpos::Align;
using escpos::TextStyle;

namespace {
const QString kReceiptPrinter = QStringLiteral("PRINTER_RECEIPT");

QString num(double value) { return utils::fixed2(value); }
QString whole(double value) { return QString::number(value, 'f', 0); }

TextStyle wide()
{
    TextStyle s;
    s.width = 2;
    return s;
}

void boldHeading(SlipBuilder &slip, const QString &text) { TerminalReportPrint::heading(slip, text); }

// A centred heading of the terminal block, normal height and double width.
void wideHeading(SlipBuilder &slip, const QString &text)
{
    TextStyle s = wide();
    s.align = Align::Center;
    slip.text(text, s);
}

QString customerName(DatabaseController *db, const std::optional<QString> &customerId)
{
    if (!db || !customerId) return {};
    const std::optional<CustomerObject> c = db->people().getCustomerByIdSync(customerId);
    return c ? c->name : QString();
}

// Guests per ticket of this terminal; "0" without tickets.
QString averageHeads(const ReportFigures &f)
{
    if (f.terminalTicketCount == 0) return QStringLiteral("0");
    return QString::number(f.guests / double(f.terminalTicketCount), 'f', 1);
}

QString orDash(const std::optional<QString> &text) { return text ? *text : QStringLiteral("-"); }
}  // namespace

void TerminalReportPrint::printLine(SlipBuilder &slip, const QString &label, const QString &value, bool bold)
{
    TextStyle s = wide();
    s.bold = bold;
    TextStyle right = s;
    right.align = Align::Right;
    slip.row({{6, label, s}, {6, value, right}});
}

void TerminalReportPrint::printLineAdvanced(SlipBuilder &slip, const QString &name, const QString &middle,
    const QString &amount)
{
    TextStyle right;
    right.align = Align::Right;
    slip.row({{4, name, {}}, {4, middle, right}, {4, amount, right}});
}

void TerminalReportPrint::printLineVoid(SlipBuilder &slip, const QString &name, const QString &middle,
    const QString &amount)
{
    TextStyle right;
    right.align = Align::Right;
    slip.row({{6, name, {}}, {3, middle, right}, {3, amount, right}});
}

void TerminalReportPrint::frame(SlipBuilder &slip, const QString &title, const QDateTime &start, const QDateTime &end)
{
    TextStyle big;
    big.align = Align::Center;
    big.height = 2;
    big.width = 2;
    slip.text(title, big, 1);
    slip.commands().reset();
    slip.commands().fontA();
    slip.rule();
    const QString day = QStringLiteral("dd MM, yyyy");
    const QString time = QStringLiteral("hh:mm aa");
    printLine(slip, QStringLiteral("Start Time"), DatePattern::format(start, day));
    printLine(slip, QString(), DatePattern::format(start, time));
    printLine(slip, QStringLiteral("End Time"), DatePattern::format(end, day));
    printLine(slip, QString(), DatePattern::format(end, time));
    printLine(slip, QStringLiteral("Printed at"), DatePattern::format(Clock::nowMs(), time));
    const QString name = Pref::getPref(QStringLiteral("termoinal_name"), QString());
    printLine(slip, QStringLiteral("Printed on"), name.isNull() ? QStringLiteral(" ") : name);
    slip.rule();
    slip.commands().emptyLines(2);
}

void TerminalReportPrint::generateTerminalWise(SlipBuilder &slip, DatabaseController *db,
    const TerminalObject &terminal, const ReportFigures &f)
{
    TextStyle big;
    big.align = Align::Center;
    big.height = 2;
    big.width = 2;
    slip.text(QStringLiteral("Terminal Name ") + terminal.name + QLatin1Char(' '), big);
    slip.rule();
    boldHeading(slip, QStringLiteral("Receivables"));
    printLine(slip, QStringLiteral("Unpaid"), num(f.terminalOpenDue));
    slip.rule();
    if (Pref::getPrefBool(QStringLiteral("PaylaterTicketsVisibilityInTerminalReport"), false)) {
        wideHeading(slip, QStringLiteral("Pay Later Tickets"));
        for (const TicketsObject &t : f.terminalLaterTickets)
            printLine(slip, customerName(db, t.customerId), num(t.subtotal));
    }
    slip.rule();
    printLine(slip, QStringLiteral("Pay later Total"), num(f.terminalLaterDue));
    slip.rule();
    boldHeading(slip, QStringLiteral("Payments"));
    printLine(slip, QStringLiteral("Cash"), num(f.terminalCash));
    printLine(slip, QStringLiteral("Eftpos"), num(f.terminalEftpos));
    for (const auto &[name, amount] : f.terminalTenders) printLine(slip, name, num(amount));
    slip.rule();
    printLine(slip, QStringLiteral("Total Income"), num(f.terminalIncome), true);
    if (!f.accountCredits.empty()) {
        slip.rule();
        wideHeading(slip, QStringLiteral("Customer Credited Transactions"));
        slip.commands().emptyLines(1);
        for (const PaymentRecordObject &p : f.accountCredits) printLine(slip, customerName(db, p.customerId), num(p.amount));
    }
    // The charges print on their own: a terminal that only charged accounts
    // in the period still lists them.
    if (!f.accountCharges.empty() && Pref::getPrefBool(QStringLiteral("CustomerPaylaterPaidTransactionVisibility"), false)) {
        bool ok = false;
        const int length = Pref::getPref(QStringLiteral("HR_LENGTH"), QStringLiteral("null")).toInt(&ok, 10);
        slip.commands().rule(ok ? length : 0, u'-', false);
        wideHeading(slip, QStringLiteral("Customer Paylater Paid Transactions"));
        slip.commands().emptyLines(1);
        for (const PaymentRecordObject &p : f.accountCharges) printLine(slip, customerName(db, p.customerId), num(p.amount));
    }
    slip.rule(u'*');
}

QByteArray TerminalReportPrint::build(const PrinterObject &printer, DatabaseController *db,
    const TerminalReportInput &input, const std::vector<TerminalObject> &terminals,
    const std::vector<ReportFigures> &blocks)
{
    const ReportFigures &f = input.figures;
    SlipBuilder slip(printer);
    frame(slip, QStringLiteral("Terminal Report"), input.start, input.end);

    boldHeading(slip, QStringLiteral("Total Sales Current ( All Terminal )"));
    printLine(slip, QStringLiteral("Gross sales"), num(f.grossSales));
    printLine(slip, QStringLiteral("Discount"), num(f.discount));
    printLine(slip, QStringLiteral("Combo Discount"), num(f.comboDiscount));
    printLine(slip, QStringLiteral("Surcharge"), num(f.surcharge));
    printLine(slip, QStringLiteral("Gratuity"), num(f.gratuity));
    printLine(slip, QStringLiteral("Refunds"), num(f.refunds));
    printLine(slip, QStringLiteral("Voids"), num(f.voidAmount));
    printLine(slip, QStringLiteral("Vpucher Sales"), QStringLiteral("$") + num(std::abs(f.voucherSales)));
    printLine(slip, QStringLiteral("Total Unpaid"), num(f.openDue));
    printLine(slip, QStringLiteral("Total Paylater"), num(f.laterDue));
    printLine(slip, QStringLiteral("Net Sales"), num(f.netSales));
    slip.commands().emptyLines(1);
    boldHeading(slip, QStringLiteral("Total payments"));
    printLine(slip, QStringLiteral("Cash"), num(f.cash));
    printLine(slip, QStringLiteral("Eftpos"), num(f.eftpos));
    printLine(slip, QStringLiteral("Eftpos cashout"), num(f.eftposCashOut));
    for (const auto &[name, amount] : f.tenders) printLine(slip, name, num(amount));
    printLine(slip, QStringLiteral("Total Payments Sum"), num(f.payments));
    slip.rule();

    for (std::size_t i = 0; i < terminals.size() && i < blocks.size(); ++i)
        generateTerminalWise(slip, db, terminals[i], blocks[i]);

    slip.rule();
    boldHeading(slip, QStringLiteral("General"));
    printLine(slip, QStringLiteral("Tickets Count"), QString::number(f.ticketCount));
    printLine(slip, QStringLiteral("Average Heads"), averageHeads(f));
    printLine(slip, QStringLiteral("Refund Count"), QString::number(f.terminalRefundedTickets));
    printLine(slip, QStringLiteral("Void Count"), QString::number(f.terminalVoidTickets.size()));
    printLine(slip, QStringLiteral("Void Totals"), num(f.terminalVoidAmount));
    printLine(slip, QStringLiteral("Cash In"), num(f.cashIn));
    printLine(slip, QStringLiteral("Cash Out"), num(f.cashOut));
    printLine(slip, QStringLiteral("Open Drawer Count"), QString::number(f.drawers.size()));
    slip.rule();

    const auto rows = [&](const char *key) -> const std::vector<AdvancedReportMap> & {
        static const std::vector<AdvancedReportMap> none;
        const auto it = input.summary.constFind(QString::fromLatin1(key));
        return it == input.summary.cend() ? none : *it;
    };
    const auto money = [](double amount) { return QStringLiteral("$") + num(amount); };
    const ReportSections &s = input.sections;
    if (s.category) {
        boldHeading(slip, QStringLiteral("Category wise sale"));
        for (const AdvancedReportMap &r : rows("categoryGrouped"))
            printLineAdvanced(slip, r.name, QStringLiteral("%") + whole(r.percentage), money(r.amount));
    }
    if (s.product) {
        boldHeading(slip, QStringLiteral("Product wise sale"));
        for (const AdvancedReportMap &r : rows("productGrouped"))
            printLineAdvanced(slip, r.name, QStringLiteral("X ") + whole(r.count), money(r.amount));
    }
    if (s.hourly) {
        boldHeading(slip, QStringLiteral("Hourly wise sale"));
        for (const AdvancedReportMap &r : rows("hourlyGrouped")) printLineAdvanced(slip, r.name, QString(), money(r.amount));
    }
    if (s.voids) {
        boldHeading(slip, QStringLiteral("Void sale"));
        for (const AdvancedReportMap &r : rows("voidsGrouped")) {
            printLineVoid(slip, r.name + QStringLiteral("\n-") + orDash(r.note) + QStringLiteral("\n-") + orDash(r.detail),
                QStringLiteral("X ") + whole(r.count), money(r.amount));
            slip.commands().emptyLines(1);
        }
    }
    if (s.discounts) {
        boldHeading(slip, QStringLiteral("Disocunt sale"));
        for (const AdvancedReportMap &r : rows("discountsGrouped"))
            printLineAdvanced(slip, r.name + QStringLiteral("\n-") + orDash(r.note), QStringLiteral("X ") + whole(r.count),
                money(r.amount));
    }
    closing(slip);
    return slip.take();
}

void TerminalReportPrint::heading(SlipBuilder &slip, const QString &text)
{
    TextStyle s;
    s.bold = true;
    s.align = Align::Center;
    slip.text(text, s);
}

void TerminalReportPrint::closing(SlipBuilder &slip)
{
    slip.rule();
    heading(slip, QStringLiteral("Powered by ") + Config::poweredBy());
    slip.commands().feed(2);
    slip.commands().cut();
    slip.commands().reset();
}

QCoro::Task<void> TerminalReportPrint::printOnReceiptPrinter(std::function<QByteArray(const PrinterObject &)> build)
{
    auto *db = Get::find<DatabaseController>();
    auto *print = Get::find<PrintService>();
    if (!db || !print) co_return;
    const QString type = kReceiptPrinter;
    const std::vector<PrinterObject> printers = co_await db->menu().loadPrinterByType(type);
    // No receipt printer: nothing prints and nothing is said.
    if (printers.empty()) co_return;
    QByteArray bytes = build(printers.front());
    co_await print->reportPrint(std::move(bytes), true);
}

std::vector<TerminalObject> TerminalReportPrint::listedTerminals(std::vector<TerminalObject> terminals)
{
    const QList<qint64> excluded = UiUtil::getExcludedTerminals();
    std::erase_if(terminals, [&](const TerminalObject &t) { return excluded.contains(t.id); });
    std::stable_sort(terminals.begin(), terminals.end(),
        [](const TerminalObject &a, const TerminalObject &b) { return a.name < b.name; });
    return terminals;
}

QCoro::Task<void> TerminalReportPrint::printTerminalReport(TerminalReportInput input)
{
    auto *db = Get::find<DatabaseController>();
    auto *print = Get::find<PrintService>();
    if (!db || !print) co_return;
    std::vector<TerminalObject> terminals;
    if (auto *state = Get::find<GlobalStateController>()) {
        (void)co_await state->loadTerminals();
        if (Get::find<GlobalStateController>() == state) terminals = state->terminals();
    }
    terminals = listedTerminals(std::move(terminals));

    std::vector<std::optional<qint64>> ids;
    for (const TerminalObject &t : terminals) ids.emplace_back(t.id);
    ReportSet blocks = co_await Report(db).getRecordsFor(input.start, input.end, std::move(ids));
    if (!blocks.ok()) {
        spawn(AlertBox::notify(nullptr, DisplayText(blocks.error)), QStringLiteral("TerminalReportPrint.notify"));
        co_return;
    }
    co_await printComputed(std::move(input), std::move(terminals), std::move(blocks.figures));
}

QCoro::Task<void> TerminalReportPrint::printComputed(TerminalReportInput input, std::vector<TerminalObject> terminals,
    std::vector<ReportFigures> blocks)
{
    auto *db = Get::find<DatabaseController>();
    std::function<QByteArray(const PrinterObject &)> layout = [db, input = std::move(input),
                                                                  terminals = std::move(terminals),
                                                                  blocks = std::move(blocks)](const PrinterObject &printer) {
        return build(printer, db, input, terminals, blocks);
    };
    co_await printOnReceiptPrinter(std::move(layout));
}

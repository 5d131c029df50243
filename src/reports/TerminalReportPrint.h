#pragma once
// The terminal report on the receipt printer: the period, the totals of all
// terminals, one block per terminal, the general counts, the sections of the
// sales summary that are switched on, and the footer. The screen passes the
// figures it shows; a shift end passes its own and no sections. The blocks
// come from one read of the period for all the listed terminals.
#include "data/AdvancedReportMap.h"
#include "reports/Report.h"
#include "store/TerminalObject.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class DatabaseController;
class SlipBuilder;
struct PrinterObject;

using SalesSummaryMap = QMap<QString, std::vector<AdvancedReportMap>>;

// Which sections of the sales summary print (and show on the screen).
struct ReportSections {
    bool category = false;
    bool product = false;
    bool hourly = false;
    bool voids = false;
    bool discounts = false;
};

struct TerminalReportInput {
    QDateTime start;
    QDateTime end;
    ReportFigures figures;  // the totals and general counts, as the caller shows them
    SalesSummaryMap summary;
    ReportSections sections;
};

namespace TerminalReportPrint {

// One label-and-value row: 6 units left, 6 right, double width.
void printLine(SlipBuilder &slip, const QString &label, const QString &value, bool bold = false);
// Name 4 left, middle 4 right, amount 4 right, normal size.
void printLineAdvanced(SlipBuilder &slip, const QString &name, const QString &middle, const QString &amount);
// Name 6 left, middle 3 right, amount 3 right, normal size.
void printLineVoid(SlipBuilder &slip, const QString &name, const QString &middle, const QString &amount);

// The head every report printout shares: the title, the period and when and
// where it was printed, between rules.
void frame(SlipBuilder &slip, const QString &title, const QDateTime &start, const QDateTime &end);

// What closes every report printout: a rule, "Powered by" and the product, the feed and the cut.
void closing(SlipBuilder &slip);
// A section heading: bold, centred, normal size.
void heading(SlipBuilder &slip, const QString &text);

// Hands what `build` makes for the first receipt printer to it; without one
// nothing prints and nothing is said.
QCoro::Task<void> printOnReceiptPrinter(std::function<QByteArray(const PrinterObject &)> build);

// One terminal's block.
void generateTerminalWise(SlipBuilder &slip, DatabaseController *db, const TerminalObject &terminal,
    const ReportFigures &figures);

// The whole printout for these terminals (already sorted and filtered) and
// their figures, in the same order.
QByteArray build(const PrinterObject &printer, DatabaseController *db, const TerminalReportInput &input,
    const std::vector<TerminalObject> &terminals, const std::vector<ReportFigures> &blocks);

// The account's terminals by name, character code by character code,
// without the excluded ones.
std::vector<TerminalObject> listedTerminals(std::vector<TerminalObject> terminals);

// Loads the terminal list and the blocks' figures and hands the bytes to the
// receipt printer; a failed store read shows its text and prints nothing.
QCoro::Task<void> printTerminalReport(TerminalReportInput input);
// The same with the blocks already computed (the screen's panels).
QCoro::Task<void> printComputed(TerminalReportInput input, std::vector<TerminalObject> terminals,
    std::vector<ReportFigures> blocks);

}  // namespace TerminalReportPrint

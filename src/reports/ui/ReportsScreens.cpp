#include "reports/ui/ReportsScreens.h"

#include "platform/Get.h"
#include "platform/Spawn.h"
#include "reports/TerminalReportPrint.h"
#include "reports/CloudReportTexts.h"
#include "reports/ui/AdvancedReportDialog.h"
#include "reports/ui/CloudReports.h"
#include "reports/ui/SalesSummary.h"
#include "reports/ui/TerminalReport.h"
#include "reports/ui/TerminalReportsCloud.h"
#include "shell/ui/ScreenRegistry.h"
#include "shifts/ShiftSeams.h"

namespace {
// The shift end's report: the shift's figures, no sections; not awaited.
class ShiftEndReportPrinter : public TerminalReportPrinter {
public:
    void printTerminalReport(QDateTime from, QDateTime to, SalesSummaryMap summary, ReportFigures figures) override
    {
        TerminalReportInput input{std::move(from), std::move(to), std::move(figures), std::move(summary), ReportSections{}};
        spawn(TerminalReportPrint::printTerminalReport(std::move(input)), QStringLiteral("ShiftEndReportPrinter"));
    }
};
}  // namespace

void registerReportsScreens(ScreenRegistry &screens)
{
    screens.route(QStringLiteral("/TerminalReport"), [](const QJsonObject &a) -> QWidget * { return new TerminalReport(a); });
    screens.route(CloudReportTexts::hubRoute, [](const QJsonObject &) -> QWidget * { return new CloudReports(); });
    screens.route(CloudReportTexts::salesSummaryRoute, [](const QJsonObject &a) -> QWidget * { return new SalesSummary(a); });
    screens.route(CloudReportTexts::terminalReportsRoute, [](const QJsonObject &) -> QWidget * { return new TerminalReportsCloud(); });
    screens.dialog<AdvancedReportAsk>(&AdvancedReportDialog::build);
    screens.windowSeam([] { Get::put<TerminalReportPrinter>(new ShiftEndReportPrinter()); });
}

#include "reports/ui/SalesSummary.h"

#include "reports/CloudReportTexts.h"
#include "reports/SalesSummaryController.h"
#include "reports/TerminalReportController.h"
#include "reports/ui/ReportTile.h"
#include "sales/Totals.h"

#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <cmath>

namespace {
QString negative(double amount) { return QStringLiteral("-$") + utils::fixed2(std::abs(amount)); }
}  // namespace

SalesSummary::SalesSummary(const QJsonObject &arguments, QWidget *parent)
    : CloudReportPage(QStringLiteral("salesSummary"), CloudReportTexts::salesSummaryTitle,
          new SalesSummaryController(arguments), parent)
{
}

SalesSummaryController *SalesSummary::controller() const
{
    return static_cast<SalesSummaryController *>(cloudController());
}

void SalesSummary::resizeEvent(QResizeEvent *event)
{
    CloudReportPage::resizeEvent(event);
    // A tenth of the width free on each side.
    if (m_column) m_column->setContentsMargins(width() / 10, 0, width() / 10, 0);
}

void SalesSummary::report(QVBoxLayout *column)
{
    const salessummary::SalesSummaryFigures f = controller()->figures();
    struct Row {
        const char *label;
        QString value;
    };
    struct Section {
        const char *heading;
        std::vector<Row> rows;
    };
    const std::vector<Section> sections{
        {"Sales Summary",
            {{"Gross Sale", reportMoney(f.grossAmount)}, {"Discount", utils::shortestDecimal(f.discount)},
                {"Surcharge", reportMoney(f.surcharge)}, {"Gratuity", reportMoney(f.gratuity)},
                {"Refunds", negative(f.refund)}, {"Voids", reportMoney(f.voidSum)}, {"Cash In", reportMoney(f.totalIn)},
                {"Cash Out", negative(f.totalOut)}, {"Net Sales", reportMoney(f.total)}}},
        {"Recievables", {{"Unpaid", reportMoney(f.unPaid)}, {"Pay Later", reportMoney(f.paylater)}}},
        {"General Information",
            {{"Ticket Count", f.ticketCount}, {"Average Heads", f.seatCount}, {"Void Count", f.voidCount},
                {"Void Total", reportMoney(f.voidSum)}, {"Open Drawer Count", QString::number(f.drawerCount)}}},
    };
    m_column = column;
    column->setContentsMargins(width() / 10, 0, width() / 10, 0);
    column->setSpacing(0);
    QWidget *holder = column->parentWidget();
    for (const Section &s : sections) {
        column->addSpacing(20);
        QLabel *heading = label(QString::fromLatin1(s.heading), 22, {}, holder);
        QFont font = heading->font();
        font.setWeight(QFont::DemiBold);
        heading->setFont(font);
        column->addWidget(heading);
        for (const Row &r : s.rows) {
            column->addWidget(new ReportTile(*this, QString::fromLatin1(r.label), r.value, holder));
            // A line after every row but the last.
            if (&s != &sections.back() || &r != &s.rows.back()) column->addWidget(ReportTile::divider(*this, holder));
        }
    }
    column->addSpacing(20);
    column->addStretch(1);
}

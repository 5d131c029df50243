#include "reports/ui/TerminalReportsCloud.h"

#include "platform/ui/TouchButton.h"
#include "reports/CloudReportTexts.h"
#include "reports/TerminalReportsCloudController.h"
#include "reports/ui/ReportTile.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

TerminalReportsCloud::TerminalReportsCloud(QWidget *parent)
    : CloudReportPage(QStringLiteral("terminalReportsCloud"), CloudReportTexts::terminalReportsTitle,
          new TerminalReportsCloudController(), parent)
{
}

TerminalReportsCloudController *TerminalReportsCloud::controller() const
{
    return static_cast<TerminalReportsCloudController *>(cloudController());
}

void TerminalReportsCloud::report(QVBoxLayout *column)
{
    TerminalReportsCloudController *c = controller();
    QWidget *holder = column->parentWidget();
    const auto &terminals = c->terminals();
    // The tab strip: one per terminal, in the answer's order, the chosen one underlined.
    auto *strip = new QScrollArea(holder);
    strip->setObjectName(nameOf(QStringLiteral("tabs")));
    strip->setFrameShape(QFrame::NoFrame);
    strip->setWidgetResizable(true);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip->setFixedHeight(kTouchHeight + 16);
    auto *tabsHolder = new QWidget();
    auto *tabs = new QHBoxLayout(tabsHolder);
    tabs->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < terminals.size(); ++i) {
        const bool chosen = int(i) == c->selected();
        auto *tab = new TouchButton(terminals[i].terminalName.value_or(QString()), tabsHolder);
        tab->setObjectName(nameOf(QStringLiteral("tab.%1").arg(i)));
        tab->setMinimumHeight(kTouchHeight);
        tab->setFontPixelSize(16);
        tab->setBold(chosen);
        tab->setBackground(Qt::transparent);
        tab->setLabelColor(chosen ? colors().brand : colors().text);
        tab->setBorder(chosen ? colors().brand : colors().divider, chosen ? 2 : 1);
        tab->setPadding(QMargins(18, 0, 18, 0));
        connect(tab, &QPushButton::clicked, c, [c, i] { c->select(int(i)); });
        tabs->addWidget(tab);
    }
    tabs->addStretch(1);
    strip->setWidget(tabsHolder);
    column->addWidget(strip);
    if (c->selected() < int(terminals.size())) {
        const std::vector<cloudreport::TerminalReportRow> rows = cloudreport::rowsOf(terminals[std::size_t(c->selected())]);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            column->addWidget(new ReportTile(*this, rows[i].label, rows[i].shown, holder));
            if (i + 1 < rows.size()) column->addWidget(ReportTile::divider(*this, holder));
        }
    }
    column->addStretch(1);
}

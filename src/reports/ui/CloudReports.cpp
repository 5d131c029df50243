#include "reports/ui/CloudReports.h"

#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "reports/CloudReportTexts.h"
#include "settings/ui/SettingsRowKit.h"
#include "settings/ui/SettingsTileLayouts.h"
#include "settings/ui/SettingsWidget.h"

#include <QPointer>
#include <QVBoxLayout>

CloudReports::CloudReports(QWidget *parent) : Page(QStringLiteral("cloudReports"), parent)
{
    setTitle(CloudReportTexts::hubTitle);
    SettingsRowKit::darkPage(*this);
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 8, 0, 0);
    auto *flow = new SettingsTileFlow(content());
    flow->setAutoFillBackground(false);
    QPointer<CloudReports> self(this);
    const auto opens = [self](const QString &route) {
        return [self, route] {
            if (Navigator *nav = self ? Navigator::of(self) : nullptr)
                spawn(nav->pushNamed(route), QStringLiteral("CloudReports.open"));
        };
    };
    auto *summary = new SettingsWidget(CloudReportTexts::tileImage, CloudReportTexts::salesSummaryTitle,
        opens(CloudReportTexts::salesSummaryRoute));
    flow->addTile(name(summary, QStringLiteral("tile.salesSummary")));
    auto *terminals = new SettingsWidget(CloudReportTexts::tileImage, CloudReportTexts::terminalReportTile,
        opens(CloudReportTexts::terminalReportsRoute));
    flow->addTile(name(terminals, QStringLiteral("tile.terminalReport")));
    column->addWidget(flow, 1);
}

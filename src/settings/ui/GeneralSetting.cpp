#include "settings/ui/GeneralSetting.h"

#include "platform/ui/Navigator.h"
#include "settings/SettingsHub.h"
#include "settings/SettingsTexts.h"
#include "settings/ui/SettingsRowKit.h"
#include "settings/ui/SettingsScreen.h"
#include "settings/ui/SettingsTileLayouts.h"
#include "settings/ui/SettingsWidget.h"

#include <QFrame>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

GeneralSetting::GeneralSetting(QWidget *parent) : Page(QStringLiteral("generalSettings"), parent)
{
    setTitle(SettingsTexts::generalTitle);
    SettingsRowKit::darkPage(*this);
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 8, 0, 0);
    auto *flow = new SettingsTileFlow();
    QPointer<GeneralSetting> self(this);
    for (const SettingsTile &tile : SettingsHub::generalTiles(SettingsScreen::registeredOn(Navigator::root()))) {
        auto *widget = new SettingsWidget(tile.image, tile.title, [self, tile] {
            if (self) SettingsScreen::open(self, tile);
        });
        widget->setObjectName(nameOf(QStringLiteral("tile.%1").arg(tile.number)));
        flow->addTile(widget);
    }
    auto *scroll = new QScrollArea(content());
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(flow);
    scroll->viewport()->setAutoFillBackground(false);
    // The scroll area paints what it holds; the page's grey should show through.
    flow->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
}

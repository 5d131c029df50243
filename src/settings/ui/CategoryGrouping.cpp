#include "settings/ui/CategoryGrouping.h"

#include "settings/CategoryGroupingController.h"
#include "settings/SettingsTexts.h"
#include "settings/ui/SettingsTileLayouts.h"
#include "settings/ui/SettingsWidget.h"

#include <QScrollArea>
#include <QVBoxLayout>

CategoryGrouping::CategoryGrouping(QWidget *parent)
    : Page(QStringLiteral("categoryGrouping"), parent), m_controller(new CategoryGroupingController(this))
{
    setTitle(SettingsTexts::categoryGroupingTitle);
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(20, 20, 20, 20);
    auto *scroll = new QScrollArea(content());
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget();
    auto *v = new QVBoxLayout(body);
    v->setContentsMargins(0, 0, 0, 0);
    auto *grid = new SettingsTileGrid(body);
    CategoryGroupingController *c = m_controller;
    int n = 0;
    for (const CategoryGroupingController::Group &group : CategoryGroupingController::groups()) {
        const QString word = group.word;
        auto *tile = new SettingsWidget(group.image, group.tile, [c, word] { c->spawn(c->showMultiSelect(word), QStringLiteral("select")); });
        tile->setObjectName(nameOf(QStringLiteral("tile.%1").arg(++n)));
        grid->addTile(tile);
    }
    v->addWidget(grid);
    v->addStretch(1);
    scroll->setWidget(body);
    scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
    m_controller->loadAllCategory();
}

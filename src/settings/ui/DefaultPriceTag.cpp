#include "settings/ui/DefaultPriceTag.h"

#include "settings/DefaultPriceTagController.h"
#include "settings/SettingsTexts.h"
#include "settings/ui/SettingsTileLayouts.h"
#include "settings/ui/SettingsWidget.h"

#include <QComboBox>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

DefaultPriceTag::DefaultPriceTag(QWidget *parent)
    : Page(QStringLiteral("priceTags"), parent), m_controller(new DefaultPriceTagController(this))
{
    setTitle(SettingsTexts::priceTagsTitle);
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(20, 20, 20, 20);
    auto *scroll = new QScrollArea(content());
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_body = new QWidget();
    auto *v = new QVBoxLayout(m_body);
    v->setContentsMargins(0, 0, 0, 0);
    v->addStretch(1);
    scroll->setWidget(m_body);
    scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
    connect(m_controller, &ScreenController::changed, this, &DefaultPriceTag::render);
    m_controller->spawn(m_controller->loadAllCategory(), QStringLiteral("load"));
    render();
}

void DefaultPriceTag::render()
{
    // Every redraw builds the cards afresh from what is stored.
    delete m_grid;
    m_grid = new SettingsTileGrid(m_body);
    static_cast<QVBoxLayout *>(m_body->layout())->insertWidget(0, m_grid);
    DefaultPriceTagController *c = m_controller;
    int n = 0;
    for (const DefaultPriceTagController::OrderType &type : DefaultPriceTagController::orderTypes()) {
        const QString key = type.key;
        auto *card = new SettingsWidgetPricetagSelection([c, key] { c->spawn(c->remove(key), QStringLiteral("remove")); },
            [c, key](const QString &id) { c->spawn(c->choose(key, id), QStringLiteral("choose")); }, type.title,
            c->priceTags(), DefaultPriceTagController::selected(key));
        const QString tile = nameOf(QStringLiteral("tile.%1").arg(++n));
        card->setObjectName(tile);
        card->list()->setObjectName(tile + QStringLiteral(".list"));
        if (auto *remove = card->findChild<QToolButton *>(QStringLiteral("delete"))) remove->setObjectName(tile + QStringLiteral(".delete"));
        m_grid->addTile(card);
    }
    m_grid->show();
}

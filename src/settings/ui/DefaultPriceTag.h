#pragma once
// "Pricetags": per order type the price tag the order screen starts with.
// Names: "priceTags", "priceTags.tile.<n>" with ".list" and ".delete".
#include "shell/ui/Page.h"

class DefaultPriceTagController;
class SettingsTileGrid;

class DefaultPriceTag : public Page {
    Q_OBJECT
public:
    explicit DefaultPriceTag(QWidget *parent = nullptr);
    DefaultPriceTagController *controller() const { return m_controller; }

private:
    void render();

    DefaultPriceTagController *m_controller;
    QWidget *m_body = nullptr;
    SettingsTileGrid *m_grid = nullptr;
};

#pragma once
// "Order Options": the settings that shape order taking at the till, on the
// row kit. Names: "orderOptions", "orderOptions.row.<n>" (see SettingsRowKit).
#include "settings/ui/SettingsRowKit.h"

class OrderSettingsController;

class OrderSettings : public SettingsRowsPage {
    Q_OBJECT
public:
    explicit OrderSettings(QWidget *parent = nullptr);
};

#pragma once
// "Online Order Options": the online-order switches of the settings hub.
#include "settings/ui/SettingsRowKit.h"

class OnlineOrderOptions : public SettingsRowsPage {
    Q_OBJECT
public:
    explicit OnlineOrderOptions(QWidget *parent = nullptr);
};

#pragma once
// "Online Order Settings": the venue's delivery flag and how this terminal
// accepts, prints and sorts online orders. Closes itself when the venue's
// settings cannot be read.
#include "settings/ui/SettingsRowKit.h"

class OnlineOrderSettings : public SettingsRowsPage {
    Q_OBJECT
public:
    explicit OnlineOrderSettings(QWidget *parent = nullptr);
};

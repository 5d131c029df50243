#pragma once
// "General Settings": tiles that open the order, screen, dine-in, shift and
// pay-later migration pages, each while it is on this terminal. Names:
// "generalSettings", "generalSettings.tile.<n>".
#include "shell/ui/Page.h"

class GeneralSetting : public Page {
    Q_OBJECT
public:
    explicit GeneralSetting(QWidget *parent = nullptr);
};

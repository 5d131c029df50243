#pragma once
// The window's route stack for logic: the top-level navigator's.
#include "shell/UiSeams.h"

class NavigatorRoutes : public WindowRoutes {
public:
    bool isDialogOpen() const override;
    void closeOnce() override;
    void closeGetDialog() override;
};

#pragma once
// The real event-channel screens, on the window's top-level navigator.
#include "events/EventScreens.h"

class WidgetEventScreens : public EventScreens {
public:
    bool isMounted() override;
    QCoro::Task<bool> commandPrompt(QString message, std::shared_ptr<DialogLink> link) override;
    QCoro::Task<void> noNetworkDialog(std::shared_ptr<DialogLink> link) override;
    void openLogin() override;
};

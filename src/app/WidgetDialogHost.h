#pragma once
// The DialogHost that shows the real dialogs on the window's navigator: each
// typed request by the dialog its subsystem registered for it.
#include "shell/DialogHost.h"

class ScreenRegistry;

class WidgetDialogHost : public DialogHost {
public:
    // Every subsystem's dialogs unless told otherwise.
    explicit WidgetDialogHost(const ScreenRegistry *screens = nullptr);

    QCoro::Task<std::any> open(DialogAsking asking) override;
    bool showsType(std::type_index type) const override;

private:
    const ScreenRegistry &m_screens;
};

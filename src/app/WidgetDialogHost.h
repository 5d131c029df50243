#pragma once
// The DialogHost that shows the real dialogs on the window's navigator.
#include "shell/DialogHost.h"

class WidgetDialogHost : public DialogHost {
public:
    QCoro::Task<QVariant> show(DialogRequest request) override;

    // The self-closing payment status: after 1 s when customer facing, after 3 s on "approve".
    static constexpr int kCustomerFacingMs = 1000;
    static constexpr int kApproveMs = 3000;
};

#pragma once
// What utils' dialog helpers (shell/dialogs.h) ask: the standard alert in its
// uses and the waiting dialogs.
#include "platform/DisplayText.h"

#include <QObject>
#include <QPointer>
#include <optional>

// The standard alert dialog with the message; a tap beside it closes it.
// Gives no answer; the ask completes when it has closed.
struct AlertAlertAsk {
    static constexpr const char *name = "alertAlert";
    DisplayText message{};
    using Answer = void;
};

// The standard alert dialog with "Cancel" and "Ok" before a setting changes;
// a tap beside it closes it. Answers true from "Ok", false from "Cancel".
struct ValidateClickAsk {
    static constexpr const char *name = "validateClick";
    DisplayText message{};
    using Answer = bool;
};

// A transparent waiting dialog: `loadingText` (when given) above a busy
// indicator; a tap beside it closes it. Gives no answer.
struct LoadingDialogAsk {
    static constexpr const char *name = "showLoadingDialog";
    std::optional<DisplayText> loadingText{};
    using Answer = void;
};

// A transparent waiting dialog showing `content`, a widget the host takes; a
// tap beside it closes it. Gives no answer.
struct CustomLoadingAsk {
    static constexpr const char *name = "showCustomLoadingWidget";
    QPointer<QObject> content{};
    using Answer = void;
    // Not shown: the widget goes.
    void discard() const
    {
        if (content) content->deleteLater();
    }
};

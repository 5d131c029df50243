#pragma once
// What AlertBox's general dialogs ask of the person at the terminal.
#include "platform/DisplayText.h"

#include <QColor>

// The title, the message and "Close" (its label in `textColor`, black when
// not given); a tap beside it closes it; its route is "AlertBox". Gives no
// answer.
struct ShowAlertAsk {
    static constexpr const char *name = "showAlert";
    DisplayText message{};
    DisplayText title{};
    QColor textColor{};
    using Answer = void;
};

// The standard alert dialog for a failure; a tap beside it closes it. Gives no
// answer; its caller does not wait for it.
struct ErrorAlertAsk {
    static constexpr const char *name = "errorAlert";
    DisplayText message{};
    using Answer = void;
};

// The message and an "Ok" that must be pressed: answers true.
struct NotifyAsk {
    static constexpr const char *name = "notify";
    DisplayText message{};
    using Answer = bool;
};

// The message with "Confirm" and "Cancel" and a close cross; a tap beside it
// does nothing. Answers true from "Confirm", false from "Cancel", none from
// the cross.
struct ConfirmAlertAsk {
    static constexpr const char *name = "confirmAlert";
    DisplayText message{};
    using Answer = bool;
};

// The message with "Save" and "Print"; no other way out.
struct ConfirmAlertThreeAsk {
    static constexpr const char *name = "confirmAlertThree";
    DisplayText message{};
    enum class Choice { Save, SaveAndPrint };
    using Answer = Choice;
};

// A busy indicator and "Loading"; stays until the caller clears the screen.
// Gives no answer.
struct LoadingAlertAsk {
    static constexpr const char *name = "loadingAlert";
    using Answer = void;
};

#pragma once
// What the shell's shared dialogs ask of the person at the terminal: the
// standard alert in its uses, the waiting dialogs, AlertBox's questions, the
// progress message, the choice of buttons and the snack bar. Every subsystem
// asks these (AlertBox, Toast and utils' dialog helpers wrap most of them).
#include "platform/DisplayText.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>

// The standard alert dialog ("Alert", the message, no buttons) that closes by
// itself after `durationSeconds`, and never closes another dialog; a tap
// beside it closes it. Gives no answer.
struct ToastAsk {
    static constexpr const char *name = "Toast";
    DisplayText message{};
    int durationSeconds = 3;
    using Answer = void;
};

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

// The standard alert dialog for a failure; a tap beside it closes it. Gives no
// answer; its caller does not wait for it.
struct ErrorAlertAsk {
    static constexpr const char *name = "errorAlert";
    DisplayText message{};
    using Answer = void;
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

// The title and the message with "Accept Payment" and "Decline"; a tap beside
// it does nothing. Answers true or false.
struct PaymentAlertAsk {
    static constexpr const char *name = "paymentAlert";
    DisplayText message{};
    DisplayText title{};
    using Answer = bool;
};

// A payment status: the title, the message and "OK" (one back step, none
// directly over the home screen); a tap beside it closes it. Closes itself
// after 1 s when `customerFacing` and after 3 s when the message mentions
// "approve". Gives no answer.
struct PaymentAlertWithoutConfirmAsk {
    static constexpr const char *name = "paymentAlertWithoutConfirm";
    DisplayText message{};
    DisplayText title{};
    bool customerFacing = false;
    using Answer = void;
};

// The time clock's questions: the message and one button per choice, the last
// "Cancel"; a tap beside them does nothing.
// "Break", "Clock Out", "Cancel".
struct BreakAlertAsk {
    static constexpr const char *name = "breakAlert";
    DisplayText message{};
    enum class Choice { Break, ClockOut, Cancel };
    using Answer = Choice;
};
// "Paid Break", "Unpaid Break", "Cancel".
struct BreakOptionsAsk {
    static constexpr const char *name = "breakOptions";
    DisplayText message{};
    enum class Choice { Paid, Unpaid, Cancel };
    using Answer = Choice;
};
// "End Break", "Cancel".
struct BreakEndAlertAsk {
    static constexpr const char *name = "breakEndAlert";
    DisplayText message{};
    enum class Choice { Break, Cancel };
    using Answer = Choice;
};

// "Payment Update" with "Ok" and "Cancel"; a tap beside it does nothing.
// Answers true from "Ok", false from "Cancel".
struct QueryLastPrintStatusAsk {
    static constexpr const char *name = "queryLastPrintStatus";
    using Answer = bool;
};

// A message while work runs: no buttons, not closed by a tap beside it; the
// caller closes it (through the link, or utils::closeOnce). Gives no answer.
struct MessageAsk {
    static constexpr const char *name = "message";
    DisplayText title{};
    DisplayText message{};
    using Answer = void;
};

// A title, a message and one button per label of `buttons`, left to right;
// not closed by a tap beside it. Answers the index of the button pressed.
struct ChoiceAsk {
    static constexpr const char *name = "choice";
    DisplayText title{};
    DisplayText message{};
    QStringList buttons{};
    using Answer = int;
};

// A short message at the bottom of the screen that goes by itself after
// `durationSeconds`: the title and the text, in `textColor` when the message
// brings no colour of its own. Gives no answer.
struct SnackBarAsk {
    static constexpr const char *name = "SnackBar";
    DisplayText title{};
    DisplayText message{};
    QColor textColor{};
    int durationSeconds = 3;
    using Answer = void;
};

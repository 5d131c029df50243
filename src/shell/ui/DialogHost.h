#pragma once
// Where the shared dialogs are shown. AlertBox, Toast and the dialog helpers
// of utils describe each dialog as a request and hand it to the DialogHost
// found in the locator; without one, the real dialogs open on the window.
// Controller tests register a ScriptedDialogHost to answer for the user:
//     Get::put<DialogHost>(new ScriptedDialogHost());
#include "platform/ui/DisplayText.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <optional>

enum class DialogKind {
    // The standard alert dialog in its uses.
    Toast,
    AlertAlert,
    ValidateClick,
    ErrorAlert,
    // Transparent waiting dialogs.
    LoadingDialog,
    CustomLoading,
    // AlertBox.
    ShowAlert,
    Notify,
    ConfirmAlert,
    ConfirmAlertThree,
    LoadingAlert,
    PaymentAlert,
    PaymentAlertWithoutConfirm,
    BreakAlert,
    BreakOptions,
    BreakEndAlert,
    QueryLastPrintStatus,
    // A message while work runs: no buttons, not closed by a tap beside it;
    // the caller closes it (utils::closeOnce). Gives no answer.
    Message,
    // A title, a message and one button per label of `buttons`; not closed by
    // a tap beside it. Answers the index (int) of the button pressed.
    Choice,
};

QString dialogKindName(DialogKind kind);

struct DialogRequest {
    DialogKind kind = DialogKind::AlertAlert;
    DisplayText message;
    DisplayText title;
    QColor textColor;               // ShowAlert: the "Close" label
    int durationSeconds = 3;        // Toast
    bool customerFacing = false;    // PaymentAlertWithoutConfirm
    std::optional<DisplayText> loadingText;  // LoadingDialog
    QPointer<QWidget> content;      // CustomLoading: the element shown (the host takes it)
    QStringList buttons;            // Choice: the labels, left to right
    QPointer<QWidget> context;      // the screen it opens from; none: the top-level navigator
};

class DialogHost {
public:
    virtual ~DialogHost() = default;
    // Shows the dialog; completes when it has closed, with its answer: a bool,
    // a keyword text, or an invalid QVariant for no answer.
    virtual QCoro::Task<QVariant> show(DialogRequest request) = 0;

    // The registered host, else the one that shows the real dialogs.
    static DialogHost &current();
};

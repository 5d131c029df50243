#pragma once
// The standard modal dialogs of the whole program. Each completes when its
// dialog has closed, with the answer of the button pressed; "no answer"
// (std::nullopt) when it was closed another way (the close cross, a tap
// outside a dismissible one, or a caller closing it).
// Dialogs opened "from a screen" take that screen (any widget of it); the
// others open on the top-level navigator.
#include "platform/DisplayText.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class QObject;

class AlertBox {
public:
    // Message, title and a "Close" button (label in `textcolor`); dismissible;
    // route "AlertBox".
    static QCoro::Task<void> showAlert(DisplayText message, DisplayText title, QColor textcolor = Qt::black);
    // The standard alert dialog ("Alert", the message, no buttons); returns at once.
    static void errorAlert(const QString &message);
    // The message and an "Ok" that must be pressed: true.
    static QCoro::Task<std::optional<bool>> notify(QObject *context, DisplayText message);
    // true ("Confirm"), false ("Cancel"), no answer (close cross).
    static QCoro::Task<std::optional<bool>> confirmAlert(QObject *context, DisplayText message);
    // "SAVE" ("Save") or "SAVE_AND_PRINT" ("Print"); no other way out.
    static QCoro::Task<std::optional<QString>> confirmAlertThree(QObject *context, DisplayText message);
    // A busy indicator and "Loading"; stays until the caller clears the screen.
    static QCoro::Task<void> loadingAlert(QObject *context);

    // true ("Accept Payment") or false ("Decline"); not dismissible: the card
    // flows need one of the two.
    static QCoro::Task<std::optional<bool>> paymentAlert(DisplayText message, QObject *context, DisplayText title);
    // A payment status with "OK"; closes itself after 1 s when `customerFacing`
    // and after 3 s when the message mentions "approve".
    static QCoro::Task<void> paymentAlertWithoutConfirm(DisplayText message, DisplayText title, bool customerFacing = false);

    // Time-clock questions; each answers a keyword, none is dismissible.
    static QCoro::Task<std::optional<QString>> breakAlert(QObject *context, DisplayText message);     // "break", "clockout", "cancel"
    static QCoro::Task<std::optional<QString>> breakOptions(QObject *context, DisplayText message);   // "paid", "unpaid", "cancel"
    static QCoro::Task<std::optional<QString>> breakEndAlert(QObject *context, DisplayText message);  // "break", "cancel"

    // "Payment Update": true ("Ok"), false ("Cancel"); not dismissible: the
    // start-up check needs one of the two.
    static QCoro::Task<std::optional<bool>> queryLastPrintStatus(QObject *context);
};

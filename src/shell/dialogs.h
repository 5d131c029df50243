#pragma once
// The dialog helpers of utils: short messages, the yes/no check before a
// setting changes, waiting indicators, and closing what was opened. They ask
// through the DialogHost and the window's WindowRoutes, so logic may use them.
#include "platform/DisplayText.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

class DialogLink;
class QObject;

namespace utils {

// The standard alert dialog with `text`; completes when it is closed.
QCoro::Task<void> alertAlert(QString text);
// "Are you sure to change <name> ?" with "Ok" (true) and "Cancel"; a tap outside gives false.
QCoro::Task<bool> validateClick(QString name);
// One back step, unless the route beneath the current one is "/Home".
void closeOnce();
// Closes dialogs while one is on top, stopping at one directly over "/Home"; true.
bool closeGetDialog();
// One back step only while a dialog is on top: closes the dialog still open.
void closeOpenDialog();
// A transparent dialog with `text` (when given) above a busy indicator; returns
// at once; a tap outside closes it. The handle closes this dialog and no
// other (closeOnce would close whatever came on top meanwhile).
std::shared_ptr<DialogLink> showLoadingDialog(std::optional<DisplayText> text = std::nullopt);
// A transparent dialog showing `element`, a widget (it takes the element).
void showCustomLoadingWidget(QObject *element);

}  // namespace utils

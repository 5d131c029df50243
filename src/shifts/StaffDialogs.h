#pragma once
// The two refusals of the PIN pads: "Sorry" with the text and an "Ok" that
// closes it.
#include <QCoro/QCoroTask>
#include <QString>

namespace StaffDialogs {
QCoro::Task<void> sorry(QString text);
}  // namespace StaffDialogs

namespace StaffDialogs {
// A snack bar titled "Sorry" with `text`; does not wait.
void sorrySnackBar(QString text);
}  // namespace StaffDialogs

#pragma once
// What the payment screen's files share: the store, and the one error alert.
#include "platform/Get.h"
#include "shell/AlertBox.h"

#include <QColor>
#include <QCoro/QCoroTask>

class DatabaseController;

namespace paymenthelpers {
inline DatabaseController &store() { return *Get::find<DatabaseController>(); }

inline QCoro::Task<void> errorDialog(QString text)
{
    co_await AlertBox::showAlert(DisplayText(text, 30, QColor(Qt::green)), QStringLiteral("Error"));
}
}  // namespace paymenthelpers

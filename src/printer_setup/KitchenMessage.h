#pragma once
// The free-text message to the kitchen: asked in its dialog, then handed to
// the print controller, which is not waited for.
#include <QCoro/QCoroTask>

namespace KitchenMessage {
// True when "Send" was pressed (the text, empty or not, went to the printer).
QCoro::Task<bool> send();
}  // namespace KitchenMessage

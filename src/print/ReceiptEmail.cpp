#include "print/ReceiptEmail.h"

#include "state/UiUtilEmail.h"

QCoro::Task<void> BackEndReceiptEmail::sendEmail(TicketsObject ticket) { co_await UiUtil::sendEmail(std::move(ticket)); }

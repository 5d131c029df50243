#pragma once
// Where the receipt choice sends a ticket's receipt by e-mail: the terminal's
// mail sender registers itself in the locator (Get::put<ReceiptEmail>), tests
// register a recording one. Without one "Email Receipt" is not offered.
#include "sales/TicketsObject.h"

#include <QCoro/QCoroTask>

class ReceiptEmail {
public:
    virtual ~ReceiptEmail() = default;
    virtual QCoro::Task<void> sendEmail(TicketsObject ticket) = 0;
};

// The terminal's sender: the back-end mails the receipt to the ticket's
// stored customer (UiUtil::sendEmail).
class BackEndReceiptEmail : public ReceiptEmail {
public:
    QCoro::Task<void> sendEmail(TicketsObject ticket) override;
};

#pragma once
// What AlertBox's payment dialogs ask: the card flows' prompt and status, and
// the start-up question about an unfinished card payment.
#include "platform/DisplayText.h"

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

// "Payment Update" with "Ok" and "Cancel"; a tap beside it does nothing.
// Answers true from "Ok", false from "Cancel".
struct QueryLastPrintStatusAsk {
    static constexpr const char *name = "queryLastPrintStatus";
    using Answer = bool;
};

#pragma once
// The kiosk's typed dialog requests (widgets in kiosk/ui).
#include <QString>

// A till's notice that a kiosk placed an order (kiosk/ui/KioskAlert):
// "You have a new Kiosk Order" with "Acknowledge". Gives no answer; each
// message opens one more, so unacknowledged orders stack up.
struct KioskAlertAsk {
    static constexpr const char *name = "KioskAlert";
    using Answer = void;
};

// The idle customer's question (kiosk/ui/CartWaitDialog): "Are you still
// there ?" counting down from 10. True: "I am Here"; false: the countdown
// ran out; none: closed by a tap beside it.
struct CartWaitAsk {
    static constexpr const char *name = "CartWaitDialog";
    using Answer = bool;
};

// The kiosk customer's code prompt (kiosk/ui/CustomerScanningDialogKiosk), a
// full-screen page: the text from "Continue" or the field's Enter (possibly
// empty); none from "Skip".
struct CustomerCodeAsk {
    static constexpr const char *name = "CustomerScanningDialogKiosk";
    using Answer = QString;
};

// "Welcome " and the customer's name in large changing colours; a tap beside
// it does not close it: its opener closes it through the place's link.
struct KioskWelcomeAsk {
    static constexpr const char *name = "KioskWelcome";
    QString customerName;
    using Answer = void;
};

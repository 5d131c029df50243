#pragma once
// What the payment screens ask of the person at the terminal.
#include "sales/PaymentRecordObject.h"

#include <QList>
#include <QString>
#include <QStringList>

// The fast-cash pad (payment/ui/PaymentButtons), opened with `initialAmount`
// (the amount's text). Answers the pad's text from "Ok"; none from the close
// icon or any other close.
struct FastCashAsk {
    static constexpr const char *name = "PaymentButtons";
    QString initialAmount;
    using Answer = QString;
};

// "Choose Payment Type" (payment/ui/PaymentTypeSelection) over `paymentTypes`
// (payment type names, in order). Answers the tender name tapped ("CASH"
// answers "Cash"); none from "Cancel" or a tap outside.
struct TenderPickerAsk {
    static constexpr const char *name = "PaymentTypeSelection";
    QStringList paymentTypes;
    using Answer = QString;
};

// "Payment Records" (payment/ui/PaymentRecordsUI) listing `records` as given.
// Gives no answer.
struct PaymentRecordsAsk {
    static constexpr const char *name = "PaymentRecordsUI";
    QList<PaymentRecordObject> records;
    using Answer = void;
};

// "Enter Splt count" (payment/ui/SplitDialog). Answers the text as typed
// (maybe empty) from the tick; none from a tap outside.
struct SplitCountAsk {
    static constexpr const char *name = "SplitDialog";
    using Answer = QString;
};

// The surcharge dialog (payment/ui/SurchargeDialog) over `subtotal` with the
// current percent `surcharge`. Answers the new percent from "Save", the tick
// or "No Surcharge(0)"; none from the close icon or a tap outside.
struct SurchargeAsk {
    static constexpr const char *name = "SurchargeDialog";
    double subtotal = 0;
    double surcharge = 0;
    using Answer = double;
};

struct GratuityAnswer {
    QString gratuity;  // the percent text, "0" when empty
    QString note;
};

// The gratuity dialog (payment/ui/GratuityDialog) over `subtotal` with the
// current percent `gratuity`. Answers the percent and the note; none from the
// close icon, a tap outside or a refused PIN check of its own.
struct GratuityAsk {
    static constexpr const char *name = "GratuityDialog";
    double subtotal = 0;
    double gratuity = 0;
    using Answer = GratuityAnswer;
};

// "Please select the split count" (payment/ui/NumberSelectionDialog). Answers
// the count from "OK" with digits typed; none from "OK" on an empty text or
// any other close.
struct NumberSelectionAsk {
    static constexpr const char *name = "NumberSelectionDialog";
    using Answer = int;
};

// A ticket line's menu (payment/ui/LineMenu): "Discount", "Void Item",
// "Change Price" on the payment screen and, with `till`, for a live line of
// the till; with `till` and `voided`, "Undo Void" alone. Answers 1, 2 or 3
// (1 for "Undo Void"); none from a tap outside.
struct LineMenuAsk {
    static constexpr const char *name = "selectMoreOptions";
    bool till = false;
    bool voided = false;
    using Answer = int;
};

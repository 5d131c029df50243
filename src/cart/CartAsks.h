#pragma once
// What the cart's order entry asks of the person at the terminal: one request
// per dialog, each naming the answer it gives (shell/DialogHost.h).
#include "catalogue/PriceTagObject.h"
#include "catalogue/SizesObject.h"
#include "platform/DisplayText.h"

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

struct AskPriceAnswer {
    QString price;
    QString quantity;
    QString weight;
};

// The ask-price dialog: the price, quantity and weight fields the product's
// flags ask for, the keypad for a price-only product, and "Read Weight" with
// `scale` (the setting "SCALE") on. Not closed by a tap beside it. Answers
// the three texts as typed (all three, also for hidden fields) from the tick
// or the keypad's "Ok"; none from the close button.
struct AskPriceAsk {
    static constexpr const char *name = "AskPrice";
    bool askprice = false;
    bool askqty = false;
    bool weight = false;
    bool scale = false;
    using Answer = AskPriceAnswer;
};

// The weight dialog: the weight the till keeps and the price for it at the
// product's unit `price`, "Tare", "Recheck" and "OK". A tap beside it closes
// it with nothing. Answers the weight in kilograms from "OK", or noWeight
// when the scale's reading failed.
struct WeightAsk {
    static constexpr const char *name = "WeightDialog";
    double price = 0.0;
    using Answer = double;
    static constexpr double noWeight = -1;
};

struct SizeChoice {
    double amount = 0.0;
    qint64 id = 0;
    QString name;
};

// The size picker: one button per size of `sizes`, in their order. A tap
// beside it closes it with nothing. Answers the size tapped.
struct SizeAsk {
    static constexpr const char *name = "ProductSizeDialog";
    std::vector<SizesObject> sizes;
    using Answer = SizeChoice;
};

struct NoteAnswer {
    std::optional<QString> note;  // none: the answer had no note
    QString price;                // as typed; "" from the ticket note
};

// The note dialog for a line's kitchen note: the quick notes (with
// "ShowQuickNote" on), the note field opening on `initialNote`, the pick-up
// delay and the price field opening on `initialPrice`; a tap beside it
// closes it. Answers the note and the price text from the tick; none from
// the close icon or a tap beside it.
struct KitchenNoteAsk {
    static constexpr const char *name = "Note";
    std::optional<QString> initialNote;
    std::optional<double> initialPrice;
    using Answer = NoteAnswer;
};

// The note dialog for the ticket note: the kitchen note's form without its
// price field, offering every quick note. Answers the note and an empty
// price; none: closed.
struct TicketNoteAsk {
    static constexpr const char *name = "TicketNote";
    QString initialNote;
    using Answer = NoteAnswer;
};

struct PriceTagPick {
    enum class Kind {
        Reset,
        Chosen,
    };
    Kind kind = Kind::Reset;
    qint64 id = 0;  // Chosen: the tag's id
};

// The price-tag picker: one button per tag of `tags`, "Reset" and "Cancel".
// A tap beside it closes it with nothing. Answers the tag tapped or Reset;
// none from "Cancel".
struct PriceTagAsk {
    static constexpr const char *name = "PriceTagDialog";
    std::vector<PriceTagObject> tags;
    using Answer = PriceTagPick;
};

// The promotion picker: `message` above a button per label of `buttons`; a
// tap outside dismisses it. Answers the index of the button pressed.
struct PromoPickerAsk {
    static constexpr const char *name = "PromoPicker";
    DisplayText message;
    QStringList buttons;
    using Answer = int;
};

// The question before a promotion's line is deleted: `message`, a button per
// label of `buttons` and a close cross; a tap outside does not close it.
// Answers the index of the button pressed, none for the cross.
struct RemoveProductOrPromoAsk {
    static constexpr const char *name = "RemoveProductOrPromo";
    DisplayText message;
    QStringList buttons;
    using Answer = int;
};

// The keypad dialogs for a new unit price and a new quantity: the field
// empty at every opening; a tap outside does not close them. Answer the
// field's text as typed (maybe empty) from "Ok" or the tick; none from the
// close icon.
struct ChangePriceAsk {
    static constexpr const char *name = "ChangePriceDialog";
    using Answer = QString;
};
struct ChangeQuantityAsk {
    static constexpr const char *name = "ChangeQuantityDialog";
    using Answer = QString;
};

struct DiscountAnswer {
    QString discount;  // the percent text as typed; "0" when it was empty
    QString discountReason;
    nlohmann::ordered_json metaData = nlohmann::ordered_json::object();  // the picked stored discount's
};

// The discount dialog on `base` (the amount discounted) at `percent` (the
// current percent, 0 for none); with `dismissible` a tap outside closes it.
// Answers the percent, the reason and the meta data from the tick or the
// keypad's "Save"; none from the close icon or a tap outside.
struct DiscountAsk {
    static constexpr const char *name = "DiscountDialog";
    double base = 0.0;
    double percent = 0.0;
    bool dismissible = false;
    using Answer = DiscountAnswer;
};

// The void reason: the field and the stored reasons. Answers the field's
// text (maybe empty) from "Confirm"; none from "Cancel" or a tap outside.
struct VoidReasonAsk {
    static constexpr const char *name = "VoidReasonDialog";
    using Answer = QString;
};

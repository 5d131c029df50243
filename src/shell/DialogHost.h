#pragma once
// Where the shared dialogs are shown. AlertBox, Toast and the dialog helpers
// of utils describe each dialog as a request and hand it to the DialogHost
// found in the locator. The terminal registers the one that opens the real
// dialogs at start-up (WidgetDialogHost); logic never sees a widget.
// Controller tests register a ScriptedDialogHost to answer for the user:
//     Get::put<DialogHost>(new ScriptedDialogHost());
#include "platform/DisplayText.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QObject>
#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>

class DialogLink;

enum class DialogKind {
    // The cart's order-entry dialogs: what each shows is in `arguments`, and
    // cart/CartPrompts reads their answers (the forms are told there).
    AskPrice,
    Weight,
    Size,
    KitchenNote,
    PriceTag,
    // The print-failure dialog (print/PrinterDialog): `message`, and in
    // `arguments` "retry" (bool: a ticket to print again) and "backups" (a
    // list of {"id", "name"}). Answers "retry", the id (qint64) of the backup
    // printer chosen, or none when closed.
    PrintFailed,
    // The cart's promotion picker: the text in `message`, a button per label
    // of `buttons`; a tap outside dismisses it. Answers the index (int).
    PromoPicker,
    // The cart's question before a promotion's line is deleted: the text in
    // `message`, a button per label of `buttons` and a close cross; a tap
    // outside does not close it. Answers the index (int), none for the cross.
    RemoveProductOrPromo,
    // The note dialog for the ticket note: the kitchen note's form without its
    // price field, offering every quick note. `arguments`: "initialNote".
    // Answers {"note": text, "price": ""}; none: closed.
    TicketNote,
    // The kiosk's and the till's full-screen pager (or table) number prompt.
    // Answers the text typed (never empty); none: left by the back arrow.
    Pager,
    // The ticket choice of a busy table (tables/TicketChoice): the tickets
    // and whether "Merge all orders?" shows are in `arguments`. Answers the
    // row (int) tapped, the ticked rows (a list of int, in ticking order) for
    // "Merge all orders?", or none when dismissed.
    SelectTicket,
    // The keypad dialogs for a new unit price and a new quantity: no
    // arguments, the field empty at every opening; a tap outside does not
    // close them. Answer the field's text as typed (a QString, maybe empty)
    // from "Ok" or the tick; none from the close icon.
    ChangePrice,
    ChangeQuantity,
    // The discount dialog: `arguments` "base" (double: the amount discounted),
    // "percent" (double: the current percent, 0 for none) and "dismissible"
    // (bool, default false: a tap outside closes it). Answers {"discount":
    // the percent text as typed, "0" when empty; "discountReason": text;
    // "meta_data": the picked stored discount's meta data as JSON object
    // text, "{}" without}; none from the close icon or a tap outside.
    Discount,
    // The void reason: no arguments. Answers the field's text (a QString,
    // maybe empty) from "Confirm"; none from "Cancel" or a tap outside.
    VoidReason,
    // The product search that a typed or scanned code opens: `arguments`
    // "text" (the code). Answers the chosen ProductObject (QVariant::fromValue);
    // none when it closes without one.
    ProductSearch,
    // "Select Products": no arguments. Answers the tapped ProductObject;
    // none from the close icon or a tap outside.
    SearchProduct,
    // The receipt choice after a payment (print/PrintAlertController): the
    // controller in `controller` holds what it shows and does; `title` and
    // `message` repeat its title and content. Answers false for "Close".
    PrintAlert,
    // The fast-cash pad (payment/ui/PaymentButtons): `arguments`
    // "initialAmount" (text: the amount it opens with). Answers the pad's text
    // (a QString) from "Ok"; none from the close icon or any other close.
    FastCash,
    // The QR code of a Pay It Now payment (terminals/ui/PinDialog): `arguments`
    // "image" (QImage). Not closed by a tap beside it. Answers "close" from its
    // close icon; none when its opener closes it through `link`.
    PayItNowQr,
    // "Choose Payment Type" (payment/ui/PaymentTypeSelection): `arguments`
    // "paymentTypes" (a QStringList of payment type names, in order). Answers
    // the tender name tapped (a QString; "CASH" answers "Cash"); none from
    // "Cancel" or a tap outside.
    TenderPicker,
    // "Payment Records" (payment/ui/PaymentRecordsUI): `arguments` "records"
    // (a list of {"name", "amount", "date"} maps, "date" absent for none;
    // payment/PaymentDialogs makes it). Gives no answer.
    PaymentRecords,
    // "Enter Splt count" (payment/ui/SplitDialog): no arguments. Answers the
    // text as typed (a QString, maybe empty) from the tick; none from a tap
    // outside.
    SplitCount,
    // The surcharge dialog (payment/ui/SurchargeDialog): `arguments`
    // "subtotal" and "surcharge" (doubles: the base and the current percent).
    // Answers the new percent (a double) from "Save", the tick or "No
    // Surcharge(0)"; none from the close icon or a tap outside.
    Surcharge,
    // The gratuity dialog (payment/ui/GratuityDialog): `arguments` "subtotal"
    // and "gratuity" (doubles). Answers {"gratuity": the percent text, "0"
    // when empty; "note": text}; none from the close icon, a tap outside or a
    // refused PIN check of its own.
    Gratuity,
    // "Please select the split count" (payment/ui/NumberSelectionDialog): no
    // arguments. Answers the count (an int) from "OK" with digits typed; none
    // from "OK" on an empty text or any other close.
    NumberSelection,
    // The Windcave terminal's progress while its transaction runs
    // (terminals/ui/WindcaveProgressDialog): `controller` a WindcaveProgress
    // holding the terminal's two display lines and its two button labels,
    // which change with each status reply; `arguments` "dismissible" (bool: a
    // tap outside closes it). A button tap goes to the controller, which
    // sends it on while polling goes on. Gives no answer.
    WindcaveProgress,
    // A ticket line's menu on the payment screen (payment/ui/LineMenu): three
    // text buttons "Discount", "Void Item", "Change Price". Answers 1, 2 or 3
    // (int); none from a tap outside.
    LineMenu,
    // The voucher code (customers/ui/VoucherDialog): not closed by a tap
    // beside it. Answers the field's whole text (a QString, maybe empty) from
    // "Use", its first 11 characters from the keyboard's go (a shorter text
    // is not taken that way), none from the close mark.
    Voucher,
};

QString dialogKindName(DialogKind kind);

struct DialogRequest {
    DialogKind kind{};
    DisplayText message;
    DisplayText title;
    QStringList buttons;                     // Choice: the labels, left to right
    QVariantMap arguments;                   // the cart's dialogs: what they show
    QPointer<QObject> context;               // the screen (a widget) it opens from; none: the top-level navigator
    // When given, link->close() closes this dialog and no other; a close
    // asked before the dialog opened keeps it from opening.
    std::shared_ptr<DialogLink> link;
    QPointer<QObject> controller;            // PrintAlert: the dialog's GUI-free controller (the caller keeps it)
};

// A dialog request is a type of its own subsystem that names its answer:
//     struct DiscountAsk { static constexpr const char *name = "DiscountDialog"; double base = 0; ...;
//                          using Answer = DiscountAnswer; };
// built first and then awaited (a braced request inside the co_await
// expression is destroyed twice by this compiler; the layers/await_braces test
// refuses it):
//     const DiscountAsk ask{.base = subtotal, .percent = current};
//     const std::optional<DiscountAnswer> answer = co_await DialogHost::current().ask(ask, DialogPlace(screen));
// which gives none when the dialog closed without an answer. A request with
// `using Answer = void` gives nothing; its ask completes when it has closed.
// `name` is the dialog's name in logs. A request that hands over an object
// (a widget the host takes) says how to drop it with `void discard() const`.
template <class A>
concept DialogAsk = std::copy_constructible<A> && requires {
    typename A::Answer;
    { A::name } -> std::convertible_to<const char *>;
};

// Where a dialog opens and who may close it. Not an aggregate, so that it may
// stand inside a co_await expression (see the request above).
struct DialogPlace {
    DialogPlace() = default;
    explicit DialogPlace(QPointer<QObject> context, std::shared_ptr<DialogLink> link = {})
        : context(std::move(context)), link(std::move(link))
    {
    }
    QPointer<QObject> context;  // the screen (a widget) it opens from; none: the top-level navigator
    // When given, link->close() closes this dialog and no other; a close
    // asked before the dialog opened keeps it from opening.
    std::shared_ptr<DialogLink> link;
};

// A typed request on its way to a host: what the host sees of it.
struct DialogAsking {
    std::type_index type;
    std::any request;  // the request itself, of `type`
    const char *name;
    bool givesAnswer;
    DialogPlace place;
    QString message;               // its message when it has one, for logs
    std::function<void()> discard; // drops what the request hands over (a widget) when it is not shown

    template <DialogAsk A>
    const A *as() const
    {
        return std::any_cast<A>(&request);
    }
    template <DialogAsk A>
    bool is() const
    {
        return type == std::type_index(typeid(A));
    }
};

class DialogHost {
public:
    virtual ~DialogHost() = default;

    template <DialogAsk A>
        requires(!std::is_void_v<typename A::Answer>)
    QCoro::Task<std::optional<typename A::Answer>> ask(A request, DialogPlace place = DialogPlace())
    {
        DialogAsking asked = asking(std::move(request), std::move(place));
        std::any answer = co_await open(std::move(asked));
        if (auto *value = std::any_cast<typename A::Answer>(&answer)) co_return std::move(*value);
        co_return std::nullopt;
    }
    template <DialogAsk A>
        requires std::is_void_v<typename A::Answer>
    QCoro::Task<void> ask(A request, DialogPlace place = DialogPlace())
    {
        DialogAsking asked = asking(std::move(request), std::move(place));
        co_await open(std::move(asked));
    }

    // Shows the typed request; completes when it has closed, with its answer
    // (an A::Answer) or nothing. This one shows nothing and answers none.
    virtual QCoro::Task<std::any> open(DialogAsking asking);

    // Shows the dialog; completes when it has closed, with its answer: a bool,
    // a keyword text, or an invalid QVariant for no answer.
    virtual QCoro::Task<QVariant> show(DialogRequest request) = 0;

    // The registered host; without one, a host that logs each request and
    // answers none.
    static DialogHost &current();

private:
    template <DialogAsk A>
    static DialogAsking asking(A request, DialogPlace place)
    {
        QString message;
        if constexpr (requires { request.message.text; }) message = request.message.text;
        std::function<void()> discard;
        if constexpr (requires { request.discard(); }) discard = [request] { request.discard(); };
        return DialogAsking{std::type_index(typeid(A)), std::any(std::move(request)), A::name,
            !std::is_void_v<typename A::Answer>, std::move(place), std::move(message), std::move(discard)};
    }
};

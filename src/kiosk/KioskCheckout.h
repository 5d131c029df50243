#pragma once
// The kiosk order's checkout from the disclaimer on: the payment choice, the
// chosen path (card terminal, pay at the counter, QR), the stored ticket, its
// prints, the main till's notice and the order-placed screen.
//
// The cart runs its own offers (coupons, suggestions, membership and wallet
// points) and calls, in this order:
//   co_await KioskCheckout::disclaimer(place);
//   ... product suggestions ...
//   const QString number = KioskCheckout::ticketNumber();
//   ... membership discount, wallet points with `number` ...
//   co_await KioskCheckout::pay(order, number, place);
// `pay` takes everything it needs in `order` when it starts: what follows a
// payment runs to its end even when the cart is gone meanwhile.
#include "platform/DisplayText.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModel.h"
#include "sales/TicketsObject.h"
#include "shell/DialogHost.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <chrono>
#include <optional>

// Wallet points the customer agreed to spend on this order. They are
// claimed at the back office only once the order is paid for (or placed to
// pay at the counter): no claim can be withdrawn, so a cancelled or declined
// payment must leave the points as they were.
struct KioskWalletClaim {
    QString customerKey;  // "" when the customer has no id
    qint64 points = 0;    // the consumed-points counter and the points redeemed now
    double amount = 0;    // their money value
    QString orderType;
};

// What the checkout needs of the cart, taken when the payment starts.
struct KioskCheckoutOrder {
    QList<OrderModel> lines{};
    QString orderType{};                    // "kiosk_dine_in" or "kiosk_takeout"
    std::optional<QString> pager{};         // the pager text
    std::optional<qint64> tableId{};        // the table record's id
    std::optional<CustomerObject> customer{};
    double surcharge = 0;                   // percent of the subtotal
    double discount = 0;                    // the order coupon's percent; 0 without
    double subtotal = 0;                    // the cart total without surcharge and coupon
    double amountDue = 0;                   // the cart total with both
    std::optional<qint64> bufferMinutes{};  // the preparation buffer, when fetched
    std::optional<KioskWalletClaim> walletClaim{};
};

// The kiosk's payment choice (kiosk/ui/PaymentSelection), a full-screen page:
// 0 "Cancel", 1 card terminal, 2 at the counter, 3 QR; none when left otherwise.
struct PaymentSelectionAsk {
    static constexpr const char *name = "PaymentSelection";
    using Answer = int;
};

// The venue's notice before the payment choice (kiosk/ui/DisclaimerDialog):
// closed only by "Confirm".
struct DisclaimerAsk {
    static constexpr const char *name = "DisclaimerDialog";
    QString heading{};
    QString body{};
    using Answer = void;
};

// The order animation; no way out: its opener closes it after 3 s.
struct KioskOrderAnimationAsk {
    static constexpr const char *name = "KioskOrderAnimation";
    using Answer = void;
};

// The thank-you screen (kiosk/ui/OrderPlaced); it returns the kiosk to its
// landing by itself.
struct OrderPlacedAsk {
    static constexpr const char *name = "OrderPlaced";
    QString orderNumber{};
    TicketsObject ticket{};
    using Answer = void;
};

namespace KioskCheckout {
inline constexpr std::chrono::milliseconds kAnimationTime{3'000};
inline constexpr std::chrono::milliseconds kCardGuard{5'000};
inline constexpr std::chrono::milliseconds kCardNotice{1'000};
inline constexpr std::chrono::milliseconds kOrderPlacedReturn{10'000};

// How a checkout ended.
enum class Outcome {
    Cancelled,  // code 0 or none: nothing stored or sent
    Refused,    // the store would refuse the cart: its message shown, no payment asked
    Busy,       // a card payment is still running: "Please Try "
    Failed,     // the payment failed: no ticket
    Placed,     // the ticket is stored and the order-placed screen shown
    Unstored,   // paid, but the store refused the ticket: "Please contact staff"
};

// The disclaimer, when `DISCAILMER_BODY` is set; completes when it is confirmed.
QCoro::Task<void> disclaimer(DialogPlace place = DialogPlace());
// The terminal id followed by a fresh epoch millisecond.
QString ticketNumber();
// From the payment choice to the order-placed screen. An order paid for or
// placed has its wallet claim sent (once) under `ticketNumber`.
QCoro::Task<Outcome> pay(KioskCheckoutOrder order, QString ticketNumber, DialogPlace place = DialogPlace());
// Sends the claim; a claim the back office approves refreshes the customer's
// stored record. True when approved.
QCoro::Task<bool> claimWallet(KioskWalletClaim claim, QString ticketNumber);
// True while a payment runs (the cart's inactivity return waits meanwhile).
bool paymentRunning();
// True while a card payment holds the terminal: until its flow ends, and at
// least 5 s from its start ("Proceed to Pay" waits meanwhile).
bool cardGuarded();
}  // namespace KioskCheckout

// The kiosk's preparation buffer, cached in the settings.
namespace utils {
// The cached minutes while fetched fewer than 11 whole minutes ago, else fetched.
QCoro::Task<std::optional<qint64>> kioskBufferTime();
// `KIOSK_BUFFER_TIM` as a whole number, 0 when it is not one.
qint64 lastFetchedKioskBufferTime();
// The back-end's minutes, cached; 0 for an answer without data, 30 when the
// request or its value fails (the cache then stays).
QCoro::Task<qint64> getBufferTimeFromApi();
}  // namespace utils

#pragma once
// One card tender: writes the in-flight payment record, asks the provider
// chosen by the processing name and reads its answer. A booking outcome
// leaves the record "INCOMPLETE" until the caller has stored the payment and
// calls markComplete(), so a failed store is still found by the recheck and
// the start-up recovery. Every card payment of the terminal runs through it:
// the payment screens, the till's quick payment, account settling and the
// kiosk.
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class DatabaseController;
enum class PaymentStatus;

struct CardTenderRequest {
    QString processingName;  // "smartConnect", "WINCAVE" or "EFTPOS"
    QString tenderName;      // sent to the customer display
    QString ticketId;
    double amount = 0;      // V, already clamped to what is due
    double paidBefore = 0;  // the ticket's paid amount before this tender
    double balance = 0;     // the over-pay after its clamp to at most 0
    std::optional<double> cashOut = std::nullopt;
    bool recheck = false;
    // A Windcave recheck asks about this reference instead of the recorded one.
    std::optional<QString> recheckReference = std::nullopt;
    bool customerFacing = false;
    // A payment that belongs to no ticket (the payment flow screen): no
    // in-flight record is written, so nothing is resumed at the next start;
    // no declined-payment sound; and the Verifone-type terminal's address
    // falls back to `defaultAddress` when none is stored.
    bool recordInFlight = true;
    // An account settlement (no ticket, no in-flight record) still sets
    // PAYMENT_STATUS "COMPLETE" after each exchange whose outcome it knows:
    // Smartpay's acceptance, any Windcave answer, and the Verifone-type
    // terminal's approvals, its refusals and a "no response" the operator
    // accepted. For it SETTLEMENT_OK approves.
    bool accountSettlement = false;
    bool declinedSound = true;
    QString defaultAddress = QStringLiteral("0");
    // Besides an empty one, the `IP` or `PORT` that means "not set".
    QString unsetAddress = QStringLiteral("0");
    // What the provider is told the payment is for: Windcave's merchant
    // reference, and Smartpay's in-flight reference; the ticket id without it.
    std::optional<QString> transactionId = std::nullopt;
    // A customer alone (the kiosk) can neither vouch for a payment the
    // terminal did not confirm nor set the terminal up: no accept-or-decline
    // prompt (an unconfirmed payment stops, its record left open for staff and
    // the next start), and no staff alert for a provider or an address not set
    // (the caller shows its own failure).
    bool unattended = false;
    bool customerDisplay = true;
    bool successSound = true;
};

struct CardTenderResult {
    enum class Outcome {
        Approved,       // book `amount`, then markComplete()
        Stopped,        // nothing to book; the record is as the provider left it
        NeedsSettings,  // the terminal's address or port is not set: open the payment settings
        AlreadyBooked,  // a recheck found the payment stored: nothing more
        Unavailable,    // the provider is not on this terminal: nothing written or sent
    } outcome = Outcome::Stopped;
    double amount = 0;
    bool cancelled = false;  // the Verifone-type terminal's TRANSACTION_CANCELLED
};

class CardTender {
public:
    // The time the record was written, beside the in-flight keys: a recheck
    // that finds the payment stored since then does not book it again.
    static inline const QString startedAtKey = QStringLiteral("PAYMENT_STARTED_AT");

    QCoro::Task<CardTenderResult> run(CardTenderRequest request);
    // What the operator is shown for a Verifone-type outcome.
    static QString statusMessage(PaymentStatus status);
    // Whether a Verifone-type status request's answer tells what became of
    // the transaction asked about. A busy terminal, an unreachable host or
    // silence does not: a recheck and the start-up recovery keep the record
    // open on them, or an approval the terminal still holds is lost.
    static bool isDefinite(PaymentStatus status);
    static QCoro::Task<void> markComplete();
    // A payment record of the ticket for `amount` (in cents), stored since the
    // in-flight record was written.
    static bool alreadyBooked(DatabaseController &db, const QString &ticketId, double amount);
    // The recheck of a Smartpay payment recorded for `invoice` (the record's
    // texts as stored): the last transaction, booked once when it was
    // accepted; any answer closes the record, no answer leaves it.
    static QCoro::Task<void> recheckSmartConnect(DatabaseController &db, QString invoice, QString paying, QString paid,
        QString balance);

    // The in-flight keys, in their order (amounts in their shortest decimal text).
    // Smartpay writes its reference before the status, the others after it.
    static QCoro::Task<void> writeInFlight(QString reference, QString ticketId, double paying, double paid,
        double balance, QString type, bool referenceFirst = false);

private:
    QCoro::Task<CardTenderResult> smartConnect(const CardTenderRequest &r);
    QCoro::Task<CardTenderResult> windcave(const CardTenderRequest &r);
    QCoro::Task<CardTenderResult> verifone(const CardTenderRequest &r);
};

namespace paymentsounds {
// Each plays only when its setting is on and a player is registered.
QCoro::Task<void> errorAlert();
QCoro::Task<void> successAlert();
}  // namespace paymentsounds

namespace paymentdisplay {
// The customer display's payment message; nothing without an event client.
void send(const QString &message, const QString &title, const QString &tenderName);
}  // namespace paymentdisplay

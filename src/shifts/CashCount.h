#pragma once
// What the float count and the cash-up share: the ten denominations, how a
// typed count becomes money, the end-of-shift figures with their rounding,
// the variance rule, the two upload envelopes and the back-end's answer. GUI
// free; the screens' controllers (CashUpStartState, CashUpState) hold the
// fields and call these.
#include "store/RecordJson.h"
#include "sync/ApiResult.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace CashCount {

inline constexpr int kRows = 10;

struct Denomination {
    double face;      // the dollar value of one note or coin
    int cents;        // a coin row's cents (its product is count x cents x 0.01); 0 on a note row
    const char *key;  // the fixed "cashmap" key
};
const std::array<Denomination, kRows> &denominations();

// "$ 100" .. "$ 1", "50c", "20c", "10c".
QString rowLabel(int row, const QString &currency);
// The start-of-shift raw-map key: "$100" .. "$1", "50c", "20c", "10c".
QString rawKey(int row, const QString &currency);

// A typed count or float: a decimal number; text that does not read as one, or
// reads below 0, counts as 0 (a negative drawer count is a typing slip).
double readAmount(const QString &text);
// The unrounded row product.
double rowProduct(int row, const QString &countText);
// getDollar / getCents: the row amount with 2 decimals ("200.00").
QString rowAmount(int row, const QString &countText);

using Counts = std::array<QString, kRows>;

// End of shift: the ten 2-decimal row amounts read back and added, as text.
QString endTotalText(const Counts &counts);
// Start of shift: the unrounded sum of the row products.
double startTotal(const Counts &counts);

// T - F - E test: anything not within binary noise of zero asks for a reason.
bool varianceNeedsReason(double variance);
// "We have a Cash Variance of $ -2.60, would you like to give a reason?"
QString varianceQuestion(double variance, const QString &currency);

// The envelopes' "date": local time "yyyy-MM-dd HH:mm:ss.zzz", with three more
// digits when the microseconds are not all zero.
QString envelopeDate(qint64 epochUs);

struct PaymentTypeEntry {
    QString name;
    QString entered;  // the field's text
    double actual = 0;
};

// Everything an end-of-shift record is made of.
struct EndInputs {
    Counts counts;
    QString floatText;
    double expected = 0;  // E
    QString cashUpType;
    QString varianceReason;
    qint64 startUs = 0;
    qint64 endUs = 0;
    qint64 terminalId = 0;
    QString terminalName;
    qint64 totalTickets = 0;
    double totalVoids = 0;
    double cashIn = 0;
    double cashOut = 0;
    std::vector<PaymentTypeEntry> paymentTypes;
    QString staffId;
    std::optional<qint64> shiftId;
    qint64 nowUs = 0;
};

struct EndFigures {
    double total = 0;       // T, read back from its text
    double floatMoney = 0;  // F
    double expected = 0;    // E
    double actual() const { return total - floatMoney; }
    double variance() const { return total - floatMoney - expected; }
};
EndFigures endFigures(const Counts &counts, const QString &floatText, double expected);

// The end-of-shift upload envelope; none when an entered payment-type amount
// is not a number (empty counts as 0), which stops the save.
std::optional<Json> endEnvelope(const EndInputs &in);

struct StartInputs {
    Counts counts;
    Json rawCash = Json::object();  // the changed fields' texts, in first-change order; empty: none changed
    QString cashUpType;
    qint64 terminalId = 0;
    QString terminalName;
    QString staffId;
    qint64 nowUs = 0;
};
Json startEnvelope(const StartInputs &in, const QString &currency);
// The slip's record: {"cash_up_type", "terminal_name", "total_cost", "data": {"cashmap"}}.
Json startPrintRecord(const StartInputs &in, const QString &currency);

enum class UploadAnswer {
    Done,         // "status" true
    AlreadyDone,  // "status" false
    Unusable,     // the request failed, the back-end answered an error status, or no boolean "status"
};
UploadAnswer readUploadAnswer(const ApiResult<Json> &answer);

}  // namespace CashCount

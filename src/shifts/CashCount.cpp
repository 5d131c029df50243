#include "shifts/CashCount.h"

#include "platform/DateValue.h"
#include "platform/Money.h"
#include "shell/DatePattern.h"
#include "store/ShortestDecimal.h"

#include <QLocale>
#include <cmath>

namespace CashCount {
namespace {
const QString kSymbolFree[] = {QStringLiteral("50c"), QStringLiteral("20c"), QStringLiteral("10c")};

std::string s(const QString &text) { return text.toStdString(); }

// A typed amount as the number it reads as, or none.
std::optional<double> parsed(const QString &text)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

Json endCashmap(const Counts &counts)
{
    Json map = Json::object();
    for (int i = 0; i < kRows; ++i)
        map[denominations()[std::size_t(i)].key] = Json{{"count", s(rowAmount(i, counts[std::size_t(i)]))},
            {"value", s(counts[std::size_t(i)])}};
    return map;
}

Json startCashmap(const Counts &counts, const QString &currency)
{
    Json map = Json::object();
    for (int i = 0; i < kRows; ++i) {
        const QString &text = counts[std::size_t(i)];
        map[denominations()[std::size_t(i)].key] = Json{{"count", s(currency + rowAmount(i, text))},
            {"value", text.isEmpty() ? std::string("0") : s(text)}};
    }
    return map;
}

// Money to the cent as the record stores it: halves away from zero.
double cents(double amount) { return Money::round2(amount); }
}  // namespace

const std::array<Denomination, kRows> &denominations()
{
    static const std::array<Denomination, kRows> rows{{
        {100, 0, "100$"},
        {50, 0, "50$"},
        {20, 0, "20$"},
        {10, 0, "10$"},
        {5, 0, "5$"},
        {2, 0, "2$"},
        {1, 0, "1$"},
        {0.5, 50, ".50$"},
        {0.2, 20, ".20$"},
        {0.1, 10, ".10$"},
    }};
    return rows;
}

QString rowLabel(int row, const QString &currency)
{
    if (row >= 7) return kSymbolFree[row - 7];
    return currency + QLatin1Char(' ') + QString::number(qint64(denominations()[std::size_t(row)].face));
}

QString rawKey(int row, const QString &currency)
{
    if (row >= 7) return kSymbolFree[row - 7];
    return currency + QString::number(qint64(denominations()[std::size_t(row)].face));
}

double readAmount(const QString &text)
{
    const std::optional<double> v = parsed(text);
    return v && *v > 0 ? *v : 0.0;
}

double rowProduct(int row, const QString &countText)
{
    const Denomination &d = denominations()[std::size_t(row)];
    const double n = readAmount(countText);
    return d.cents > 0 ? n * d.cents * 0.01 : n * d.face;
}

QString rowAmount(int row, const QString &countText) { return Money::text(rowProduct(row, countText)); }

QString endTotalText(const Counts &counts)
{
    double sum = 0;
    for (int i = 0; i < kRows; ++i) sum += QLocale::c().toDouble(rowAmount(i, counts[std::size_t(i)]));
    return Money::text(sum);
}

double startTotal(const Counts &counts)
{
    double sum = 0;
    for (int i = 0; i < kRows; ++i) sum += rowProduct(i, counts[std::size_t(i)]);
    return sum;
}

bool varianceNeedsReason(double variance) { return std::abs(variance) >= 1e-9; }

QString varianceQuestion(double variance, const QString &currency)
{
    QString amount = Money::text(variance);
    // A variance below half a cent still shows which way it went.
    if (variance < 0 && !amount.startsWith(QLatin1Char('-'))) amount.prepend(QLatin1Char('-'));
    return QStringLiteral("We have a Cash Variance of ") + currency + QLatin1Char(' ')
        + (variance > 0 ? QStringLiteral("+") : QString()) + amount
        + QStringLiteral(", would you like to give a reason?");
}

QString envelopeDate(qint64 epochUs)
{
    QString iso = DateValue::fromEpochUs(epochUs).toIso();
    iso.replace(10, 1, QLatin1Char(' '));
    return iso;
}

EndFigures endFigures(const Counts &counts, const QString &floatText, double expected)
{
    EndFigures f;
    f.total = QLocale::c().toDouble(endTotalText(counts));
    f.floatMoney = readAmount(floatText);
    f.expected = expected;
    return f;
}

std::optional<Json> endEnvelope(const EndInputs &in)
{
    const EndFigures f = endFigures(in.counts, in.floatText, in.expected);
    Json data = Json::object();
    data["cashmap"] = endCashmap(in.counts);
    data["TotalCash"] = f.total;
    data["ActualCash"] = cents(f.actual());
    data["FloatMoney"] = f.floatMoney;
    data["ExpctedCash"] = f.expected;
    data["Variance"] = cents(f.variance());
    data["type"] = s(in.cashUpType);
    data["variance_reason"] = varianceNeedsReason(f.variance()) ? s(in.varianceReason) : std::string();
    data["start_time"] = in.startUs;
    data["end_time"] = in.endUs;
    data["terminal_id"] = in.terminalId;
    data["Type"] = "End Shift";
    const qint64 nowMs = in.nowUs / 1000;
    data["Date"] = s(DatePattern::format(nowMs, u"dd MM yy"));
    data["Start Date"] = s(DatePattern::format(in.startUs / 1000, u"dd - MM - yy"));
    data["Start Time"] = s(DatePattern::format(in.startUs / 1000, u"hh : mm aa"));
    data["End Date"] = s(DatePattern::format(in.endUs / 1000, u"dd - MM - yy"));
    data["End Time"] = s(DatePattern::format(in.endUs / 1000, u"hh : mm aa"));
    data["Terminal Name"] = s(in.terminalName);
    data["Total Tickets"] = s(QString::number(in.totalTickets));
    data["Total Voids"] = s(utils::shortestDecimal(in.totalVoids));
    data["Total Refund"] = "0";
    data["Net Tickets"] = s(utils::shortestDecimal(double(in.totalTickets) - in.totalVoids));
    data["Cash In"] = in.cashIn;
    data["Cash Out"] = in.cashOut;
    Json others = Json::object();
    Json names = Json::array();
    for (const PaymentTypeEntry &p : in.paymentTypes) {
        double entered = 0;
        if (!p.entered.trimmed().isEmpty()) {
            const std::optional<double> v = parsed(p.entered);
            if (!v) return std::nullopt;
            entered = *v;
        }
        others[s(p.name)] = Json{{"enterted", entered}, {"actual", p.actual}, {"diffrence", p.actual - entered}};
        names.push_back(s(p.name));
    }
    data["OtherPaymentTypes"] = std::move(others);
    data["paymentTypes"] = std::move(names);
    data["Version"] = "V2";

    Json envelope = Json::object();
    envelope["terminal_id"] = in.terminalId;
    envelope["staff_id"] = s(in.staffId);
    envelope["date"] = s(envelopeDate(in.nowUs));
    envelope["data"] = std::move(data);
    envelope["total_cost"] = f.total;
    envelope["cash_up_type"] = s(in.cashUpType);
    envelope["shift_id"] = in.shiftId ? Json(*in.shiftId) : Json(nullptr);
    return envelope;
}

Json startEnvelope(const StartInputs &in, const QString &currency)
{
    Json data = Json::object();
    if (!in.rawCash.empty()) data["Cash"] = in.rawCash;
    data["cashmap"] = startCashmap(in.counts, currency);
    data["Type"] = "Start Shift";
    Json envelope = Json::object();
    envelope["terminal_id"] = in.terminalId;
    envelope["staff_id"] = s(in.staffId);
    envelope["date"] = s(envelopeDate(in.nowUs));
    envelope["data"] = std::move(data);
    envelope["total_cost"] = startTotal(in.counts);
    envelope["cash_up_type"] = s(in.cashUpType);
    return envelope;
}

Json startPrintRecord(const StartInputs &in, const QString &currency)
{
    Json record = Json::object();
    record["cash_up_type"] = s(in.cashUpType);
    record["terminal_name"] = s(in.terminalName);
    record["total_cost"] = startTotal(in.counts);
    record["data"] = Json{{"cashmap", startCashmap(in.counts, currency)}};
    return record;
}

UploadAnswer readUploadAnswer(const ApiResult<Json> &answer)
{
    if (!answer.ok() || !answer.value().is_object()) return UploadAnswer::Unusable;
    // A server error's body is no verdict on the cash-up, whatever it says.
    if (answer.status() < 200 || answer.status() > 299) return UploadAnswer::Unusable;
    const auto it = answer.value().find("status");
    if (it == answer.value().end() || !it->is_boolean()) return UploadAnswer::Unusable;
    return it->get<bool>() ? UploadAnswer::Done : UploadAnswer::AlreadyDone;
}

}  // namespace CashCount

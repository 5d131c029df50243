#include "shifts/CashupPreviewModel.h"

#include "sales/Totals.h"
#include "shifts/CashUpSlip.h"
#include "shifts/CashUpTexts.h"

#include <cmath>

namespace {
const Json *member(const Json *map, const char *key)
{
    if (!map || !map->is_object()) return nullptr;
    const auto found = map->find(key);
    return found == map->end() || found->is_null() ? nullptr : &*found;
}

QString textOf(const Json *value) { return value ? jsonAnyText(*value) : QString(); }

// A whole amount as an integer, a part of one in its shortest decimal form.
QString wholeOrDecimal(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9e15)
        return QString::number(static_cast<qint64>(value));
    return utils::shortestDecimal(value);
}

struct Face {
    const char *label;
    const char *key;
    double (*worth)(double pieces);
    bool coin;
};
// Pinned as they are computed, so 3 pieces of 20c show 0.6000000000000001.
const Face kFaces[] = {
    {"10c", ".10$", [](double n) { return n / 10; }, true},
    {"20c", ".20$", [](double n) { return n * 0.2; }, true},
    {"50c", ".50$", [](double n) { return n * 0.5; }, true},
    {"$1", "1$", [](double n) { return n; }, false},
    {"$2", "2$", [](double n) { return n * 2; }, false},
    {"$5", "5$", [](double n) { return n * 5; }, false},
    {"$10", "10$", [](double n) { return n * 10; }, false},
    {"$20", "20$", [](double n) { return n * 20; }, false},
    {"$50", "50$", [](double n) { return n * 50; }, false},
    {"$100", "100$", [](double n) { return n * 100; }, false},
};
}  // namespace

CashupPreviewModel::CashupPreviewModel(Json data) : m_data(std::move(data)) {}

const Json *CashupPreviewModel::at(const char *key) const { return member(&m_data, key); }

std::optional<QString> CashupPreviewModel::_formatIfDouble(const Json *value)
{
    if (!value) return std::nullopt;
    bool ok = false;
    const double number = jsonAnyText(*value).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number)) return std::nullopt;
    return utils::fixed2(number);
}

double CashupPreviewModel::pieces(const Json *value)
{
    if (!value) return 0;
    if (value->is_number()) return value->get<double>();
    bool ok = false;
    const double n = textOf(value).trimmed().toDouble(&ok);
    return ok && std::isfinite(n) ? n : 0;
}

QString CashupPreviewModel::type() const { return textOf(at("Type")); }

std::optional<QString> CashupPreviewModel::date() const
{
    if (const Json *d = at("Date")) return textOf(d);
    return std::nullopt;
}

bool CashupPreviewModel::showsDenominations() const { return member(member(at("cashmap"), "1$"), "value") != nullptr; }

std::vector<CashupPreviewModel::Denomination> CashupPreviewModel::denominations() const
{
    std::vector<Denomination> rows;
    for (const Face &face : kFaces) {
        const double n = pieces(member(member(at("cashmap"), face.key), "value"));
        const double worth = face.worth(n);
        rows.push_back({QString::fromLatin1(face.label), wholeOrDecimal(n),
            face.coin ? utils::shortestDecimal(worth) : wholeOrDecimal(worth)});
    }
    return rows;
}

bool CashupPreviewModel::isEndShift() const { return type() == CashUpTexts::endShift; }

std::vector<CashupPreviewModel::Row> CashupPreviewModel::totals() const
{
    static const Json zero = "0";
    const Json *expected = at("ExpctedCash");
    return {
        {CashUpTexts::totalCash, CashUpSlip::plainText(at("TotalCash"))},
        {CashUpTexts::actualCash, CashUpSlip::plainText(at("ActualCash"))},
        {CashUpTexts::floatMoney, CashUpSlip::plainText(at("FloatMoney"))},
        {CashUpTexts::expectedCash, _formatIfDouble(expected ? expected : &zero).value_or(QString())},
        {CashUpTexts::varianceCash, CashUpSlip::plainText(at("Variance"))},
    };
}

std::vector<CashupPreviewModel::Row> CashupPreviewModel::cashInOut() const
{
    // The end-of-shift record keeps its totals under "Cash In" and "Cash Out";
    // older records under "CashIn" and "CashOut".
    const auto either = [this](const char *key, const char *older) {
        const Json *v = at(key);
        if (!v) v = at(older);
        return v ? CashUpSlip::plainText(v) : QStringLiteral("0");
    };
    return {{CashUpTexts::cashIn, either("Cash In", "CashIn")}, {CashUpTexts::cashOut, either("Cash Out", "CashOut")}};
}

bool CashupPreviewModel::showsPayments() const
{
    const Json *names = at("paymentTypes");
    return isEndShift() && names && names->is_array() && !names->empty();
}

std::vector<CashupPreviewModel::Payment> CashupPreviewModel::payments() const
{
    std::vector<Payment> rows;
    if (!showsPayments()) return rows;
    for (const Json &name : *at("paymentTypes")) {
        const QString text = jsonAnyText(name);
        const Json *figures = name.is_string() ? member(at("OtherPaymentTypes"), name.get_ref<const std::string &>().c_str()) : nullptr;
        const auto money = [figures](const char *key) { return _formatIfDouble(member(figures, key)).value_or(QString()); };
        rows.push_back({text, money("actual"), money("enterted"), money("diffrence")});
    }
    return rows;
}

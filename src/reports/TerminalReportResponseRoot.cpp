#include "reports/TerminalReportResponseRoot.h"

#include "reports/CloudJsonFields.h"
#include "sales/Totals.h"

namespace cloudreport {

using T = TerminalReportObject;
// clang-format off
KOVRA_CLOUD_RECORD(TerminalReportObject, {"Time", &T::time}, {"TerminalName", &T::terminalName},
    {"terminal_id", &T::terminal_id}, {"Gratuity", &T::gratuity}, {"DiscountTicketTotal", &T::discountTicketTotal},
    {"DiscountProductTotal", &T::discountProductTotal}, {"DiscountTotal", &T::discountTotal}, {"UNPAID", &T::unpaid},
    {"PAID", &T::paid}, {"LATER", &T::later}, {"VoidTotal", &T::voidTotal},
    {"VoidProductCount", &T::voidProductCount}, {"VoidTicketTotal", &T::voidTicketTotal},
    {"VoidProductsTotal", cloudjson::AnyText<T>{&T::voidProductsTotal}}, {"heads", &T::heads},
    {"tckCount", &T::tckCount}, {"headsAvg", &T::headsAvg}, {"Surcharge", &T::surcharge}, {"Tax", &T::tax},
    {"Netamount", &T::netamount}, {"GrossAmount", &T::grossAmount}, {"CASH", &T::cash}, {"REFUND", &T::refund},
    {"EFTPOS", &T::eftpos}, {"OTHER", &T::other}, {"DrawerCount", &T::drawerCount})
// clang-format on

TerminalReportResponseRoot TerminalReportResponseRoot::fromJson(const Json &json)
{
    const JsonReader r(json);
    TerminalReportResponseRoot root;
    root.status = r.optBool("status");
    root.data = cloudjson::readList<TerminalReportObject>(r, "data");
    root.from_time = r.optInt("from_time");
    root.to_time = r.optInt("to_time");
    return root;
}

Json TerminalReportResponseRoot::toJson() const
{
    Json out = Json::object();
    out["status"] = status ? Json(*status) : Json(nullptr);
    out["data"] = cloudjson::writeList(data);
    out["from_time"] = from_time ? Json(*from_time) : Json(nullptr);
    out["to_time"] = to_time ? Json(*to_time) : Json(nullptr);
    return out;
}

std::vector<TerminalReportRow> rowsOf(const TerminalReportObject &t)
{
    const auto money = [](const char *label, const std::optional<double> &value) {
        const QString amount = utils::fixed2(value.value_or(0.0));
        return TerminalReportRow{QString::fromLatin1(label), QStringLiteral("$") + amount, amount};
    };
    const QString tickets = t.tckCount.value_or(QStringLiteral("0"));
    const QString drawers = QString::number(t.drawerCount.value_or(0));
    const std::optional<double> gratuity = t.gratuity ? std::optional<double>(double(*t.gratuity)) : std::nullopt;
    return {
        {QStringLiteral("Ticket Count"), tickets, tickets},
        {QStringLiteral("Drawer Count"), drawers, drawers},
        money("Void", t.voidTotal),
        money("Unpaid", t.unpaid),
        money("Later", t.later),
        money("Surcharge", t.surcharge),
        money("Gratuity", gratuity),
        money("Discount", t.discountTotal),
        money("Cash", t.cash),
        money("EFTPOS", t.eftpos),
        money("Other Payment Types", t.other),
        money("Gross", t.grossAmount),
        money("Net Sale", t.netamount),
    };
}

}  // namespace cloudreport

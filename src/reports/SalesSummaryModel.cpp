#include "reports/SalesSummaryModel.h"

#include "reports/CloudJsonFields.h"

namespace salessummary {

// clang-format off
KOVRA_CLOUD_RECORD(Data, {"Gratuity", &Data::gratuity}, {"PPDiscount", &Data::ppDiscount},
    {"Discount", &Data::discount}, {"grossAmount", &Data::grossAmount}, {"Surcharge", &Data::surcharge},
    {"Tax", &Data::tax}, {"Total", &Data::total}, {"DrawerCount", &Data::drawerCount})
KOVRA_CLOUD_RECORD(Refunds, {"Refund", &Refunds::refund})
KOVRA_CLOUD_RECORD(Voids, {"count", &Voids::count}, {"VoidSum", &Voids::voidSum})
KOVRA_CLOUD_RECORD(UnPaid, {"unPaid", &UnPaid::unPaid})
KOVRA_CLOUD_RECORD(PayLater, {"paylater", &PayLater::paylater})
KOVRA_CLOUD_RECORD(PayLaterTickets, {"subtotal", &PayLaterTickets::subtotal}, {"name", &PayLaterTickets::name},
    {"amount", &PayLaterTickets::amount})
KOVRA_CLOUD_RECORD(PayRecord, {"name", &PayRecord::name}, {"paylater", &PayRecord::paylater})
KOVRA_CLOUD_RECORD(TicketCount, {"TicketCount", &TicketCount::ticketCount}, {"SeatCount", &TicketCount::seatCount})
KOVRA_CLOUD_RECORD(CustomerCredit, {"id", &CustomerCredit::id}, {"record_id", &CustomerCredit::record_id},
    {"name", &CustomerCredit::name}, {"amount", &CustomerCredit::amount}, {"ticket_id", &CustomerCredit::ticket_id},
    {"terminal_id", &CustomerCredit::terminal_id}, {"user_id", &CustomerCredit::user_id},
    {"date", &CustomerCredit::date}, {"created_at", &CustomerCredit::created_at},
    {"updated_at", &CustomerCredit::updated_at}, {"customer_id", &CustomerCredit::customer_id},
    {"credit", &CustomerCredit::credit}, {"refund", &CustomerCredit::refund}, {"reason", &CustomerCredit::reason},
    {"staff_id", &CustomerCredit::staff_id}, {"cash_out", &CustomerCredit::cash_out},
    {"CustomerName", &CustomerCredit::customerName}, {"TypeName", &CustomerCredit::typeName},
    {"action", &CustomerCredit::action})
KOVRA_CLOUD_RECORD(Staff, {"name", &Staff::name}, {"VoidSum", &Staff::voidSum})
KOVRA_CLOUD_RECORD(Cashin, {"TotalIn", &Cashin::totalIn})
KOVRA_CLOUD_RECORD(Cashout, {"TotalOut", &Cashout::totalOut})
KOVRA_CLOUD_RECORD(TicketTypegraph, {"count", &TicketTypegraph::count}, {"TicketType", &TicketTypegraph::ticketType})
// clang-format on

SalesSummaryModel SalesSummaryModel::fromJson(const Json &json)
{
    using cloudjson::readList;
    const JsonReader r(json);
    SalesSummaryModel m;
    m.status = r.optBool("status");
    m.data = readList<Data>(r, "data");
    m.refunds = readList<Refunds>(r, "refunds");
    m.voids = readList<Voids>(r, "voids");
    m.unpaid = readList<UnPaid>(r, "unpaid");
    m.payLater = readList<PayLater>(r, "payLater");
    m.payLaterTickets = readList<PayLaterTickets>(r, "payLaterTickets");
    m.payRecord = readList<PayRecord>(r, "payRecord");
    m.ticketCount = readList<TicketCount>(r, "ticketCount");
    m.customerCredit = readList<CustomerCredit>(r, "customerCredit");
    m.staff = readList<Staff>(r, "staff");
    m.cashin = cloudjson::readObject<Cashin>(r, "cashin");
    m.cashout = cloudjson::readObject<Cashout>(r, "cashout");
    m.ticketTypegraph = readList<TicketTypegraph>(r, "ticketTypegraph");
    return m;
}

Json SalesSummaryModel::toJson() const
{
    using cloudjson::writeList;
    Json out = Json::object();
    out["status"] = status ? Json(*status) : Json(nullptr);
    out["data"] = writeList(data);
    out["refunds"] = writeList(refunds);
    out["voids"] = writeList(voids);
    out["unpaid"] = writeList(unpaid);
    out["payLater"] = writeList(payLater);
    out["payLaterTickets"] = writeList(payLaterTickets);
    out["payRecord"] = writeList(payRecord);
    out["ticketCount"] = writeList(ticketCount);
    out["customerCredit"] = writeList(customerCredit);
    out["staff"] = writeList(staff);
    out["cashin"] = cloudjson::writeObject(cashin);
    out["cashout"] = cloudjson::writeObject(cashout);
    out["ticketTypegraph"] = writeList(ticketTypegraph);
    return out;
}

namespace {
// The first item of a list, when there is one.
template <class R>
const R *first(const std::optional<std::vector<R>> &list)
{
    return list && !list->empty() ? &list->front() : nullptr;
}
template <class R, class M>
M valueOf(const R *item, std::optional<M> R::*member, M fallback)
{
    return item ? (item->*member).value_or(fallback) : fallback;
}
}  // namespace

SalesSummaryFigures SalesSummaryFigures::of(const std::optional<SalesSummaryModel> &model)
{
    SalesSummaryFigures f;
    if (!model) return f;
    const Data *data = first(model->data);
    f.grossAmount = valueOf(data, &Data::grossAmount, 0.0);
    f.discount = valueOf(data, &Data::discount, 0.0);
    f.surcharge = valueOf(data, &Data::surcharge, 0.0);
    f.gratuity = valueOf(data, &Data::gratuity, 0.0);
    f.total = valueOf(data, &Data::total, 0.0);
    f.drawerCount = valueOf(data, &Data::drawerCount, qint64(0));
    f.refund = valueOf(first(model->refunds), &Refunds::refund, 0.0);
    const Voids *voids = first(model->voids);
    f.voidSum = valueOf(voids, &Voids::voidSum, 0.0);
    f.voidCount = valueOf(voids, &Voids::count, f.voidCount);
    f.unPaid = valueOf(first(model->unpaid), &UnPaid::unPaid, 0.0);
    f.paylater = valueOf(first(model->payLater), &PayLater::paylater, 0.0);
    const TicketCount *tickets = first(model->ticketCount);
    f.ticketCount = valueOf(tickets, &TicketCount::ticketCount, f.ticketCount);
    f.seatCount = valueOf(tickets, &TicketCount::seatCount, f.seatCount);
    f.totalIn = model->cashin ? model->cashin->totalIn.value_or(0.0) : 0.0;
    f.totalOut = model->cashout ? model->cashout->totalOut.value_or(0.0) : 0.0;
    return f;
}

}  // namespace salessummary

#include "customers/CustomerAggragationRoot.h"

namespace {
template <class Record>
std::vector<Record> listOf(const JsonReader &r, const char *key)
{
    std::vector<Record> out;
    const Json *list = r.get(key);
    if (!list) return out;
    if (!list->is_array()) throw JsonConversionError(key, "must be a list");
    out.reserve(list->size());
    for (const Json &row : *list) {
        if (!row.is_object()) throw JsonConversionError(key, "must hold records");
        out.push_back(Record::fromJson(row));
    }
    return out;
}
}  // namespace

CustomerAggragationRoot CustomerAggragationRoot::fromJson(const Json &json)
{
    const JsonReader r(json);
    CustomerAggragationRoot out;
    out.status = r.optBool("status");
    const Json *data = r.get("data");
    if (!data) throw JsonConversionError("data", "is required");
    out.data = CustomerObject::fromJson(*data);
    out.allTransaction = listOf<PaymentRecordObject>(r, "all_transaction");
    out.alltickets = listOf<TicketsObject>(r, "alltickets");
    return out;
}

Json CustomerAggragationRoot::toJson() const
{
    Json j = Json::object();
    j["status"] = status ? Json(*status) : Json(nullptr);
    Json records = Json::array();
    for (const PaymentRecordObject &p : allTransaction) records.push_back(p.toJson());
    j["all_transaction"] = std::move(records);
    Json tickets = Json::array();
    for (const TicketsObject &t : alltickets) tickets.push_back(t.toJson());
    j["alltickets"] = std::move(tickets);
    j["data"] = data.toJson();
    return j;
}

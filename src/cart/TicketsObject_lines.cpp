// The members of TicketsObject that need the whole cart line: the record
// stands below the cart, so they are defined here, where both are known.
#include "sales/OrderModel.h"
#include "sales/TicketsObject.h"

TicketsObject::TicketsObject() = default;
TicketsObject::TicketsObject(const TicketsObject &) = default;
TicketsObject::TicketsObject(TicketsObject &&) noexcept = default;
TicketsObject &TicketsObject::operator=(const TicketsObject &) = default;
TicketsObject &TicketsObject::operator=(TicketsObject &&) noexcept = default;
TicketsObject::~TicketsObject() = default;

namespace {
Json textArray(const QStringList &list)
{
    Json a = Json::array();
    for (const QString &s : list) a.push_back(s.toStdString());
    return a;
}
}  // namespace

Json TicketsObject::toJsonN() const
{
    // The relay form's keys up to the kitchen-display lists, then the lines.
    const Json relay = toJson();
    Json j = Json::object();
    for (auto it = relay.begin(); it != relay.end() && it.key() != "readKds"; ++it) j[it.key()] = it.value();
    Json lines = Json::array();
    for (const OrderModel &line : orders) lines.push_back(line.toJson());
    j["orders"] = std::move(lines);
    j["readKds"] = textArray(readKds);
    j["writeKds"] = textArray(writeKds);
    j["markOrder"] = textArray(markOrder);
    j["customer_name"] = customerName;
    j["locked_by"] = locked_by;
    j["paid_from_customer_account"] = paid_from_customer_account;
    return j;
}

#include "sales/TicketsObject.h"

#include "platform/Clock.h"
#include "sales/SalesJson.h"
#include "sales/SalesReadModel.h"

#include <algorithm>

using namespace objectstore;

const EntityBinding<TicketsObject> &TicketsObject::binding()
{
    static const EntityDef entity{
        {65, 0x492A83041BDC2264ULL},
        "TicketsObject",
        {44, 0x4C1703DB9172767EULL},
        {
            {{1, 0x4323F0ECA952B345ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x487465FAA7B225A8ULL}, "ticketId", PropertyType::String, FlagUnique | FlagIndexHash | FlagUniqueOnConflictReplace, {21, 0x4E68F8BCE92E1FE8ULL}, false},
            {{3, 0x473467ADC07F32BDULL}, "tableId", PropertyType::Long, 0, {}, true},
            {{4, 0x44DB44E207DD9C9EULL}, "guest", PropertyType::Long, 0, {}, true},
            {{5, 0x413167F1E55D82ADULL}, "userId", PropertyType::Long, 0, {}, true},
            {{6, 0x4247E0E2A174A1C1ULL}, "terminalId", PropertyType::Long, 0, {}, false},
            {{7, 0x4475F364DB7D868BULL}, "customerId", PropertyType::String, 0, {}, true},
            {{8, 0x44C5324D59258F50ULL}, "tagId", PropertyType::String, 0, {}, true},
            {{9, 0x402038E186B9AA5BULL}, "ticketType", PropertyType::String, 0, {}, false},
            {{10, 0x4A8EAB6CE7C6F7F4ULL}, "ticketStatus", PropertyType::String, FlagIndexHash, {51, 0x4F77EAB3025FC15CULL}, true},
            {{11, 0x44F7EE34A4188E2DULL}, "surcharge", PropertyType::Double, 0, {}, false},
            {{12, 0x414DB997BF8DB339ULL}, "discount", PropertyType::Double, 0, {}, false},
            {{13, 0x4140B6A573140782ULL}, "gratuity", PropertyType::Double, 0, {}, false},
            {{14, 0x488952B741B0534AULL}, "subtotal", PropertyType::Double, 0, {}, false},
            {{15, 0x4E69ADE9AD4EB710ULL}, "paid", PropertyType::Double, 0, {}, false},
            {{16, 0x40FCEF70FF3EE082ULL}, "createBy", PropertyType::Long, 0, {}, true},
            {{17, 0x4D2E8857FCDEDFCEULL}, "isSync", PropertyType::Long, FlagIndexed, {22, 0x496FED9C5C1E9D5FULL}, true},
            {{18, 0x47CE4D6002735B7DULL}, "createdAt", PropertyType::String, 0, {}, true},
            {{19, 0x405D8C5A539138AEULL}, "updatedAt", PropertyType::String, 0, {}, true},
            {{20, 0x49AE0E3138F681FEULL}, "shortId", PropertyType::String, 0, {}, true},
            {{21, 0x4519FC94EA7ED1CDULL}, "createAt", PropertyType::Long, 0, {}, false},
            {{22, 0x4B4C9CC1CD05A3F5ULL}, "payAt", PropertyType::Long, FlagIndexed, {52, 0x45C3932B174D6518ULL}, true},
            {{23, 0x4A3711410F60CE0DULL}, "payBy", PropertyType::Long, 0, {}, true},
            {{24, 0x4C7A32D48E2C2D9CULL}, "updateAt", PropertyType::Long, 0, {}, false},
            {{25, 0x4211103653D2A79FULL}, "agreedDeliveryTime", PropertyType::Long, 0, {}, true},
            {{26, 0x4E71A66A1D52F3C8ULL}, "transId", PropertyType::String, 0, {}, true},
            {{27, 0x45688D849B70481BULL}, "editedTerminal", PropertyType::Long, 0, {}, false},
            {{28, 0x4196D9889B30A7CDULL}, "discountReason", PropertyType::String, 0, {}, true},
            {{29, 0x49AADA0DBE151344ULL}, "voidReason", PropertyType::String, 0, {}, true},
            {{30, 0x4DFAEC6EA2AAD383ULL}, "co_ref_note", PropertyType::String, 0, {}, true},
            {{31, 0x46A667BD40919ADFULL}, "deliveryTime", PropertyType::Long, 0, {}, true},
            {{32, 0x41E39C4C69D65A74ULL}, "deliveryType", PropertyType::String, 0, {}, true},
            {{33, 0x4A527C60B7131554ULL}, "order_state", PropertyType::String, 0, {}, true},
            {{34, 0x42E18FB03FD9D123ULL}, "paymentType", PropertyType::String, 0, {}, true},
            {{35, 0x4A94AD7CE7EACF15ULL}, "uber_order", PropertyType::Bool, 0, {}, true},
            {{36, 0x43A251B08FCA3C98ULL}, "marked_as_complete_by_kds", PropertyType::Bool, 0, {}, true},
            {{37, 0x4C36599544E65AFDULL}, "kioskBufferTime", PropertyType::Long, 0, {}, true},
            {{38, 0x4F7A7D04A68B0B97ULL}, "pagerNo", PropertyType::String, 0, {}, true},
            {{39, 0x4C40730CE24A6B2AULL}, "readKds", PropertyType::StringVector, 0, {}, false},
            {{40, 0x40CB802EF59145AAULL}, "writeKds", PropertyType::StringVector, 0, {}, false},
            {{41, 0x40EB684A8DA9A954ULL}, "trainingMode", PropertyType::Bool, 0, {}, false},
            {{42, 0x4410C0C6C06F2332ULL}, "locked_by", PropertyType::Long, 0, {}, true},
            {{43, 0x40D87678174337B9ULL}, "markOrder", PropertyType::StringVector, 0, {}, false},
            {{44, 0x4C1703DB9172767EULL}, "paid_from_customer_account", PropertyType::Long, 0, {}, true},
        }};
    using T = TicketsObject;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::ticketId, &T::tableId, &T::guest, &T::userId, &T::terminalId,
            &T::customerId, &T::tagId, &T::ticketType, &T::ticketStatus, &T::surcharge,
            &T::discount, &T::gratuity, &T::subtotal, &T::paid, &T::createBy, &T::isSync,
            &T::createdAt, &T::updatedAt, &T::shortId, &T::createAt, &T::payAt, &T::payBy,
            &T::updateAt, &T::agreedDeliveryTime, &T::transId, &T::editedTerminal,
            &T::discountReason, &T::voidReason, &T::co_ref_note, &T::deliveryTime, &T::deliveryType,
            &T::order_state, &T::paymentType, &T::uber_order, &T::marked_as_complete_by_kds,
            &T::kioskBufferTime, &T::pagerNo, &T::readKds, &T::writeKds, &T::trainingMode,
            &T::locked_by, &T::markOrder, &T::paid_from_customer_account,
        },
        &T::id};
    return binding;
}

// --- JSON forms and copy -------------------------------------------------------

namespace {

// Keys 1..38, shared by the relay form and the e-mail form.
void writeCommonKeys(const TicketsObject &t, Json &j)
{
    j["id"] = t.id;
    j["ticket_id"] = t.ticketId;
    j["table_id"] = t.tableId;
    j["guest"] = t.guest;
    j["user_id"] = t.userId;
    j["terminal_id"] = t.terminalId;
    j["customer_id"] = t.customerId;
    j["tag_id"] = t.tagId;
    j["ticket_type"] = t.ticketType;
    j["ticket_status"] = t.ticketStatus;
    j["surcharge"] = jsonReal(t.surcharge);
    j["discount"] = jsonReal(t.discount);
    j["gratuity"] = jsonReal(t.gratuity);
    j["subtotal"] = jsonReal(t.subtotal);
    j["paid"] = jsonReal(t.paid);
    j["short_id"] = t.shortId;
    j["create_by"] = t.createBy;
    j["is_sync"] = t.isSync;
    j["created_at"] = t.createdAt;
    j["updated_at"] = t.updatedAt;
    j["create_at"] = t.createAt;
    j["pay_at"] = t.payAt;
    j["pay_by"] = t.payBy;
    j["update_at"] = t.updateAt;
    j["trans_id"] = t.transId;
    j["edited_terminal"] = t.editedTerminal;
    j["discount_reason"] = t.discountReason;
    j["void_reason"] = t.voidReason;
    j["co_ref_note"] = t.co_ref_note;
    j["delivery_time"] = t.deliveryTime;
    j["deliver_type"] = t.deliveryType;
    j["order_state"] = t.order_state;
    j["payment_type"] = t.paymentType;
    j["agreed_delivery_time"] = t.agreedDeliveryTime;
    j["kiosk_buffer_time"] = t.kioskBufferTime;
    j["pager_no"] = t.pagerNo;
    j["uber_order"] = t.uber_order;
    j["marked_as_complete_by_kds"] = t.marked_as_complete_by_kds;
}

Json textArray(const QStringList &list)
{
    Json a = Json::array();
    for (const QString &s : list) a.push_back(s.toStdString());
    return a;
}

// An integer 1 or true is done; any other value (0, 2, a text, null) is not.
bool kdsMark(const JsonReader &r)
{
    const Json *v = r.get("marked_as_complete_by_kds");
    if (!v) return false;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number_integer() || v->is_number_unsigned()) return jsonToInt(*v, "marked_as_complete_by_kds") == 1;
    return false;
}

}  // namespace

Json TicketsObject::toJson() const
{
    Json j;
    writeCommonKeys(*this, j);
    j["readKds"] = SalesJson::kdsText(readKds);
    j["writeKds"] = SalesJson::kdsText(writeKds);
    j["markOrder"] = SalesJson::kdsText(markOrder);
    j["trainingMode"] = trainingMode;
    j["locked_by"] = locked_by;
    j["paid_from_customer_account"] = paid_from_customer_account;
    return j;
}

Json TicketsObject::toJsonN() const
{
    Json j;
    writeCommonKeys(*this, j);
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

TicketsObject TicketsObject::fromJson(const Json &json)
{
    const JsonReader r(json);
    TicketsObject t;
    t.id = 0;
    t.ticketId = r.reqText("ticket_id");
    t.tableId = r.optInt("table_id");
    t.guest = r.optInt("guest");
    t.userId = r.optInt("user_id");
    t.terminalId = r.reqInt("terminal_id");
    t.customerId = r.optText("customer_id");
    t.tagId = r.optAnyText("tag_id");
    t.ticketType = r.reqText("ticket_type");
    t.ticketStatus = r.optText("ticket_status");
    t.surcharge = r.reqReal("surcharge");
    t.discount = r.reqReal("discount");
    t.gratuity = r.reqReal("gratuity");
    t.subtotal = r.reqReal("subtotal");
    t.paid = r.reqReal("paid");
    t.shortId = r.textOr("short_id", QString());
    t.createBy = r.optInt("create_by");
    t.isSync = r.optInt("is_sync");
    t.createdAt = r.optText("created_at");
    t.updatedAt = r.optText("updated_at");
    t.createAt = r.reqInt("create_at");
    t.payAt = r.optInt("pay_at");
    t.payBy = r.optInt("pay_by");
    t.updateAt = r.reqInt("update_at");
    t.transId = r.optText("trans_id");
    t.editedTerminal = r.intOr("edited_terminal", 1);
    t.discountReason = r.optText("discount_reason");
    t.voidReason = r.optText("void_reason");
    t.co_ref_note = r.optText("co_ref_note");
    if (!t.co_ref_note)
        t.co_ref_note = r.optText("co_ref-note");
    t.deliveryTime = r.intOr("delivery_time", 0);
    t.deliveryType = r.optText("deliver_type");
    t.order_state = r.optText("order_state");
    t.paymentType = r.optText("payment_type");
    t.agreedDeliveryTime = r.optInt("agreed_delivery_time");
    t.kioskBufferTime = r.optInt("kiosk_buffer_time");
    t.pagerNo = r.optText("pager_no");
    t.uber_order = r.boolOr("uber_order", false);
    t.marked_as_complete_by_kds = kdsMark(r);
    t.readKds = SalesJson::kdsList(r, "readKds");
    t.writeKds = SalesJson::kdsList(r, "writeKds");
    t.markOrder = SalesJson::kdsList(r, "markOrder");
    t.trainingMode = r.boolOr("trainingMode", false);
    t.locked_by = r.optInt("locked_by");
    t.paid_from_customer_account = r.optInt("paid_from_customer_account");
    return t;
}

TicketsObject TicketsObject::copyWith(const Changes &c) const
{
    TicketsObject t;
    t.id = id;
    t.ticketId = ticketId;
    t.tableId = c.tableId ? c.tableId : tableId;
    t.guest = c.guest ? c.guest : guest;
    t.userId = userId;
    t.terminalId = c.terminalId.value_or(terminalId);
    t.customerId = c.customerId ? c.customerId : customerId;
    t.tagId = tagId;
    t.ticketType = c.ticketType.value_or(ticketType);
    t.ticketStatus = c.ticketStatus ? c.ticketStatus : ticketStatus;
    t.surcharge = c.surcharge.value_or(surcharge);
    t.discount = c.discount.value_or(discount);
    t.gratuity = c.gratuity.value_or(gratuity);
    t.subtotal = c.subtotal.value_or(subtotal);
    t.paid = c.paid.value_or(paid);
    t.createBy = createBy;
    t.isSync = c.isSync ? c.isSync : isSync;
    t.createdAt = createdAt;
    t.updatedAt = updatedAt;
    t.shortId = shortId;
    t.createAt = createAt;
    t.payAt = c.payAt ? c.payAt : payAt;
    t.payBy = c.payBy ? c.payBy : payBy;
    t.updateAt = c.updateAt.value_or(updateAt);
    t.agreedDeliveryTime = agreedDeliveryTime;
    t.transId = c.transId ? c.transId : transId;
    t.editedTerminal = c.editedTerminal.value_or(editedTerminal);
    t.discountReason = c.discountReason ? c.discountReason : discountReason;
    t.voidReason = c.voidReason ? c.voidReason : voidReason;
    t.co_ref_note = c.co_ref_note ? c.co_ref_note : co_ref_note;
    t.deliveryTime = deliveryTime;
    t.deliveryType = deliveryType;
    t.order_state = c.order_state ? c.order_state : order_state;
    t.paymentType = paymentType;
    t.uber_order = uber_order;
    t.marked_as_complete_by_kds = marked_as_complete_by_kds;
    t.kioskBufferTime = kioskBufferTime;
    t.pagerNo = pagerNo;
    t.readKds = readKds;
    t.writeKds = c.writeKds.value_or(writeKds);
    t.trainingMode = trainingMode;
    t.locked_by = locked_by;
    t.markOrder = c.markOrder.value_or(markOrder);
    t.paid_from_customer_account = c.paid_from_customer_account ? c.paid_from_customer_account : paid_from_customer_account;
    return t;
}

bool TicketsObject::isNotPrintedSync(const SalesReadModel *store) const
{
    const qint64 deadline = createAt + 120000;
    if (Clock::nowMs() <= deadline)
        return false;
    store = SalesReadModel::orCurrent(store);
    if (!store)
        return false;
    const QList<OrderObject> lines = store->getOrdersByTicketIdSync(ticketId);
    return std::any_of(lines.cbegin(), lines.cend(), [](const OrderObject &line) { return line.kotPrint == 0; });
}

#include "sales/TicketsObject.h"

#include "platform/Clock.h"
#include "sales/SalesJson.h"
#include "sales/SalesReadModel.h"
#include "store/RecordFields.h"

#include <algorithm>

using namespace objectstore;
using namespace recordfields;

namespace {
void readTagId(const JsonReader &r, TicketsObject &t) { t.tagId = r.optAnyText("tag_id"); }

// Some senders spell it "co_ref-note".
void readCoRefNote(const JsonReader &r, TicketsObject &t)
{
    t.co_ref_note = r.optText("co_ref_note");
    if (!t.co_ref_note)
        t.co_ref_note = r.optText("co_ref-note");
}

// An integer 1 or true is done; any other value (0, 2, a text, null) is not.
void readKdsMark(const JsonReader &r, TicketsObject &t)
{
    const Json *v = r.get("marked_as_complete_by_kds");
    bool done = false;
    if (v && v->is_boolean()) done = v->get<bool>();
    else if (v && (v->is_number_integer() || v->is_number_unsigned()))
        done = jsonToInt(*v, "marked_as_complete_by_kds") == 1;
    t.marked_as_complete_by_kds = done;
}

// The kitchen-display lists travel as joined text.
void readReadKds(const JsonReader &r, TicketsObject &t) { t.readKds = SalesJson::kdsList(r, "readKds"); }
void readWriteKds(const JsonReader &r, TicketsObject &t) { t.writeKds = SalesJson::kdsList(r, "writeKds"); }
void readMarkOrder(const JsonReader &r, TicketsObject &t) { t.markOrder = SalesJson::kdsList(r, "markOrder"); }
std::optional<Json> writeReadKds(const TicketsObject &t) { return SalesJson::kdsText(t.readKds); }
std::optional<Json> writeWriteKds(const TicketsObject &t) { return SalesJson::kdsText(t.writeKds); }
std::optional<Json> writeMarkOrder(const TicketsObject &t) { return SalesJson::kdsText(t.markOrder); }
}  // namespace

// JSON order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(TicketsObject, IdUid{65, 0x492A83041BDC2264ULL}, "TicketsObject",
    {
        {.property = 1, .uid = 0x4323F0ECA952B345ULL, .name = "id", .member = &TicketsObject::id, .key = "id", .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x487465FAA7B225A8ULL, .name = "ticketId", .member = &TicketsObject::ticketId, .key = "ticket_id", .read = Read::Required, .flags = FlagUnique | FlagIndexHash | FlagUniqueOnConflictReplace, .index = {21, 0x4E68F8BCE92E1FE8ULL}},
        {.property = 3, .uid = 0x473467ADC07F32BDULL, .name = "tableId", .member = &TicketsObject::tableId, .key = "table_id", .read = Read::Optional},
        {.property = 4, .uid = 0x44DB44E207DD9C9EULL, .name = "guest", .member = &TicketsObject::guest, .key = "guest", .read = Read::Optional},
        {.property = 5, .uid = 0x413167F1E55D82ADULL, .name = "userId", .member = &TicketsObject::userId, .key = "user_id", .read = Read::Optional},
        {.property = 6, .uid = 0x4247E0E2A174A1C1ULL, .name = "terminalId", .member = &TicketsObject::terminalId, .key = "terminal_id", .read = Read::Required},
        {.property = 7, .uid = 0x4475F364DB7D868BULL, .name = "customerId", .member = &TicketsObject::customerId, .key = "customer_id", .read = Read::Optional},
        {.property = 8, .uid = 0x44C5324D59258F50ULL, .name = "tagId", .member = &TicketsObject::tagId, .key = "tag_id", .read = Read::Hook, .readWith = &readTagId},
        {.property = 9, .uid = 0x402038E186B9AA5BULL, .name = "ticketType", .member = &TicketsObject::ticketType, .key = "ticket_type", .read = Read::Required},
        {.property = 10, .uid = 0x4A8EAB6CE7C6F7F4ULL, .name = "ticketStatus", .member = &TicketsObject::ticketStatus, .key = "ticket_status", .read = Read::Optional, .flags = FlagIndexHash, .index = {51, 0x4F77EAB3025FC15CULL}},
        {.property = 11, .uid = 0x44F7EE34A4188E2DULL, .name = "surcharge", .member = &TicketsObject::surcharge, .key = "surcharge", .read = Read::Required},
        {.property = 12, .uid = 0x414DB997BF8DB339ULL, .name = "discount", .member = &TicketsObject::discount, .key = "discount", .read = Read::Required},
        {.property = 13, .uid = 0x4140B6A573140782ULL, .name = "gratuity", .member = &TicketsObject::gratuity, .key = "gratuity", .read = Read::Required},
        {.property = 14, .uid = 0x488952B741B0534AULL, .name = "subtotal", .member = &TicketsObject::subtotal, .key = "subtotal", .read = Read::Required},
        {.property = 15, .uid = 0x4E69ADE9AD4EB710ULL, .name = "paid", .member = &TicketsObject::paid, .key = "paid", .read = Read::Required},
        {.property = 20, .uid = 0x49AE0E3138F681FEULL, .name = "shortId", .member = &TicketsObject::shortId, .key = "short_id", .read = Read::Default, .def = {.text = ""}},
        {.property = 16, .uid = 0x40FCEF70FF3EE082ULL, .name = "createBy", .member = &TicketsObject::createBy, .key = "create_by", .read = Read::Optional},
        {.property = 17, .uid = 0x4D2E8857FCDEDFCEULL, .name = "isSync", .member = &TicketsObject::isSync, .key = "is_sync", .read = Read::Optional, .flags = FlagIndexed, .index = {22, 0x496FED9C5C1E9D5FULL}},
        {.property = 18, .uid = 0x47CE4D6002735B7DULL, .name = "createdAt", .member = &TicketsObject::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 19, .uid = 0x405D8C5A539138AEULL, .name = "updatedAt", .member = &TicketsObject::updatedAt, .key = "updated_at", .read = Read::Optional},
        {.property = 21, .uid = 0x4519FC94EA7ED1CDULL, .name = "createAt", .member = &TicketsObject::createAt, .key = "create_at", .read = Read::Required},
        {.property = 22, .uid = 0x4B4C9CC1CD05A3F5ULL, .name = "payAt", .member = &TicketsObject::payAt, .key = "pay_at", .read = Read::Optional, .flags = FlagIndexed, .index = {52, 0x45C3932B174D6518ULL}},
        {.property = 23, .uid = 0x4A3711410F60CE0DULL, .name = "payBy", .member = &TicketsObject::payBy, .key = "pay_by", .read = Read::Optional},
        {.property = 24, .uid = 0x4C7A32D48E2C2D9CULL, .name = "updateAt", .member = &TicketsObject::updateAt, .key = "update_at", .read = Read::Required},
        {.property = 26, .uid = 0x4E71A66A1D52F3C8ULL, .name = "transId", .member = &TicketsObject::transId, .key = "trans_id", .read = Read::Optional},
        {.property = 27, .uid = 0x45688D849B70481BULL, .name = "editedTerminal", .member = &TicketsObject::editedTerminal, .key = "edited_terminal", .read = Read::Default, .def = {.integer = 1}},
        {.property = 28, .uid = 0x4196D9889B30A7CDULL, .name = "discountReason", .member = &TicketsObject::discountReason, .key = "discount_reason", .read = Read::Optional},
        {.property = 29, .uid = 0x49AADA0DBE151344ULL, .name = "voidReason", .member = &TicketsObject::voidReason, .key = "void_reason", .read = Read::Optional},
        {.property = 30, .uid = 0x4DFAEC6EA2AAD383ULL, .name = "co_ref_note", .member = &TicketsObject::co_ref_note, .key = "co_ref_note", .read = Read::Hook, .readWith = &readCoRefNote},
        {.property = 31, .uid = 0x46A667BD40919ADFULL, .name = "deliveryTime", .member = &TicketsObject::deliveryTime, .key = "delivery_time", .read = Read::Default, .def = {.integer = 0}},
        {.property = 32, .uid = 0x41E39C4C69D65A74ULL, .name = "deliveryType", .member = &TicketsObject::deliveryType, .key = "deliver_type", .read = Read::Optional},
        {.property = 33, .uid = 0x4A527C60B7131554ULL, .name = "order_state", .member = &TicketsObject::order_state, .key = "order_state", .read = Read::Optional},
        {.property = 34, .uid = 0x42E18FB03FD9D123ULL, .name = "paymentType", .member = &TicketsObject::paymentType, .key = "payment_type", .read = Read::Optional},
        {.property = 25, .uid = 0x4211103653D2A79FULL, .name = "agreedDeliveryTime", .member = &TicketsObject::agreedDeliveryTime, .key = "agreed_delivery_time", .read = Read::Optional},
        {.property = 37, .uid = 0x4C36599544E65AFDULL, .name = "kioskBufferTime", .member = &TicketsObject::kioskBufferTime, .key = "kiosk_buffer_time", .read = Read::Optional},
        {.property = 38, .uid = 0x4F7A7D04A68B0B97ULL, .name = "pagerNo", .member = &TicketsObject::pagerNo, .key = "pager_no", .read = Read::Optional},
        {.property = 35, .uid = 0x4A94AD7CE7EACF15ULL, .name = "uber_order", .member = &TicketsObject::uber_order, .key = "uber_order", .read = Read::Default, .def = {.boolean = false}},
        {.property = 36, .uid = 0x43A251B08FCA3C98ULL, .name = "marked_as_complete_by_kds", .member = &TicketsObject::marked_as_complete_by_kds, .key = "marked_as_complete_by_kds", .read = Read::Hook, .readWith = &readKdsMark},
        {.property = 39, .uid = 0x4C40730CE24A6B2AULL, .name = "readKds", .member = &TicketsObject::readKds, .key = "readKds", .read = Read::Hook, .write = Write::Hook, .readWith = &readReadKds, .writeWith = &writeReadKds},
        {.property = 40, .uid = 0x40CB802EF59145AAULL, .name = "writeKds", .member = &TicketsObject::writeKds, .key = "writeKds", .read = Read::Hook, .write = Write::Hook, .readWith = &readWriteKds, .writeWith = &writeWriteKds},
        {.property = 43, .uid = 0x40D87678174337B9ULL, .name = "markOrder", .member = &TicketsObject::markOrder, .key = "markOrder", .read = Read::Hook, .write = Write::Hook, .readWith = &readMarkOrder, .writeWith = &writeMarkOrder},
        {.property = 41, .uid = 0x40EB684A8DA9A954ULL, .name = "trainingMode", .member = &TicketsObject::trainingMode, .key = "trainingMode", .read = Read::Default, .def = {.boolean = false}},
        {.property = 42, .uid = 0x4410C0C6C06F2332ULL, .name = "locked_by", .member = &TicketsObject::locked_by, .key = "locked_by", .read = Read::Optional},
        {.property = 44, .uid = 0x4C1703DB9172767EULL, .name = "paid_from_customer_account", .member = &TicketsObject::paid_from_customer_account, .key = "paid_from_customer_account", .read = Read::Optional},
    },
    &TicketsObject::id)

TicketsObject TicketsObject::fromJson(const Json &json)
{
    TicketsObject record;
    fieldTable().read(json, &record);
    return record;
}

Json TicketsObject::toJson() const { return fieldTable().write(this); }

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

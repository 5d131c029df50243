#include "sales/OrderObject.h"

#include "store/RecordSettings.h"
#include "store/RecordFields.h"

#include "platform/Clock.h"
#include "sales/SalesJson.h"

using namespace objectstore;
using namespace recordfields;

// --- JSON form and copy --------------------------------------------------------

std::optional<qint64> getWalletTypeDisocunt(const JsonReader &r, std::string_view key)
{
    return SalesJson::intOrIntText(r, key);
}

namespace {
// A line sent without these was edited here, in a batch of this moment.
void readEditedTerminal(const JsonReader &r, OrderObject &o)
{
    const std::optional<qint64> edited = r.optInt("edited_terminal");
    o.editedTerminal = edited ? *edited : RecordSettings::terminal();
}

void readBatch(const JsonReader &r, OrderObject &o)
{
    const std::optional<QString> batch = r.optText("batch");
    o.batch = batch ? *batch : SalesJson::localDateTimeText(Clock::nowUs());
}

// Older senders spell it "comboBatch".
void readComboBatchId(const JsonReader &r, OrderObject &o)
{
    o.comboBatchId = r.optText("comboBatch");
    if (!o.comboBatchId)
        o.comboBatchId = r.optText("comboBatchId");
}

void readWalletDiscountType(const JsonReader &r, OrderObject &o)
{
    o.typeOfWalletDiscount = getWalletTypeDisocunt(r, "type_of_wallet_discount");
}
}  // namespace

// JSON order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(OrderObject, IdUid{70, 0x49DA0318E73952D2ULL}, "OrderObject",
    {
        {.property = 1, .uid = 0x445FA41814056630ULL, .name = "id", .member = &OrderObject::id, .key = "id", .flags = FlagId | FlagIdSelfAssignable},
        {.property = 3, .uid = 0x482775B0630DC34AULL, .name = "orderId", .member = &OrderObject::orderId, .key = "order_id", .read = Read::Required, .flags = FlagUnique | FlagIndexHash | FlagUniqueOnConflictReplace, .index = {26, 0x473C4E00CC8D9021ULL}},
        {.property = 4, .uid = 0x4300E2134E64A93EULL, .name = "ticketId", .member = &OrderObject::ticketId, .key = "ticket_id", .read = Read::Required, .flags = FlagIndexHash, .index = {27, 0x49DED9A324845DCAULL}},
        {.property = 5, .uid = 0x403C09E005B228EFULL, .name = "userId", .member = &OrderObject::userId, .key = "user_id", .read = Read::Required},
        {.property = 6, .uid = 0x4138C60F8F2D293EULL, .name = "productId", .member = &OrderObject::productId, .key = "product_id", .read = Read::Required},
        {.property = 7, .uid = 0x4158E9324FEF5ACAULL, .name = "tagId", .member = &OrderObject::tagId, .key = "tag_id", .read = Read::Optional},
        {.property = 8, .uid = 0x4C2546ED45520DFAULL, .name = "productCount", .member = &OrderObject::productCount, .key = "product_count", .read = Read::Required},
        {.property = 9, .uid = 0x45051B28AE256B3EULL, .name = "terminalId", .member = &OrderObject::terminalId, .key = "terminal_id", .read = Read::Required},
        {.property = 10, .uid = 0x46E09C9F85212F09ULL, .name = "rateOfDiscount", .member = &OrderObject::rateOfDiscount, .key = "rate_of_discount", .read = Read::Default, .def = {.real = 0.0}},
        {.property = 11, .uid = 0x4B1BA938B79027B2ULL, .name = "tempRate", .member = &OrderObject::tempRate, .key = "temp_rate", .read = Read::Required},
        {.property = 12, .uid = 0x4DEE1B59A4ED56FEULL, .name = "modifier", .member = &OrderObject::modifier, .key = "modifier", .read = Read::Optional},
        {.property = 13, .uid = 0x4C89F48E69C8A175ULL, .name = "voidItem", .member = &OrderObject::voidItem, .key = "void_item", .read = Read::Required},
        {.property = 14, .uid = 0x43F8F1275B36D0A2ULL, .name = "voidReason", .member = &OrderObject::voidReason, .key = "void_reason", .read = Read::Optional},
        {.property = 15, .uid = 0x41739E65B77A3F39ULL, .name = "kitchenNote", .member = &OrderObject::kitchenNote, .key = "kitchen_note", .read = Read::Optional},
        {.property = 16, .uid = 0x444666F930D6E26EULL, .name = "notePrice", .member = &OrderObject::notePrice, .key = "note_price", .read = Read::Default, .def = {.real = 0.0}},
        {.property = 17, .uid = 0x4A0A73BF1F0561F7ULL, .name = "createBy", .member = &OrderObject::createBy, .key = "create_by", .read = Read::Required},
        {.property = 18, .uid = 0x40A87FCA11CBEC2CULL, .name = "createdAt", .member = &OrderObject::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 19, .uid = 0x47BA3B3406976818ULL, .name = "updatedAt", .member = &OrderObject::updatedAt, .key = "updated_at", .read = Read::Optional},
        {.property = 20, .uid = 0x40DD4CFF7CB11C8EULL, .name = "kotPrint", .member = &OrderObject::kotPrint, .key = "kot_print", .read = Read::Required},
        {.property = 21, .uid = 0x43781D2D44F3A810ULL, .name = "refund", .member = &OrderObject::refund, .key = "refund", .read = Read::Optional},
        {.property = 22, .uid = 0x43BAB0C39833E280ULL, .name = "refundReason", .member = &OrderObject::refundReason, .key = "refund_reason", .read = Read::Optional},
        {.property = 23, .uid = 0x4CE284DF98C3C935ULL, .name = "sizeId", .member = &OrderObject::sizeId, .key = "size_id", .read = Read::Optional},
        {.property = 24, .uid = 0x48DFA04227BD1992ULL, .name = "size", .member = &OrderObject::size, .key = "size", .read = Read::Optional},
        {.property = 25, .uid = 0x40A8B2E76AA4280AULL, .name = "paidcount", .member = &OrderObject::paidcount, .key = "paidcount", .read = Read::Required},
        {.property = 26, .uid = 0x410B6F3370068ED0ULL, .name = "stockUpdate", .member = &OrderObject::stockUpdate, .key = "stock_update", .read = Read::Optional},
        {.property = 27, .uid = 0x4946E8E479043036ULL, .name = "stockReflection", .member = &OrderObject::stockReflection, .key = "stock_reflection", .read = Read::Optional},
        {.property = 28, .uid = 0x4D9D6EE2C815EBEBULL, .name = "updateAt", .member = &OrderObject::updateAt, .key = "update_at", .read = Read::Required},
        {.property = 29, .uid = 0x4546E4B0BA2B93E1ULL, .name = "status", .member = &OrderObject::status, .key = "status", .read = Read::Optional},
        {.property = 30, .uid = 0x4EFF9F879B482A67ULL, .name = "batchId", .member = &OrderObject::batchId, .key = "batch_id", .read = Read::Optional},
        {.property = 31, .uid = 0x4151C5CB680512F5ULL, .name = "transId", .member = &OrderObject::transId, .key = "trans_id", .read = Read::Required},
        {.property = 40, .uid = 0x4E592E6C8FC5B72DULL, .name = "customerPromoId", .member = &OrderObject::customerPromoId, .key = "customerPromoId", .read = Read::Optional},
        {.property = 41, .uid = 0x4BAD58D815775BABULL, .name = "customerid", .member = &OrderObject::customerid, .key = "customerid", .read = Read::Optional, .flags = FlagIndexHash, .index = {28, 0x4091FB5260817301ULL}},
        {.property = 32, .uid = 0x4062AAD04D3C5BF4ULL, .name = "editedTerminal", .member = &OrderObject::editedTerminal, .key = "edited_terminal", .read = Read::Hook, .readWith = &readEditedTerminal},
        {.property = 33, .uid = 0x4D6F3795DB44DEDEULL, .name = "batch", .member = &OrderObject::batch, .key = "batch", .read = Read::Hook, .readWith = &readBatch},
        {.property = 34, .uid = 0x4A5F811815120A7AULL, .name = "orderPrepared", .member = &OrderObject::orderPrepared, .key = "order_prepared", .read = Read::Optional},
        {.property = 2, .uid = 0x47145AD81B4210E7ULL, .name = "isSync", .member = &OrderObject::isSync, .key = "is_sync", .read = Read::Default, .def = {.integer = 1}},
        {.property = 35, .uid = 0x4E75D14F8F34E350ULL, .name = "promoId", .member = &OrderObject::promoId, .key = "promo_id", .read = Read::Optional},
        {.property = 36, .uid = 0x4596AB358A959D72ULL, .name = "comboId", .member = &OrderObject::comboId, .key = "combo_id", .read = Read::Optional},
        {.property = 37, .uid = 0x43F13EDAEEFA3F32ULL, .name = "comboBatchId", .member = &OrderObject::comboBatchId, .key = "comboBatchId", .read = Read::Hook, .readWith = &readComboBatchId},
        {.property = 38, .uid = 0x4F211BA6B25D1411ULL, .name = "marked_as_complete_by_kds", .member = &OrderObject::marked_as_complete_by_kds, .key = "marked_as_complete_by_kds", .read = Read::Optional},
        {.property = 39, .uid = 0x49C04F4AB3A3886FULL, .name = "trainingMode", .member = &OrderObject::trainingMode, .key = "trainingMode", .read = Read::Default, .def = {.boolean = false}},
        {.property = 42, .uid = 0x4BB19B415934191BULL, .name = "discount_reason", .member = &OrderObject::discount_reason, .key = "discount_reason", .read = Read::Optional},
        {.property = 44, .uid = 0x416EB264B04CBADDULL, .name = "typeOfWalletDiscount", .member = &OrderObject::typeOfWalletDiscount, .key = "type_of_wallet_discount", .read = Read::Hook, .readWith = &readWalletDiscountType},
        {.property = 43, .uid = 0x41066D21960491BDULL, .name = "walletPointsConsumed", .member = &OrderObject::walletPointsConsumed, .key = "wallet_point_consumed", .read = Read::Default, .def = {.integer = 0}},
    },
    &OrderObject::id)

OrderObject OrderObject::fromJson(const Json &json)
{
    OrderObject record;
    fieldTable().read(json, &record);
    return record;
}

Json OrderObject::toJson() const { return fieldTable().write(this); }

OrderObject OrderObject::copyWith(std::optional<qint64> newIsSync, const Changes &c) const
{
    OrderObject o = *this;
    auto take = [](auto &field, const auto &change) {
        if (change) field = *change;
    };
    take(o.isSync, newIsSync);
    take(o.comboBatchId, c.comboBatchId);
    take(o.comboId, c.comboId);
    take(o.createBy, c.createBy);
    take(o.discount_reason, c.discount_reason);
    take(o.editedTerminal, c.editedTerminal);
    take(o.kitchenNote, c.kitchenNote);
    take(o.kotPrint, c.kotPrint);
    take(o.notePrice, c.notePrice);
    take(o.paidcount, c.paidcount);
    take(o.productCount, c.productCount);
    take(o.productId, c.productId);
    take(o.promoId, c.promoId);
    take(o.rateOfDiscount, c.rateOfDiscount);
    take(o.refund, c.refund);
    take(o.size, c.size);
    take(o.sizeId, c.sizeId);
    take(o.tagId, c.tagId);
    take(o.tempRate, c.tempRate);
    take(o.ticketId, c.ticketId);
    take(o.transId, c.transId);
    take(o.updateAt, c.updateAt);
    take(o.voidItem, c.voidItem);
    take(o.voidReason, c.voidReason);
    return o;
}

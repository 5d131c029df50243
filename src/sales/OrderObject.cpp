#include "sales/OrderObject.h"

#include "shell/TerminalHelpers.h"

#include "platform/Clock.h"
#include "sales/SalesJson.h"

using namespace objectstore;

const EntityBinding<OrderObject> &OrderObject::binding()
{
    static const EntityDef entity{
        {70, 0x49DA0318E73952D2ULL},
        "OrderObject",
        {44, 0x416EB264B04CBADDULL},
        {
            {{1, 0x445FA41814056630ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x47145AD81B4210E7ULL}, "isSync", PropertyType::Long, 0, {}, false},
            {{3, 0x482775B0630DC34AULL}, "orderId", PropertyType::String, FlagUnique | FlagIndexHash | FlagUniqueOnConflictReplace, {26, 0x473C4E00CC8D9021ULL}, false},
            {{4, 0x4300E2134E64A93EULL}, "ticketId", PropertyType::String, FlagIndexHash, {27, 0x49DED9A324845DCAULL}, false},
            {{5, 0x403C09E005B228EFULL}, "userId", PropertyType::Long, 0, {}, false},
            {{6, 0x4138C60F8F2D293EULL}, "productId", PropertyType::Long, 0, {}, false},
            {{7, 0x4158E9324FEF5ACAULL}, "tagId", PropertyType::Long, 0, {}, true},
            {{8, 0x4C2546ED45520DFAULL}, "productCount", PropertyType::Double, 0, {}, false},
            {{9, 0x45051B28AE256B3EULL}, "terminalId", PropertyType::Long, 0, {}, false},
            {{10, 0x46E09C9F85212F09ULL}, "rateOfDiscount", PropertyType::Double, 0, {}, false},
            {{11, 0x4B1BA938B79027B2ULL}, "tempRate", PropertyType::Double, 0, {}, false},
            {{12, 0x4DEE1B59A4ED56FEULL}, "modifier", PropertyType::String, 0, {}, true},
            {{13, 0x4C89F48E69C8A175ULL}, "voidItem", PropertyType::Long, 0, {}, false},
            {{14, 0x43F8F1275B36D0A2ULL}, "voidReason", PropertyType::String, 0, {}, true},
            {{15, 0x41739E65B77A3F39ULL}, "kitchenNote", PropertyType::String, 0, {}, true},
            {{16, 0x444666F930D6E26EULL}, "notePrice", PropertyType::Double, 0, {}, true},
            {{17, 0x4A0A73BF1F0561F7ULL}, "createBy", PropertyType::Long, 0, {}, false},
            {{18, 0x40A87FCA11CBEC2CULL}, "createdAt", PropertyType::String, 0, {}, true},
            {{19, 0x47BA3B3406976818ULL}, "updatedAt", PropertyType::String, 0, {}, true},
            {{20, 0x40DD4CFF7CB11C8EULL}, "kotPrint", PropertyType::Long, 0, {}, false},
            {{21, 0x43781D2D44F3A810ULL}, "refund", PropertyType::Long, 0, {}, true},
            {{22, 0x43BAB0C39833E280ULL}, "refundReason", PropertyType::String, 0, {}, true},
            {{23, 0x4CE284DF98C3C935ULL}, "sizeId", PropertyType::Long, 0, {}, true},
            {{24, 0x48DFA04227BD1992ULL}, "size", PropertyType::String, 0, {}, true},
            {{25, 0x40A8B2E76AA4280AULL}, "paidcount", PropertyType::Long, 0, {}, false},
            {{26, 0x410B6F3370068ED0ULL}, "stockUpdate", PropertyType::Long, 0, {}, true},
            {{27, 0x4946E8E479043036ULL}, "stockReflection", PropertyType::String, 0, {}, true},
            {{28, 0x4D9D6EE2C815EBEBULL}, "updateAt", PropertyType::Long, 0, {}, false},
            {{29, 0x4546E4B0BA2B93E1ULL}, "status", PropertyType::String, 0, {}, true},
            {{30, 0x4EFF9F879B482A67ULL}, "batchId", PropertyType::String, 0, {}, true},
            {{31, 0x4151C5CB680512F5ULL}, "transId", PropertyType::String, 0, {}, false},
            {{32, 0x4062AAD04D3C5BF4ULL}, "editedTerminal", PropertyType::Long, 0, {}, false},
            {{33, 0x4D6F3795DB44DEDEULL}, "batch", PropertyType::String, 0, {}, false},
            {{34, 0x4A5F811815120A7AULL}, "orderPrepared", PropertyType::String, 0, {}, true},
            {{35, 0x4E75D14F8F34E350ULL}, "promoId", PropertyType::String, 0, {}, true},
            {{36, 0x4596AB358A959D72ULL}, "comboId", PropertyType::String, 0, {}, true},
            {{37, 0x43F13EDAEEFA3F32ULL}, "comboBatchId", PropertyType::String, 0, {}, true},
            {{38, 0x4F211BA6B25D1411ULL}, "marked_as_complete_by_kds", PropertyType::Bool, 0, {}, true},
            {{39, 0x49C04F4AB3A3886FULL}, "trainingMode", PropertyType::Bool, 0, {}, false},
            {{40, 0x4E592E6C8FC5B72DULL}, "customerPromoId", PropertyType::Long, 0, {}, true},
            {{41, 0x4BAD58D815775BABULL}, "customerid", PropertyType::String, FlagIndexHash, {28, 0x4091FB5260817301ULL}, true},
            {{42, 0x4BB19B415934191BULL}, "discount_reason", PropertyType::String, 0, {}, true},
            {{43, 0x41066D21960491BDULL}, "walletPointsConsumed", PropertyType::Long, 0, {}, true},
            {{44, 0x416EB264B04CBADDULL}, "typeOfWalletDiscount", PropertyType::Long, 0, {}, true},
        }};
    using T = OrderObject;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::isSync, &T::orderId, &T::ticketId, &T::userId, &T::productId, &T::tagId,
            &T::productCount, &T::terminalId, &T::rateOfDiscount, &T::tempRate, &T::modifier,
            &T::voidItem, &T::voidReason, &T::kitchenNote, &T::notePrice, &T::createBy,
            &T::createdAt, &T::updatedAt, &T::kotPrint, &T::refund, &T::refundReason, &T::sizeId,
            &T::size, &T::paidcount, &T::stockUpdate, &T::stockReflection, &T::updateAt, &T::status,
            &T::batchId, &T::transId, &T::editedTerminal, &T::batch, &T::orderPrepared, &T::promoId,
            &T::comboId, &T::comboBatchId, &T::marked_as_complete_by_kds, &T::trainingMode,
            &T::customerPromoId, &T::customerid, &T::discount_reason, &T::walletPointsConsumed,
            &T::typeOfWalletDiscount,
        },
        &T::id};
    return binding;
}

// --- JSON form and copy --------------------------------------------------------

std::optional<qint64> getWalletTypeDisocunt(const JsonReader &r, std::string_view key)
{
    return SalesJson::intOrIntText(r, key);
}

Json OrderObject::toJson() const
{
    Json j;
    j["id"] = id;
    j["order_id"] = orderId;
    j["ticket_id"] = ticketId;
    j["user_id"] = userId;
    j["product_id"] = productId;
    j["tag_id"] = tagId;
    j["product_count"] = jsonReal(productCount);
    j["terminal_id"] = terminalId;
    j["rate_of_discount"] = jsonReal(rateOfDiscount);
    j["temp_rate"] = jsonReal(tempRate);
    j["modifier"] = modifier;
    j["void_item"] = voidItem;
    j["void_reason"] = voidReason;
    j["kitchen_note"] = kitchenNote;
    j["note_price"] = jsonReal(notePrice);
    j["create_by"] = createBy;
    j["created_at"] = createdAt;
    j["updated_at"] = updatedAt;
    j["kot_print"] = kotPrint;
    j["refund"] = refund;
    j["refund_reason"] = refundReason;
    j["size_id"] = sizeId;
    j["size"] = size;
    j["paidcount"] = paidcount;
    j["stock_update"] = stockUpdate;
    j["stock_reflection"] = stockReflection;
    j["update_at"] = updateAt;
    j["status"] = status;
    j["batch_id"] = batchId;
    j["trans_id"] = transId;
    j["customerPromoId"] = customerPromoId;
    j["customerid"] = customerid;
    j["edited_terminal"] = editedTerminal;
    j["batch"] = batch;
    j["order_prepared"] = orderPrepared;
    j["is_sync"] = isSync;
    j["promo_id"] = promoId;
    j["combo_id"] = comboId;
    j["comboBatchId"] = comboBatchId;
    j["marked_as_complete_by_kds"] = marked_as_complete_by_kds;
    j["trainingMode"] = trainingMode;
    j["discount_reason"] = discount_reason;
    j["type_of_wallet_discount"] = typeOfWalletDiscount;
    j["wallet_point_consumed"] = walletPointsConsumed;
    return j;
}

OrderObject OrderObject::fromJson(const Json &json)
{
    const JsonReader r(json);
    OrderObject o;
    o.id = 0;
    o.orderId = r.reqText("order_id");
    o.ticketId = r.reqText("ticket_id");
    o.userId = r.reqInt("user_id");
    o.productId = r.reqInt("product_id");
    o.tagId = r.optInt("tag_id");
    o.productCount = r.reqReal("product_count");
    o.terminalId = r.reqInt("terminal_id");
    o.rateOfDiscount = r.realOr("rate_of_discount", 0.0);
    o.tempRate = r.reqReal("temp_rate");
    o.modifier = r.optText("modifier");
    o.voidItem = r.reqInt("void_item");
    o.voidReason = r.optText("void_reason");
    o.kitchenNote = r.optText("kitchen_note");
    o.notePrice = r.realOr("note_price", 0.0);
    o.createBy = r.reqInt("create_by");
    o.createdAt = r.optText("created_at");
    o.updatedAt = r.optText("updated_at");
    o.kotPrint = r.reqInt("kot_print");
    o.refund = r.optInt("refund");
    o.refundReason = r.optText("refund_reason");
    o.sizeId = r.optInt("size_id");
    o.size = r.optText("size");
    o.paidcount = r.reqInt("paidcount");
    o.stockUpdate = r.optInt("stock_update");
    o.stockReflection = r.optText("stock_reflection");
    o.updateAt = r.reqInt("update_at");
    o.status = r.optText("status");
    o.batchId = r.optText("batch_id");
    o.transId = r.reqText("trans_id");
    o.customerPromoId = r.optInt("customerPromoId");
    o.customerid = r.optText("customerid");
    const std::optional<qint64> edited = r.optInt("edited_terminal");
    o.editedTerminal = edited ? *edited : utils::getCurrentTerminal();
    const std::optional<QString> batch = r.optText("batch");
    o.batch = batch ? *batch : SalesJson::localDateTimeText(Clock::nowUs());
    o.orderPrepared = r.optText("order_prepared");
    o.isSync = r.intOr("is_sync", 1);
    o.promoId = r.optText("promo_id");
    o.comboId = r.optText("combo_id");
    o.comboBatchId = r.optText("comboBatch");
    if (!o.comboBatchId)
        o.comboBatchId = r.optText("comboBatchId");
    o.marked_as_complete_by_kds = r.optBool("marked_as_complete_by_kds");
    o.trainingMode = r.boolOr("trainingMode", false);
    o.discount_reason = r.optText("discount_reason");
    o.typeOfWalletDiscount = getWalletTypeDisocunt(r, "type_of_wallet_discount");
    o.walletPointsConsumed = r.intOr("wallet_point_consumed", 0);
    return o;
}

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

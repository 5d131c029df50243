#include "sales/OrderObject.h"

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

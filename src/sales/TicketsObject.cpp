#include "sales/TicketsObject.h"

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

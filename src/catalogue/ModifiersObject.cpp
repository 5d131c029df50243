#include "catalogue/ModifiersObject.h"

#include "catalogue/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ModifiersObject, IdUid{83, 0x5FC7495513F8391FULL}, "ModifiersObject",
    {
        {1, 0x55781465EF99C109ULL, "id", &ModifiersObject::id, "id", Read::Required, "id", Write::Value, {}, FlagId | FlagIdSelfAssignable, {}, true},
        {2, 0x529197F6D508F421ULL, "userId", &ModifiersObject::userId, "user_id", Read::Optional, "user_id", Write::Value, {}, 0, {}, false},
        {3, 0x50486A8BDD84F905ULL, "modifiersCategoryId", &ModifiersObject::modifiersCategoryId, "modifiers_category_id", Read::Optional, "modifiers_category_id", Write::Value, {}, 0, {}, true},
        {5, 0x53A3128D390B8179ULL, "modifiersName", &ModifiersObject::modifiersName, "modifiers_name", Read::Required, "modifiers_name", Write::Value, {}, 0, {}, false},
        {6, 0x50A2ACACBA76815BULL, "price", &ModifiersObject::price, "price", Read::Required, "price", Write::Value, {}, 0, {}, false},
        {7, 0x59858D76B5D9A1D2ULL, "cost", &ModifiersObject::cost, "cost", Read::Default, "cost", Write::Value, {.real = 0.0}, 0, {}, false},
        {8, 0x5B35E49AB2B28553ULL, "plus", &ModifiersObject::plus, "plus", Read::Optional, "plus", Write::Value, {}, 0, {}, false},
        {9, 0x52E98104CBBC900CULL, "isDelete", &ModifiersObject::isDelete, "is_delete", Read::Optional, "is_delete", Write::Value, {}, 0, {}, true},
        {10, 0x51E9E64E746AE0F2ULL, "createdAt", &ModifiersObject::createdAt, "created_at", Read::Optional, "created_at", Write::Value, {}, 0, {}, false},
        {11, 0x5D9D7BC921FC8640ULL, "updatedAt", &ModifiersObject::updatedAt, "updated_at", Read::Optional, "updated_at", Write::Value, {}, 0, {}, false},
        {12, 0x562C462349CE4A7CULL, "position", &ModifiersObject::position, "position", Read::Default, "position", Write::Value, {.text = "0"}, 0, {}, false},
        {16, 0x53D3FF4CB2B27934ULL, "color", &ModifiersObject::color, "color", Read::Optional, "color", Write::Value, {}, 0, {}, false},
        {13, 0x595C3456B5A09512ULL, "hideOnline", &ModifiersObject::hideOnline, "hide_online", Read::Required, "hide_online", Write::Value, {}, 0, {}, false},
        {15, 0x5FB650F6E94B45C2ULL, "is_sync", &ModifiersObject::is_sync, "is_sync", Read::Default, "is_sync", Write::Value, {.integer = 1}, 0, {}, true},
        {14, 0x5CCA3DFE47999B4EULL, "preselect", &ModifiersObject::preselect, "preselect", Read::Required, "preselect", Write::Value, {}, 0, {}, false},
        {4, 0x59726D3C2FBF0E43ULL, "imageId", &ModifiersObject::imageId, "image_id", Read::Optional, "image_id", Write::Value, {}, 0, {}, false},
    },
    &ModifiersObject::id)

ModifiersObject ModifiersObject::fromJson(const Json &json)
{
    ModifiersObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ModifiersObject::toJson() const { return fieldTable().write(this); }

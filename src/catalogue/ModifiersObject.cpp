#include "catalogue/ModifiersObject.h"

#include "store/RecordFields.h"

using namespace recordfields;
using namespace objectstore;

// Cloud order: toJson writes and fromJson reads the rows in this order.
KOVRA_RECORD_TABLE(ModifiersObject, IdUid{83, 0x5FC7495513F8391FULL}, "ModifiersObject",
    {
        {.property = 1, .uid = 0x55781465EF99C109ULL, .name = "id", .member = &ModifiersObject::id, .key = "id", .read = Read::Required, .flags = FlagId | FlagIdSelfAssignable, .query = true},
        {.property = 2, .uid = 0x529197F6D508F421ULL, .name = "userId", .member = &ModifiersObject::userId, .key = "user_id", .read = Read::Optional},
        {.property = 3, .uid = 0x50486A8BDD84F905ULL, .name = "modifiersCategoryId", .member = &ModifiersObject::modifiersCategoryId, .key = "modifiers_category_id", .read = Read::Optional, .query = true},
        {.property = 5, .uid = 0x53A3128D390B8179ULL, .name = "modifiersName", .member = &ModifiersObject::modifiersName, .key = "modifiers_name", .read = Read::Required},
        {.property = 6, .uid = 0x50A2ACACBA76815BULL, .name = "price", .member = &ModifiersObject::price, .key = "price", .read = Read::Required},
        {.property = 7, .uid = 0x59858D76B5D9A1D2ULL, .name = "cost", .member = &ModifiersObject::cost, .key = "cost", .read = Read::Default, .def = {.real = 0.0}},
        {.property = 8, .uid = 0x5B35E49AB2B28553ULL, .name = "plus", .member = &ModifiersObject::plus, .key = "plus", .read = Read::Optional},
        {.property = 9, .uid = 0x52E98104CBBC900CULL, .name = "isDelete", .member = &ModifiersObject::isDelete, .key = "is_delete", .read = Read::Optional, .query = true},
        {.property = 10, .uid = 0x51E9E64E746AE0F2ULL, .name = "createdAt", .member = &ModifiersObject::createdAt, .key = "created_at", .read = Read::Optional},
        {.property = 11, .uid = 0x5D9D7BC921FC8640ULL, .name = "updatedAt", .member = &ModifiersObject::updatedAt, .key = "updated_at", .read = Read::Optional},
        {.property = 12, .uid = 0x562C462349CE4A7CULL, .name = "position", .member = &ModifiersObject::position, .key = "position", .read = Read::Default, .def = {.text = "0"}},
        {.property = 16, .uid = 0x53D3FF4CB2B27934ULL, .name = "color", .member = &ModifiersObject::color, .key = "color", .read = Read::Optional},
        {.property = 13, .uid = 0x595C3456B5A09512ULL, .name = "hideOnline", .member = &ModifiersObject::hideOnline, .key = "hide_online", .read = Read::Required},
        {.property = 15, .uid = 0x5FB650F6E94B45C2ULL, .name = "is_sync", .member = &ModifiersObject::is_sync, .key = "is_sync", .read = Read::Default, .def = {.integer = 1}, .query = true},
        {.property = 14, .uid = 0x5CCA3DFE47999B4EULL, .name = "preselect", .member = &ModifiersObject::preselect, .key = "preselect", .read = Read::Required},
        {.property = 4, .uid = 0x59726D3C2FBF0E43ULL, .name = "imageId", .member = &ModifiersObject::imageId, .key = "image_id", .read = Read::Optional},
    },
    &ModifiersObject::id)

ModifiersObject ModifiersObject::fromJson(const Json &json)
{
    ModifiersObject record;
    fieldTable().read(json, &record);
    return record;
}

Json ModifiersObject::toJson() const { return fieldTable().write(this); }

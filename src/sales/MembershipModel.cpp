#include "sales/MembershipModel.h"

using namespace objectstore;

const EntityBinding<MembershipModel> &MembershipModel::binding()
{
    static const EntityDef entity{
        {75, 0x43D728134424FF02ULL},
        "MembershipModel",
        {7, 0x4ABA8FC1322FB60BULL},
        {
            {{1, 0x4352D9B0A0861022ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x4DB70469C642B9F9ULL}, "name", PropertyType::String, 0, {}, true},
            {{3, 0x423278C59BC65899ULL}, "desc", PropertyType::String, 0, {}, true},
            {{4, 0x4D88186D950ACE90ULL}, "restaurantId", PropertyType::Long, 0, {}, true},
            {{5, 0x4254F089741FD74AULL}, "isDelete", PropertyType::Long, 0, {}, true},
            {{6, 0x42C4DED15B6A12CDULL}, "createdAt", PropertyType::String, 0, {}, true},
            {{7, 0x4ABA8FC1322FB60BULL}, "updatedAt", PropertyType::String, 0, {}, true},
        }};
    using T = MembershipModel;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::name, &T::desc, &T::restaurantId, &T::isDelete, &T::createdAt,
            &T::updatedAt,
        },
        &T::id};
    return binding;
}

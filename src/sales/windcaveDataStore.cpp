#include "sales/windcaveDataStore.h"

using namespace objectstore;

const EntityBinding<windcaveDataStore> &windcaveDataStore::binding()
{
    static const EntityDef entity{
        {100, 0x48F181331FDA1AA9ULL},
        "windcaveDataStore",
        {8, 0x4E1E23149BAAF6B5ULL},
        {
            {{1, 0x48B0AE7318F5FE61ULL}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
            {{2, 0x4A0A92E2F042831FULL}, "type", PropertyType::String, 0, {}, false},
            {{3, 0x4929DD096E7D7571ULL}, "data", PropertyType::String, 0, {}, false},
            {{4, 0x43F52F6958D8B67CULL}, "value", PropertyType::String, 0, {}, false},
            {{5, 0x4344A8FF914852E0ULL}, "time", PropertyType::String, 0, {}, false},
            {{6, 0x4A07BA963A3E2190ULL}, "responseCode", PropertyType::String, 0, {}, true},
            {{7, 0x49794FCF11C0564CULL}, "ticketId", PropertyType::String, 0, {}, false},
            {{8, 0x4E1E23149BAAF6B5ULL}, "transactionId", PropertyType::String, 0, {}, false},
        }};
    using T = windcaveDataStore;
    static const EntityBinding<T> binding{
        &entity,
        {
            &T::id, &T::type, &T::data, &T::value, &T::time, &T::responseCode, &T::ticketId,
            &T::transactionId,
        },
        &T::id};
    return binding;
}

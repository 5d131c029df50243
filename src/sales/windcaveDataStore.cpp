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

Json windcaveDataStore::toMap() const
{
    Json j;
    j["id"] = id;
    j["type"] = type;
    j["data"] = data;
    j["value"] = value;
    j["time"] = time;
    if (responseCode)
        j["responseCode"] = *responseCode;
    j["ticketId"] = ticketId;
    j["transactionId"] = transactionId;
    return j;
}

QString windcaveDataStore::toJson() const { return QString::fromStdString(toMap().dump()); }

QString windcaveDataStore::toString() const
{
    return QStringLiteral("windcaveDataStore(id: %1, type: %2, data: %3, value: %4, time: %5, responseCode: %6, "
                          "ticketId: %7, transactionId: %8)")
        .arg(QString::number(id), type, data, value, time, responseCode.value_or(QStringLiteral("null")), ticketId,
             transactionId);
}

size_t qHash(const windcaveDataStore &r, size_t seed)
{
    // A null code hashes apart from the empty text, as they compare apart.
    const size_t code = r.responseCode ? qHash(*r.responseCode) : size_t(0x9e3779b97f4a7c15ULL);
    return seed ^ qHash(r.id) ^ qHash(r.type) ^ qHash(r.data) ^ qHash(r.value) ^ qHash(r.time) ^ code
           ^ qHash(r.ticketId) ^ qHash(r.transactionId);
}

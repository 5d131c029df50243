#include "sales/windcaveDataStore.h"

#include "store/RecordFields.h"

using namespace objectstore;
using namespace recordfields;

namespace {
// Left out while unset.
std::optional<Json> writeResponseCode(const windcaveDataStore &r)
{
    return r.responseCode ? std::optional<Json>(r.responseCode->toStdString()) : std::nullopt;
}
}  // namespace

// Key order of toMap.
KOVRA_RECORD_TABLE(windcaveDataStore, IdUid{100, 0x48F181331FDA1AA9ULL}, "windcaveDataStore",
    {
        {.property = 1, .uid = 0x48B0AE7318F5FE61ULL, .name = "id", .member = &windcaveDataStore::id, .key = "id", .flags = FlagId | FlagIdSelfAssignable},
        {.property = 2, .uid = 0x4A0A92E2F042831FULL, .name = "type", .member = &windcaveDataStore::type, .key = "type"},
        {.property = 3, .uid = 0x4929DD096E7D7571ULL, .name = "data", .member = &windcaveDataStore::data, .key = "data"},
        {.property = 4, .uid = 0x43F52F6958D8B67CULL, .name = "value", .member = &windcaveDataStore::value, .key = "value"},
        {.property = 5, .uid = 0x4344A8FF914852E0ULL, .name = "time", .member = &windcaveDataStore::time, .key = "time"},
        {.property = 6, .uid = 0x4A07BA963A3E2190ULL, .name = "responseCode", .member = &windcaveDataStore::responseCode, .key = "responseCode", .write = Write::Hook, .writeWith = &writeResponseCode},
        {.property = 7, .uid = 0x49794FCF11C0564CULL, .name = "ticketId", .member = &windcaveDataStore::ticketId, .key = "ticketId"},
        {.property = 8, .uid = 0x4E1E23149BAAF6B5ULL, .name = "transactionId", .member = &windcaveDataStore::transactionId, .key = "transactionId"},
    },
    &windcaveDataStore::id)

Json windcaveDataStore::toMap() const { return fieldTable().write(this); }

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

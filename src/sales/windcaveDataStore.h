#pragma once

#include "store/RecordJson.h"

#include "platform/objectstore/Model.h"

#include <optional>

// Log entry of an exchange with the card terminal.
struct windcaveDataStore {
    qint64 id = 0;
    QString type;
    QString data;
    QString value;
    QString time;
    std::optional<QString> responseCode;
    QString ticketId;
    QString transactionId;

    static const objectstore::EntityBinding<windcaveDataStore> &binding();
    static const recordfields::RecordTable &fieldTable();

    // Field names as keys; "responseCode" only when it is set.
    Json toMap() const;
    // The JSON text of toMap.
    QString toJson() const;
    QString toString() const;

    friend bool operator==(const windcaveDataStore &a, const windcaveDataStore &b)
    {
        return a.id == b.id && a.type == b.type && a.data == b.data && a.value == b.value && a.time == b.time
            && a.responseCode == b.responseCode && a.ticketId == b.ticketId && a.transactionId == b.transactionId;
    }
    friend bool operator!=(const windcaveDataStore &a, const windcaveDataStore &b) { return !(a == b); }
};

size_t qHash(const windcaveDataStore &record, size_t seed = 0);

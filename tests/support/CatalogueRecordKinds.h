#pragma once
// The catalogue records kind by kind, for the record tests: each kind's JSON
// and store round trips behind one table, built in a file of its own so the
// tests that use it do not compile them all.
#include "platform/objectstore/Store.h"
#include "store/RecordFields.h"
#include "store/RecordJson.h"

#include <QString>
#include <functional>
#include <map>
#include <utility>

namespace catalogue_kinds {

struct Kind {
    std::function<Json(const Json &)> viaJson;   // toJson of fromJson
    std::function<Json(objectstore::Store &, const Json &)> viaStore;  // fromJson, put, get, toJson
    std::function<Json()> emptyRow;              // toJson of an empty stored table
    std::function<std::pair<qint64, Json>(objectstore::Store &, Json)> putWithIdZero;  // the id given, toJson read back
    const recordfields::RecordTable *table;
};

// Every catalogue record kind by its type name.
const std::map<QString, Kind> &kinds();
const Kind &kind(const QString &name);

}  // namespace catalogue_kinds

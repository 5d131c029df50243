#pragma once
// The store model as data: entities, properties, indexes with fixed id/uid pairs,
// and the per-record-type binding (member pointers) that drives the one generic
// codec. Knows nothing of the POS: record types describe themselves with it.
#include "platform/DateValue.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace objectstore {

// The engine's type numbers; they are part of the stored model.
enum class PropertyType : int {
    Bool = 1,
    Long = 6,
    Double = 8,
    String = 9,
    Date = 10,          // epoch milliseconds in the blob
    StringVector = 30,  // vector of strings in the blob; never null
};

// The engine's flag bits; they are part of the stored model.
enum PropertyFlag : std::uint32_t {
    FlagId = 1,
    FlagIndexed = 8,
    FlagUnique = 32,
    FlagIdSelfAssignable = 128,
    FlagIndexHash = 2048,
    FlagUniqueOnConflictReplace = 32768,
};

struct IdUid {
    std::uint32_t id = 0;
    std::uint64_t uid = 0;
    constexpr bool isZero() const { return id == 0 && uid == 0; }
};

struct PropertyDef {
    IdUid id;          // property id k lives in FlatBuffers slot k-1
    const char *name;  // spelt as the record field
    PropertyType type;
    std::uint32_t flags;  // PropertyFlag bits
    IdUid index;          // zero when the property has no index
    bool nullable;        // a null value leaves the slot out; reads back as null
};

struct EntityDef {
    IdUid id;
    const char *name;  // the record type's name, also the SQLite table name
    IdUid lastProperty;
    std::vector<PropertyDef> properties;  // ascending property id, 1..N without gaps
};

// A property that some query of the program filters or sorts on, by the
// record type's name and the handle's kind ('I' integer or date, 'D' double,
// 'B' bool, 'S' text). Only these and the indexed properties get a typed
// column; every other property is read from the record's blob, so a write
// stores each value once.
struct QueriedProperty {
    const char *entity;
    std::uint32_t propertyId;
    char kind;
};

struct ModelDef {
    std::vector<const EntityDef *> entities;  // ascending entity id
    IdUid lastEntity;
    IdUid lastIndex;
    std::vector<QueriedProperty> queried;  // checked against the entities when the store opens
};

// NOTE: date properties (type 10) are held as DateValue (platform/DateValue.h:
// microseconds, UTC or local), not QDateTime. The blob keeps epoch ms
// (epochMs(): microseconds / 1000 truncated); the reader gives
// DateValue::fromEpochMs(ms) (local). Non-null default: DateValue() (the epoch).
//
// A record field as the codec sees it: a member pointer of one of the store's
// C++ field types. Non-nullable fields use the plain type, nullable ones std::optional.
template <class T>
using FieldRef = std::variant<
    bool T::*, std::optional<bool> T::*,
    qint64 T::*, std::optional<qint64> T::*,
    double T::*, std::optional<double> T::*,
    QString T::*, std::optional<QString> T::*,
    DateValue T::*, std::optional<DateValue> T::*,
    QStringList T::*>;

// Ties a record type to its entity: one FieldRef per property, in property order
// (fields[k-1] is property k), and the object id field (which is not always the
// first field: CategoryObject.catId, SubCategoryObject.subId, ProductTagObject.id,
// PromotionRulesObject.id are property 2).
template <class T>
struct EntityBinding {
    const EntityDef *entity;
    std::vector<FieldRef<T>> fields;
    qint64 T::*idField;
};

}  // namespace objectstore

// Each stored record type T provides:
//   static const objectstore::EntityBinding<T> &binding();
// and, when queried, a companion struct T_ with query handles declared as
//   static inline const objectstore::StringProperty<T> ticketId{<property id>};
// (IntegerProperty, DoubleProperty, BoolProperty, StringProperty live in Query.h).

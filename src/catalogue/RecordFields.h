#pragma once
// One descriptor table per catalogue record: each row is one stored property
// (id, uid, flags, index, member) together with its cloud JSON key, how
// fromJson reads it and how toJson writes it. The store binding, the JSON
// reader and writer and the model cross-check test all work from that table,
// so a record's three forms cannot drift apart.
//
// Include this only in record sources and tests: record headers stay light.
#include "platform/objectstore/Codec.h"
#include "platform/objectstore/Model.h"

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

using Json = nlohmann::ordered_json;

namespace recordfields {

// How fromJson reads a row (the member's type decides the JSON kind).
enum class Read : std::uint8_t {
    Skip,          // not read: the member keeps its initial value
    Required,      // absent or null fails; a value of another kind fails
    Optional,      // absent or null gives no value
    Default,       // absent or null gives the row's default
    Availability,  // absent or null: no value; else the wrapped schedule text
    Html,          // text; absent or null gives ""; "<br>" then "</br>" become line feeds
    JsonText,      // any value as compact JSON text; absent or null gives ""
    DateMs,        // required date text held as epoch milliseconds (an integer member)
};

// How toJson writes a row.
enum class Write : std::uint8_t {
    Value,      // as held; no value is null
    Skip,       // not written
    Zero,       // the constant 0, whatever is held
    JsonValue,  // the JSON that the held text encodes; {} when empty, none or broken
};

struct Default {
    qint64 integer = 0;
    double real = 0.0;
    const char *text = nullptr;
};

// A row as the record source writes it. Rows are listed in the order of the
// cloud form: toJson writes and fromJson reads them in row order. Rows that
// travel on neither side go last.
template <class T>
struct Row {
    std::uint32_t property;
    std::uint64_t uid;
    const char *name;
    objectstore::FieldRef<T> member;
    const char *keyIn;   // nullptr: not read
    Read read;
    const char *keyOut;  // nullptr: not written
    Write write;
    Default def = {};
    std::uint32_t flags = 0;
    objectstore::IdUid index = {};
    bool query = false;  // the record's query holder has a member for it
};

// A row with the member type erased, as the generic reader and writer use it.
struct Field {
    std::uint32_t property;
    const char *name;
    objectstore::detail::ErasedField member;
    std::string_view keyIn;   // empty: not read
    Read read;
    std::string_view keyOut;  // empty: not written
    Write write;
    Default def;
    bool query;
};

class RecordTable {
public:
    RecordTable(objectstore::EntityDef entity, std::vector<Field> fields);
    const objectstore::EntityDef &entity() const { return m_entity; }
    const std::vector<Field> &fields() const { return m_fields; }

    // Throws JsonConversionError; the record may then be half filled, so
    // callers read into a fresh record and drop it on failure.
    void read(const Json &object, void *record) const;
    Json write(const void *record) const;

private:
    objectstore::EntityDef m_entity;
    std::vector<Field> m_fields;  // row order
};

// A record type's table and the store binding made from it.
template <class T>
struct Table {
    RecordTable table;
    objectstore::EntityBinding<T> binding;
};

// The schedule text as fromJson keeps it: an already wrapped text (a copy made
// through toJson) stays as it is; any other value is wrapped once.
QString wrapAvailability(const Json &value);

namespace detail {
objectstore::EntityDef makeEntity(objectstore::IdUid id, const char *name,
                                  std::vector<objectstore::PropertyDef> properties);

template <class M> struct StoreType;
template <> struct StoreType<bool> { static constexpr auto type = objectstore::PropertyType::Bool; };
template <> struct StoreType<qint64> { static constexpr auto type = objectstore::PropertyType::Long; };
template <> struct StoreType<double> { static constexpr auto type = objectstore::PropertyType::Double; };
template <> struct StoreType<QString> { static constexpr auto type = objectstore::PropertyType::String; };
template <> struct StoreType<DateValue> { static constexpr auto type = objectstore::PropertyType::Date; };
template <> struct StoreType<QStringList> { static constexpr auto type = objectstore::PropertyType::StringVector; };
template <class M> struct StoreType<std::optional<M>> : StoreType<M> {};
template <class M> constexpr bool nullable = false;
template <class M> constexpr bool nullable<std::optional<M>> = true;
}  // namespace detail

// Builds the table once per record type. Rows may come in any property order;
// the entity lists them by property id. Call from a function-local static.
template <class T>
Table<T> makeTable(objectstore::IdUid entityId, const char *entityName, std::vector<Row<T>> rows,
                   qint64 T::*idField)
{
    using namespace objectstore;
    std::vector<PropertyDef> properties(rows.size());
    std::vector<FieldRef<T>> members(rows.size());
    std::vector<Field> fields;
    fields.reserve(rows.size());
    for (const Row<T> &r : rows) {
        const std::size_t k = r.property - 1;  // property ids run 1..N
        std::visit(
            [&](auto pointer) {
                using M = std::remove_reference_t<decltype(std::declval<T>().*pointer)>;
                properties.at(k) = PropertyDef{{r.property, r.uid}, r.name, detail::StoreType<M>::type,
                                               r.flags, r.index, detail::nullable<M>};
                fields.push_back(Field{r.property, r.name,
                                       objectstore::detail::eraseMember(
                                           pointer, static_cast<objectstore::detail::FieldKind>(r.member.index())),
                                       r.keyIn ? std::string_view(r.keyIn) : std::string_view(), r.read,
                                       r.keyOut ? std::string_view(r.keyOut) : std::string_view(), r.write,
                                       r.def, r.query});
            },
            r.member);
        members.at(k) = r.member;
    }
    Table<T> t{RecordTable(detail::makeEntity(entityId, entityName, std::move(properties)), std::move(fields)),
               EntityBinding<T>{nullptr, std::move(members), idField}};
    return t;
}

// Table<T> is kept in a static; its binding points at the table's own entity.
template <class T>
const Table<T> &fixBinding(Table<T> &t)
{
    t.binding.entity = &t.table.entity();
    return t;
}

}  // namespace recordfields

// In a record source: the table and the store binding it gives.
#define KOVRA_RECORD_TABLE(T, ...)                                                        \
    static const recordfields::Table<T> &T##Table()                                      \
    {                                                                                    \
        static recordfields::Table<T> t = recordfields::makeTable<T>(__VA_ARGS__);       \
        static const recordfields::Table<T> &fixed = recordfields::fixBinding(t);        \
        return fixed;                                                                    \
    }                                                                                    \
    const objectstore::EntityBinding<T> &T::binding() { return T##Table().binding; }     \
    const recordfields::RecordTable &T::fieldTable() { return T##Table().table; }

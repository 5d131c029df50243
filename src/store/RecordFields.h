#pragma once
// One descriptor table per record: each row is one stored property (id, uid,
// flags, index, member) together with its JSON key, how fromJson reads it and
// how toJson writes it. The store binding, the JSON reader and writer and the
// model cross-check tests all work from that table, so a record's forms cannot
// drift apart.
//
// Include this only in record sources and tests: record headers stay light.
#include "platform/objectstore/Codec.h"
#include "platform/objectstore/Model.h"
#include "store/RecordJson.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

using Json = nlohmann::ordered_json;

namespace recordfields {

// How fromJson reads a row (the member's type decides the JSON kind).
enum class Read : std::uint8_t {
    Skip,          // not read: the member keeps its initial value
    Required,      // absent or null fails; a value of another kind fails
    Optional,      // absent or null gives no value
    Default,       // absent or null gives the row's default (def.boolean for a bool)
    Availability,  // absent or null: no value; else the wrapped schedule text
    Html,          // text; absent or null gives ""; "<br>" then "</br>" become line feeds
    JsonText,      // any value as compact JSON text; absent or null gives def.text, else ""
    DateMs,        // required date text held as epoch milliseconds (an integer member)
    Check,         // a required integer that is checked but not kept (an integer member)
    Hook,          // the row's readWith reads it from the whole object
};

// How toJson writes a row.
enum class Write : std::uint8_t {
    Value,      // as held; no value is null
    Skip,       // not written
    Zero,       // the constant 0, whatever is held
    JsonValue,  // the JSON that the held text encodes; {} when empty, none or broken
    Decoded,    // the JSON that the held text encodes, which must be JSON; none gives def.text's JSON, else null
    Hook,       // the row's writeWith makes the value; none leaves the key out
};

struct Default {
    qint64 integer = 0;
    double real = 0.0;
    const char *text = nullptr;
    bool boolean = false;
};

// A record's own rule for one row, kept beside its table.
template <class T>
using ReadHook = void (*)(const JsonReader &object, T &record);
template <class T>
using WriteHook = std::optional<Json> (*)(const T &record);

// A row as the record source writes it, with named fields; a row says only
// what is particular to it. Rows are listed in the order of the JSON form:
// toJson writes and fromJson reads them in row order. Rows that travel on
// neither side (no key) go last.
template <class T>
struct Row {
    std::uint32_t property = 0;
    std::uint64_t uid = 0;
    const char *name = nullptr;
    objectstore::FieldRef<T> member = {};
    const char *key = nullptr;  // both ways; none: the row is neither read nor written
    Read read = Read::Skip;
    Write write = Write::Value;
    const char *keyIn = nullptr;  // only where the key read differs from the key written
    const char *keyOut = nullptr;
    Default def = {};
    std::uint32_t flags = 0;
    objectstore::IdUid index = {};
    bool query = false;  // the record's query holder has a member for it
    ReadHook<T> readWith = nullptr;
    WriteHook<T> writeWith = nullptr;
};

// A row with the member type erased, as the generic reader and writer use it.
struct Field {
    std::uint32_t property;
    const char *name;
    objectstore::detail::ErasedField member;
    std::string_view keyIn;  // empty: not read
    Read read;
    std::string_view keyOut;  // empty: not written
    Write write;
    Default def;
    bool query;
    // A record's hook, its type erased: call(fn, ...) turns fn back into the
    // record's own function type.
    void (*readWith)() = nullptr;
    void (*callRead)(void (*fn)(), const JsonReader &object, void *record) = nullptr;
    void (*writeWith)() = nullptr;
    std::optional<Json> (*callWrite)(void (*fn)(), const void *record) = nullptr;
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
    // Appends the compact text of write(record), byte for byte as dump() gives
    // it, without building the JSON. A nested value (a hook's, or kept JSON
    // text) is built and first shown to `refuse`: when that says true, the call
    // stops and gives false, and what it appended is to be dropped.
    bool writeText(const void *record, std::string &out, bool (*refuse)(const Json &) = nullptr) const;

private:
    objectstore::EntityDef m_entity;
    std::vector<Field> m_fields;  // row order
    std::vector<std::string> m_keyText;  // per row: its written key as writeText puts it, "key":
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
// clang-format off
template <> struct StoreType<bool> { static constexpr auto type = objectstore::PropertyType::Bool; };
template <> struct StoreType<qint64> { static constexpr auto type = objectstore::PropertyType::Long; };
template <> struct StoreType<double> { static constexpr auto type = objectstore::PropertyType::Double; };
template <> struct StoreType<QString> { static constexpr auto type = objectstore::PropertyType::String; };
template <> struct StoreType<DateValue> { static constexpr auto type = objectstore::PropertyType::Date; };
template <> struct StoreType<QStringList> { static constexpr auto type = objectstore::PropertyType::StringVector; };
// clang-format on
template <class M> struct StoreType<std::optional<M>> : StoreType<M> {};
template <class M> constexpr bool nullable = false;
template <class M> constexpr bool nullable<std::optional<M>> = true;

template <class T>
void callRead(void (*fn)(), const JsonReader &object, void *record)
{
    reinterpret_cast<ReadHook<T>>(fn)(object, *static_cast<T *>(record));
}
template <class T>
std::optional<Json> callWrite(void (*fn)(), const void *record)
{
    return reinterpret_cast<WriteHook<T>>(fn)(*static_cast<const T *>(record));
}

inline std::string_view keyOf(const char *own, const char *shared, bool used)
{
    if (!used) return {};
    const char *k = own ? own : shared;
    return k ? std::string_view(k) : std::string_view();
}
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
                const Write write = r.key || r.keyOut ? r.write : Write::Skip;
                Field f{r.property, r.name,
                    objectstore::detail::eraseMember(
                        pointer, static_cast<objectstore::detail::FieldKind>(r.member.index())),
                    detail::keyOf(r.keyIn, r.key, r.read != Read::Skip), r.read,
                    detail::keyOf(r.keyOut, r.key, write != Write::Skip), write, r.def, r.query};
                if (r.readWith) {
                    f.readWith = reinterpret_cast<void (*)()>(r.readWith);
                    f.callRead = &detail::callRead<T>;
                }
                if (r.writeWith) {
                    f.writeWith = reinterpret_cast<void (*)()>(r.writeWith);
                    f.callWrite = &detail::callWrite<T>;
                }
                fields.push_back(f);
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
#define KOVRA_RECORD_TABLE(T, ...) \
    static const recordfields::Table<T> &T##Table() \
    { \
        static recordfields::Table<T> t = recordfields::makeTable<T>(__VA_ARGS__); \
        static const recordfields::Table<T> &fixed = recordfields::fixBinding(t); \
        return fixed; \
    } \
    const objectstore::EntityBinding<T> &T::binding() { return T##Table().binding; } \
    const recordfields::RecordTable &T::fieldTable() { return T##Table().table; }

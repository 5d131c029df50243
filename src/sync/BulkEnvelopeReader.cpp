#include "sync/BulkEnvelopeReader.h"

#include "store/RecordKeyedRead.h"

#include <optional>
#include <string>
// As the library was built (its CMake target would put it on every file of the logic).
#define SIMDJSON_THREADS_ENABLED 1
#include <simdjson.h>

namespace od = simdjson::ondemand;

namespace {
// Deeper values are left to the ordinary reading, which has no depth limit of
// its own: the walk below is recursive and must not run out of stack.
constexpr int kMaxDepth = 256;

// The value as the ordinary parser would hold it: non-negative integers
// unsigned, negative ones signed, the rest reals; a later duplicate key
// replaces the earlier value in its place. Every scalar is checked, so a
// value is accepted exactly when the ordinary parser would accept it.
bool toJson(od::value value, Json &out, int depth)
{
    if (depth > kMaxDepth) return false;
    od::json_type type;
    if (value.type().get(type)) return false;
    switch (type) {
    case od::json_type::object: {
        od::object object;
        if (value.get_object().get(object)) return false;
        out = Json::object();
        for (auto field : object) {
            std::string_view key;
            if (field.unescaped_key().get(key)) return false;
            od::value member;
            if (field.value().get(member)) return false;
            Json v;
            if (!toJson(member, v, depth + 1)) return false;
            out[std::string(key)] = std::move(v);
        }
        return true;
    }
    case od::json_type::array: {
        od::array array;
        if (value.get_array().get(array)) return false;
        out = Json::array();
        for (auto element : array) {
            od::value item;
            if (element.get(item)) return false;
            Json v;
            if (!toJson(item, v, depth + 1)) return false;
            out.push_back(std::move(v));
        }
        return true;
    }
    case od::json_type::number: {
        od::number_type kind;
        if (value.get_number_type().get(kind)) return false;
        if (kind == od::number_type::floating_point_number) {
            double d;
            if (value.get_double().get(d)) return false;
            out = d;
            return true;
        }
        std::string_view token = value.raw_json_token();
        if (!token.empty() && token.front() == '-') {
            std::int64_t i;
            if (value.get_int64().get(i)) return false;
            out = i;
        } else {
            std::uint64_t u;
            if (value.get_uint64().get(u)) return false;
            out = u;
        }
        return true;
    }
    case od::json_type::string: {
        std::string_view text;
        if (value.get_string().get(text)) return false;
        out = std::string(text);
        return true;
    }
    case od::json_type::boolean: {
        bool b;
        if (value.get_bool().get(b)) return false;
        out = b;
        return true;
    }
    case od::json_type::null: {
        bool isNull = false;
        if (value.is_null().get(isNull) || !isNull) return false;
        out = nullptr;
        return true;
    }
    }
    return false;
}

// One row into its sink: by key where the record's table allows it, else
// through the record's fromJson over the row as JSON.
bool readRow(od::value value, const BulkEnvelopeReader::RowSink &sink, const recordfields::KeyedRead *keyed,
    std::vector<Json> &values)
{
    if (!keyed) {
        Json row;
        if (!toJson(value, row, 1) || !row.is_object()) return false;
        sink.appendJson(sink.list, row);
        return true;
    }
    od::object object;
    if (value.get_object().get(object)) return false;
    values.assign(keyed->keyCount(), Json());
    Json unused;
    std::size_t hint = 0;
    for (auto field : object) {
        std::string_view key;
        if (field.unescaped_key().get(key)) return false;
        od::value member;
        if (field.value().get(member)) return false;
        const int index = keyed->keyIndex(key, hint);
        if (!toJson(member, index >= 0 ? values[std::size_t(index)] : unused, 2)) return false;
    }
    keyed->read(values.data(), sink.append(sink.list));
    return true;
}

bool readList(od::value value, BulkEnvelopeReader::ListMember &member)
{
    od::array array;
    if (value.get_array().get(array)) return false;
    std::optional<recordfields::KeyedRead> keyed;
    if (member.sink.table) keyed.emplace(*member.sink.table);
    const recordfields::KeyedRead *byKey = keyed && keyed->possible() ? &*keyed : nullptr;
    std::vector<Json> values;
    for (auto element : array) {
        od::value row;
        if (element.get(row) || !readRow(row, member.sink, byKey, values)) return false;
    }
    member.read = true;
    return true;
}

// The members of one object: lists into their sinks, the rest into shell.
bool readMembers(od::object object, std::span<BulkEnvelopeReader::ListMember> lists, Json &shell)
{
    shell = Json::object();
    for (auto field : object) {
        std::string_view key;
        if (field.unescaped_key().get(key)) return false;
        od::value value;
        if (field.value().get(value)) return false;
        BulkEnvelopeReader::ListMember *list = nullptr;
        for (auto &l : lists)
            if (key == l.key) list = &l;
        // A list sent twice: the ordinary reading decides which one holds.
        if (list && shell.contains(key)) return false;
        od::json_type type;
        if (list && !value.type().get(type) && type == od::json_type::array) {
            if (!readList(value, *list)) return false;
            shell[std::string(key)] = Json::array();
            continue;
        }
        Json v;
        if (!toJson(value, v, 2)) return false;
        shell[std::string(key)] = std::move(v);
    }
    return true;
}
}  // namespace

bool BulkEnvelopeReader::read(const QByteArray &text, std::span<ListMember> lists, bool nested, Json &shell)
{
    try {
        const simdjson::padded_string padded(text.constData(), std::size_t(text.size()));
        od::parser parser;
        od::document document;
        if (parser.iterate(padded).get(document)) return false;
        // Nothing but white space may follow the object.
        od::object root;
        std::string_view whole;
        if (document.get_object().get(root) || root.raw_json().get(whole)) return false;
        for (const char *c = whole.data() + whole.size(), *end = padded.data() + padded.size(); c < end; ++c)
            if (*c != ' ' && *c != '\t' && *c != '\n' && *c != '\r') return false;
        document.rewind();
        if (document.get_object().get(root)) return false;
        if (!nested) {
            if (!readMembers(root, lists, shell)) return false;
        } else {
            shell = Json::object();
            for (auto field : root) {
                std::string_view key;
                if (field.unescaped_key().get(key)) return false;
                od::value value;
                if (field.value().get(value)) return false;
                if (shell.contains(key) && key == "data") return false;
                od::json_type type;
                Json v;
                if (key == "data" && !value.type().get(type) && type == od::json_type::object) {
                    od::object data;
                    if (value.get_object().get(data) || !readMembers(data, lists, v)) return false;
                } else if (!toJson(value, v, 1)) {
                    return false;
                }
                shell[std::string(key)] = std::move(v);
            }
        }
        return true;
    } catch (const std::exception &) {
        // A row its record rejects, or no memory: the ordinary reading decides.
        return false;
    }
}

#pragma once
// The cloud reports' answer records: one key table per record, which both its
// fromJson and its toJson follow, so the two keep the back-end's key order.
// Every field may be absent; null reads as absent and writes as null. Include
// only in the records' sources.
#include "store/RecordJson.h"

#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace cloudjson {

// A field that keeps the text form of whatever value it holds.
template <class T>
struct AnyText {
    std::optional<QString> T::*member;
};

template <class T>
struct Key {
    const char *key;
    // A real takes any JSON number, an integer only a whole one, a text only a
    // string; a Json member keeps any value unchanged.
    std::variant<std::optional<double> T::*, std::optional<qint64> T::*, std::optional<QString> T::*,
        std::optional<Json> T::*, AnyText<T>>
        member;
};

template <class T>
void read(const JsonReader &r, T &record, const std::vector<Key<T>> &keys)
{
    for (const Key<T> &k : keys) {
        std::visit(
            [&](auto m) {
                using M = decltype(m);
                if constexpr (std::is_same_v<M, std::optional<double> T::*>) record.*m = r.optReal(k.key);
                else if constexpr (std::is_same_v<M, std::optional<qint64> T::*>) record.*m = r.optInt(k.key);
                else if constexpr (std::is_same_v<M, std::optional<QString> T::*>) record.*m = r.optText(k.key);
                else if constexpr (std::is_same_v<M, std::optional<Json> T::*>) {
                    const Json *v = r.get(k.key);
                    record.*m = v ? std::optional<Json>(*v) : std::nullopt;
                } else record.*(m.member) = r.optAnyText(k.key);
            },
            k.member);
    }
}

template <class T>
Json write(const T &record, const std::vector<Key<T>> &keys)
{
    Json out = Json::object();
    for (const Key<T> &k : keys) {
        std::visit(
            [&](auto m) {
                using M = decltype(m);
                if constexpr (std::is_same_v<M, std::optional<double> T::*>) out[k.key] = jsonReal(record.*m);
                else if constexpr (std::is_same_v<M, std::optional<qint64> T::*>)
                    out[k.key] = record.*m ? Json(*(record.*m)) : Json(nullptr);
                else if constexpr (std::is_same_v<M, std::optional<Json> T::*>) out[k.key] = (record.*m).value_or(Json(nullptr));
                else {
                    const std::optional<QString> &text = [&]() -> const std::optional<QString> & {
                        if constexpr (std::is_same_v<M, AnyText<T>>) return record.*(m.member);
                        else return record.*m;
                    }();
                    out[k.key] = text ? Json(text->toStdString()) : Json(nullptr);
                }
            },
            k.member);
    }
    return out;
}

// A list of records under `key`: absent or null gives none, [] an empty
// list; anything but a list of objects fails.
template <class R>
std::optional<std::vector<R>> readList(const JsonReader &r, const char *key)
{
    const Json *v = r.get(key);
    if (!v) return std::nullopt;
    if (!v->is_array()) throw JsonConversionError(key, "a list expected");
    std::vector<R> out;
    out.reserve(v->size());
    for (const Json &item : *v) out.push_back(R::fromJson(item));
    return out;
}

// An object under `key` read as R; absent or null gives none.
template <class R>
std::optional<R> readObject(const JsonReader &r, const char *key)
{
    const Json *v = r.get(key);
    if (!v) return std::nullopt;
    return R::fromJson(*v);
}

// The fromJson and toJson of a record made of keys alone, from its key table.
#define KOVRA_CLOUD_RECORD(R, ...)                                        \
    namespace {                                                           \
    const std::vector<cloudjson::Key<R>> &keysOf##R()                     \
    {                                                                     \
        static const std::vector<cloudjson::Key<R>> keys{__VA_ARGS__};    \
        return keys;                                                      \
    }                                                                     \
    }                                                                     \
    R R::fromJson(const Json &json)                                       \
    {                                                                     \
        const JsonReader r(json);                                         \
        R out;                                                            \
        cloudjson::read(r, out, keysOf##R());                             \
        return out;                                                       \
    }                                                                     \
    Json R::toJson() const { return cloudjson::write(*this, keysOf##R()); }

template <class R>
Json writeList(const std::optional<std::vector<R>> &list)
{
    if (!list) return nullptr;
    Json out = Json::array();
    for (const R &item : *list) out.push_back(item.toJson());
    return out;
}

template <class R>
Json writeObject(const std::optional<R> &object)
{
    return object ? object->toJson() : Json(nullptr);
}

}  // namespace cloudjson

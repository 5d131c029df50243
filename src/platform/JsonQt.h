#pragma once
// Lets QString and optional values go into and out of nlohmann JSON directly:
// j["name"] = qstring; j["x"] = std::optional<double>{} (null).
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace nlohmann {
template <>
struct adl_serializer<QString> {
    template <class J>
    static void to_json(J &j, const QString &s) { j = s.toStdString(); }
    template <class J>
    static void from_json(const J &j, QString &s) { s = QString::fromStdString(j.template get<std::string>()); }
};

template <class T>
struct adl_serializer<std::optional<T>> {
    template <class J>
    static void to_json(J &j, const std::optional<T> &v)
    {
        if (v) j = *v;
        else j = nullptr;
    }
    template <class J>
    static void from_json(const J &j, std::optional<T> &v)
    {
        if (j.is_null()) v.reset();
        else v = j.template get<T>();
    }
};
}  // namespace nlohmann

#pragma once
// The strict reading of back-end and relay JSON that every record's fromJson
// uses. A required key must be present with a value of the required kind, or
// the conversion fails with JsonConversionError and no record is made; the
// download that called it stores nothing of that batch.
//
// Kinds: an integer field takes a JSON integer only (2.0, "2", true fail); a
// real field takes any JSON number; a text field a JSON string only; a bool a
// JSON boolean only; a date an ISO-8601 string (a text that does not parse is
// a format error). "Optional": absent or null gives no value. "Or": absent or
// null gives the default, any other value must have the right kind.
#include "platform/DateValue.h"
#include "platform/JsonQt.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

using Json = nlohmann::ordered_json;

// The descriptor table behind a record's fromJson and toJson (store/RecordFields.h).
namespace recordfields {
class RecordTable;
}

// Names the key and what was wrong, never the value (it may be a secret).
class JsonConversionError : public std::runtime_error {
public:
    JsonConversionError(std::string_view key, std::string_view problem);
    const std::string &key() const { return m_key; }

private:
    std::string m_key;
};

class JsonReader {
public:
    // Fails unless the value is a JSON object.
    explicit JsonReader(const Json &object);

    // The value under key, or nullptr when it is absent or null.
    const Json *get(std::string_view key) const;
    bool has(std::string_view key) const { return get(key) != nullptr; }
    const Json &object() const { return m_object; }

    qint64 reqInt(std::string_view key) const;
    std::optional<qint64> optInt(std::string_view key) const;
    qint64 intOr(std::string_view key, qint64 def) const;

    double reqReal(std::string_view key) const;
    std::optional<double> optReal(std::string_view key) const;
    double realOr(std::string_view key, double def) const;

    QString reqText(std::string_view key) const;
    std::optional<QString> optText(std::string_view key) const;
    QString textOr(std::string_view key, const QString &def) const;

    bool reqBool(std::string_view key) const;
    std::optional<bool> optBool(std::string_view key) const;
    bool boolOr(std::string_view key, bool def) const;

    DateValue reqDate(std::string_view key) const;
    std::optional<DateValue> optDate(std::string_view key) const;

    // Any value turned into its text form: "5", "2.5", "true", a string as it is,
    // lists and objects as compact JSON; absent or null gives no value.
    std::optional<QString> optAnyText(std::string_view key) const;

    // Integer-or-boolean fields: true is 1, false is 0.
    std::optional<qint64> optIntOrBool(std::string_view key) const;

    // A list of texts; absent or null gives no value; a non-text element fails.
    std::optional<QStringList> optTextList(std::string_view key) const;

    // The JSON encoding of whatever the key holds, for fields that keep JSON as
    // text: an object or list as compact JSON, a string quoted, absent or null
    // as "null".
    QString jsonText(std::string_view key) const;
    // A list kept as its JSON text; absent or null gives no value, anything
    // other than a list fails.
    std::optional<QString> optListText(std::string_view key) const;

private:
    const Json &m_object;
};

// Value conversions on their own (for list elements and nested objects).
qint64 jsonToInt(const Json &v, std::string_view key);
double jsonToReal(const Json &v, std::string_view key);
QString jsonToText(const Json &v, std::string_view key);
bool jsonToBool(const Json &v, std::string_view key);
DateValue jsonToDate(const Json &v, std::string_view key);
QString jsonAnyText(const Json &v);
// Compact JSON encoding of a value (strings quoted): the text form of JSON kept in a field.
QString jsonEncode(const Json &v);
// Decodes JSON kept as text; a text that is not JSON fails with a format error naming key.
// A text nested deeper than any real value (kMaxJsonDepth, as for relay frames)
// is refused before it is parsed: logged, and read as absent (null).
Json jsonDecode(const QString &text, std::string_view key);
// True, with a log line naming key, when text is such a text.
bool nestsTooDeepToRead(const QString &text, std::string_view key);

// Writing: a real is always written as a JSON real (2.0, not 2); a date as its ISO text.
inline Json jsonReal(double v) { return Json(v); }
inline Json jsonReal(const std::optional<double> &v) { return v ? Json(*v) : Json(nullptr); }
inline Json jsonDate(const DateValue &v) { return Json(v.toIso().toStdString()); }
inline Json jsonDate(const std::optional<DateValue> &v) { return v ? jsonDate(*v) : Json(nullptr); }

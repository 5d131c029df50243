#include "store/RecordJson.h"
#include "store/ShortestDecimal.h"

#include "platform/JsonDepth.h"

#include <QStringList>
#include <QtDebug>
#include <cmath>
#include <limits>

namespace {
std::string describe(const Json &v)
{
    switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a real";
    case Json::value_t::string: return "a text";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: return "an unusable value";
    }
}

[[noreturn]] void wrongKind(std::string_view key, std::string_view wanted, const Json &v)
{
    throw JsonConversionError(key, std::string(wanted) + " expected, got " + describe(v));
}

[[noreturn]] void missing(std::string_view key) { throw JsonConversionError(key, "required but missing or null"); }

// The shortest text of a real: 5.0 -> "5.0", 2.5 -> "2.5".
QString realText(double d) { return utils::shortestDecimal(d); }
}  // namespace

JsonConversionError::JsonConversionError(std::string_view key, std::string_view problem)
    : std::runtime_error("\"" + std::string(key) + "\": " + std::string(problem)), m_key(key)
{
}

qint64 jsonToInt(const Json &v, std::string_view key)
{
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            throw JsonConversionError(key, "integer out of range");
        return static_cast<qint64>(u);
    }
    if (v.is_number_integer()) return v.get<qint64>();
    wrongKind(key, "an integer", v);
}

double jsonToReal(const Json &v, std::string_view key)
{
    if (v.is_number_unsigned()) return static_cast<double>(v.get<std::uint64_t>());
    if (v.is_number_integer()) return static_cast<double>(v.get<qint64>());
    if (v.is_number_float()) return v.get<double>();
    wrongKind(key, "a number", v);
}

QString jsonToText(const Json &v, std::string_view key)
{
    if (!v.is_string()) wrongKind(key, "a text", v);
    return QString::fromStdString(v.get_ref<const std::string &>());
}

bool jsonToBool(const Json &v, std::string_view key)
{
    if (!v.is_boolean()) wrongKind(key, "a boolean", v);
    return v.get<bool>();
}

DateValue jsonToDate(const Json &v, std::string_view key)
{
    if (!v.is_string()) wrongKind(key, "a date text", v);
    const auto parsed = DateValue::parseIso(QString::fromStdString(v.get_ref<const std::string &>()));
    if (!parsed) throw JsonConversionError(key, "not an ISO-8601 date");
    return *parsed;
}

QString jsonAnyText(const Json &v)
{
    switch (v.type()) {
    case Json::value_t::string: return QString::fromStdString(v.get_ref<const std::string &>());
    case Json::value_t::boolean: return v.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case Json::value_t::number_integer: return QString::number(v.get<qint64>());
    case Json::value_t::number_unsigned: return QString::number(v.get<std::uint64_t>());
    case Json::value_t::number_float: return realText(v.get<double>());
    case Json::value_t::null: return QStringLiteral("null");
    default: return QString::fromStdString(v.dump());
    }
}

JsonReader::JsonReader(const Json &object) : m_object(object)
{
    if (!object.is_object()) throw JsonConversionError("", "an object expected, got " + describe(object));
}

const Json *JsonReader::get(std::string_view key) const
{
    const auto it = m_object.find(std::string(key));
    if (it == m_object.end() || it->is_null()) return nullptr;
    return &*it;
}

qint64 JsonReader::reqInt(std::string_view key) const
{
    if (const Json *v = get(key)) return jsonToInt(*v, key);
    missing(key);
}
std::optional<qint64> JsonReader::optInt(std::string_view key) const
{
    if (const Json *v = get(key)) return jsonToInt(*v, key);
    return std::nullopt;
}
qint64 JsonReader::intOr(std::string_view key, qint64 def) const { return optInt(key).value_or(def); }

double JsonReader::reqReal(std::string_view key) const
{
    if (const Json *v = get(key)) return jsonToReal(*v, key);
    missing(key);
}
std::optional<double> JsonReader::optReal(std::string_view key) const
{
    if (const Json *v = get(key)) return jsonToReal(*v, key);
    return std::nullopt;
}
double JsonReader::realOr(std::string_view key, double def) const { return optReal(key).value_or(def); }

QString JsonReader::reqText(std::string_view key) const
{
    if (const Json *v = get(key)) return jsonToText(*v, key);
    missing(key);
}
std::optional<QString> JsonReader::optText(std::string_view key) const
{
    if (const Json *v = get(key)) return jsonToText(*v, key);
    return std::nullopt;
}
QString JsonReader::textOr(std::string_view key, const QString &def) const { return optText(key).value_or(def); }

bool JsonReader::reqBool(std::string_view key) const
{
    if (const Json *v = get(key)) return jsonToBool(*v, key);
    missing(key);
}
std::optional<bool> JsonReader::optBool(std::string_view key) const
{
    if (const Json *v = get(key)) return jsonToBool(*v, key);
    return std::nullopt;
}
bool JsonReader::boolOr(std::string_view key, bool def) const { return optBool(key).value_or(def); }

DateValue JsonReader::reqDate(std::string_view key) const
{
    if (const Json *v = get(key)) return jsonToDate(*v, key);
    missing(key);
}
std::optional<DateValue> JsonReader::optDate(std::string_view key) const
{
    if (const Json *v = get(key)) return jsonToDate(*v, key);
    return std::nullopt;
}

std::optional<QString> JsonReader::optAnyText(std::string_view key) const
{
    if (const Json *v = get(key)) return jsonAnyText(*v);
    return std::nullopt;
}

std::optional<qint64> JsonReader::optIntOrBool(std::string_view key) const
{
    const Json *v = get(key);
    if (!v) return std::nullopt;
    if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
    return jsonToInt(*v, key);
}

std::optional<QStringList> JsonReader::optTextList(std::string_view key) const
{
    const Json *v = get(key);
    if (!v) return std::nullopt;
    if (!v->is_array()) wrongKind(key, "a list", *v);
    QStringList out;
    out.reserve(static_cast<qsizetype>(v->size()));
    for (const Json &element : *v) out << jsonToText(element, key);
    return out;
}

QString jsonEncode(const Json &v)
{
    return QString::fromStdString(v.dump(-1, ' ', false, Json::error_handler_t::replace));
}

bool nestsTooDeepToRead(const QString &text, std::string_view key)
{
    if (!nestsTooDeep(text)) return false;
    // Never the text itself: it is a record's data.
    qWarning("stored %.*s nests deeper than %d levels; read as absent", int(key.size()), key.data(), kMaxJsonDepth);
    return true;
}

Json jsonDecode(const QString &text, std::string_view key)
{
    if (nestsTooDeepToRead(text, key)) return Json();
    Json decoded = Json::parse(text.toStdString(), nullptr, false);
    if (decoded.is_discarded()) throw JsonConversionError(key, "not JSON text");
    return decoded;
}

QString JsonReader::jsonText(std::string_view key) const
{
    const Json *v = get(key);
    return v ? jsonEncode(*v) : QStringLiteral("null");
}

std::optional<QString> JsonReader::optListText(std::string_view key) const
{
    const Json *v = get(key);
    if (!v) return std::nullopt;
    if (!v->is_array()) wrongKind(key, "a list", *v);
    return jsonEncode(*v);
}

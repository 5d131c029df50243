#include "store/RecordFields.h"
#include "store/RecordKeyedRead.h"

#include "platform/socketio/Wire.h"

#include <QDebug>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

using objectstore::detail::FieldKind;

namespace recordfields {

namespace {

using Members = Json::object_t::Container;

// The value under key, or nullptr when absent or null. The cloud sends its
// keys in a steady order, so the search starts where the last one was found:
// a whole record is read in about one pass, without building key strings.
const Json *lookup(const Members &members, std::string_view key, std::size_t &hint)
{
    const std::size_t n = members.size();
    for (std::size_t step = 0; step < n; ++step) {
        std::size_t i = hint + step;
        if (i >= n) i -= n;
        if (members[i].first == key) {
            hint = i + 1;
            return members[i].second.is_null() ? nullptr : &members[i].second;
        }
    }
    return nullptr;
}

[[noreturn]] void missingField(std::string_view key)
{
    throw JsonConversionError(key, "required but missing or null");
}

bool isText(FieldKind k) { return k == FieldKind::String || k == FieldKind::OptString; }
bool isInteger(FieldKind k) { return k == FieldKind::Long || k == FieldKind::OptLong; }
bool isOptional(FieldKind k)
{
    return k == FieldKind::OptBool || k == FieldKind::OptLong || k == FieldKind::OptDouble || k == FieldKind::OptString || k == FieldKind::OptDate;
}

void setText(const Field &f, void *record, QString text)
{
    if (f.member.kind == FieldKind::String) *f.member.in<QString>(record) = std::move(text);
    else *f.member.in<std::optional<QString>>(record) = std::move(text);
}

void setInteger(const Field &f, void *record, qint64 v)
{
    if (f.member.kind == FieldKind::Long) *f.member.in<qint64>(record) = v;
    else *f.member.in<std::optional<qint64>>(record) = v;
}

// A present value converted by the member's kind.
void assign(const Field &f, const Json &v, void *record)
{
    const std::string_view key = f.keyIn;
    switch (f.member.kind) {
    case FieldKind::Bool: *f.member.in<bool>(record) = jsonToBool(v, key); break;
    case FieldKind::OptBool: *f.member.in<std::optional<bool>>(record) = jsonToBool(v, key); break;
    case FieldKind::Long: *f.member.in<qint64>(record) = jsonToInt(v, key); break;
    case FieldKind::OptLong: *f.member.in<std::optional<qint64>>(record) = jsonToInt(v, key); break;
    case FieldKind::Double: *f.member.in<double>(record) = jsonToReal(v, key); break;
    case FieldKind::OptDouble: *f.member.in<std::optional<double>>(record) = jsonToReal(v, key); break;
    case FieldKind::String: *f.member.in<QString>(record) = jsonToText(v, key); break;
    case FieldKind::OptString: *f.member.in<std::optional<QString>>(record) = jsonToText(v, key); break;
    case FieldKind::Date: *f.member.in<DateValue>(record) = jsonToDate(v, key); break;
    case FieldKind::OptDate: *f.member.in<std::optional<DateValue>>(record) = jsonToDate(v, key); break;
    case FieldKind::StringList: throw std::logic_error("a list of texts travels only through a hook");
    }
}

// Absent or null under an Optional or Default row.
void assignAbsent(const Field &f, void *record)
{
    const bool useDefault = f.read == Read::Default;
    switch (f.member.kind) {
    case FieldKind::Long:
    case FieldKind::OptLong:
        if (useDefault) setInteger(f, record, f.def.integer);
        else *f.member.in<std::optional<qint64>>(record) = std::nullopt;
        break;
    case FieldKind::Double: *f.member.in<double>(record) = f.def.real; break;
    case FieldKind::OptDouble:
        if (useDefault) *f.member.in<std::optional<double>>(record) = f.def.real;
        else *f.member.in<std::optional<double>>(record) = std::nullopt;
        break;
    case FieldKind::String:
    case FieldKind::OptString:
        if (useDefault) setText(f, record, QString::fromUtf8(f.def.text ? f.def.text : ""));
        else *f.member.in<std::optional<QString>>(record) = std::nullopt;
        break;
    case FieldKind::OptDate: *f.member.in<std::optional<DateValue>>(record) = std::nullopt; break;
    case FieldKind::Bool: *f.member.in<bool>(record) = f.def.boolean; break;
    case FieldKind::OptBool:
        if (useDefault) *f.member.in<std::optional<bool>>(record) = f.def.boolean;
        else *f.member.in<std::optional<bool>>(record) = std::nullopt;
        break;
    default: break;  // excluded by the table check
    }
}

Json writeValue(const Field &f, const void *record)
{
    void *r = const_cast<void *>(record);  // the accessors only read here
    switch (f.member.kind) {
    case FieldKind::Bool: return Json(*f.member.in<bool>(r));
    case FieldKind::OptBool: {
        const auto &v = *f.member.in<std::optional<bool>>(r);
        return v ? Json(*v) : Json(nullptr);
    }
    case FieldKind::Long: return Json(static_cast<std::int64_t>(*f.member.in<qint64>(r)));
    case FieldKind::OptLong: {
        const auto &v = *f.member.in<std::optional<qint64>>(r);
        return v ? Json(static_cast<std::int64_t>(*v)) : Json(nullptr);
    }
    case FieldKind::Double: return Json(*f.member.in<double>(r));
    case FieldKind::OptDouble: {
        const auto &v = *f.member.in<std::optional<double>>(r);
        return v ? Json(*v) : Json(nullptr);
    }
    case FieldKind::String: return Json(f.member.in<QString>(r)->toStdString());
    case FieldKind::OptString: {
        const auto &v = *f.member.in<std::optional<QString>>(r);
        return v ? Json(v->toStdString()) : Json(nullptr);
    }
    case FieldKind::Date: return Json(f.member.in<DateValue>(r)->toIso().toStdString());
    case FieldKind::OptDate: {
        const auto &v = *f.member.in<std::optional<DateValue>>(r);
        return v ? Json(v->toIso().toStdString()) : Json(nullptr);
    }
    case FieldKind::StringList: break;
    }
    throw std::logic_error("a list of texts travels only through a hook");
}

// The JSON a stored text encodes; a stored text that is not JSON is written as
// {} (as for no text) and logged, so an upload or audit row never fails on it.
Json decodedText(const Field &f, const void *record)
{
    void *r = const_cast<void *>(record);
    const QString *text = nullptr;
    if (f.member.kind == FieldKind::String) text = f.member.in<QString>(r);
    else if (const auto &v = *f.member.in<std::optional<QString>>(r)) text = &*v;
    if (!text || text->isEmpty() || nestsTooDeepToRead(*text, f.keyOut)) return Json::object();
    Json decoded = Json::parse(text->toStdString(), nullptr, false);
    if (decoded.is_discarded()) {
        qWarning().noquote() << "stored" << f.name << "is not JSON; written as {}";
        return Json::object();
    }
    return decoded;
}

// The JSON a stored text encodes, which must be JSON: a broken text fails the
// write (naming the key) rather than sending something else. No value gives
// the row's default JSON, or null.
Json strictlyDecoded(const Field &f, const void *record)
{
    void *r = const_cast<void *>(record);
    const QString *text = nullptr;
    if (f.member.kind == FieldKind::String) text = f.member.in<QString>(r);
    else if (const auto &v = *f.member.in<std::optional<QString>>(r)) text = &*v;
    if (text && !nestsTooDeepToRead(*text, f.keyOut)) return jsonDecode(*text, f.keyOut);
    return f.def.text ? Json::parse(f.def.text) : Json(nullptr);
}

// Rules that need a particular kind of member; a mismatch is a programming error.
void checkField(const Field &f)
{
    const FieldKind k = f.member.kind;
    bool ok = true;
    switch (f.read) {
    case Read::Skip: break;
    case Read::Required: ok = k != FieldKind::StringList; break;
    case Read::Optional: ok = isOptional(k); break;
    case Read::Default:
        ok = isInteger(k) || isText(k) || k == FieldKind::Double || k == FieldKind::OptDouble || k == FieldKind::Bool || k == FieldKind::OptBool;
        break;
    case Read::Availability: ok = k == FieldKind::OptString; break;
    case Read::Html:
    case Read::JsonText: ok = isText(k); break;
    case Read::DateMs: ok = isInteger(k); break;
    case Read::Check: ok = k == FieldKind::Long; break;
    case Read::Hook: ok = f.readWith != nullptr; break;
    }
    if (k == FieldKind::StringList && f.read != Read::Skip && f.read != Read::Hook) ok = false;
    if (k == FieldKind::StringList && f.write != Write::Skip && f.write != Write::Hook) ok = false;
    if (f.write == Write::JsonValue || f.write == Write::Decoded) ok = ok && isText(k);
    if (f.write == Write::Hook) ok = ok && f.writeWith != nullptr;
    if (f.write == Write::Zero) ok = ok && isInteger(k);
    if ((f.read == Read::Skip) != f.keyIn.empty() || (f.write == Write::Skip) != f.keyOut.empty())
        ok = false;
    if (!ok) throw std::logic_error(std::string("record table: rule does not fit field ") + f.name);
}

}  // namespace

RecordTable::RecordTable(objectstore::EntityDef entity, std::vector<Field> fields)
    : m_entity(std::move(entity)), m_fields(std::move(fields))
{
    for (const Field &f : m_fields) checkField(f);
    m_keyText.reserve(m_fields.size());
    for (const Field &f : m_fields)
        m_keyText.push_back(f.keyOut.empty() ? std::string() : Json(std::string(f.keyOut)).dump() + ':');
}

namespace {
// One row read from its value (nullptr: absent or null); both readers use it.
void readField(const Field &f, const Json *v, void *record)
{
    switch (f.read) {
    case Read::Skip:
    case Read::Hook: break;
    case Read::Check:
        if (!v) missingField(f.keyIn);
        jsonToInt(*v, f.keyIn);
        break;
    case Read::Required:
        if (!v) missingField(f.keyIn);
        assign(f, *v, record);
        break;
    case Read::Optional:
    case Read::Default:
        if (v) assign(f, *v, record);
        else assignAbsent(f, record);
        break;
    case Read::Availability:
        *f.member.in<std::optional<QString>>(record) =
            v ? std::optional<QString>(wrapAvailability(*v)) : std::nullopt;
        break;
    case Read::Html: {
        QString text = v ? jsonToText(*v, f.keyIn) : QString();
        if (text.contains(u'<')) {
            text.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
            text.replace(QStringLiteral("</br>"), QStringLiteral("\n"));
        }
        setText(f, record, std::move(text));
        break;
    }
    case Read::JsonText:
        setText(f, record, v ? jsonEncode(*v) : QString::fromUtf8(f.def.text ? f.def.text : ""));
        break;
    case Read::DateMs:
        if (!v) missingField(f.keyIn);
        setInteger(f, record, jsonToDate(*v, f.keyIn).epochMs());
        break;
    }
}
}  // namespace

void RecordTable::read(const Json &object, void *record) const
{
    const JsonReader reader(object);  // fails unless an object
    const Members &members = object.get_ref<const Json::object_t &>();
    std::size_t hint = 0;
    for (const Field &f : m_fields) {
        if (f.read == Read::Skip) continue;
        if (f.read == Read::Hook) {
            f.callRead(f.readWith, reader, record);
            continue;
        }
        readField(f, lookup(members, f.keyIn, hint), record);
    }
}

KeyedRead::KeyedRead(const RecordTable &table) : m_table(table)
{
    m_keyOfField.reserve(table.fields().size());
    for (const Field &f : table.fields()) {
        if (f.read == Read::Hook) m_possible = false;
        int index = -1;
        if (f.read != Read::Skip) {
            const auto it = std::find(m_keys.begin(), m_keys.end(), f.keyIn);
            index = int(it - m_keys.begin());
            if (it == m_keys.end()) m_keys.push_back(f.keyIn);
        }
        m_keyOfField.push_back(index);
    }
}

int KeyedRead::keyIndex(std::string_view key, std::size_t &hint) const
{
    const std::size_t n = m_keys.size();
    for (std::size_t step = 0; step < n; ++step) {
        std::size_t i = hint + step;
        if (i >= n) i -= n;
        if (m_keys[i] == key) {
            hint = i + 1;
            return int(i);
        }
    }
    return -1;
}

void KeyedRead::read(const Json *values, void *record) const
{
    if (!m_possible) throw std::logic_error("record table: hook rows read from the whole object");
    const std::vector<Field> &fields = m_table.fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field &f = fields[i];
        if (f.read == Read::Skip) continue;
        const Json &v = values[m_keyOfField[i]];
        readField(f, v.is_null() ? nullptr : &v, record);
    }
}

Json RecordTable::write(const void *record) const
{
    Json out = Json::object();
    // Keys are unique by construction, so they go straight into the member
    // list instead of through the map's search-then-insert.
    auto &members = static_cast<Members &>(out.get_ref<Json::object_t &>());
    members.reserve(m_fields.size());
    for (const Field &f : m_fields) {
        switch (f.write) {
        case Write::Skip: break;
        case Write::Value: members.emplace_back(std::string(f.keyOut), writeValue(f, record)); break;
        case Write::Zero: members.emplace_back(std::string(f.keyOut), Json(0)); break;
        case Write::JsonValue: members.emplace_back(std::string(f.keyOut), decodedText(f, record)); break;
        case Write::Decoded: members.emplace_back(std::string(f.keyOut), strictlyDecoded(f, record)); break;
        case Write::Hook:
            if (std::optional<Json> v = f.callWrite(f.writeWith, record)) members.emplace_back(std::string(f.keyOut), std::move(*v));
            break;
        }
    }
    return out;
}

namespace {
// The text forms below are the ones dump(-1, ' ', false, replace) writes.
void appendEncoded(std::string &out, const Json &v)
{
    out += v.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The string form the serializer writes: one escaper serves every JSON text
// written by hand. A lone surrogate is the exception, as Qt's UTF-8 gives it
// another replacement than the escaper does.
void appendString(std::string &out, const QString &text)
{
    if (QStringView(text).isValidUtf16()) socketio::wire::appendJsonString(out, text);
    else appendEncoded(out, Json(text.toStdString()));
}

void appendInteger(std::string &out, qint64 v)
{
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    out.append(buffer, std::size_t(end - buffer));
}

void appendReal(std::string &out, double v)
{
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buffer[64];
    const char *end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, std::size_t(end - buffer));
}

template <class M, class Append>
void appendOptional(std::string &out, const std::optional<M> &v, Append append)
{
    if (v) append(out, *v);
    else out += "null";
}

void appendBool(std::string &out, bool v) { out += v ? "true" : "false"; }
void appendDate(std::string &out, const DateValue &v) { appendString(out, v.toIso()); }

void appendValue(std::string &out, const Field &f, const void *record)
{
    void *r = const_cast<void *>(record);  // the accessors only read here
    switch (f.member.kind) {
    case FieldKind::Bool: appendBool(out, *f.member.in<bool>(r)); return;
    case FieldKind::OptBool: appendOptional(out, *f.member.in<std::optional<bool>>(r), appendBool); return;
    case FieldKind::Long: appendInteger(out, *f.member.in<qint64>(r)); return;
    case FieldKind::OptLong: appendOptional(out, *f.member.in<std::optional<qint64>>(r), appendInteger); return;
    case FieldKind::Double: appendReal(out, *f.member.in<double>(r)); return;
    case FieldKind::OptDouble: appendOptional(out, *f.member.in<std::optional<double>>(r), appendReal); return;
    case FieldKind::String: appendString(out, *f.member.in<QString>(r)); return;
    case FieldKind::OptString: appendOptional(out, *f.member.in<std::optional<QString>>(r), appendString); return;
    case FieldKind::Date: appendDate(out, *f.member.in<DateValue>(r)); return;
    case FieldKind::OptDate: appendOptional(out, *f.member.in<std::optional<DateValue>>(r), appendDate); return;
    case FieldKind::StringList: break;
    }
    throw std::logic_error("a list of texts travels only through a hook");
}
}  // namespace

bool RecordTable::writeText(const void *record, std::string &out, bool (*refuse)(const Json &)) const
{
    out += '{';
    bool first = true;
    const std::string *keyText = m_keyText.data();
    const auto key = [&](const Field &f) {
        if (!first) out += ',';
        first = false;
        out += keyText[&f - m_fields.data()];
    };
    const auto nested = [&](const Field &f, const Json &v) {
        if (refuse && refuse(v)) return false;
        key(f);
        appendEncoded(out, v);
        return true;
    };
    for (const Field &f : m_fields) {
        switch (f.write) {
        case Write::Skip: break;
        case Write::Value:
            key(f);
            appendValue(out, f, record);
            break;
        case Write::Zero:
            key(f);
            out += '0';
            break;
        case Write::JsonValue:
            if (!nested(f, decodedText(f, record))) return false;
            break;
        case Write::Decoded:
            if (!nested(f, strictlyDecoded(f, record))) return false;
            break;
        case Write::Hook:
            if (std::optional<Json> v = f.callWrite(f.writeWith, record))
                if (!nested(f, *v)) return false;
            break;
        }
    }
    out += '}';
    return true;
}

QString wrapAvailability(const Json &value)
{
    if (value.is_string()) {
        const std::string &text = value.get_ref<const std::string &>();
        const Json inner = Json::parse(text, nullptr, false);
        // A copy made through toJson hands back the text it was given: keep it,
        // so a schedule survives any number of copies unchanged.
        if (inner.is_object() && inner.size() == 1 && inner.contains("availability"))
            return QString::fromStdString(text);
    }
    Json wrapped = Json::object();
    wrapped["availability"] = value;
    return QString::fromStdString(wrapped.dump());
}

namespace detail {
objectstore::EntityDef makeEntity(objectstore::IdUid id, const char *name,
    std::vector<objectstore::PropertyDef> properties)
{
    for (const auto &p : properties)
        if (!p.name) throw std::logic_error(std::string("record table: a property id is missing in ") + name);
    objectstore::EntityDef e{id, name, properties.back().id, std::move(properties)};
    return e;
}
}  // namespace detail

}  // namespace recordfields

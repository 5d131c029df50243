#include "store/AuditRedaction.h"
#include "store/RecordFields.h"

#include <array>
#include <map>
#include <string>

namespace {
// TOKEN / token: the back-end's bearer token; KEY: the Windcave key;
// secret: the QR payment service's payment secret; RAZORPAY_KEY_SECRET: the web
// checkout's key secret; DELETE_AUTH_HEADER: the back-end's delete credential;
// WINDCAVE_AUTHORIZATION: the Windcave service's credential.
constexpr std::array<std::string_view, 7> kSecretKeys{"TOKEN", "token", "KEY", "secret", "RAZORPAY_KEY_SECRET",
    "DELETE_AUTH_HEADER", "WINDCAVE_AUTHORIZATION"};

void dropSecrets(Json &value)
{
    if (value.is_array()) {
        for (Json &element : value) dropSecrets(element);
        return;
    }
    if (!value.is_object()) return;
    const auto named = value.find("key");
    if (named != value.end() && named->is_string() && AuditRedaction::isSecretKey(named->get_ref<const std::string &>()))
        value.erase("value");
    for (auto it = value.begin(); it != value.end();) {
        if (AuditRedaction::isSecretKey(it.key())) {
            it = value.erase(it);
        } else {
            dropSecrets(it.value());
            ++it;
        }
    }
}

void dropPin(Json &staff)
{
    if (staff.is_object()) staff.erase("pin");
}

// Whether dropSecrets would change the value: most rows hold no secret and are
// written as they are, without a copy.
bool holdsSecret(const Json &value)
{
    if (value.is_array()) {
        for (const Json &element : value)
            if (holdsSecret(element)) return true;
        return false;
    }
    if (!value.is_object()) return false;
    const auto named = value.find("key");
    if (named != value.end() && named->is_string() && AuditRedaction::isSecretKey(named->get_ref<const std::string &>())
        && value.contains("value"))
        return true;
    for (auto it = value.begin(); it != value.end(); ++it)
        if (AuditRedaction::isSecretKey(it.key()) || holdsSecret(it.value())) return true;
    return false;
}

bool holdsPin(const Json &staff)
{
    if (staff.is_array()) {
        for (const Json &s : staff)
            if (s.is_object() && s.contains("pin")) return true;
        return false;
    }
    return staff.is_object() && staff.contains("pin");
}
}  // namespace

namespace AuditRedaction {

bool isSecretKey(std::string_view key)
{
    for (std::string_view secret : kSecretKeys)
        if (key == secret) return true;
    return false;
}

Json redact(const QString &area, Json raw)
{
    if (area == QLatin1String("Staff")) {
        if (raw.is_array()) {
            for (Json &staff : raw) dropPin(staff);
        } else {
            dropPin(raw);
        }
    }
    dropSecrets(raw);
    return raw;
}

QString rawDataText(const QString &area, const Json &raw)
{
    if ((area == QLatin1String("Staff") && holdsPin(raw)) || holdsSecret(raw)) return jsonEncode(redact(area, raw));
    return jsonEncode(raw);
}

QString rawDataText(const QString &area, const recordfields::RecordTable &table, const void *record)
{
    // A key that redaction looks at sends the record the long way; nested
    // values are checked as the text is made. Tables live as long as the
    // program, so what each one writes is looked at once.
    const bool staff = area == QLatin1String("Staff");
    thread_local std::map<std::pair<const recordfields::RecordTable *, bool>, bool> plainTables;
    auto [known, added] = plainTables.try_emplace({&table, staff}, true);
    if (added)
        for (const recordfields::Field &f : table.fields())
            if (!f.keyOut.empty() && (isSecretKey(f.keyOut) || f.keyOut == "key" || (staff && f.keyOut == "pin")))
                known->second = false;
    if (known->second) {
        thread_local std::string text;
        text.clear();
        if (table.writeText(record, text, &holdsSecret)) return QString::fromUtf8(text);
    }
    return rawDataText(area, table.write(record));
}

}  // namespace AuditRedaction

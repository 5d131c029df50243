#include "terminals/PaymentSettingsScreenController.h"

#include "platform/Spawn.h"
#include "shell/Pref.h"
#include "terminals/VerifoneAdmin.h"

namespace {
const QString kType = QStringLiteral("PAYMENT_TYPE");
bool isStored(const QString &key)
{
    const std::optional<nlohmann::ordered_json> v = Pref::getPrefJson(key);
    return v && v->is_string();
}
}  // namespace

PaymentSettingsScreenController::PaymentSettingsScreenController(QObject *parent) : SettingsPageController(parent)
{
    loadValues();
}

void PaymentSettingsScreenController::loadValues()
{
    m_provider = Pref::getPref(kType, QString());
    m_providerStored = isStored(kType);
    struct Key {
        const char *key;
        const char *def;
        bool saved;
    };
    static const Key verifone[] = {{"IP", "192.168.1.200", true}, {"PORT", "20001", true}, {"MERCHAT_ID", "", false}};
    static const Key windcave[] = {{"STATION", "", true}, {"DEVICE_ID", "", true}, {"KEY", "", true}, {"USER", "", true}};
    const bool other = !m_provider.isEmpty() && m_provider != u"EFTPOS";
    m_values.clear();
    auto add = [this](const Key &k) {
        const QString key = QString::fromUtf8(k.key);
        m_values.append({key, Pref::getPref(key, QString::fromUtf8(k.def)), isStored(key), k.saved});
    };
    if (other) {
        for (const Key &k : windcave) add(k);
    } else {
        for (const Key &k : verifone) add(k);
    }
    notifyChanged();
}

QString PaymentSettingsScreenController::value(const QString &key) const
{
    for (const Value &v : m_values)
        if (v.key == key) return v.text;
    return {};
}

void PaymentSettingsScreenController::settlement()
{
    spawn(VerifoneAdmin::printSettlement(), QStringLiteral("printSettlement"));
}

void PaymentSettingsScreenController::save()
{
    if (m_providerStored) spawn(Pref::setPref(kType, m_provider), QStringLiteral("save"));
    for (const Value &v : std::as_const(m_values))
        if (v.saved && v.stored) spawn(Pref::setPref(v.key, v.text.trimmed()), QStringLiteral("save"));
}

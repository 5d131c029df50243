#include "terminals/EFTPOSPaymentSettingsController.h"

#include "platform/Spawn.h"
#include "shell/Pref.h"
#include "shell/dialogs.h"
#include "terminals/PaymentUtil.h"
#include "terminals/VerifoneAdmin.h"

namespace {
const QString kPaymentTypeKey = QStringLiteral("PAYMENT_TYPE");
const QString kEftpos = QStringLiteral("EFTPOS");

// The setting behind each field, in the order of Field.
struct FieldKey {
    const char *key;
    const char *def;
};
constexpr FieldKey kKeys[] = {{"IP", "192.168.1.200"}, {"PORT", "20001"}, {"STATION", ""}, {"DEVICE_ID", ""}, {"KEY", ""},
    {"USER", ""}};

// The log-on and the receipt switch use the stored address, not the field.
QString storedAddress() { return Pref::getPref(QStringLiteral("IP"), QStringLiteral("1")); }
QString storedPort() { return Pref::getPref(QStringLiteral("PORT"), QStringLiteral("20001")); }

std::optional<QString> storedType()
{
    const std::optional<nlohmann::ordered_json> v = Pref::getPrefJson(kPaymentTypeKey);
    if (!v || !v->is_string()) return std::nullopt;
    return QString::fromStdString(v->get<std::string>());
}
}  // namespace

const QList<EFTPOSPaymentSettingsController::ProviderType> &EFTPOSPaymentSettingsController::types()
{
    static const QList<ProviderType> table{
        {QStringLiteral("OFFLINE"), QStringLiteral("OFFLINE")},
        {kEftpos, QStringLiteral("Verifone")},
        {QStringLiteral("WINCAVE"), QStringLiteral("WINCAVE")},
        {QStringLiteral("smartConnect"), QStringLiteral("smartConnect")},
    };
    return table;
}

const QList<EFTPOSPaymentSettingsController::Switch> &EFTPOSPaymentSettingsController::switches()
{
    auto row = [](int n, const char *title, const char *key) {
        return Switch{n, QString::fromUtf8(title), QString::fromUtf8(key), QString::fromUtf8(title)};
    };
    static const QList<Switch> table = [&] {
        QList<Switch> t{
            row(3, "Eftpos Receipt Via POS (windcave, SmartPay & Verifone)", "smart_pay_receipt"),
            row(4, "Open Cash Drawer On Eftpos", "checkDrawerOnEftPosPayment"),
            row(5, "Alert Notification on Declined Payment", "ALERT_ON_DECLINED_PAYMENTS"),
            row(6, "Alert Notification on Successfull Payment", "AlertOnSuccessfullPayments"),
            row(7, "Enable Cash out Feature", "CASH_OUT_WINDCAVE"),
            row(8, "Ask Confirmation On Cash Tenders", "ALERT_ON_FASTCASH"),
            row(9, "Enable Cash Out Button", "CASH_OUT_ENABLED"),
            row(10, "Enable Pay It Now integration", "PIN_ENABLE"),
            row(11, "Surcharge Enable (Windcave only)", "SURCHARGE_ENABLE"),
            row(12, "Enable Cash-in/Cash-out", "CASH_IN_VISIBILITY"),
            row(13, "Enable New Paylater", "newPayLater"),
        };
        // This one row's question names it twice over.
        t[6].asked = QStringLiteral("Enable Enable Cash Out Button");
        return t;
    }();
    return table;
}

const QList<EFTPOSPaymentSettingsController::Switch> &EFTPOSPaymentSettingsController::verifoneSwitches()
{
    static const QList<Switch> table{
        {13, QStringLiteral("Receipt Via Pinpad"), receiptViaPinPad, QStringLiteral("Receipt Via Pinpad")},
        {14, QStringLiteral("Cash Drawer Not open on partial payment"), QStringLiteral("OpenDrawerOnlyOnFullyPaid"),
            QStringLiteral("Cash Drawer Not open on partial payment")},
    };
    return table;
}

EFTPOSPaymentSettingsController::EFTPOSPaymentSettingsController(QObject *parent) : SettingsPageController(parent)
{
    for (int i = 0; i < kFields; ++i) m_fields[i].text = QString::fromUtf8(kKeys[i].def);
    m_typeKnown = storedType().has_value();
    load();
}

void EFTPOSPaymentSettingsController::load()
{
    const std::optional<QString> stored = storedType();
    m_chosen = !stored ? kEftpos : stored->isEmpty() ? QStringLiteral("OFFLINE") : *stored;
    m_panel = stored.value_or(QString());
    const bool verifone = m_panel == kEftpos || m_panel.isEmpty();
    for (int i = 0; i < kFields; ++i)
        if (isVerifoneField(i) == verifone) loadField(i);
    notifyChanged();
}

void EFTPOSPaymentSettingsController::loadField(int i)
{
    const QString key = QString::fromUtf8(kKeys[i].key);
    const QString value = Pref::getPref(key, QString::fromUtf8(kKeys[i].def));
    // An empty stored value leaves what the field holds.
    if (value.isEmpty()) return;
    Value &v = m_fields[i];
    v.text = value;
    // The default of an unset key is shown, not loaded: leaving does not store it.
    v.touched = v.touched || Pref::getPrefJson(key).has_value();
}

QString EFTPOSPaymentSettingsController::chosenLabel() const
{
    for (const ProviderType &t : types())
        if (t.type == m_chosen) return t.label;
    return {};
}

EFTPOSPaymentSettingsController::Panel EFTPOSPaymentSettingsController::panel() const
{
    if (m_panel == kEftpos) return Panel::Verifone;
    if (m_panel == u"WINCAVE") return Panel::Windcave;
    return Panel::None;
}

void EFTPOSPaymentSettingsController::setField(Field f, const QString &text)
{
    Value &v = m_fields[index(f)];
    if (v.text == text) return;
    v.text = text;
    v.touched = true;
}

bool EFTPOSPaymentSettingsController::isOn(const Switch &s) const { return Pref::getPrefBool(s.key, false); }

QCoro::Task<bool> EFTPOSPaymentSettingsController::toggle(QString key, bool position)
{
    std::optional<Switch> chosen;
    for (const QList<Switch> *table : {&switches(), &verifoneSwitches()})
        for (const Switch &s : *table)
            if (s.key == key) chosen = s;
    if (!chosen) co_return false;
    const auto alive = this->alive();
    if (!co_await utils::validateClick(chosen->asked)) {
        if (alive) notifyChanged();  // the switch goes back to what is stored
        co_return false;
    }
    if (chosen->key == receiptViaPinPad) {
        spawn(VerifoneAdmin::printStatusChange(storedAddress(), storedPort(), position ? QStringLiteral("ON") : QStringLiteral("OFF"),
                  terminals::PaymentUtil::newReference()),
            QStringLiteral("printStatusChange"));
    }
    co_await Pref::setPrefBool(chosen->key, position);
    if (alive) notifyChanged();
    co_return true;
}

QCoro::Task<void> EFTPOSPaymentSettingsController::choose(QString type)
{
    const auto alive = this->alive();
    m_chosen = type;
    m_typeKnown = true;
    co_await Pref::setPref(kPaymentTypeKey, type);
    if (alive) load();
}

void EFTPOSPaymentSettingsController::logOn()
{
    spawn(VerifoneAdmin::verifoneLogon(storedAddress(), storedPort(), terminals::PaymentUtil::newReference()),
        QStringLiteral("verifoneLogon"));
}

QString EFTPOSPaymentSettingsController::settingsRoute() const
{
    return m_chosen == u"smartConnect" ? QStringLiteral("/SmartPaySettings") : QStringLiteral("/PaymentSettingsScreen");
}

void EFTPOSPaymentSettingsController::leave()
{
    if (m_left) return;
    m_left = true;
    // An unstored type that nobody chose stays unstored: writing "" would turn
    // the provider "OFFLINE" behind the staff's back.
    if (m_typeKnown) spawn(Pref::setPref(kPaymentTypeKey, m_panel), QStringLiteral("leave"));
    const bool verifone = m_panel == kEftpos;
    for (int i = 0; i < kFields; ++i) {
        const Value &v = m_fields[i];
        if (isVerifoneField(i) != verifone || !v.touched) continue;
        spawn(Pref::setPref(QString::fromUtf8(kKeys[i].key), v.text.trimmed()), QStringLiteral("leave"));
    }
}

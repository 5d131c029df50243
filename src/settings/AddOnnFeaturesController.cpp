#include "settings/AddOnnFeaturesController.h"

#include "events/EventController.h"
#include "events/EventTexts.h"
#include "platform/Get.h"
#include "platform/ScaleBridge.h"
#include "settings/SettingsTexts.h"
#include "shell/Pref.h"
#include "shell/Toast.h"

#include <QRegularExpression>

namespace add_on_rows {
QList<SettingsRow> makeRows()
{
    SettingsRow display;
    display.number = AddOnnFeaturesController::kCustomerDisplay;
    display.label = QStringLiteral("Customer Display");
    display.kind = SettingsRow::Kind::Custom;
    display.key = QStringLiteral("CUSTOMER_DISPLAY");
    SettingsRow kds;
    kds.number = 8;
    kds.label = QStringLiteral("KDS Type");
    kds.kind = SettingsRow::Kind::List;
    kds.key = QStringLiteral("KDS_TYPE");
    kds.defaultText = QStringLiteral("V0");
    kds.choices = QStringList{"V0", "V1", "V2", "V3", "V4"};
    QList<SettingsRow> rows;
    rows << SettingsRow::switchRow(1, "Kitchen Display", "KOT_DISPLAY");
    rows << SettingsRow::switchRow(3, "Enable Weight Scale Add onn", "SCALE");
    rows << SettingsRow::switchRow(4, "Enable Table Booking Add Onn", "TABLE_VISIBILITY");
    rows << SettingsRow::switchRow(5, "Enable Time Sheet Add Onn", "TIME_SHEET_VISIBILITY");
    rows << display << kds;
    rows << SettingsRow::switchRow(9, "Enable CAS Barcode Weight Scale Scanning", "CAS_BARCODE");
    rows << SettingsRow::switchRow(AddOnnFeaturesController::kA0Scale, "Turn On A0 Scale", "A1Scale");
    return rows;
}
}  // namespace add_on_rows

AddOnnFeaturesController::AddOnnFeaturesController(QObject *parent) : SettingsRowsController(addOnRows(), parent) {}

const QList<SettingsRow> &AddOnnFeaturesController::addOnRows()
{
    static const QList<SettingsRow> rows = add_on_rows::makeRows();
    return rows;
}

QCoro::Task<bool> AddOnnFeaturesController::toggle(int number, bool position)
{
    const bool stored = co_await SettingsRowsController::toggle(number, position);
    // A failing bridge leaves the setting on, silently: the next start tries again.
    if (stored && number == kA0Scale && position) {
        const QVariant none;
        co_await ScaleBridge::current().invoke(ScaleBridge::startA0Scale, none);
    }
    co_return stored;
}

bool AddOnnFeaturesController::customerDisplay() const { return Pref::getPrefBool(QStringLiteral("CUSTOMER_DISPLAY"), false); }

QCoro::Task<void> AddOnnFeaturesController::setCustomerDisplay(bool on)
{
    const auto alive = this->alive();
    co_await Pref::setPrefBool(QStringLiteral("CUSTOMER_DISPLAY"), on);
    if (alive) notifyChanged();
}

QString AddOnnFeaturesController::displayCode() const { return Pref::getPref(EventTexts::customerDisplayId, QString()); }

QCoro::Task<bool> AddOnnFeaturesController::setDisplayCode(QString code)
{
    // The code names the display's event on the event server: digits keep
    // out the names the server's own events use (connect, disconnect, ...).
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    const QString refused = digits.match(code).hasMatch() ? QString() : SettingsTexts::displayCodeNumber;
    if (refused != m_codeMessage) {
        m_codeMessage = refused;
        notifyChanged();
    }
    if (!refused.isEmpty()) co_return false;
    co_await Pref::setPref(EventTexts::customerDisplayId, code);
    co_return true;
}

std::optional<QString> AddOnnFeaturesController::picturesFor()
{
    const QString code = displayCode();
    if (code.isEmpty()) {
        Toast::show(SettingsTexts::invalidCustomerId, 2);
        return std::nullopt;
    }
    return code;
}

void AddOnnFeaturesController::refreshDisplay()
{
    if (auto *events = Get::find<EventController>()) events->refreshCustomerDisplay();
}

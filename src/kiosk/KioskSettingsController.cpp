#include "kiosk/KioskSettingsController.h"

#include "kiosk/KioskTexts.h"
#include "shell/Pref.h"
#include "shell/dialogs.h"

#include <QRegularExpression>
#include <optional>

namespace {
using C = KioskSettingRow::Control;

KioskSettingRow kioskRow(int number, const char *title, C control, const char *key, const char *shown = "")
{
    return KioskSettingRow::make(number, title, control, key, shown);
}

KioskSettingRow asking(int number, const char *title, const char *key, const char *confirmation)
{
    KioskSettingRow r = kioskRow(number, title, C::Asking, key);
    r.confirmation = QString::fromUtf8(confirmation);
    return r;
}

KioskSettingRow stepper(int number, const char *title, const char *key, const char *shown, int min, int max)
{
    KioskSettingRow r = kioskRow(number, title, C::Stepper, key, shown);
    r.min = min;
    r.max = max;
    return r;
}

KioskSettingRow below(int number, const char *title, const char *key, const char *shown, int width)
{
    KioskSettingRow r = kioskRow(number, title, C::Text, key, shown);
    r.fieldWidth = width;
    r.fieldBelow = true;
    return r;
}

QList<KioskSettingRow> makeKioskRows()
{
    KioskSettingRow selfKiosk = kioskRow(2, "Self Kiosk", C::SelfKiosk, "IS_SELF_KIOS");
    selfKiosk.route = KioskTexts::selfKioskSettingsRoute;
    KioskSettingRow sizes = kioskRow(3, "Hide Product Size Pos/Kiosk", C::Text, "SIZES_TO_HIDE");
    sizes.hint = sizes.title;
    KioskSettingRow body = below(9, "Disclaimer Body", "DISCAILMER_BODY", "", 320);
    body.multiLine = true;
    return {
        asking(1, "Allow Payment at Counter on Kisok Orders", "PAY_AT_COUNTER", "Allow Payment at Counter on Kisok Orders"),
        selfKiosk,
        sizes,
        stepper(4, "Kiosk Category Height", "KIOSK_CATEGORY_HEIGHT", "60", 50, 150),
        asking(5, "Hide modifiers in kiosk under customise button", "CUSTOMISE_BUTTON_IN_KIOSK_PRODUCTS",
            "Hide modifiers in kiosk under customise button"),
        asking(6, "Kiosk Buffer Time ", "KIOSK_BUFFER_TIME_USAGE", "Kiosk Buffer Time"),
        below(7, "Kiosk Buffer Label", "KIOSK_BUFFER_LABEL", "Aprox Ready Time@", 220),
        below(8, "Disclaimer Heading", "DISCAILMER_HEADING", "", 320),
        body,
        // Without a floor the minus would reach periods the carousel cannot turn with.
        stepper(10, "Kiosk Landing Page Image Rotation Duratrion", "KiskImageRotationDuration", "5", 1,
            std::numeric_limits<int>::max()),
    };
}
}  // namespace

KioskSettingRow KioskSettingRow::make(int number, const char *title, Control control, const char *key, const char *shown, bool on)
{
    KioskSettingRow r;
    r.number = number;
    r.title = QString::fromUtf8(title);
    r.control = control;
    r.key = QString::fromUtf8(key);
    r.defaultShown = QString::fromUtf8(shown);
    r.defaultOn = on;
    return r;
}

KioskRowsController::KioskRowsController(const QList<KioskSettingRow> &rows, QObject *parent)
    : SettingsPageController(parent), m_rows(rows)
{
}

const KioskSettingRow *KioskRowsController::row(int number) const
{
    for (const KioskSettingRow &r : m_rows)
        if (r.number == number) return &r;
    return nullptr;
}

bool KioskRowsController::exists(int number) const
{
    const KioskSettingRow *r = row(number);
    return r && (r->shownWhile.isEmpty() || Pref::getPrefBool(r->shownWhile, false));
}

bool KioskRowsController::isOn(int number) const
{
    const KioskSettingRow *r = row(number);
    return r && Pref::getPrefBool(r->key, r->defaultOn);
}

QString KioskRowsController::text(int number) const
{
    const KioskSettingRow *r = row(number);
    return r ? Pref::getPref(r->key, r->defaultShown) : QString();
}

QString KioskRowsController::secondText(int number) const
{
    const KioskSettingRow *r = row(number);
    return r ? Pref::getPref(r->secondKey, r->secondDefault) : QString();
}

namespace {
// A whole number as typed: no blanks, no decimals.
std::optional<int> readWhole(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    if (!whole.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}
}  // namespace

int KioskRowsController::wholeNumber(const QString &text) { return readWhole(text).value_or(0); }

QCoro::Task<bool> KioskRowsController::toggle(int number, bool position)
{
    const KioskSettingRow *found = row(number);
    if (!found) co_return false;
    const C control = found->control;
    if (control != C::Switch && control != C::Asking && control != C::SelfKiosk && control != C::Duration) co_return false;
    const QString key = found->key;
    const QString confirmation = found->confirmation;
    const auto alive = this->alive();
    if (control == C::Asking) {
        const bool confirmed = co_await utils::validateClick(confirmation);
        if (!alive) co_return false;
        if (!confirmed) {
            notifyChanged();  // the switch stays where the setting is
            co_return false;
        }
    }
    co_await Pref::setPrefBool(key, position);
    if (alive) rebuilt();
    co_return true;
}

QCoro::Task<void> KioskRowsController::setText(int number, QString text)
{
    const KioskSettingRow *found = row(number);
    if (!found || found->control != C::Text) co_return;
    const QString key = found->key;
    const bool rebuilds = found->rebuildsOnText;
    const auto alive = this->alive();
    co_await Pref::setPref(key, text);
    if (alive && rebuilds) rebuilt();
}

QCoro::Task<void> KioskRowsController::step(int number, int delta)
{
    const KioskSettingRow *found = row(number);
    if (!found || found->control != C::Stepper) co_return;
    int value = wholeNumber(Pref::getPref(found->key, found->defaultShown));
    if (delta > 0 && value < found->max) ++value;
    if (delta < 0 && value > found->min) --value;
    // Stored also when it did not change.
    const QString key = found->key;
    const QString stored = QString::number(value);
    const auto alive = this->alive();
    co_await Pref::setPref(key, stored);
    if (alive) rebuilt();
}

QCoro::Task<bool> KioskRowsController::setDuration(int number, QString text)
{
    const KioskSettingRow *found = row(number);
    if (!found || found->control != C::Duration) co_return false;
    if (!readWhole(text)) co_return false;
    const QString key = found->secondKey;
    const auto alive = this->alive();
    co_await Pref::setPref(key, text);
    if (alive) rebuilt();
    co_return true;
}

const QList<KioskSettingRow> &KioskSettingsController::kioskRows()
{
    static const QList<KioskSettingRow> rows = makeKioskRows();
    return rows;
}

KioskSettingsController::KioskSettingsController(QObject *parent) : KioskRowsController(kioskRows(), parent) {}

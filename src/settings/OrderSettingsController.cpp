#include "settings/OrderSettingsController.h"

#include "settings/SettingsTexts.h"

namespace {
SettingsRow toggle(int number, const char *label, const char *key, bool on = false)
{
    return SettingsRow::switchRow(number, label, key, on);
}

SettingsRow text(int number, const char *label, const char *key, const char *unset, int width, bool outline)
{
    SettingsRow r;
    r.number = number;
    r.label = QString::fromUtf8(label);
    r.kind = SettingsRow::Kind::Text;
    r.key = QString::fromUtf8(key);
    r.defaultText = QString::fromUtf8(unset);
    r.width = width;
    r.outline = outline;
    return r;
}

// Forcing or checking modifiers means nothing while their choice never opens.
SettingsRow needsAutoModifier(SettingsRow r)
{
    r.needs = QStringLiteral("AUTO_MODIFIER");
    r.needsMessage = SettingsTexts::needsAutoModifier;
    return r;
}

QList<SettingsRow> makeRows()
{
    SettingsRow exclusions = text(11, "Exclude Size On Promo", "PROMO_EXCLUSIONS", "", 200, true);
    exclusions.lowerCase = true;
    SettingsRow discount = text(14, "Automatic discount", "AUTOMATIC_DISCOUNT", "0", 50, true);
    // The payment screen reads it as a percent; anything else is refused here.
    discount.check = &SettingsRowsController::percentCheck;
    return {
        text(1, "Order Number Prefix", "terminal_short_code", "0", 100, false),
        toggle(2, "Centralised Order Number Generation", "CENTRAL_SHORT_ID"),
        toggle(3, "Auto Pop Up Modifiers", "AUTO_MODIFIER"),
        needsAutoModifier(toggle(4, "Force to Select Mandatory Modifiers", "MODIFIER_FORCE_SELECTION")),
        needsAutoModifier(toggle(5, "Enable Modifier Validation Rules", "MODIFIER_VALIDATION")),
        toggle(6, "Merge Same Name Items", "MERGE_ORDER"),
        toggle(7, "Inhibit Quantity When If Modifier Added", "INHIBIT_MODIFIER_ADDED"),
        toggle(8, "Ask PriceTag Option before Create Order", "AUTO_PRICE_TAG_POPUP"),
        toggle(9, "Make Void Reason Mandatory", "VOID_REASON_MANDATORY"),
        toggle(10, "Can Void Paid Orders", "ALLOW_VOID_IN_PAID_TICKET"),
        exclusions,
        toggle(12, "Inhibit Manual discount", "PREVENT_MANUAL_DISCOUNT"),
        toggle(13, "Can process Item with zero price?", "CAN_PROCESS_ZERO_ORDER", true),
        discount,
        toggle(15, "Use Hide/Deleted Item In Combo", "use_delete_combo_items", true),
        toggle(16, "Prompt Login Before Order", "PROMPT_LOGIN_BEFORE_ORDER"),
    };
}
}  // namespace

OrderSettingsController::OrderSettingsController(QObject *parent) : SettingsRowsController(orderRows(), parent) {}

const QList<SettingsRow> &OrderSettingsController::orderRows()
{
    static const QList<SettingsRow> rows = makeRows();
    return rows;
}

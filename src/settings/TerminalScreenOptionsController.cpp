#include "settings/TerminalScreenOptionsController.h"

#include "data/DatabaseController.h"
#include "data/UpkeepStore.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "settings/SettingsTexts.h"
#include "settings/TerminalSelectionPrompt.h"
#include "shell/DialogHost.h"
#include "shell/Pref.h"
#include "shell/TerminalFlags.h"
#include "shell/UtilDialogAsks.h"
#include "shell/dialogs.h"
#include "state/GlobalStateController.h"

#include <QRegularExpression>
#include <algorithm>

namespace screen_option_rows {
using Kind = SettingsRow::Kind;

SettingsRow toggle(int number, const char *label, const char *key, bool on = false)
{
    return SettingsRow::switchRow(number, label, key, on);
}

SettingsRow stepper(int number, const char *label, const char *key, const char *unset, int step, int min, int max, bool asStored)
{
    SettingsRow r;
    r.number = number;
    r.label = QString::fromUtf8(label);
    r.kind = Kind::Stepper;
    r.key = QString::fromUtf8(key);
    r.defaultText = QString::fromUtf8(unset);
    r.step = step;
    r.min = min;
    r.max = max;
    r.showStored = asStored;
    return r;
}

constexpr int kNoBound = std::numeric_limits<int>::max();

// Font sizes stay readable, heights stay drawable.
SettingsRow fontSize(int number, const char *label, const char *key) { return stepper(number, label, key, "16", 1, 1, kNoBound, false); }
SettingsRow height(int number, const char *label, const char *key, const char *unset)
{
    return stepper(number, label, key, unset, 5, 0, kNoBound, true);
}

SettingsRow text(int number, const char *label, const char *key, const char *unset, std::function<QString(const QString &)> check)
{
    SettingsRow r;
    r.number = number;
    r.label = QString::fromUtf8(label);
    r.kind = Kind::Text;
    r.key = QString::fromUtf8(key);
    r.defaultText = QString::fromUtf8(unset);
    r.width = 120;
    r.outline = true;
    r.check = std::move(check);
    return r;
}

SettingsRow special(int number, const char *label, Kind kind, const char *key = "")
{
    SettingsRow r;
    r.number = number;
    r.label = QString::fromUtf8(label);
    r.kind = kind;
    r.key = QString::fromUtf8(key);
    return r;
}

SettingsRow pager(int at, const char *label, const char *type, const char *confirmation)
{
    SettingsRow r = toggle(300 + at, label, "");
    r.key = QString::fromUtf8(type) + QStringLiteral("PAGER_ON_POS");
    r.confirmation = QString::fromUtf8(confirmation);
    r.block = 30;
    return r;
}

QList<SettingsRow> makeRows()
{
    SettingsRow fastCash = toggle(1, "Enable Fast Cash", "FAST_CASH");
    fastCash.searchTitle = QStringLiteral("Enable Fast Cash Buttons in Order Screen");
    SettingsRow duration = text(24, "Auto Logout User Duration", "AUTO_LOCK_DURATION", "", &TerminalScreenOptionsController::secondsCheck);
    // Its reader waits 10 s while the key is absent.
    duration.removeWhenEmpty = true;
    SettingsRow dark = toggle(TerminalScreenOptionsController::kDarkTheme, "Switch to Dark Theme", "DARK_THEME", true);
    dark.confirmation = QStringLiteral("Dark Theme");
    SettingsRow pagers = special(30, "", Kind::Block);
    pagers.searchTitle = QStringLiteral("Enable Pager Number Before Create Order");
    pagers.shownWhen = QStringLiteral("PAGER_ON_POS");
    SettingsRow buttons = special(42, "Order Screen Button", Kind::Action, "dynamic_buttons");
    buttons.searchTitle = QStringLiteral("Order Screen Buttons");
    buttons.route = QStringLiteral("/ScreenConfigure");
    return {
        fastCash,
        toggle(2, "Grid Style Category Buttons", "GRIDSTYLECATEGORY", true),
        toggle(3, "Disable Table Cover Pop Up", "DISABLE_TABLE_COVER", true),
        toggle(4, "Sort Table By Position", "sortTableByPosition"),
        toggle(5, "Show Pay on Account in Payment Screen", "PAY_LATER_VISIBILITY", true),
        toggle(6, "Make Subcategory in Two Rows", "SUB_CATEGORY_TWO_LINE"),
        stepper(7, "No: of Product in a Row", "PRODUCT_COLUMNS", "5", 1, 2, 10, false),
        stepper(8, "No: of Modifier in a Row", "MODIFIER_COLUMNS", "5", 1, 2, 10, false),
        fontSize(9, "Product Name Font Size", "PRODUCT_NAME"),
        fontSize(10, "Categroy Name Font Size", "CATEGORY_NAME"),
        fontSize(11, "Combo Name Font Size", "COMBO_NAME"),
        toggle(12, "Combo Visibility", "COMBO_VISIBILITY"),
        toggle(13, "Hide Submitted Option from Cart", "NewProductView"),
        toggle(14, "Show Promo Check Option", "SHOW_PROMO_CHECK"),
        toggle(15, "Show Images for Product Button", "SHOW_IMAGES"),
        toggle(16, "Show Kitchen Name in Product Buttons", "SHOW_PRODUCT_SHORT_NAME"),
        toggle(17, "Subcategory Button in Large Size", "ENLARDED_SUB_CATEGORY"),
        toggle(18, "Hide All Options From Subcategory Button List", "HIDE_SUBCATEGORY_ALL"),
        height(19, "Adjust Height for Categroy button in Order Screen", "CATEGORY_BUTTON_HEIGHT", "100"),
        height(20, "Adjust Height for Modifier Categroy button in Order Screen", "MODIFIER_BUTTON_HEIGHT", "50"),
        toggle(21, "Stay on Order Screen", "STAY_ON_ORDER"),
        toggle(22, "Enable User Restrictions", "AUTO_LOGOUT", true),
        toggle(23, "Auto Logout User", "AUTO_LOCK_SCREEN"),
        duration,
        dark,
        toggle(26, "Enable User Logout Button in Order Screen", "SHOW_LOGOUT_BUTTON"),
        toggle(27, "Enable Bar Mode (Show DOB Check)", "bar_mode"),
        toggle(28, "Force App Screen Responsive", "FORCE_RESPONSIVE"),
        toggle(29, "Enable Pager Number Before Create Order", "PAGER_ON_POS"),
        pagers,
        pager(1, "On Retail", "retail", "Retail"),
        pager(2, "On Takeout", "takeout", "Takeout"),
        pager(3, "On Bar", "bar", "Bar"),
        pager(4, "On Dining", "dining", "Dining"),
        pager(5, "On Delivery", "delivery", "Delivery"),
        pager(6, "On Pickup", "PICKUP", "Pickup"),
        toggle(31, "Disable Customer Search while Add Customer", "DISABLE_CUSTOMER_SEARCH_ON_ADD_CUSTOMER"),
        toggle(32, "Turn off Auto Apply Promotion", "PROMO_AUTO_APPLY_OFF"),
        special(TerminalScreenOptionsController::kMandatoryTiles, "Force Customer Before Create order", Kind::Custom),
        text(34, "Enlarged Subcategory single line height", "ENLARDED_SUB_CATEGORY_SINGLE_HEIGHT", "70", &SettingsRowsController::wholeCheck),
        text(35, "Enlarged Subcategory double line height", "ENLARDED_SUB_CATEGORY_DOUBLE_HEIGHT", "100", &SettingsRowsController::wholeCheck),
        height(36, "Category Button Height", "CATEGORY_BUTTON_HEIGHT", "100"),
        toggle(37, "Make Submitted order editable", "SUBMITTED_ORDER_EDITABLE"),
        toggle(TerminalScreenOptionsController::kTraining, "Enable Training Mode", "TRAINING_MODE"),
        special(TerminalScreenOptionsController::kExclusion, "Hide Terminals in Terminal Report", Kind::Action, "SELECTED_EXCLUSION_TERMINALS"),
        toggle(40, "Customer Search With Scanner", "customerSearchWithScanner"),
        toggle(41, "Show Quick Note In Kitchen", "ShowQuickNote"),
        buttons,
    };
}
}  // namespace screen_option_rows

TerminalScreenOptionsController::TerminalScreenOptionsController(QObject *parent) : SettingsRowsController(screenRows(), parent) {}

const QList<SettingsRow> &TerminalScreenOptionsController::screenRows()
{
    static const QList<SettingsRow> rows = screen_option_rows::makeRows();
    return rows;
}

QString TerminalScreenOptionsController::secondsCheck(const QString &text)
{
    if (text.isEmpty()) return QString();
    static const QRegularExpression whole(QStringLiteral("^[0-9]{1,9}$"));
    if (whole.match(text).hasMatch() && text.toLongLong() > 0) return QString();
    return SettingsTexts::wholeNumber;
}

QCoro::Task<bool> TerminalScreenOptionsController::toggle(int number, bool position)
{
    if (number != kDarkTheme && number != kTraining) co_return co_await SettingsRowsController::toggle(number, position);
    const auto alive = this->alive();
    const QString name = number == kDarkTheme ? QStringLiteral("Dark Theme") : QStringLiteral("Enable Training Mode");
    const bool confirmed = co_await utils::validateClick(name);
    if (!confirmed || !alive) {
        if (alive) notifyChanged();
        co_return false;
    }
    auto *state = Get::find<GlobalStateController>();
    if (number == kDarkTheme) {
        if (state) co_await state->setTheme(position);
        else co_await Pref::setPrefBool(QStringLiteral("DARK_THEME"), position);
        if (alive) notifyChanged();
        co_return true;
    }
    if (position) {
        const AlertAlertAsk warning{.message = SettingsTexts::trainingWarning};
        co_await DialogHost::current().ask(warning);
    }
    co_await Pref::setPrefBool(QStringLiteral("TRAINING_MODE"), position);
    // The training mark follows the setting.
    if (state) state->update();
    if (alive) notifyChanged();
    if (!position) {
        // The training sales go while the page is already drawn again.
        if (auto *db = Get::find<DatabaseController>()) spawn(db->upkeep().deleteTrainingData(), QStringLiteral("deleteTrainingData"));
        if (state) state->update();
    }
    co_return true;
}

QCoro::Task<void> TerminalScreenOptionsController::act(int number)
{
    if (number != kExclusion) co_return;
    const auto alive = this->alive();
    std::vector<TerminalObject> terminals;
    if (auto *state = Get::find<GlobalStateController>()) terminals = co_await state->loadTerminals();
    if (!alive) co_return;
    // Character code by character code: upper case before lower case.
    std::stable_sort(terminals.begin(), terminals.end(),
        [](const TerminalObject &a, const TerminalObject &b) { return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0; });
    auto *prompt = Get::find<TerminalSelectionPrompt>();
    if (!prompt) co_return;
    const std::optional<QList<qint64>> chosen = co_await prompt->choose(UiUtil::getExcludedTerminals(), std::move(terminals));
    if (!chosen) co_return;
    QStringList ids;
    for (qint64 id : *chosen) ids << QString::number(id);
    co_await Pref::setPref(QStringLiteral("SELECTED_EXCLUSION_TERMINALS"), ids.join(QLatin1Char(',')));
    if (alive) notifyChanged();
}

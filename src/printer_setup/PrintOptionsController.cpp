#include "printer_setup/PrintOptionsController.h"

#include "events/EventController.h"
#include "platform/Get.h"
#include "printer_setup/PrinterSetupTexts.h"
#include "shell/LetterCase.h"
#include "shell/Pref.h"
#include "shell/TerminalFlags.h"
#include "shell/TerminalHelpers.h"
#include "shell/dialogs.h"

namespace {
using C = PrintOptionRow::Control;

PrintOptionRow sw(int number, const char *title, const char *key, bool on, const char *confirm = "")
{
    PrintOptionRow r;
    r.number = number;
    r.title = r.searchTitle = QString::fromUtf8(title);
    r.key = QString::fromUtf8(key);
    r.defaultOn = on;
    r.confirm = QString::fromUtf8(confirm);
    return r;
}

PrintOptionRow cached(PrintOptionRow r)
{
    r.cached = true;
    return r;
}

PrintOptionRow text(int number, const char *title, const char *key, const char *unset)
{
    PrintOptionRow r;
    r.number = number;
    r.title = r.searchTitle = QString::fromUtf8(title);
    r.control = C::Text;
    r.key = QString::fromUtf8(key);
    r.defaultText = QString::fromUtf8(unset);
    return r;
}

PrintOptionRow special(int number, const char *title, C control, const char *key = "", const char *unset = "")
{
    PrintOptionRow r;
    r.number = number;
    r.title = r.searchTitle = QString::fromUtf8(title);
    r.control = control;
    r.key = QString::fromUtf8(key);
    r.defaultText = QString::fromUtf8(unset);
    return r;
}

PrintOptionRow link(int number, const char *title, const QString &route)
{
    PrintOptionRow r = special(number, title, C::Link);
    r.route = route;
    return r;
}

PrintOptionRow caption(int number, const char *title, const char *searchTitle)
{
    PrintOptionRow r = special(number, title, C::Caption);
    r.searchTitle = QString::fromUtf8(searchTitle);
    r.hideInfo = true;
    return r;
}

PrintOptionRow list(int number, const char *searchTitle, const char *key, QStringList choices)
{
    PrintOptionRow r = special(number, "", C::List, key, "NONE");
    r.searchTitle = QString::fromUtf8(searchTitle);
    r.choices = std::move(choices);
    return r;
}

QList<PrintOptionRow> makeRows()
{
    PrintOptionRow inverted = sw(26, "Hide Print Bill Button on Unpaid Orders", "PRINT_BILL_ON_UNPAID_SCREEN", true);
    inverted.inverted = true;
    PrintOptionRow cut = special(16, "Paper Cut Command", C::Cut, "PAPER_CUT_COMMAND", "1");
    cut.choices = {QStringLiteral("FULL"), QStringLiteral("PARTIAL"), QStringLiteral("RAW"), QStringLiteral("OTHER"),
        QStringLiteral("1"), QStringLiteral("STAR"), QString()};
    PrintOptionRow relay = special(32, "Printer Relay", C::Relay, "PRINTER_RELAY", "NONE");
    relay.choices = {QStringLiteral("NONE"), QStringLiteral("MASTER"), QStringLiteral("SLAVE")};
    return {
        link(1, "All Printers", PrinterSetupTexts::printerListingRoute),
        link(2, "Drawer", PrinterSetupTexts::drawerSettingsRoute),
        sw(3, "Show Combo Discount in Bill", "DISCOUNT_SHOWN_IN_COMBBO", true),
        sw(4, "Show Payment Status on Kitchen Docket", "PAYMENT_STATUS_IN_KIOSK_PRINT", false),
        cached(sw(5, "Auto Print Receipt after Payment", "AUTO_PRINT_RECEIPT", false)),
        cached(sw(6, "Print Price in Kitchen Print", "KITCHENPRINTCASH", false)),
        cached(sw(7, "Print Void Orders in Kitchen", "PRINT_VOID_ORDER", false)),
        sw(8, "Donot Print Void Orders in Receipt", "DoNotPrintVoidOrderInReceipt", true, "Print Void Orders in Receipt"),
        cached(sw(9, "Align Category Name Centre when Category wise Print Enabled", "CENTER_ALIGN_CATEGORY_NAME", false)),
        sw(10, "Show Product Short Name in KOT", "SHORT_NAME_IN_KITCHENPRINT", false),
        cached(sw(11, "Leave a Gap between Items in Kitchen Print", "GAP_AFTER_PRODUCT_PRINT_IN_GROUP", false)),
        sw(12, "Make Order Number Large in Receipt Print", "BIG_ORDER_PRINT", false),
        sw(13, "Make Order Number Extra Large in Receipt Print", "VERY_BIG_ORDER_PRINT", false),
        sw(14, "Leave No Footer Space for Kitchen Print", "NO_FOOTER_SPACING", false),
        sw(15, "Make Order Number Ultra Large in Receipt Print", "ULTRA_BIG_ORDER_PRINT", false),
        cut,
        text(17, "Print Charachter of item count", "ITEM_COUNT_CHARACHTER", "X"),
        text(18, "Printer Breaker Length", "HR_LENGTH", ""),
        text(19, "Print seperation character", "HR_CHARACHTER", "-"),
        cached(sw(20, "Print Order Number", "print_short_id", true)),
        sw(21, "Enable Chineese Charectors in Print", "CONTAINS_CHINEESE", false),
        sw(22, "Relay Prints via Local Sync", "RELAY_PRINT_TO_SUB_POS", false),
        cached(sw(23, "Group Category Wise Print in Kitchen Print", "GROUP_CATEGORY", false)),
        sw(24, "Subcategory Wise Print in Kitchen Print", "SUB_CATEGORY_PRINT", false),
        sw(25, "Kitchen Print In Category wise Order", "KITCHEN_PRINT_IN_CATEGORY_ORDER", false),
        inverted,
        caption(27, "Make all Item Name in Capital Letters", "Make all Item Name in Capital Letters"),
        list(28, "Make all Item Name in Capital Letters", "PRINT_LETTER_FORMAT", printLetterFormatNames()),
        caption(29, "Label Print Size", "label print size"),
        list(30, "label print size", "LABEL_PRINT_SIZE",
            {QStringLiteral("Large"), QStringLiteral("Medium"), QStringLiteral("Small"), QStringLiteral("NONE")}),
        sw(31, "Department Name in Bottom in Kitchen Print", "DEPARTMENT_NAME_IN_BOTTOM", false),
        relay,
        special(32, "Master Relay", C::MasterRelay),
        sw(33, "Show Combo Discount in Bill", "DISCOUNT_SHOWN_IN_COMBBO", true),
        sw(34, "Line Below Category Print In Kitchen Printer", "Line_Below_Category_Print", true),
        sw(35, "Show Total Number of Items in Kitchen Print", "ShowTotalNoOfItemsInKitchenPrint", true),
        sw(36, "Color alert for unprinted order in table layout", "ColorAletForUnprintedOrderInTableButton", true,
            "Color alert for unprinted order in table button"),
        sw(37, "unprinted order list in table screen", "UnprintedOrderListInTableScreen", false),
        sw(38, "auto re try for kitchen print", "AutoReTryForkitchenPrint", false),
        sw(39, "use windows print library for ip printing", "WINDOWS_PRINT_LIBRARY_FOR_IP_PRINTING", true),
        sw(40, "Enable Customer Paylater Paid Transactions in terminal report print", "CustomerPaylaterPaidTransactionVisibility", false),
        sw(41, "Enable paylater tickets in terminal report print", "PaylaterTicketsVisibilityInTerminalReport", false),
        sw(42, "Alternative Usb", "AlternativeUsbAndroid", false),
        sw(43, "Print Clock In And Clock Out", "ClockInAndCloutOutPrint", false),
        sw(43, "Alternative Pricing", "AlternativePricingInKitchen", false, "Alternative Pricingt"),
    };
}
}  // namespace

const QString PrintOptionsController::alternativeCut = QStringLiteral("AlternativeCutCommand");
const QString PrintOptionsController::relayAddress = QStringLiteral("PRINTER_RELAY_IP");

const QList<PrintOptionRow> &PrintOptionsController::printOptionRows()
{
    static const QList<PrintOptionRow> rows = makeRows();
    return rows;
}

PrintOptionsController::PrintOptionsController(QObject *parent)
    : SettingsPageController(parent), m_relayIp(Pref::getPref(relayAddress, QString()))
{
    for (const PrintOptionRow &r : rows())
        if (r.cached) m_cached.insert(r.key, Pref::getPrefBool(r.key, r.defaultOn));
}

bool PrintOptionsController::isShown(int index) const
{
    if (index < 0 || index >= rows().size()) return false;
    const QString wanted = searchText().toLower();
    return wanted.isEmpty() || rows().at(index).searchTitle.toLower().contains(wanted);
}

bool PrintOptionsController::isOn(int index) const
{
    const PrintOptionRow &r = rows().at(index);
    if (r.cached) return m_cached.value(r.key, r.defaultOn);
    const bool stored = Pref::getPrefBool(r.key, r.defaultOn);
    return r.inverted ? !stored : stored;
}

QString PrintOptionsController::text(int index) const
{
    const PrintOptionRow &r = rows().at(index);
    return Pref::getPref(r.key, r.defaultText);
}

QString PrintOptionsController::choice(int index) const { return text(index); }

bool PrintOptionsController::showsAlternativeCut() const
{
    return Pref::getPref(QStringLiteral("PAPER_CUT_COMMAND"), QStringLiteral("1")) == QLatin1String("OTHER");
}

QString PrintOptionsController::alternativeCutText() const { return Pref::getPref(alternativeCut, QStringLiteral("1")); }

QString PrintOptionsController::relay() const { return Pref::getPref(QStringLiteral("PRINTER_RELAY"), QStringLiteral("NONE")); }

QString PrintOptionsController::printTerminalText()
{
    return QStringLiteral("print_terminal_") + Pref::getPref(QStringLiteral("TERMINAL_ID"), QString());
}

QString PrintOptionsController::masterRelayText()
{
    return QString::number(UiUtil::getUser()) + QStringLiteral("RO") + QString::number(utils::getCurrentTerminal());
}

QCoro::Task<bool> PrintOptionsController::toggle(int index, bool position)
{
    if (index < 0 || index >= rows().size() || rows().at(index).control != C::Switch) co_return false;
    const PrintOptionRow r = rows().at(index);
    const auto alive = this->alive();
    const QString question = r.confirm.isEmpty() ? r.title : r.confirm;
    const bool confirmed = co_await utils::validateClick(question);
    if (!confirmed || !alive) {
        if (alive) notifyChanged();
        co_return false;
    }
    const bool stored = r.inverted ? !position : position;
    co_await Pref::setPrefBool(r.key, stored);
    if (!alive) co_return true;
    if (r.cached) m_cached.insert(r.key, stored);
    notifyChanged();
    co_return true;
}

QCoro::Task<void> PrintOptionsController::setText(int index, QString value)
{
    if (index < 0 || index >= rows().size() || rows().at(index).control != C::Text) co_return;
    const QString key = rows().at(index).key;
    // Emptied, the reader's own default applies again.
    if (value.isEmpty())
        co_await Pref::removePref(key);
    else
        co_await Pref::setPref(key, value);
}

QCoro::Task<void> PrintOptionsController::setAlternativeCut(QString value)
{
    if (value.isEmpty())
        co_await Pref::removePref(alternativeCut);
    else
        co_await Pref::setPref(alternativeCut, value);
}

QCoro::Task<void> PrintOptionsController::choose(int index, QString value)
{
    if (index < 0 || index >= rows().size()) co_return;
    const PrintOptionRow r = rows().at(index);
    if (r.control != C::List && r.control != C::Cut && r.control != C::Relay) co_return;
    if (!r.choices.contains(value)) co_return;
    const auto alive = this->alive();
    co_await Pref::setPref(r.key, value);
    if (r.control == C::Relay && value == QLatin1String("MASTER"))
        if (auto *events = Get::find<EventController>()) events->startListingforPrintQueue();
    if (alive) notifyChanged();
}

QCoro::Task<void> PrintOptionsController::setRelayIp(QString value)
{
    m_relayIp = value;
    co_await Pref::setPref(relayAddress, value);
}

#include "app/Route.h"

#include "payment/ui/PaymentFlowScreen.h"
#include "payment/ui/PaymentScreen.h"
#include "settings/ui/TerminalScreen.h"
#include "shifts/ui/AttendanceUI.h"
#include "shifts/ui/CashUpListing.h"
#include "shifts/ui/GetCashListing.h"
#include "shifts/ui/LockScreen.h"
#include "shifts/ui/LoginWidget.h"
#include "shifts/ui/ShiftOptions.h"
#include "shifts/ui/Shifts.h"
#include "shifts/ui/TerminalCashUp.h"
#include "sync/ui/ClusterHead.h"
#include "sync/ui/LocalSyncKey.h"
#include "tables/ui/TableScreen.h"
#include "tables/ui/UnpaidScreen.h"
#include "terminals/ui/EFTPOSPaymentSettings.h"
#include "terminals/ui/PaymentSettingsScreen.h"
#include "terminals/ui/SmartPaySettings.h"
#include "terminals/ui/WindcaveListing.h"
#include "till/ui/ProductScreen.h"

// One line per screen, in name order:
//     {"/name", [](const QJsonObject &arguments) -> QWidget * { return new Screen(...); }},
// Never a placeholder: a name without its screen must stay missing, so that
// tap entry points hide themselves (Navigator::hasRoute).
const RouteTable &Route::route()
{
    static const RouteTable table{
        {QStringLiteral("/AttendanceUI"), [](const QJsonObject &a) -> QWidget * { return AttendanceUI::fromArguments(a); }},
        {QStringLiteral("/CashUp"), [](const QJsonObject &a) -> QWidget * { return CashCountPages::fromArguments(a, false); }},
        {QStringLiteral("/CashUpListing"), [](const QJsonObject &) -> QWidget * { return new CashUpListing(); }},
        {QStringLiteral("/CashUpStart"), [](const QJsonObject &a) -> QWidget * { return CashCountPages::fromArguments(a, true); }},
        {QStringLiteral("/ClusterHead"), [](const QJsonObject &) -> QWidget * { return new ClusterHead(); }},
        {QStringLiteral("/EFTPOSPaymentSettings"), [](const QJsonObject &) -> QWidget * { return new EFTPOSPaymentSettings(); }},
        {QStringLiteral("/GetCashListing"), [](const QJsonObject &) -> QWidget * { return new GetCashListing(); }},
        {QStringLiteral("/LocalSyncKey"), [](const QJsonObject &) -> QWidget * { return new LocalSyncKey(); }},
        {QStringLiteral("/LockScreen"), [](const QJsonObject &) -> QWidget * { return new LockScreen(std::nullopt, false); }},
        {QStringLiteral("/PaymentFlowScreen"), [](const QJsonObject &a) -> QWidget * { return PaymentFlowScreen::fromArguments(a); }},
        {QStringLiteral("/PaymentScreen"), [](const QJsonObject &a) -> QWidget * { return PaymentScreen::fromArguments(a); }},
        {QStringLiteral("/PaymentSettingsScreen"), [](const QJsonObject &) -> QWidget * { return new PaymentSettingsScreen(); }},
        {QStringLiteral("/ProductScreen"), [](const QJsonObject &a) -> QWidget * { return ProductScreen::fromArguments(a); }},
        {QStringLiteral("/ShiftOptions"), [](const QJsonObject &) -> QWidget * { return new ShiftOptions(); }},
        {QStringLiteral("/Shifts"), [](const QJsonObject &) -> QWidget * { return new Shifts(); }},
        {QStringLiteral("/SmartPaySettings"), [](const QJsonObject &) -> QWidget * { return new SmartPaySettings(); }},
        {QStringLiteral("/TerminalCashUp"), [](const QJsonObject &a) -> QWidget * { return TerminalCashUp::fromArguments(a); }},
        {QStringLiteral("/WindcaveListing"), [](const QJsonObject &) -> QWidget * { return new WindcaveListing(); }},
        {QStringLiteral("/login"), [](const QJsonObject &) -> QWidget * { return new LoginWidget(); }},
        {QStringLiteral("/table"), [](const QJsonObject &) -> QWidget * { return new TableScreen(); }},
        {QStringLiteral("/terminal"), [](const QJsonObject &arguments) -> QWidget * { return new TerminalScreen(arguments); }},
        {QStringLiteral("/unpaid"), [](const QJsonObject &a) -> QWidget * { return new UnpaidScreen(a.value(QStringLiteral("initialIndex")).toInt(0)); }},
    };
    return table;
}

#include "shifts/ui/ShiftsScreens.h"

#include "shell/ui/ScreenRegistry.h"
#include "shifts/AdminCodeAsk.h"
#include "shifts/ShiftController.h"
#include "shifts/ui/AttendanceUI.h"
#include "shifts/ui/CashUpListing.h"
#include "shifts/ui/CashVarianceDialog.h"
#include "shifts/ui/GetCashListing.h"
#include "shifts/ui/LockScreen.h"
#include "shifts/ui/LoginInfoDialog.h"
#include "shifts/ui/LoginWidget.h"
#include "shifts/ui/ShiftOptions.h"
#include "shifts/ui/Shifts.h"
#include "shifts/ui/TerminalCashUp.h"
#include "state/KovraController.h"
#include "tables/TablePlanSeams.h"

namespace {
class ShiftRunningFlag : public OpenShiftFlag {
public:
    bool shiftRunning() const override
    {
        const auto *shifts = Get::find<ShiftController>();
        return shifts && shifts->shiftRunning();
    }
};
// The table plan's shift check, on the shift controller.
class ShiftCheckOnController : public ShiftStatusCheck {
public:
    QCoro::Task<void> checkShiftStatus() override
    {
        if (auto *shifts = Get::find<ShiftController>()) co_await shifts->checkShiftStatus();
    }
};
}  // namespace

void registerShiftsScreens(ScreenRegistry &screens)
{
    screens.route(QStringLiteral("/AttendanceUI"), [](const QJsonObject &a) -> QWidget * { return AttendanceUI::fromArguments(a); });
    screens.route(QStringLiteral("/CashUp"), [](const QJsonObject &a) -> QWidget * { return CashCountPages::fromArguments(a, false); });
    screens.route(QStringLiteral("/CashUpListing"), [](const QJsonObject &) -> QWidget * { return new CashUpListing(); });
    screens.route(QStringLiteral("/CashUpStart"), [](const QJsonObject &a) -> QWidget * { return CashCountPages::fromArguments(a, true); });
    screens.route(QStringLiteral("/GetCashListing"), [](const QJsonObject &) -> QWidget * { return new GetCashListing(); });
    screens.route(QStringLiteral("/LockScreen"), [](const QJsonObject &) -> QWidget * { return new LockScreen(std::nullopt, false); });
    screens.route(QStringLiteral("/ShiftOptions"), [](const QJsonObject &) -> QWidget * { return new ShiftOptions(); });
    screens.route(QStringLiteral("/Shifts"), [](const QJsonObject &) -> QWidget * { return new Shifts(); });
    screens.route(QStringLiteral("/TerminalCashUp"), [](const QJsonObject &a) -> QWidget * { return TerminalCashUp::fromArguments(a); });
    screens.route(QStringLiteral("/login"), [](const QJsonObject &) -> QWidget * { return new LoginWidget(); });

    screens.dialog<AdminCodeAsk>([](const AdminCodeAsk &, RouteOptions *) -> QDialog * { return new LoginInfoDialog(); });

    screens.windowSeam([] {
        Get::put<LockScreenOpener>(new LockScreenPages());
        Get::put<CashVariancePrompt>(new CashVarianceDialogs());
        Get::put<CashCountScreens>(new CashCountPages());
        Get::put<ShiftScreens>(new ShiftPages());
    });

    screens.controller(ControllerRow::of<ShiftController>("ShiftController", Get::Kind::Permanent, {},
        [] { return new ShiftController(); },
        // The root screen's open-shift dot reads it through this.
        [] {
            Get::put<OpenShiftFlag>(new ShiftRunningFlag());
            Get::put<ShiftStatusCheck>(new ShiftCheckOnController());
            if (auto *shifts = Get::find<ShiftController>()) shifts->refreshTimer();
        }));
}

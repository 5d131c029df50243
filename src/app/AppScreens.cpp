#include "app/AppScreens.h"

#include "cart/ui/CartScreens.h"
#include "customers/ui/CustomersScreens.h"
#include "events/ui/EventsScreens.h"
#include "kds/ui/KdsScreens.h"
#include "kiosk/ui/KioskScreens.h"
#include "payment/ui/PaymentScreens.h"
#include "online/ui/OnlineScreens.h"
#include "print/ui/PrintScreens.h"
#include "printer_setup/ui/PrinterSetupScreens.h"
#include "reports/ui/ReportsScreens.h"
#include "reservations/ui/ReservationsScreens.h"
#include "settings/ui/SettingsScreens.h"
#include "shell/ui/ScreenRegistry.h"
#include "shell/ui/ShellScreens.h"
#include "shifts/ui/ShiftsScreens.h"
#include "state/ui/StateScreens.h"
#include "sync/ui/SyncScreens.h"
#include "tables/ui/TablesScreens.h"
#include "terminals/ui/TerminalsScreens.h"
#include "till/ui/TillScreens.h"

const ScreenRegistry &appScreens()
{
    static const ScreenRegistry screens = [] {
        ScreenRegistry r;
        registerShellScreens(r);
        registerStateScreens(r);
        registerEventsScreens(r);
        registerSyncScreens(r);
        registerPrintScreens(r);
        registerCustomersScreens(r);
        registerReportsScreens(r);
        registerCartScreens(r);
        registerSettingsScreens(r);
        registerShiftsScreens(r);
        registerPaymentScreens(r);
        registerTerminalsScreens(r);
        registerTablesScreens(r);
        registerTillScreens(r);
        registerOnlineScreens(r);
        registerPrinterSetupScreens(r);
        registerReservationsScreens(r);
        registerKioskScreens(r);
        registerKdsScreens(r);
        return r;
    }();
    return screens;
}

#include "customers/ui/CustomersScreens.h"

#include "customers/AccountTexts.h"
#include "customers/CustomerFormPicker.h"
#include "customers/CustomerTexts.h"
#include "customers/MigrationTexts.h"
#include "customers/PayLaterTexts.h"
#include "customers/VoucherController.h"
#include "customers/ui/AddEditCustomer.h"
#include "customers/ui/CouponDialog.h"
#include "customers/ui/CusTerminal.h"
#include "customers/ui/CustomerAlert.h"
#include "customers/ui/CustomerDataFetch.h"
#include "customers/ui/CustomerTabs.h"
#include "customers/ui/CustomerScreen.h"
#include "customers/ui/CustomerSelect.h"
#include "customers/ui/CustomerSupport.h"
#include "customers/ui/PayAll.h"
#include "customers/ui/PayLater.h"
#include "customers/ui/PaylaterMigrationWizard.h"
#include "customers/ui/PaylaterTab.h"
#include "customers/ui/PlacesSearch.h"
#include "customers/ui/TransactionScreen.h"
#include "customers/ui/VoucherCustomerGrid.h"
#include "customers/ui/VoucherDialog.h"
#include "customers/ui/Vouchers.h"
#include "payment/AccountCardCharge.h"
#include "platform/Get.h"
#include "shell/ui/ScreenRegistry.h"

void registerCustomersScreens(ScreenRegistry &screens)
{
    screens.dialog<VoucherAsk>(&VoucherDialog::build);
    screens.dialog<CustomerSelectAsk>(&CustomerSelect::build);
    screens.dialog<CustomerDataFetchAsk>(&CustomerDataFetch::build);
    screens.dialog<PlaceSearchAsk>(&PlacesSearch::build);
    screens.dialog<PayAllAsk>(&PayAll::build);
    screens.dialog<VoucherCustomerAsk>(&VoucherCustomerGrid::build);
    screens.dialog<CouponAsk>(&CouponDialog::build);
    screens.dialog<CustomerAlertAsk>(&CustomerAlert::build);

    screens.route(CustomerRoutes::form, [](const QJsonObject &arguments) -> QWidget * { return new AddEditCustomer(arguments); });
    // "/addcustomer" always adds: whatever it is given, no customer is loaded.
    screens.route(CustomerRoutes::add, [](const QJsonObject &arguments) -> QWidget * {
        QJsonObject adding{{QStringLiteral("name"), arguments.value(QStringLiteral("name")).toString()}};
        return new AddEditCustomer(adding);
    });
    screens.route(CustomerRoutes::list, [](const QJsonObject &) -> QWidget * { return new CustomerScreen(); });
    screens.route(CustomerRoutes::transactions, &TransactionScreen::fromArguments);
    screens.route(CustomerRoutes::customerTabs, &CustomerTabs::fromArguments);
    screens.route(accountroutes::statement, &CusTerminal::fromArguments);
    screens.route(CustomerRoutes::vouchers, [](const QJsonObject &arguments) -> QWidget * { return Vouchers::fromArguments(arguments); });
    screens.route(paylaterroutes::payLater, [](const QJsonObject &) -> QWidget * { return new PayLater(); });
    screens.route(paylaterroutes::paylaterTab, [](const QJsonObject &) -> QWidget * { return new PaylaterTab(); });
    screens.route(migrationroutes::wizard, [](const QJsonObject &) -> QWidget * { return new PaylaterMigrationWizard(); });
    screens.route(CustomerRoutes::support, [](const QJsonObject &) -> QWidget * { return new CustomerSupport(); });

    screens.windowSeam([] {
        Get::put<CustomerPicker>(new CustomerFormPicker());
        Get::put<AccountCardPayment>(new AccountCardCharge());
    });

    screens.controller(ControllerRow::of<VoucherController>("VoucherController", Get::Kind::Permanent, {},
        [] { return new VoucherController(); }));
}

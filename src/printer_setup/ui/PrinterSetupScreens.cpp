#include "printer_setup/ui/PrinterSetupScreens.h"

#include "printer_setup/PrinterSetupTexts.h"
#include "printer_setup/ui/CatalogueStatusScreens.h"
#include "printer_setup/ui/LabelGroupPrint.h"
#include "printer_setup/ui/PickProducts.h"
#include "printer_setup/ui/DrawerSettings.h"
#include "printer_setup/ui/PrintOptions.h"
#include "printer_setup/ui/PrinterListing.h"
#include "printer_setup/ui/PrinterSetting.h"
#include "printer_setup/ui/SendKitchenPrint.h"
#include "shell/ui/ScreenRegistry.h"

void registerPrinterSetupScreens(ScreenRegistry &screens)
{
    using namespace PrinterSetupTexts;
    screens.route(printOptionsRoute, [](const QJsonObject &) -> QWidget * { return new PrintOptions(); });
    screens.route(printerListingRoute, [](const QJsonObject &) -> QWidget * { return new PrinterListing(); });
    screens.route(printerSettingRoute, [](const QJsonObject &a) -> QWidget * { return new PrinterSetting(a); });
    screens.route(drawerSettingsRoute, [](const QJsonObject &) -> QWidget * { return new DrawerSettings(); });
    screens.route(sendKitchenPrintRoute, [](const QJsonObject &) -> QWidget * { return new SendKitchenPrint(); });

    const auto picking = [](const QJsonObject &a) { return a.value(QStringLiteral("pickerMode")).toBool(false); };
    screens.route(labelPrintRoute, [picking](const QJsonObject &a) -> QWidget * { return new LabelPrintScreen(picking(a)); });
    screens.route(categoryListingRoute, [picking](const QJsonObject &a) -> QWidget * { return new CategoryListingScreen(picking(a)); });
    screens.route(modifierListingRoute, [](const QJsonObject &) -> QWidget * { return new ModifierListingScreen(); });
    screens.route(labelGroupPrintRoute, [](const QJsonObject &) -> QWidget * { return new LabelGroupPrint(); });
    screens.route(pickProductsRoute, [](const QJsonObject &a) -> QWidget * { return new PickProducts(a); });

    screens.dialog<KitchenMessageAsk>(&KitchenMessageDialog::build);
    screens.dialog<CopyTerminalsAsk>(&CopyTerminalsDialog::build);
    screens.dialog<BluetoothDeviceAsk>(&BluetoothDeviceDialog::build);
}

#pragma once
// The texts of the printer setup screens, as staff see them.
#include <QString>
#include <QStringList>

namespace PrinterSetupTexts {
// The catalogue status screens.
inline const QString labelPrintRoute = QStringLiteral("/LabelPrintScreen");
inline const QString categoryListingRoute = QStringLiteral("/CategoryListingScreen");
inline const QString modifierListingRoute = QStringLiteral("/ModifierListingScreen");
inline const QString labelGroupPrintRoute = QStringLiteral("/LabelGroupPrint");
// "Print" of "Configure Label" with no product chosen.
inline const QString chooseProducts = QStringLiteral("Please select products");
// The printer form.
inline const QString formTitle = QStringLiteral("Printer Setting");
inline const QString test = QStringLiteral("Test");
inline const QString save = QStringLiteral("Save");
inline const QString update = QStringLiteral("Update");
inline const QString sameNetwork = QStringLiteral("Set your Tablet to be same network as the printer");
inline const QString enable = QStringLiteral("Enable");
inline const QString name = QStringLiteral("NAME");
inline const QString printerIp = QStringLiteral("PRINTER IP");
inline const QString hrLength = QStringLiteral("Hr Length");
inline const QString printWidth = QStringLiteral("Print Width");
inline const QString port = QStringLiteral("PORT");
inline const QString printerType = QStringLiteral("Printer Type");
inline const QString printerCategory = QStringLiteral("Printer Category");
inline const QString selectBluetooth = QStringLiteral("Select bluetooth device");
inline const QString selectCategory = QStringLiteral("Select category");
inline const QString selectProducts = QStringLiteral("Select Products");
inline const QString selectCategories = QStringLiteral("Select Categories");
inline const QString requiredFields = QStringLiteral("**Please enter required Fields");
inline const QString sorry = QStringLiteral("Sorry");
inline const QString sampleOrder = QStringLiteral("Please create a sample order and try again");
inline const QString devices = QStringLiteral("Devices");
// The layout section.
inline const QString header = QStringLiteral("HEADER");
inline const QString footer = QStringLiteral("FOOTER");
inline const QString fontSizeSettings = QStringLiteral("Font Size Settings");
inline const QString copies = QStringLiteral("Copies");
inline const QString uploadTopLogo = QStringLiteral("Upload Top Logo");
inline const QString uploadBottomLogo = QStringLiteral("Upload Bottom Logo");
inline const QString choose = QStringLiteral("CHOOSE");
inline const QString beep = QStringLiteral("Beep");
inline const QString alert = QStringLiteral("Alert");
inline const QString fileTooLarge = QStringLiteral("File size should be less than 512 KB");
inline const QString headerQuestion = QStringLiteral("Would you like to update header with predefied header ?");
inline const QString cancel = QStringLiteral("Cancel");
inline const QString ok = QStringLiteral("Ok");
inline const QString taxInvoice = QStringLiteral("-----Tax invoice----");
inline const QString gst = QStringLiteral("GST : ");
// The printer list.
inline const QString listTitle = QStringLiteral("Printer");
inline const QString deleteQuestion = QStringLiteral("Are you sure? You want to delete printer?");
inline const QString copyTitle = QStringLiteral("Copy to Terminals");
inline const QString copy = QStringLiteral("Copy");
inline const QString printerCopied = QStringLiteral("Printer Copied");
inline const QString close = QStringLiteral("Close");
// The print options page.
inline const QString optionsTitle = QStringLiteral("Printers & Settings");
// The drawer page.
inline const QString drawerTitle = QStringLiteral("Drawer");
inline const QString ip = QStringLiteral("Ip");
inline const QString drawerPort = QStringLiteral("Port");
inline const QString inBuiltDrawer = QStringLiteral("In built drawer");
inline const QString usbDrawer = QStringLiteral("Usb drawer");
inline const QString iminCashDrawer = QStringLiteral("Imin Cash Drawer");
inline const QString iminCashDrawerV2 = QStringLiteral("Imin Cash Drawer V2");
inline const QString drawerViaReceipt = QStringLiteral("Cash Drawer via Receipt printer");
// The kitchen message.
inline const QString kitchenMessageHint = QStringLiteral("Kitchen message");
inline const QString send = QStringLiteral("Send");

// Routes.
inline const QString printerSettingRoute = QStringLiteral("/PrinterSetting");
inline const QString printerListingRoute = QStringLiteral("/PrinterListing");
inline const QString printOptionsRoute = QStringLiteral("/PrintOptions");
inline const QString drawerSettingsRoute = QStringLiteral("/DrawerSettings");
inline const QString sendKitchenPrintRoute = QStringLiteral("/SendKitchenPrint");
inline const QString pickProductsRoute = QStringLiteral("/PickProducts");
}  // namespace PrinterSetupTexts

namespace PrinterChoices {
// The printer types, in the order of the "Printer Category" list.
inline const QStringList types{QStringLiteral("PRINTER_RECEIPT"), QStringLiteral("PRINTER_KITCHEN"),
    QStringLiteral("PRINTER_ORDER"), QStringLiteral("PRINTER_PICKUP"), QStringLiteral("PRINTER_LABEL")};
// The connection kinds, in the order of the "Printer Type" list.
inline const QStringList mechs{QStringLiteral("IP"), QStringLiteral("USB"), QStringLiteral("BLUETOOTH"),
    QStringLiteral("BROTHER"), QStringLiteral("SUSMI_PRINTER"), QStringLiteral("WINDOWS_NETWORK"),
    QStringLiteral("PRINT_VIA_MAIN_POS"), QStringLiteral("WINDOWS_USB"), QStringLiteral("IMIN_ANDROID"),
    QStringLiteral("BROTHER_IP")};
inline const QString receipt = QStringLiteral("PRINTER_RECEIPT");
inline const QString kitchen = QStringLiteral("PRINTER_KITCHEN");
inline const QString order = QStringLiteral("PRINTER_ORDER");
inline const QString ip = QStringLiteral("IP");
inline const QString usb = QStringLiteral("USB");
inline const QString bluetooth = QStringLiteral("BLUETOOTH");
// "printer_kitchen" reads "kitchen printer".
QString typeLabel(const QString &type);
}  // namespace PrinterChoices

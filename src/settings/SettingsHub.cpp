#include "settings/SettingsHub.h"

namespace {
QList<SettingsTile> shown(const QList<SettingsTile> &all, const SettingsHub::Registered &registered)
{
    QList<SettingsTile> out;
    for (const SettingsTile &t : all)
        if (registered && registered(t.route)) out << t;
    return out;
}

SettingsTile tile(int number, const char *title, const char *image, const char *route)
{
    return {number, QString::fromUtf8(title), QString::fromUtf8(image), QString::fromUtf8(route), {}, false};
}
}  // namespace

QList<SettingsTile> SettingsHub::tiles(Flavor flavor, const Registered &registered)
{
    SettingsTile products = tile(4, "Products", "assets/menu.png", "/LabelPrintScreen");
    // The normal mode: a tap on a product shows it, it does not pick it.
    products.arguments.insert(QStringLiteral("pickerMode"), false);
    SettingsTile admin = tile(10, "Admin Tools", "assets/admin-panel.png", "/AdminTools");
    admin.adminCode = true;
    QList<SettingsTile> all{
        tile(1, "General Settings", "assets/terminal-settings.png", "/GeneralSetting"),
        tile(2, "Printers & Settings", "assets/print_options.png", "/PrintOptions"),
        tile(3, "EFTPOS / PAYMENT", "assets/pos_payment.png", "/EFTPOSPaymentSettings"),
        products,
        tile(5, "Category Grouping", "assets/category.png", "/CategoryGrouping"),
    };
    if (flavor == Flavor::KIOSK) all << tile(6, "Orders", "assets/orders_listing.png", "/OrderScreen");
    all << tile(7, "Set Price Tag", "assets/price_tag.png", "/DefaultPriceTag")
        << tile(8, "Diaganosis", "assets/diagnosis.png", "/Diaganosis")
        << tile(9, "Open as KDS", "assets/advertising.png", "/KdsHomePage") << admin
        << tile(11, "Add Onn Features", "assets/addon.png", "/AddOnnFeatures")
        << tile(12, "Kiosk Settings", "assets/kiosk.png", "/KioskSettings")
        << tile(13, "Online Options", "assets/cuisine.png", "/OnlineOrderOptions")
        << tile(14, "Cloud Reports", "assets/cloud-report.png", "/CloudReports")
        << tile(15, "Label Print", "assets/cloud-report.png", "/LabelGroupPrint");
    return shown(all, registered);
}

QList<SettingsTile> SettingsHub::generalTiles(const Registered &registered)
{
    return shown(
        {
            tile(1, "Order Settings", "assets/order-options.png", "/OrderSettings"),
            tile(2, "Screen Options", "assets/application.png", "/TerminalScreenOptions"),
            tile(3, "DINEIN/TABLE/TAKEAWAY", "assets/dinner-table.png", "/DineInTableTakeAway"),
            tile(4, "Shift Options", "assets/shift.png", "/ShiftOptions"),
            tile(5, "Paylater Migration", "assets/shift.png", "/PaylaterMigrationWizard"),
        },
        registered);
}

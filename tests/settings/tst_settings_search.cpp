// The settings search: its table, what a search lists and opens, and that
// every entry it can open finds its row on the page it names. PNGs of the
// search page when KOVRA_SCREENSHOTS is set.
#include "app/AppScreens.h"
#include "platform/ui/Navigator.h"
#include "settings/SearchScreenController.h"
#include "settings/search_constants.h"
#include "settings/ui/SearchScreen.h"
#include "shell/ui/ScreenRegistry.h"
#include "shell/ui/SearchWrapper.h"
#include "state/GlobalStateController.h"
#include "support/ui/DialogWindow.h"
#include "settings/SettingsFixture.h"

#include <QLineEdit>
#include <QSet>
#include <QTest>

namespace {
struct Expected {
    int position;
    const char *title;
    Pages page;
    const char *description;
};

// As staff know the settings: the search's order, titles and help texts.
const Expected kTable[] = {
    {0, "Self Kiosk", Pages::KioskSettings, "Implementing a self-service kiosk functionality in a POS system can enhance the customer experience by allowing users to independently place and manage their orders."},
    {1, "Kitchen Display", Pages::AddOnFeatures, "Enable KDS"},
    {2, "Unified product screen", Pages::TerminalScreenOptions, "Unified product screen"},
    {3, "Force Logout from Kovra App", Pages::AdminTools, "Force logout from app"},
    {4, "Enable Customer Side Display", Pages::AddOnFeatures, "Show the cart and totals on a second screen facing the customer"},
    {5, "Enable Weight Scale Add onn", Pages::AddOnFeatures, "Enable Weight Scale Add onn"},
    {6, "Stay On Order Screen", Pages::TerminalScreenOptions, "When this setting is enabled, the POS system will remain on the order or transaction screen after the sale is completed."},
    {7, "Enable Table Booking Add Onn", Pages::AddOnFeatures, "Enable table booking"},
    {8, "Enable Online Order Add On", Pages::OnlineOrderOptions, "To activate online orders"},
    {9, "Inhibit Online Order Pausing from App", Pages::OnlineOrderOptions, "Show or hide online order enabled button in pos"},
    {10, "Enable Time Sheet Add Onn", Pages::AddOnFeatures, "Enable the staff time sheet"},
    {11, "Make This main Terminal for Shift Start & Close", Pages::ShiftOptions, "Enable this to start and end shift from this terminal"},
    {12, "Print CashUp on Start Shift", Pages::ShiftOptions, "Auto print cashup on start shift data submission"},
    {13, "Cashup from Sub Terminals", Pages::ShiftOptions, "Allows Sub Terminals To Enter Cashup On Start and End Shift"},
    {14, "Override Default Tax", Pages::AdminTools, "Override tax value and take % given in tax field"},
    {15, "Make Cluster Head", Pages::AdminTools, "Make one pos as head for local communication"},
    {16, "Enable Local Server POS Sync", Pages::AdminTools, "Enable local sync ( terminal to terminal commincation will be locally)"},
    {17, "Can Void Paid Orders", Pages::OrderOptions, "Normally, paid orders cannot be voided. However, with this setting, we can bypass that restriction."},
    {18, "Enable Shift Start & Cash Up", Pages::ShiftOptions, "enable shift and cashup"},
    {19, "Sizes To Hide", Pages::Advanced, "Sizes To Hide"},
    {20, "Cloud Sync Interval When Local POS Server Enabled", Pages::AdminTools, "Interval in which local data to be synced to main server"},
    {21, "Enable Online Orders", Pages::Advanced, "Take orders placed online on this terminal"},
    {22, "Export Raw Data", Pages::AdminTools, "Export local db"},
    {23, "Check Sync Status", Pages::AdminTools, "See which records are still waiting to sync"},
    {24, "Force Sync Data from Cloud", Pages::AdminTools, "Download every record from the cloud again"},
    {25, "Clear POS Data", Pages::AdminTools, "Remove the data stored on this terminal"},
    {26, "Reinitiate Token with Server", Pages::AdminTools, "Refresh kovra server token"},
    {27, "Void All Unpaid Tickets", Pages::AdminTools, "Void All Unpaid Tickets"},
    {28, "Terminal Flavor", Pages::AdminTools, "Select the terminal flavor of kovra"},
    {29, "Receipt Printer", Pages::PrintOptions, "Receipt Printer Settings"},
    {30, "Kitchen Printer", Pages::PrintOptions, "Kitchen Printer Settings"},
    {31, "Order Printer", Pages::PrintOptions, "Order Printer Settings"},
    {32, "Pickup Printer", Pages::PrintOptions, "Pickup Printer Settings"},
    {33, "Label Printer", Pages::PrintOptions, "Label Printer Settings"},
    {34, "Drawer", Pages::PrintOptions, "Cash drawer settings"},
    {35, "Customer Display", Pages::AddOnFeatures, "Customer Display"},
    {36, "Printer Relay", Pages::PrintOptions, "Relay prints to another printer"},
    {37, "Master Relay", Pages::PrintOptions, "The printer that relays prints for the others"},
    {38, "KDS Type", Pages::AddOnFeatures, "Option define kds type (deffered)"},
    {39, "Disable BAR in Home Screen", Pages::DineInTableTakeAway, "Hide bar button from home screen"},
    {40, "Disable DELIVERY in Home Screen", Pages::DineInTableTakeAway, "Hide delivery button from home screen"},
    {41, "Disable TAKEOUT in Home Screen", Pages::DineInTableTakeAway, "Hide takeout button from home screen"},
    {42, "Disable TABLE LAYOUT in Home Screen", Pages::DineInTableTakeAway, "Hide table layout button from home screen"},
    {43, "Disable PICKUP in Home Screen", Pages::DineInTableTakeAway, "Hide pickup button from home screen"},
    {44, "Select Tables from Order Screen", Pages::DineInTableTakeAway, "Hide table button from home screen"},
    {45, "Hide Dine In Button From OrderType Pop up in Order Screen", Pages::DineInTableTakeAway, "Hide Dine In Button From OrderType Pop up in Order Screen"},
    {46, "Automatically Select First Table Name in Dine In Orders", Pages::DineInTableTakeAway, "Automatically Select First Table Name in Dine In Orders"},
    {47, "No: of Tables buttons in a Single Row", Pages::DineInTableTakeAway, "Number of table buttons in one row of the table plan"},
    {48, "Merge Same Name Items", Pages::OrderOptions, "Add the same item again to its line instead of a new line"},
    {49, "Auto Pop Up Modifiers", Pages::OrderOptions, "Open the modifier choice by itself after an item is picked"},
    {50, "Ask PriceTag Option before Create Order", Pages::OrderOptions, "Ask for a price tag before an order is created"},
    {51, "Make Void Reason Mandatory", Pages::OrderOptions, "Ask for a reason before an order is voided"},
    {52, "Grid Style Category Buttons", Pages::TerminalScreenOptions, "Show category buttons in a grid"},
    {53, "Disable Table Cover Pop Up", Pages::TerminalScreenOptions, "Prevent prompting guest count when disabled."},
    {54, "Enable Fast Cash Buttons in Order Screen", Pages::TerminalScreenOptions, "Show fast cash buttons on the order screen"},
    {55, "Make Subcategory in Two Rows", Pages::TerminalScreenOptions, "Make Subcategory in Two Rows"},
    {56, "Make Submitted order editable", Pages::TerminalScreenOptions, "Make Submitted order editable"},
    {57, "No: of Product in a Row", Pages::TerminalScreenOptions, "Number of product buttons in a row"},
    {58, "No: of Modifier in a Row", Pages::TerminalScreenOptions, "Number of modifier buttons in a row"},
    {59, "Product Name Font Size", Pages::TerminalScreenOptions, "Font size of product names"},
    {60, "Categroy Name Font Size", Pages::TerminalScreenOptions, "Font size of category names"},
    {61, "Combo Name Font Size", Pages::TerminalScreenOptions, "Font size of combo names"},
    {62, "Hide Submitted Option from Cart", Pages::TerminalScreenOptions, "Unified page for submitted and pending orders in cart"},
    {63, "Combo Visibility", Pages::TerminalScreenOptions, "Show or hide combos on the order screen"},
    {64, "Show Promo Check Option", Pages::TerminalScreenOptions, "Show Promo Check Option"},
    {65, "Show Product Short Name in KOT", Pages::TerminalScreenOptions, "Print the product's short name on kitchen tickets"},
    {66, "Show Kitchen Name in Product Buttons", Pages::TerminalScreenOptions, "Show the kitchen's name on product buttons"},
    {67, "Show Images for Product Button", Pages::TerminalScreenOptions, "Show pictures on product buttons"},
    {68, "Show Online Order Reminder Pop Up on a Pending Order", Pages::OnlineOrderOptions, "Show Online Order Reminder Pop Up on a Pending Order"},
    {69, "Show Online Order alert Dialog", Pages::OnlineOrderOptions, "Show/hide online order alert dialog on new order"},
    {70, "Recurring check for pending online order", Pages::OnlineOrderOptions, "Recurring check for pending online order"},
    {71, "Enable Online Order Add Onn (Link generation)", Pages::OnlineOrderOptions, "Online order link generation"},
    {72, "Subcategory Button in Large Size", Pages::TerminalScreenOptions, "Make subcategory buttons large"},
    {73, "Hide All Options From Subcategory Button List", Pages::TerminalScreenOptions, "Hide every option from the subcategory buttons"},
    {74, "Enlarged Subcategory Single Line Height", Pages::TerminalScreenOptions, "Height of a large single-line subcategory button"},
    {75, "Enlarged Subcategory Double Line Height", Pages::TerminalScreenOptions, "Height of a large double-line subcategory button"},
    {76, "Adjust Height for Categroy button in Order Screen", Pages::TerminalScreenOptions, "Height of category buttons on the order screen"},
    {77, "Adjust Height for Modifier Categroy button in Order Screen", Pages::TerminalScreenOptions, "Height of modifier category buttons on the order screen"},
    {78, "Enable User Restrictions", Pages::TerminalScreenOptions, "Limit what staff can do by their role"},
    {79, "Auto Logout User", Pages::TerminalScreenOptions, "Log staff out after a time without use"},
    {80, "Exclude Size On Promo", Pages::OrderOptions, "When we enter size here with, seperation those items will be excluded from promotion"},
    {81, "Auto Logout User Duration", Pages::TerminalScreenOptions, "Minutes without use before staff are logged out"},
    {82, "Switch to Dark Theme", Pages::TerminalScreenOptions, "Use the dark theme"},
    {83, "Enable Training Mode", Pages::TerminalScreenOptions, "If enabled training mode datas wont be saved and will be removed from pos if training mode is deleted"},
    {84, "Enable Modifier Validation Rules", Pages::OrderOptions, "Check modifiers against their rules"},
    {85, "Enable User Logout Button in Order Screen", Pages::TerminalScreenOptions, "Show a logout button on the order screen"},
    {86, "Hide Terminals in Terminal Report", Pages::TerminalScreenOptions, "The selection terminals in this section wont be considered for terminal report"},
    {87, "Tax Value", Pages::TerminalScreenOptions, "Tax percent used when the default tax is overridden"},
    {88, "Order Number Prefix", Pages::OrderOptions, "Prefix of the order numbers made on this terminal"},
    {89, "Show Combo Discount in Bill", Pages::OrderOptions, "Show Combo Discount in Bill"},
    {90, "Inhibit Manual discount", Pages::OrderOptions, "Do not allow discounts typed by hand"},
    {91, "Inhibit Quantity When If Modifier Added", Pages::OrderOptions, "If a modifier is added to a product, we can't increase the product quantity further. Adding the same item with a modifier would result in as new order"},
    {92, "Centralised Order Number Generation", Pages::TerminalScreenOptions, "Let one terminal give out the order numbers"},
    {93, "Enable Bar Mode (Show DOB Check)", Pages::TerminalScreenOptions, "Display the year to allow users to define their date of birth, enabling age verification for alcohol eligibility."},
    {94, "Can process Item with zero price?", Pages::OrderOptions, "By defualt zero price items can't be processed with this setting we can bypass the restriction."},
    {95, "Force App Screen Responsive", Pages::TerminalScreenOptions, "Fit the screens to the window size"},
    {96, "Enable Pager Number Before Create Order", Pages::TerminalScreenOptions, "Ask for a pager number before an order is created"},
    {97, "Disable Customer Search while Add Customer", Pages::TerminalScreenOptions, "Add a customer without searching first"},
    {98, "Force Clear KDS Orders", Pages::AdminTools, "Remove every order from the kitchen display"},
    {99, "Enable CAS Barcode Weight Scale Scanning", Pages::TerminalScreenOptions, "Enable CAS Barcode Weight Scale Scanning"},
    {100, "Force to Select Mandatory Modifiers", Pages::OrderOptions, "Mandatory modifiers must be chosen before the item is added"},
    {101, "Turn off Auto Apply Promotion", Pages::TerminalScreenOptions, "Do not apply promotions by themselves"},
    {102, "Force Customer Before Create order", Pages::TerminalScreenOptions, "Ask for a customer before an order is created"},
    {103, "Print Charachter of item count", Pages::PrintOptions, "Character printed before each item's count"},
    {104, "All Printers", Pages::PrintOptions, "All Printers"},
    {105, "Select Terminals To Skip Cash Up", Pages::ShiftOptions, "Enter the terminals which need not to be considered in shift starting"},
    {106, "Kiosk Category Height", Pages::KioskSettings, "Height of the category buttons on the kiosk"},
    {107, "Hide Modifiers in Kiosk Under Customise Button", Pages::KioskSettings, "Show modifiers only behind the Customise button on the kiosk"},
    {108, "Kiosk Buffer Time", Pages::KioskSettings, "Kiosk Buffer Time"},
    {109, "Kiosk Buffer Label", Pages::KioskSettings, "Kiosk Buffer Label"},
    {110, "Disclaimer Heading", Pages::KioskSettings, "Heading of the kiosk's disclaimer"},
    {111, "Disclaimer Body", Pages::KioskSettings, "Text of the kiosk's disclaimer"},
    {112, "Auto Print Receipt after Payment", Pages::PrintOptions, "Print the receipt after a payment by itself"},
    {113, "Print Price in Kitchen Print", Pages::PrintOptions, "Print item prices on kitchen tickets"},
    {114, "Print Void Orders in Kitchen", Pages::PrintOptions, "Print voided items on kitchen tickets"},
    {115, "Align Category Name Centre when Category wise Print Enabled", Pages::PrintOptions, "Align Category Name Centre when Category wise Print Enabled"},
    {116, "Leave a Gap between Items in Kitchen Print", Pages::PrintOptions, "Leave a gap between the items of a kitchen ticket"},
    {117, "Make Order Number Large in Receipt Print", Pages::PrintOptions, "Make Order Number Large in Receipt Print"},
    {118, "Make Order Number Extra Large in Receipt Print", Pages::PrintOptions, "Make Order Number Extra Large in Receipt Print"},
    {119, "Leave No Footer Space for Kitchen Print", Pages::PrintOptions, "Leave No Footer Space for Kitchen Print"},
    {120, "Make Order Number Ultra Large in Receipt Print", Pages::PrintOptions, "Make Order Number Ultra Large in Receipt Print"},
    {121, "Paper Cut Command", Pages::PrintOptions, "Paper Cut Command"},
    {122, "Printer Breaker Length", Pages::PrintOptions, "Printer Breaker Length"},
    {123, "Print Seperation Character", Pages::PrintOptions, "Print Seperation Character"},
    {124, "Print Order Number", Pages::PrintOptions, "Print the order number on tickets"},
    {125, "Enable Chineese Charectors in Print", Pages::PrintOptions, "Print Chinese characters"},
    {126, "Relay Prints via Local Sync", Pages::PrintOptions, "Relay Prints via Local Sync"},
    {127, "Dynamic Table View", Pages::DineInTableTakeAway, "Lay the tables out as they stand in the venue"},
    {128, "Category Wise Print in Kitchen Print", Pages::PrintOptions, "Group kitchen ticket items by category"},
    {129, "Subcategory Wise Print in Kitchen Print", Pages::PrintOptions, "Subcategory Wise Print in Kitchen Print"},
    {130, "Kitchen Print In Category wise Order", Pages::PrintOptions, "Kitchen Print In Category wise Order"},
    {131, "Print Bill Button On Paid", Pages::PrintOptions, "Print Bill Button On Paid"},
    {132, "Hide Print Bill Button on Unpaid Orders", Pages::PrintOptions, "Hide Print Bill Button on Unpaid Orders"},
    {133, "Make all Item Name in Capital Letters", Pages::PrintOptions, "Print item names in capital letters"},
    {134, "Label Print Size", Pages::PrintOptions, "Size of the printed labels"},
    {135, "Surcharge Enable (Windcave only)", Pages::TerminalScreenOptions, "Surcharge Enable (Windcave only)"},
    {136, "Eftpos Receipt Via POS (windcave, SmartPay & Verifone)", Pages::EFTPOSPAYMENT, "Print the card terminal's receipt from the POS"},
    {137, "Cash Drawer Open on EFT POS", Pages::EFTPOSPAYMENT, "Open the cash drawer after a card payment"},
    {138, "Allow Payment at Counter on Kisok Orders", Pages::KioskSettings, "Let kiosk customers pay at the counter"},
    {139, "Hide Product Size Pos/Kiosk", Pages::KioskSettings, "Hide product sizes on the POS and the kiosk"},
    {140, "Show Pay on Account in Payment Screen", Pages::TerminalScreenOptions, "Show the pay on account button on the payment screen"},
    {141, "Enable Cash-in/Cash-out", Pages::TerminalScreenOptions, "Enable Cash-in/Cash-out"},
    {142, "Smart Pay Pairing", Pages::EFTPOSPAYMENT, "Smart Pay Pairing"},
    {143, "Show Payment Status on Kitchen Docket", Pages::PrintOptions, "Print the payment status on kitchen tickets"},
    {144, "Alert Notification on Declined Payment", Pages::EFTPOSPAYMENT, "Show an alert when a card payment is declined"},
    {145, "Alert Notification on Successfull Payment", Pages::EFTPOSPAYMENT, "Show an alert when a card payment succeeds"},
    {146, "Enable Cash out Feature", Pages::EFTPOSPAYMENT, "Enable Cash out Feature"},
    {147, "Ask Confirmation On Cash Tenders", Pages::EFTPOSPAYMENT, "Ask before a cash tender is taken"},
    {148, "EFTPOS Integration", Pages::EFTPOSPAYMENT, "EFTPOS Integration"},
    {149, "Enable Pay It Now integration", Pages::EFTPOSPAYMENT, "Enable Pay It Now integration"},
    {150, "Enable Cash Out Button", Pages::EFTPOSPAYMENT, "Enable Cash Out Button"},
    {151, "Automatic discount", Pages::OrderOptions, "Enter a value here that will be used as discount automatically"},
    {152, "Department name in bottom in kitchen print", Pages::PrintOptions, "Department name in bottom in kitchen print"},
    {153, "Show Floor names in Table Screen", Pages::DineInTableTakeAway, "Show floor buttons on the table plan"},
    {154, "Show online order on Table Screen", Pages::OnlineOrderOptions, "Show online order button on table screen"},
    {155, "Local Sync Url", Pages::AdminTools, "Url of the head pos for local communication"},
    {156, "Use Hide/Deleted Item In Combo", Pages::OrderOptions, "Use Hide/Deleted Item In Combo"},
    {157, "Line Below Category Print In Kitchen Printer", Pages::PrintOptions, "Line Below Category Print In Kitchen Printer"},
    {158, "Show Total Number of Items in Kitchen Print", Pages::PrintOptions, "Show Total Number of Items in Kitchen Print"},
    {159, "Color alert for unprinted order in table layout", Pages::PrintOptions, "Color alert for unprinted order in table layout"},
    {160, "unprinted order list in table screen", Pages::PrintOptions, "unprinted order list in table screen"},
    {161, "auto re try for kitchen print", Pages::PrintOptions, "auto re try for kitchen print"},
    {162, "use windows print library for ip printing", Pages::PrintOptions, "use windows print library for ip printing"},
    {163, "Donot Print Void Orders in Receipt", Pages::PrintOptions, "Donot Print Void Orders in Receipt"},
    {164, "Customer Search With Scanner", Pages::TerminalScreenOptions, "Customer Search With Scanner"},
    {165, "Print Clock In And Clock Out", Pages::TerminalScreenOptions, "Print Clock In And Clock Out"},
    {166, "Show Quick Note In Kitchen", Pages::TerminalScreenOptions, "Show Quick Note In Kitchen"},
    {167, "Turn On A0 Scale", Pages::AddOnFeatures, "Turn On A0 Scale"},
    {168, "Self Kiosk Image", Pages::SelfKioskSettings, "Self Kiosk Image"},
    {169, "Line One", Pages::SelfKioskSettings, "First line of the self kiosk's welcome text"},
    {170, "Line Two", Pages::SelfKioskSettings, "Second line of the self kiosk's welcome text"},
    {171, "Line Three", Pages::SelfKioskSettings, "Third line of the self kiosk's welcome text"},
    {172, "Suggested Products", Pages::SelfKioskSettings, "Products suggested to kiosk customers"},
    {173, "Auto Back Nav in Selfkiosk", Pages::SelfKioskSettings, "Auto Back Nav in Selfkiosk"},
    {174, "Display Product Name in Three Lines", Pages::SelfKioskSettings, "Show product names on up to three lines"},
    {175, "Kiosk Price Visibility", Pages::SelfKioskSettings, "Kiosk Price Visibility"},
    {176, "EFTPOS on Kiosk Enable", Pages::SelfKioskSettings, "Take card payments on the kiosk"},
    {177, "Enable Pager", Pages::SelfKioskSettings, "Ask kiosk customers for a pager number"},
    {178, "Customer Scan Prompt in Kiosk", Pages::SelfKioskSettings, "Customer Scan Prompt in Kiosk"},
    {179, "Pager Label", Pages::SelfKioskSettings, "Label of the pager number"},
    {180, "Enable New Order Notification", Pages::SelfKioskSettings, "Alert staff to new kiosk orders"},
    {181, "Kiosk Mode", Pages::SelfKioskSettings, "Run this terminal as a self kiosk"},
    {182, "Auto Close Paid tickets", Pages::AdminTools, "Auto Close Paid tickets"},
    {183, "Sync Table Mapping Through Local Sync", Pages::AdminTools, "Sync Table Mapping Through Local Sync"},
    {184, "Sort Table By Position", Pages::TerminalScreenOptions, "Sort Table By Position"},
    {185, "Cash Drawer Not open on partial payment", Pages::EFTPOSPAYMENT, "Cash Drawer Not open on partial payment"},
    {186, "Enable New Paylater", Pages::EFTPOSPAYMENT, "Enable New Paylater"},
    {187, "Report Print on shift end", Pages::ShiftOptions, "Report Print on shift end"},
    {188, "Prompt Login Before Order", Pages::OrderOptions, "Prompt Login Before Order"},
};

bool everyRoute(const QString &) { return true; }

bool visible(const DialogWindow &w, const QString &name)
{
    auto *widget = w.find<QWidget>(name);
    return widget && widget->isVisible();
}

QStringList positions(const QList<SearchModel> &results)
{
    QStringList out;
    for (const SearchModel &r : results)
        for (const SearchModel &e : globalSearchList())
            if (e.title == r.title) out << QString::number(&e - globalSearchList().data());
    return out;
}
}  // namespace

class TestSettingsSearch : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsFixture> f;
    std::unique_ptr<DialogWindow> w;

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<SettingsFixture>();
        w = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        w.reset();
        f.reset();
    }

    void tableAsStaffKnowIt()
    {
        const QList<SearchModel> &list = globalSearchList();
        QCOMPARE(list.size(), qsizetype(std::size(kTable)));
        QSet<QString> folded;
        for (const Expected &e : kTable) {
            const SearchModel &at = list.at(e.position);
            QCOMPARE(at.title, QString::fromUtf8(e.title));
            QCOMPARE(at.description, QString::fromUtf8(e.description));
            QVERIFY2(at.page == e.page, e.title);
            folded.insert(at.title.toLower());
        }
        QCOMPARE(folded.size(), list.size());
        // Made once: the same list on every use.
        QCOMPARE(&globalSearchList(), &list);
        // The rows' tips come from it, case ignored; a title it lacks has none.
        QCOMPARE(SearchWrapper::getToolTipData("select terminals to skip cash up"),
            QString("Enter the terminals which need not to be considered in shift starting"));
        QCOMPARE(SearchWrapper::getToolTipData("Show Online Order alert Dialog"), QString("Show/hide online order alert dialog on new order"));
        QCOMPARE(SearchWrapper::getToolTipData("No such setting"), QString());
    }

    void searchCondition_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("kiosk") << "kiosk" << QStringList{"0", "106", "107", "108", "109", "110", "111", "138", "139", "168", "169", "170", "171", "172", "173", "175", "176", "177", "178", "180", "181"};
        QTest::newRow("KIOSK, any case") << "KIOSK" << QStringList{"0", "106", "107", "108", "109", "110", "111", "138", "139", "168", "169", "170", "171", "172", "173", "175", "176", "177", "178", "180", "181"};
        QTest::newRow("only in a description") << "guest count" << QStringList{"53"};
        QTest::newRow("nothing") << "zzz" << QStringList{};
    }
    void searchCondition()
    {
        QFETCH(QString, text);
        SearchScreenController c(&everyRoute);
        QVERIFY(c.results().isEmpty());
        c.searchCondition(text);
        QFETCH(QStringList, expected);
        QCOMPARE(positions(c.results()), expected);
        c.searchCondition(QString());
        QCOMPARE(c.results().size(), 189);
    }

    // Only what this terminal can open is listed.
    void unregisteredPagesAreNotListed()
    {
        SearchScreenController c(SettingsScreen_registered());
        c.searchCondition(QString());
        QVERIFY(!c.results().isEmpty());
        for (const SearchModel &r : c.results())
            QVERIFY2(w->nav()->hasRoute(SearchScreenController::routeOf(r.page)), qPrintable(r.title));
        SearchScreenController withoutAdminTools([](const QString &route) { return route != "/AdminTools"; });
        withoutAdminTools.searchCondition("force logout");
        QCOMPARE(withoutAdminTools.results().size(), 0);
        c.searchCondition("force logout");
        QCOMPARE(c.results().size(), 1);
    }

    // Each entry of a page on this terminal opens it with its row left to show.
    void everyEntryFindsItsRow()
    {
        // Entries whose page has no such row: the page opens with every row
        // hidden, as 19 and 21 will on the Admin Tools page.
        const QStringList knownGaps{
            "2",    // "Unified product screen": Screen Options has no such row
            "4",    // "Enable Customer Side Display": the add-ons page titles it "Customer Display"
            "19",   // "Sizes To Hide": the Advanced entries open Admin Tools, which has no such row
            "21",   // "Enable Online Orders": likewise
            "29",   // "Receipt Printer": the print options list every printer under "All Printers"
            "31",   // "Order Printer": likewise
            "32",   // "Pickup Printer": likewise
            "33",   // "Label Printer": likewise
            "65",   // "Show Product Short Name in KOT": Screen Options has no such row
            "69",   // "Show Online Order alert Dialog": opens Online Order Options, which has no row of its own for it
            "87",   // "Tax Value": Screen Options has no such row
            "89",   // "Show Combo Discount in Bill": Order Options has no such row
            "92",   // "Centralised Order Number Generation": the row is on Order Options
            "131",  // "Print Bill Button On Paid": the print options have no such row
            "135",  // "Surcharge Enable (Windcave only)": Screen Options has no such row
            "137",  // "Cash Drawer Open on EFT POS": the payment page titles it "Open Cash Drawer On Eftpos"
            "141",  // "Enable Cash-in/Cash-out": Screen Options has no such row
            "142",  // "Smart Pay Pairing": the pairing opens from the provider's panel
            "165",  // "Print Clock In And Clock Out": Screen Options has no such row
        };
        QStringList unregistered;
        QStringList missing;
        QMap<Pages, QStringList> titlesOf;
        for (const SearchModel &e : globalSearchList()) {
            const QString route = SearchScreenController::routeOf(e.page);
            if (!w->nav()->hasRoute(route)) {
                if (!unregistered.contains(route)) unregistered << route;
                continue;
            }
            if (!titlesOf.contains(e.page)) {
                spawn(w->nav()->pushNamed(route), QStringLiteral("test"));
                QTRY_COMPARE_WITH_TIMEOUT(w->nav()->currentRouteName(), route, 10000);
                QStringList titles;
                for (SearchWrapper *row : w->nav()->findChildren<SearchWrapper *>()) titles << row->title();
                titlesOf.insert(e.page, titles);
                w->nav()->pop();
            }
            const QStringList &titles = titlesOf.value(e.page);
            if (std::none_of(titles.begin(), titles.end(), [&](const QString &t) { return SearchWrapper::searchCondition(t, e.title); }))
                missing << QString::number(&e - globalSearchList().data());
        }
        qInfo().noquote() << "not on this terminal:" << unregistered.join(", ");
        QCOMPARE(missing.join(", "), knownGaps.join(", "));
    }

    void pickedEntryFiltersItsPage_data() { addThemeRows(); }
    void pickedEntryFiltersItsPage()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        spawn(w->nav()->pushNamed("/SearchScreen"), QStringLiteral("test"));
        auto *field = w->find<QLineEdit>("settingsSearch.field");
        QTRY_VERIFY(field && field->isVisible());
        QTest::keyClicks(field, "modifier");
        QTRY_VERIFY(visible(*w, "settingsSearch.result.49"));
        w->shoot(QString("settings-search-%1").arg(dark ? "dark" : "light"));
        // Clearing is no edit: the list stays.
        QVERIFY(w->tap("settingsSearch.clear"));
        QCOMPARE(field->text(), QString());
        QVERIFY(visible(*w, "settingsSearch.result.49"));
        QVERIFY(w->tap("settingsSearch.result.49"));
        QTRY_COMPARE(w->nav()->currentRouteName(), QString("/OrderSettings"));
        auto *search = w->find<QLineEdit>("orderOptions.search");
        QTRY_COMPARE(search->text(), QString("Auto Pop Up Modifiers"));
        QCOMPARE(Get::find<GlobalStateController>()->settingsSearchText(), QString());
        QTRY_VERIFY(!visible(*w, "orderOptions.row.1"));
        for (int row = 1; row <= 16; ++row) QCOMPARE(visible(*w, QString("orderOptions.row.%1").arg(row)), row == 3);
        // Back on the search page the results are still there.
        QVERIFY(w->nav()->pop());
        QTRY_COMPARE(w->nav()->currentRouteName(), QString("/SearchScreen"));
        QVERIFY(visible(*w, "settingsSearch.result.49"));
    }

private:
    SettingsHub::Registered SettingsScreen_registered() const
    {
        Navigator *nav = w->nav();
        return [nav](const QString &route) { return nav->hasRoute(route); };
    }
};

QTEST_MAIN(TestSettingsSearch)
#include "tst_settings_search.moc"

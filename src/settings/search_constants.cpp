#include "settings/search_constants.h"

namespace {
using P = Pages;

// Many entries explain themselves by their title alone.
SearchModel same(const QString &title, Pages page) { return {title, title, page}; }

QList<SearchModel> makeList()
{
    // Titles as staff know them, misspellings included: a changed title
    // stops matching its row on the page it opens.
    return {
        {QStringLiteral("Self Kiosk"), QStringLiteral("Implementing a self-service kiosk functionality in a POS system can enhance the customer experience by allowing users to independently place and manage their orders."), P::KioskSettings},  // 0
        {QStringLiteral("Kitchen Display"), QStringLiteral("Enable KDS"), P::AddOnFeatures},  // 1
        same(QStringLiteral("Unified product screen"), P::TerminalScreenOptions),  // 2
        {QStringLiteral("Force Logout from Kovra App"), QStringLiteral("Force logout from app"), P::AdminTools},  // 3
        {QStringLiteral("Enable Customer Side Display"), QStringLiteral("Show the cart and totals on a second screen facing the customer"), P::AddOnFeatures},  // 4
        same(QStringLiteral("Enable Weight Scale Add onn"), P::AddOnFeatures),  // 5
        {QStringLiteral("Stay On Order Screen"), QStringLiteral("When this setting is enabled, the POS system will remain on the order or transaction screen after the sale is completed."), P::TerminalScreenOptions},  // 6
        {QStringLiteral("Enable Table Booking Add Onn"), QStringLiteral("Enable table booking"), P::AddOnFeatures},  // 7
        {QStringLiteral("Enable Online Order Add On"), QStringLiteral("To activate online orders"), P::OnlineOrderOptions},  // 8
        {QStringLiteral("Inhibit Online Order Pausing from App"), QStringLiteral("Show or hide online order enabled button in pos"), P::OnlineOrderOptions},  // 9
        {QStringLiteral("Enable Time Sheet Add Onn"), QStringLiteral("Enable the staff time sheet"), P::AddOnFeatures},  // 10
        {QStringLiteral("Make This main Terminal for Shift Start & Close"), QStringLiteral("Enable this to start and end shift from this terminal"), P::ShiftOptions},  // 11
        {QStringLiteral("Print CashUp on Start Shift"), QStringLiteral("Auto print cashup on start shift data submission"), P::ShiftOptions},  // 12
        {QStringLiteral("Cashup from Sub Terminals"), QStringLiteral("Allows Sub Terminals To Enter Cashup On Start and End Shift"), P::ShiftOptions},  // 13
        {QStringLiteral("Override Default Tax"), QStringLiteral("Override tax value and take % given in tax field"), P::AdminTools},  // 14
        {QStringLiteral("Make Cluster Head"), QStringLiteral("Make one pos as head for local communication"), P::AdminTools},  // 15
        {QStringLiteral("Enable Local Server POS Sync"), QStringLiteral("Enable local sync ( terminal to terminal commincation will be locally)"), P::AdminTools},  // 16
        {QStringLiteral("Can Void Paid Orders"), QStringLiteral("Normally, paid orders cannot be voided. However, with this setting, we can bypass that restriction."), P::OrderOptions},  // 17
        {QStringLiteral("Enable Shift Start & Cash Up"), QStringLiteral("enable shift and cashup"), P::ShiftOptions},  // 18
        same(QStringLiteral("Sizes To Hide"), P::Advanced),  // 19
        {QStringLiteral("Cloud Sync Interval When Local POS Server Enabled"), QStringLiteral("Interval in which local data to be synced to main server"), P::AdminTools},  // 20
        {QStringLiteral("Enable Online Orders"), QStringLiteral("Take orders placed online on this terminal"), P::Advanced},  // 21
        {QStringLiteral("Export Raw Data"), QStringLiteral("Export local db"), P::AdminTools},  // 22
        {QStringLiteral("Check Sync Status"), QStringLiteral("See which records are still waiting to sync"), P::AdminTools},  // 23
        {QStringLiteral("Force Sync Data from Cloud"), QStringLiteral("Download every record from the cloud again"), P::AdminTools},  // 24
        {QStringLiteral("Clear POS Data"), QStringLiteral("Remove the data stored on this terminal"), P::AdminTools},  // 25
        {QStringLiteral("Reinitiate Token with Server"), QStringLiteral("Refresh kovra server token"), P::AdminTools},  // 26
        same(QStringLiteral("Void All Unpaid Tickets"), P::AdminTools),  // 27
        {QStringLiteral("Terminal Flavor"), QStringLiteral("Select the terminal flavor of kovra"), P::AdminTools},  // 28
        {QStringLiteral("Receipt Printer"), QStringLiteral("Receipt Printer Settings"), P::PrintOptions},  // 29
        {QStringLiteral("Kitchen Printer"), QStringLiteral("Kitchen Printer Settings"), P::PrintOptions},  // 30
        {QStringLiteral("Order Printer"), QStringLiteral("Order Printer Settings"), P::PrintOptions},  // 31
        {QStringLiteral("Pickup Printer"), QStringLiteral("Pickup Printer Settings"), P::PrintOptions},  // 32
        {QStringLiteral("Label Printer"), QStringLiteral("Label Printer Settings"), P::PrintOptions},  // 33
        {QStringLiteral("Drawer"), QStringLiteral("Cash drawer settings"), P::PrintOptions},  // 34
        same(QStringLiteral("Customer Display"), P::AddOnFeatures),  // 35
        {QStringLiteral("Printer Relay"), QStringLiteral("Relay prints to another printer"), P::PrintOptions},  // 36
        {QStringLiteral("Master Relay"), QStringLiteral("The printer that relays prints for the others"), P::PrintOptions},  // 37
        {QStringLiteral("KDS Type"), QStringLiteral("Option define kds type (deffered)"), P::AddOnFeatures},  // 38
        {QStringLiteral("Disable BAR in Home Screen"), QStringLiteral("Hide bar button from home screen"), P::DineInTableTakeAway},  // 39
        {QStringLiteral("Disable DELIVERY in Home Screen"), QStringLiteral("Hide delivery button from home screen"), P::DineInTableTakeAway},  // 40
        {QStringLiteral("Disable TAKEOUT in Home Screen"), QStringLiteral("Hide takeout button from home screen"), P::DineInTableTakeAway},  // 41
        {QStringLiteral("Disable TABLE LAYOUT in Home Screen"), QStringLiteral("Hide table layout button from home screen"), P::DineInTableTakeAway},  // 42
        {QStringLiteral("Disable PICKUP in Home Screen"), QStringLiteral("Hide pickup button from home screen"), P::DineInTableTakeAway},  // 43
        {QStringLiteral("Select Tables from Order Screen"), QStringLiteral("Hide table button from home screen"), P::DineInTableTakeAway},  // 44
        same(QStringLiteral("Hide Dine In Button From OrderType Pop up in Order Screen"), P::DineInTableTakeAway),  // 45
        same(QStringLiteral("Automatically Select First Table Name in Dine In Orders"), P::DineInTableTakeAway),  // 46
        {QStringLiteral("No: of Tables buttons in a Single Row"), QStringLiteral("Number of table buttons in one row of the table plan"), P::DineInTableTakeAway},  // 47
        {QStringLiteral("Merge Same Name Items"), QStringLiteral("Add the same item again to its line instead of a new line"), P::OrderOptions},  // 48
        {QStringLiteral("Auto Pop Up Modifiers"), QStringLiteral("Open the modifier choice by itself after an item is picked"), P::OrderOptions},  // 49
        {QStringLiteral("Ask PriceTag Option before Create Order"), QStringLiteral("Ask for a price tag before an order is created"), P::OrderOptions},  // 50
        {QStringLiteral("Make Void Reason Mandatory"), QStringLiteral("Ask for a reason before an order is voided"), P::OrderOptions},  // 51
        {QStringLiteral("Grid Style Category Buttons"), QStringLiteral("Show category buttons in a grid"), P::TerminalScreenOptions},  // 52
        {QStringLiteral("Disable Table Cover Pop Up"), QStringLiteral("Prevent prompting guest count when disabled."), P::TerminalScreenOptions},  // 53
        {QStringLiteral("Enable Fast Cash Buttons in Order Screen"), QStringLiteral("Show fast cash buttons on the order screen"), P::TerminalScreenOptions},  // 54
        same(QStringLiteral("Make Subcategory in Two Rows"), P::TerminalScreenOptions),  // 55
        same(QStringLiteral("Make Submitted order editable"), P::TerminalScreenOptions),  // 56
        {QStringLiteral("No: of Product in a Row"), QStringLiteral("Number of product buttons in a row"), P::TerminalScreenOptions},  // 57
        {QStringLiteral("No: of Modifier in a Row"), QStringLiteral("Number of modifier buttons in a row"), P::TerminalScreenOptions},  // 58
        {QStringLiteral("Product Name Font Size"), QStringLiteral("Font size of product names"), P::TerminalScreenOptions},  // 59
        {QStringLiteral("Categroy Name Font Size"), QStringLiteral("Font size of category names"), P::TerminalScreenOptions},  // 60
        {QStringLiteral("Combo Name Font Size"), QStringLiteral("Font size of combo names"), P::TerminalScreenOptions},  // 61
        {QStringLiteral("Hide Submitted Option from Cart"), QStringLiteral("Unified page for submitted and pending orders in cart"), P::TerminalScreenOptions},  // 62
        {QStringLiteral("Combo Visibility"), QStringLiteral("Show or hide combos on the order screen"), P::TerminalScreenOptions},  // 63
        same(QStringLiteral("Show Promo Check Option"), P::TerminalScreenOptions),  // 64
        {QStringLiteral("Show Product Short Name in KOT"), QStringLiteral("Print the product's short name on kitchen tickets"), P::TerminalScreenOptions},  // 65
        {QStringLiteral("Show Kitchen Name in Product Buttons"), QStringLiteral("Show the kitchen's name on product buttons"), P::TerminalScreenOptions},  // 66
        {QStringLiteral("Show Images for Product Button"), QStringLiteral("Show pictures on product buttons"), P::TerminalScreenOptions},  // 67
        same(QStringLiteral("Show Online Order Reminder Pop Up on a Pending Order"), P::OnlineOrderOptions),  // 68
        {QStringLiteral("Show Online Order alert Dialog"), QStringLiteral("Show/hide online order alert dialog on new order"), P::OnlineOrderOptions},  // 69
        same(QStringLiteral("Recurring check for pending online order"), P::OnlineOrderOptions),  // 70
        {QStringLiteral("Enable Online Order Add Onn (Link generation)"), QStringLiteral("Online order link generation"), P::OnlineOrderOptions},  // 71
        {QStringLiteral("Subcategory Button in Large Size"), QStringLiteral("Make subcategory buttons large"), P::TerminalScreenOptions},  // 72
        {QStringLiteral("Hide All Options From Subcategory Button List"), QStringLiteral("Hide every option from the subcategory buttons"), P::TerminalScreenOptions},  // 73
        {QStringLiteral("Enlarged Subcategory Single Line Height"), QStringLiteral("Height of a large single-line subcategory button"), P::TerminalScreenOptions},  // 74
        {QStringLiteral("Enlarged Subcategory Double Line Height"), QStringLiteral("Height of a large double-line subcategory button"), P::TerminalScreenOptions},  // 75
        {QStringLiteral("Adjust Height for Categroy button in Order Screen"), QStringLiteral("Height of category buttons on the order screen"), P::TerminalScreenOptions},  // 76
        {QStringLiteral("Adjust Height for Modifier Categroy button in Order Screen"), QStringLiteral("Height of modifier category buttons on the order screen"), P::TerminalScreenOptions},  // 77
        {QStringLiteral("Enable User Restrictions"), QStringLiteral("Limit what staff can do by their role"), P::TerminalScreenOptions},  // 78
        {QStringLiteral("Auto Logout User"), QStringLiteral("Log staff out after a time without use"), P::TerminalScreenOptions},  // 79
        {QStringLiteral("Exclude Size On Promo"), QStringLiteral("When we enter size here with, seperation those items will be excluded from promotion"), P::OrderOptions},  // 80
        {QStringLiteral("Auto Logout User Duration"), QStringLiteral("Minutes without use before staff are logged out"), P::TerminalScreenOptions},  // 81
        {QStringLiteral("Switch to Dark Theme"), QStringLiteral("Use the dark theme"), P::TerminalScreenOptions},  // 82
        {QStringLiteral("Enable Training Mode"), QStringLiteral("If enabled training mode datas wont be saved and will be removed from pos if training mode is deleted"), P::TerminalScreenOptions},  // 83
        {QStringLiteral("Enable Modifier Validation Rules"), QStringLiteral("Check modifiers against their rules"), P::OrderOptions},  // 84
        {QStringLiteral("Enable User Logout Button in Order Screen"), QStringLiteral("Show a logout button on the order screen"), P::TerminalScreenOptions},  // 85
        {QStringLiteral("Hide Terminals in Terminal Report"), QStringLiteral("The selection terminals in this section wont be considered for terminal report"), P::TerminalScreenOptions},  // 86
        {QStringLiteral("Tax Value"), QStringLiteral("Tax percent used when the default tax is overridden"), P::TerminalScreenOptions},  // 87
        {QStringLiteral("Order Number Prefix"), QStringLiteral("Prefix of the order numbers made on this terminal"), P::OrderOptions},  // 88
        same(QStringLiteral("Show Combo Discount in Bill"), P::OrderOptions),  // 89
        {QStringLiteral("Inhibit Manual discount"), QStringLiteral("Do not allow discounts typed by hand"), P::OrderOptions},  // 90
        {QStringLiteral("Inhibit Quantity When If Modifier Added"), QStringLiteral("If a modifier is added to a product, we can't increase the product quantity further. Adding the same item with a modifier would result in as new order"), P::OrderOptions},  // 91
        {QStringLiteral("Centralised Order Number Generation"), QStringLiteral("Let one terminal give out the order numbers"), P::TerminalScreenOptions},  // 92
        {QStringLiteral("Enable Bar Mode (Show DOB Check)"), QStringLiteral("Display the year to allow users to define their date of birth, enabling age verification for alcohol eligibility."), P::TerminalScreenOptions},  // 93
        {QStringLiteral("Can process Item with zero price?"), QStringLiteral("By defualt zero price items can't be processed with this setting we can bypass the restriction."), P::OrderOptions},  // 94
        {QStringLiteral("Force App Screen Responsive"), QStringLiteral("Fit the screens to the window size"), P::TerminalScreenOptions},  // 95
        {QStringLiteral("Enable Pager Number Before Create Order"), QStringLiteral("Ask for a pager number before an order is created"), P::TerminalScreenOptions},  // 96
        {QStringLiteral("Disable Customer Search while Add Customer"), QStringLiteral("Add a customer without searching first"), P::TerminalScreenOptions},  // 97
        {QStringLiteral("Force Clear KDS Orders"), QStringLiteral("Remove every order from the kitchen display"), P::AdminTools},  // 98
        same(QStringLiteral("Enable CAS Barcode Weight Scale Scanning"), P::TerminalScreenOptions),  // 99
        {QStringLiteral("Force to Select Mandatory Modifiers"), QStringLiteral("Mandatory modifiers must be chosen before the item is added"), P::OrderOptions},  // 100
        {QStringLiteral("Turn off Auto Apply Promotion"), QStringLiteral("Do not apply promotions by themselves"), P::TerminalScreenOptions},  // 101
        {QStringLiteral("Force Customer Before Create order"), QStringLiteral("Ask for a customer before an order is created"), P::TerminalScreenOptions},  // 102
        {QStringLiteral("Print Charachter of item count"), QStringLiteral("Character printed before each item's count"), P::PrintOptions},  // 103
        same(QStringLiteral("All Printers"), P::PrintOptions),  // 104
        {QStringLiteral("Select Terminals To Skip Cash Up"), QStringLiteral("Enter the terminals which need not to be considered in shift starting"), P::ShiftOptions},  // 105
        {QStringLiteral("Kiosk Category Height"), QStringLiteral("Height of the category buttons on the kiosk"), P::KioskSettings},  // 106
        {QStringLiteral("Hide Modifiers in Kiosk Under Customise Button"), QStringLiteral("Show modifiers only behind the Customise button on the kiosk"), P::KioskSettings},  // 107
        same(QStringLiteral("Kiosk Buffer Time"), P::KioskSettings),  // 108
        same(QStringLiteral("Kiosk Buffer Label"), P::KioskSettings),  // 109
        {QStringLiteral("Disclaimer Heading"), QStringLiteral("Heading of the kiosk's disclaimer"), P::KioskSettings},  // 110
        {QStringLiteral("Disclaimer Body"), QStringLiteral("Text of the kiosk's disclaimer"), P::KioskSettings},  // 111
        {QStringLiteral("Auto Print Receipt after Payment"), QStringLiteral("Print the receipt after a payment by itself"), P::PrintOptions},  // 112
        {QStringLiteral("Print Price in Kitchen Print"), QStringLiteral("Print item prices on kitchen tickets"), P::PrintOptions},  // 113
        {QStringLiteral("Print Void Orders in Kitchen"), QStringLiteral("Print voided items on kitchen tickets"), P::PrintOptions},  // 114
        same(QStringLiteral("Align Category Name Centre when Category wise Print Enabled"), P::PrintOptions),  // 115
        {QStringLiteral("Leave a Gap between Items in Kitchen Print"), QStringLiteral("Leave a gap between the items of a kitchen ticket"), P::PrintOptions},  // 116
        same(QStringLiteral("Make Order Number Large in Receipt Print"), P::PrintOptions),  // 117
        same(QStringLiteral("Make Order Number Extra Large in Receipt Print"), P::PrintOptions),  // 118
        same(QStringLiteral("Leave No Footer Space for Kitchen Print"), P::PrintOptions),  // 119
        same(QStringLiteral("Make Order Number Ultra Large in Receipt Print"), P::PrintOptions),  // 120
        same(QStringLiteral("Paper Cut Command"), P::PrintOptions),  // 121
        same(QStringLiteral("Printer Breaker Length"), P::PrintOptions),  // 122
        same(QStringLiteral("Print Seperation Character"), P::PrintOptions),  // 123
        {QStringLiteral("Print Order Number"), QStringLiteral("Print the order number on tickets"), P::PrintOptions},  // 124
        {QStringLiteral("Enable Chineese Charectors in Print"), QStringLiteral("Print Chinese characters"), P::PrintOptions},  // 125
        same(QStringLiteral("Relay Prints via Local Sync"), P::PrintOptions),  // 126
        {QStringLiteral("Dynamic Table View"), QStringLiteral("Lay the tables out as they stand in the venue"), P::DineInTableTakeAway},  // 127
        {QStringLiteral("Category Wise Print in Kitchen Print"), QStringLiteral("Group kitchen ticket items by category"), P::PrintOptions},  // 128
        same(QStringLiteral("Subcategory Wise Print in Kitchen Print"), P::PrintOptions),  // 129
        same(QStringLiteral("Kitchen Print In Category wise Order"), P::PrintOptions),  // 130
        same(QStringLiteral("Print Bill Button On Paid"), P::PrintOptions),  // 131
        same(QStringLiteral("Hide Print Bill Button on Unpaid Orders"), P::PrintOptions),  // 132
        {QStringLiteral("Make all Item Name in Capital Letters"), QStringLiteral("Print item names in capital letters"), P::PrintOptions},  // 133
        {QStringLiteral("Label Print Size"), QStringLiteral("Size of the printed labels"), P::PrintOptions},  // 134
        same(QStringLiteral("Surcharge Enable (Windcave only)"), P::TerminalScreenOptions),  // 135
        {QStringLiteral("Eftpos Receipt Via POS (windcave, SmartPay & Verifone)"), QStringLiteral("Print the card terminal's receipt from the POS"), P::EFTPOSPAYMENT},  // 136
        {QStringLiteral("Cash Drawer Open on EFT POS"), QStringLiteral("Open the cash drawer after a card payment"), P::EFTPOSPAYMENT},  // 137
        {QStringLiteral("Allow Payment at Counter on Kisok Orders"), QStringLiteral("Let kiosk customers pay at the counter"), P::KioskSettings},  // 138
        {QStringLiteral("Hide Product Size Pos/Kiosk"), QStringLiteral("Hide product sizes on the POS and the kiosk"), P::KioskSettings},  // 139
        {QStringLiteral("Show Pay on Account in Payment Screen"), QStringLiteral("Show the pay on account button on the payment screen"), P::TerminalScreenOptions},  // 140
        same(QStringLiteral("Enable Cash-in/Cash-out"), P::TerminalScreenOptions),  // 141
        same(QStringLiteral("Smart Pay Pairing"), P::EFTPOSPAYMENT),  // 142
        {QStringLiteral("Show Payment Status on Kitchen Docket"), QStringLiteral("Print the payment status on kitchen tickets"), P::PrintOptions},  // 143
        {QStringLiteral("Alert Notification on Declined Payment"), QStringLiteral("Show an alert when a card payment is declined"), P::EFTPOSPAYMENT},  // 144
        {QStringLiteral("Alert Notification on Successfull Payment"), QStringLiteral("Show an alert when a card payment succeeds"), P::EFTPOSPAYMENT},  // 145
        same(QStringLiteral("Enable Cash out Feature"), P::EFTPOSPAYMENT),  // 146
        {QStringLiteral("Ask Confirmation On Cash Tenders"), QStringLiteral("Ask before a cash tender is taken"), P::EFTPOSPAYMENT},  // 147
        same(QStringLiteral("EFTPOS Integration"), P::EFTPOSPAYMENT),  // 148
        same(QStringLiteral("Enable Pay It Now integration"), P::EFTPOSPAYMENT),  // 149
        same(QStringLiteral("Enable Cash Out Button"), P::EFTPOSPAYMENT),  // 150
        {QStringLiteral("Automatic discount"), QStringLiteral("Enter a value here that will be used as discount automatically"), P::OrderOptions},  // 151
        same(QStringLiteral("Department name in bottom in kitchen print"), P::PrintOptions),  // 152
        {QStringLiteral("Show Floor names in Table Screen"), QStringLiteral("Show floor buttons on the table plan"), P::DineInTableTakeAway},  // 153
        {QStringLiteral("Show online order on Table Screen"), QStringLiteral("Show online order button on table screen"), P::OnlineOrderOptions},  // 154
        {QStringLiteral("Local Sync Url"), QStringLiteral("Url of the head pos for local communication"), P::AdminTools},  // 155
        same(QStringLiteral("Use Hide/Deleted Item In Combo"), P::OrderOptions),  // 156
        same(QStringLiteral("Line Below Category Print In Kitchen Printer"), P::PrintOptions),  // 157
        same(QStringLiteral("Show Total Number of Items in Kitchen Print"), P::PrintOptions),  // 158
        same(QStringLiteral("Color alert for unprinted order in table layout"), P::PrintOptions),  // 159
        same(QStringLiteral("unprinted order list in table screen"), P::PrintOptions),  // 160
        same(QStringLiteral("auto re try for kitchen print"), P::PrintOptions),  // 161
        same(QStringLiteral("use windows print library for ip printing"), P::PrintOptions),  // 162
        same(QStringLiteral("Donot Print Void Orders in Receipt"), P::PrintOptions),  // 163
        same(QStringLiteral("Customer Search With Scanner"), P::TerminalScreenOptions),  // 164
        same(QStringLiteral("Print Clock In And Clock Out"), P::TerminalScreenOptions),  // 165
        same(QStringLiteral("Show Quick Note In Kitchen"), P::TerminalScreenOptions),  // 166
        same(QStringLiteral("Turn On A0 Scale"), P::AddOnFeatures),  // 167
        same(QStringLiteral("Self Kiosk Image"), P::SelfKioskSettings),  // 168
        {QStringLiteral("Line One"), QStringLiteral("First line of the self kiosk's welcome text"), P::SelfKioskSettings},  // 169
        {QStringLiteral("Line Two"), QStringLiteral("Second line of the self kiosk's welcome text"), P::SelfKioskSettings},  // 170
        {QStringLiteral("Line Three"), QStringLiteral("Third line of the self kiosk's welcome text"), P::SelfKioskSettings},  // 171
        {QStringLiteral("Suggested Products"), QStringLiteral("Products suggested to kiosk customers"), P::SelfKioskSettings},  // 172
        same(QStringLiteral("Auto Back Nav in Selfkiosk"), P::SelfKioskSettings),  // 173
        {QStringLiteral("Display Product Name in Three Lines"), QStringLiteral("Show product names on up to three lines"), P::SelfKioskSettings},  // 174
        same(QStringLiteral("Kiosk Price Visibility"), P::SelfKioskSettings),  // 175
        {QStringLiteral("EFTPOS on Kiosk Enable"), QStringLiteral("Take card payments on the kiosk"), P::SelfKioskSettings},  // 176
        {QStringLiteral("Enable Pager"), QStringLiteral("Ask kiosk customers for a pager number"), P::SelfKioskSettings},  // 177
        same(QStringLiteral("Customer Scan Prompt in Kiosk"), P::SelfKioskSettings),  // 178
        {QStringLiteral("Pager Label"), QStringLiteral("Label of the pager number"), P::SelfKioskSettings},  // 179
        {QStringLiteral("Enable New Order Notification"), QStringLiteral("Alert staff to new kiosk orders"), P::SelfKioskSettings},  // 180
        {QStringLiteral("Kiosk Mode"), QStringLiteral("Run this terminal as a self kiosk"), P::SelfKioskSettings},  // 181
        same(QStringLiteral("Auto Close Paid tickets"), P::AdminTools),  // 182
        same(QStringLiteral("Sync Table Mapping Through Local Sync"), P::AdminTools),  // 183
        same(QStringLiteral("Sort Table By Position"), P::TerminalScreenOptions),  // 184
        same(QStringLiteral("Cash Drawer Not open on partial payment"), P::EFTPOSPAYMENT),  // 185
        same(QStringLiteral("Enable New Paylater"), P::EFTPOSPAYMENT),  // 186
        same(QStringLiteral("Report Print on shift end"), P::ShiftOptions),  // 187
        same(QStringLiteral("Prompt Login Before Order"), P::OrderOptions),  // 188
    };
}
}  // namespace

const QList<SearchModel> &globalSearchList()
{
    static const QList<SearchModel> list = makeList();
    return list;
}

QString searchDescription(const QString &title)
{
    for (const SearchModel &entry : globalSearchList())
        if (entry.title.toLower() == title.toLower()) return entry.description;
    return QString();
}

#pragma once
// The customer screens' own texts, as staff read them (plain text).
#include <QString>

namespace CustomerTexts {
inline const QString title = QStringLiteral("Customer");
inline const QString phone = QStringLiteral("Phone");
inline const QString name = QStringLiteral("Name");
inline const QString address = QStringLiteral("Address");
inline const QString notes = QStringLiteral("Notes");
inline const QString zip = QStringLiteral("Zip");
inline const QString email = QStringLiteral("Email");
inline const QString customerCode = QStringLiteral("Customer Code");
inline const QString membership = QStringLiteral("Membership");
inline const QString proceed = QStringLiteral("Proceed");
inline const QString add = QStringLiteral("Add");
inline const QString update = QStringLiteral("Update");
inline const QString reset = QStringLiteral("Reset");
inline const QString vouchers = QStringLiteral("Vouchers");
inline const QString transactions = QStringLiteral("Transactions");
inline const QString deprecated = QStringLiteral("(Deprecated)");
inline const QString noTel = QStringLiteral("--no tel--");
inline const QString noEmail = QStringLiteral("--no email--");
inline const QString freeProducts = QStringLiteral("Total consumer Free Products");
inline const QString walletPoints = QStringLiteral("Total Wallet Points");
inline const QString balance = QStringLiteral("Total Customer Balance");
inline const QString search = QStringLiteral("Search");

inline const QString alertTitle = QStringLiteral("Alert");
inline const QString nameMissing = QStringLiteral("Please select customer Name to forward");
inline const QString addressMissing = QStringLiteral("Please add Customer Address forward");
inline const QString telephoneMissing = QStringLiteral("Please add Customer Telephone forward");
inline const QString invalidPhone = QStringLiteral("Enter a valid Phone no");
inline const QString phoneTaken = QStringLiteral("Already a customer with this number");
inline const QString emailTaken = QStringLiteral("Already a customer with this email");
inline const QString codeTaken = QStringLiteral("Customer Code already exists");
inline const QString codeMissing = QStringLiteral("Please enter Customer Code");

// The list page and the picker.
inline const QString listSearch = QStringLiteral("Search ..");
inline const QString pickerSearch = QStringLiteral("Search Customer");
inline const QString deleteQuestion = QStringLiteral("Are you sure you want to delete this customer ?");
inline const QString cancel = QStringLiteral("Cancel");
inline const QString ok = QStringLiteral("Ok");

// The details asked for before an e-mailed receipt.
inline const QString detailsTitle = QStringLiteral("Customer Details");
inline const QString detailsName = QStringLiteral("Customer Name");
inline const QString detailsEmail = QStringLiteral("Customer Email");
inline const QString skip = QStringLiteral("Skip");
inline const QString share = QStringLiteral("Share");
inline const QString enterName = QStringLiteral("Enter Customer Name");
inline const QString enterEmail = QStringLiteral("Enter Valid email");

// The support page.
inline const QString supportTitle = QStringLiteral("Customer Support");
inline const QString supportScan = QStringLiteral("Please scan with your mobile device to reach us");
inline const QString supportChat = QStringLiteral("Chat with us");
inline const QString supportUrlKey = QStringLiteral("SUPPORT_CHAT_URL");
}  // namespace CustomerTexts

namespace CustomerRoutes {
inline const QString list = QStringLiteral("/customer");
inline const QString add = QStringLiteral("/addcustomer");
inline const QString form = QStringLiteral("/AddEditCustomer");
inline const QString support = QStringLiteral("/CustomerSupport");
inline const QString vouchers = QStringLiteral("/Vouchers");
inline const QString transactions = QStringLiteral("/TransactionScreen");
inline const QString customerTabs = QStringLiteral("/CustomerTabs");
}  // namespace CustomerRoutes

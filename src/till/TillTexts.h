#pragma once
// The till's own texts, byte for byte, and its setting keys.
#include <QString>

namespace TillSettings {
inline const QString showImages = QStringLiteral("SHOW_IMAGES");
inline const QString fastCash = QStringLiteral("FAST_CASH");
inline const QString gridStyleCategory = QStringLiteral("GRIDSTYLECATEGORY");
inline const QString hideSubcategoryAll = QStringLiteral("HIDE_SUBCATEGORY_ALL");
inline const QString productColumns = QStringLiteral("PRODUCT_COLUMNS");
inline const QString autoPriceTagPopup = QStringLiteral("AUTO_PRICE_TAG_POPUP");
inline const QString casBarcode = QStringLiteral("CAS_BARCODE");
inline const QString modifierForceSelection = QStringLiteral("MODIFIER_FORCE_SELECTION");
inline const QString canProcessZeroOrder = QStringLiteral("CAN_PROCESS_ZERO_ORDER");
inline const QString pagerOnPos = QStringLiteral("PAGER_ON_POS");  // also the per-type key's ending
inline const QString autoLockScreen = QStringLiteral("AUTO_LOCK_SCREEN");
inline const QString terminalId = QStringLiteral("TERMINAL_ID");
inline const QString userId = QStringLiteral("USER_ID");
inline const QString staffId = QStringLiteral("STAFF_ID");
}  // namespace TillSettings

namespace TillTexts {
inline const QString selectProducts = QStringLiteral("Select Products");
inline const QString route = QStringLiteral("/ProductScreen");
inline const QString paymentRoute = QStringLiteral("/PaymentScreen");
inline const QString alert = QStringLiteral("Alert");
inline const QString zeroAlertTitle = QStringLiteral("ALERT");
inline const QString zeroOrder = QStringLiteral("Sorry we cant process zero value order cart");
inline const QString zeroItem = QStringLiteral("Sorry we cant process orders with zero value item");
inline const QString enterPager = QStringLiteral("Please enter the pager no");
inline const QString updateWithoutTicket = QStringLiteral("Something went wromg try again");
inline const QString saveAndSend = QStringLiteral("Would you like to save this order and send to kitchen?");
inline const QString saveRetail = QStringLiteral("Would you like to save this order?");
inline const QString unprinted = QStringLiteral("Your order have unprinted items do you like to  send to kitchen?");
inline const QString saveAndPrintAnswer = QStringLiteral("SAVE_AND_PRINT");
inline const QString saveAnswer = QStringLiteral("SAVE");
}  // namespace TillTexts

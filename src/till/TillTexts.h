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
inline const QString enterPager = QStringLiteral("Please enter the pager no");
inline const QString updateWithoutTicket = QStringLiteral("Something went wromg try again");
inline const QString saveAndSend = QStringLiteral("Would you like to save this order and send to kitchen?");
inline const QString saveRetail = QStringLiteral("Would you like to save this order?");
inline const QString unprinted = QStringLiteral("Your order have unprinted items do you like to  send to kitchen?");
inline const QString saveAndPrintAnswer = QStringLiteral("SAVE_AND_PRINT");
inline const QString saveAnswer = QStringLiteral("SAVE");
}  // namespace TillTexts

// Payments, voids and the submitted lines' actions at the till.
namespace TillPayTexts {
inline const QString higherDenomination = QStringLiteral("Select Higher Denomiation");
inline const QString higherDenominationTitle = QStringLiteral("Alert..");
inline const QString invalidTicketNumber = QStringLiteral("Invalid Ticket Number");
inline const QString confirmFastCash = QStringLiteral("Would you like proceed with the payment of ");
inline const QString enterValidAmount = QStringLiteral("Enter a valid amount");
inline const QString balance = QStringLiteral("Balance");
inline const QString balanceToPay = QStringLiteral("Balance to Pay");
inline const QString errorTitle = QStringLiteral("Error");
inline const QString invalidTicketWrong = QStringLiteral("Invalid Ticket Something went wrong");
inline const QString emptyCart = QStringLiteral("Sure you want to empty cart?");
inline const QString voidProducts = QStringLiteral("Sure you want to Void following products ?");
inline const QString reasonTitle = QStringLiteral("ALert");
inline const QString reasonNeeded = QStringLiteral("Please Select/Enter a Void Reason to Continue");
inline const QString comboPart = QStringLiteral("Can't void an induvidual combo item");
inline const QString undoQuestion = QStringLiteral("Are you sure you want to undo this item ?");
inline const QString priceNotStored = QStringLiteral("Something went wrong");
inline const QString pay = QStringLiteral("Pay : ");
inline const QString other = QStringLiteral("Other");
inline const QString fastCash = QStringLiteral("Fast Cash");
inline const QString fastEftpos = QStringLiteral("Fast EFTPOS");
inline const QString cash = QStringLiteral("Cash");
inline const QString eftpos = QStringLiteral("EFTPOS");
}  // namespace TillPayTexts

namespace TillPaySettings {
inline const QString paymentType = QStringLiteral("PAYMENT_TYPE");
inline const QString eftposEnable = QStringLiteral("EFTPOSENABLE");
inline const QString checkDrawerOnEftpos = QStringLiteral("checkDrawerOnEftPosPayment");
inline const QString autoPrintReceipt = QStringLiteral("AUTO_PRINT_RECEIPT");
inline const QString altTableOption = QStringLiteral("alt_table_option");
inline const QString stayOnOrder = QStringLiteral("STAY_ON_ORDER");
inline const QString allowVoidInPaid = QStringLiteral("ALLOW_VOID_IN_PAID_TICKET");
inline const QString voidReasonMandatory = QStringLiteral("VOID_REASON_MANDATORY");
inline const QString customerDisplay = QStringLiteral("CUSTOMER_DISPLAY");
}  // namespace TillPaySettings

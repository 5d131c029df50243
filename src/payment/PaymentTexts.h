#pragma once
// The payment screen's own texts, byte for byte.
#include <QString>

namespace paymenttexts {
inline const QString invalidTicket = QStringLiteral("Invalid Ticket");
inline const QString smallerAmount = QStringLiteral("Cant process a smaller amount than total");
inline const QString cantProcess = QStringLiteral("Cant process this transaction");
inline const QString zeroEftpos = QStringLiteral("Cant process zero in EFTPOS");
inline const QString somethingWrong = QStringLiteral("Something went wrong");
inline const QString notLastTicket = QStringLiteral("Sorry this was not the last failed ticket");
inline const QString alreadyComplete = QStringLiteral("Payment Is ALready Marked Complete");
inline const QString paymentSuccessful = QStringLiteral("Payment Successful");
inline const QString acceptOrDecline = QStringLiteral("Accept or decline payment");
inline const QString noResponse = QStringLiteral("Can't get response from Eftpos . Please check the machine");
inline const QString setUpSettings = QStringLiteral("Please Set up payment settings to continue with payment ");
inline const QString alertTitle = QStringLiteral("Alert..");
inline const QString alertPaymentTitle = QStringLiteral("Alert..Payment...");
inline const QString displayTitle = QStringLiteral("Alert....");
inline const QString invalidTicketPayLater = QStringLiteral("Invalid Ticket ");
inline const QString payLaterWrong = QStringLiteral("something went wrong");
inline const QString chooseCustomer = QStringLiteral("Choose customer first");
inline const QString invalidCustomer = QStringLiteral("Invalid Customer");
inline const QString ticketNotFound = QStringLiteral("Ticket not found");
inline const QString confirmPayLater = QStringLiteral("Are you Sure you want to pay later?");
inline const QString journalFailed =
    QStringLiteral("Journal Entry is not created please contact system administrator with the below code \n ");
inline const QString walletUsed = QStringLiteral("You cannot change customer after using wallet points");
inline const QString onlineCustomer = QStringLiteral("You cannot change online order customer");

// The surcharge and gratuity dialogs.
inline const QString invalidSurcharge = QStringLiteral("Invalid Surcharge");
inline const QString noSurcharge = QStringLiteral("No Surcharge(0)");
inline const QString additionalFee = QStringLiteral("Additional Fee(2)");
inline const QString serviceCharge = QStringLiteral("Service Charge(10%)");
inline const QString subtotalLabel = QStringLiteral("Subtotal");
inline const QString amountHint = QStringLiteral("Amount");
inline const QString gratuityHint = QStringLiteral("Gratuity:");
inline const QString gratuityAmountHint = QStringLiteral("Amount:");
inline const QString noteHint = QStringLiteral("Note:");
inline const QString noTip = QStringLiteral("No Tip");
inline const QString percentSign = QStringLiteral("%");

// The payment flow screen (a payment without a ticket).
inline const QString tenderedAmount = QStringLiteral("Tendered Amount");
inline const QString totalToPay = QStringLiteral("Total Amount to Pay");
inline const QString quickCashPayments = QStringLiteral("Quick Cash Payments");
inline const QString drawerConfig = QStringLiteral("Please Set up drawer config");
inline const QString warningTitle = QStringLiteral("Warning");

// The tender pane and the keypad.
inline const QString sorry = QStringLiteral("Sorry");
inline const QString chooseSplitPart = QStringLiteral("please splitted record to continue");
inline const QString cashOut = QStringLiteral("Cash Out ");
inline const QString backKey = QStringLiteral("\u232B");
inline const QString clearKey = QStringLiteral("clear");
inline const QString okKey = QStringLiteral("Ok");
inline const QString splitKey = QStringLiteral("Split");
inline const QString splitTender = QStringLiteral("Split Tender");
inline const QString splitBill = QStringLiteral("Split Bill");
inline const QString splitItem = QStringLiteral("Split Item");
inline const QString drawer = QStringLiteral("Drawer");
inline const QString voucher = QStringLiteral("Voucher");
inline const QString printBill = QStringLiteral("Print Bill");
inline const QString walletPoints = QStringLiteral("Wallet Points");
inline const QString membershipDiscounts = QStringLiteral("Membership Discounts");
inline const QString openDrawerPermission = QStringLiteral("Open Drawer");

// The app bar.
inline const QString checkLastPayment = QStringLiteral("Check last payment");
inline const QString customer = QStringLiteral("Customer");
inline const QString surcharge = QStringLiteral("Surcharge");
inline const QString gratuity = QStringLiteral("Gratuity");
inline const QString discount = QStringLiteral("Discount");
inline const QString account = QStringLiteral("Account");
inline const QString cart = QStringLiteral("Cart");
inline const QString payLater = QStringLiteral("Pay later");
}  // namespace paymenttexts

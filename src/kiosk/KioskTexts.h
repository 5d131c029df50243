#pragma once
// The kiosk's own texts.
#include <QString>

namespace KioskTexts {
inline const QString newKioskOrder = QStringLiteral("You have a new Kiosk Order");
inline const QString acknowledge = QStringLiteral("Acknowledge");
// The inactivity return.
inline const QString stillThere = QStringLiteral("Are you still there ?");
inline const QString cartClearedIn = QStringLiteral("The cart would be cleared in ");
inline const QString seconds = QStringLiteral(" seconds");
inline const QString iAmHere = QStringLiteral("I am Here");
inline const QString tempDisabled = QStringLiteral("Kiosk Temp Disabled please try again later.");
// The landing.
inline const QString howWouldYouLike = QStringLiteral("HOW WOULD YOU LIKE YOUR ORDER ?");
inline const QString eatIn = QStringLiteral("EAT IN");
inline const QString takeOut = QStringLiteral("TAKE OUT");
inline const QString offline = QStringLiteral("Looks like Kisok is not getting internet connection, \n Please try restart the kisok or Check you internet Modem");
inline const QString noPictures = QStringLiteral("Looks like Kisok is not getting internet connection \n, Please try restart the kisok or Check you internet Modem");
}  // namespace KioskTexts

// The menu.
namespace KioskTexts {
inline const QString home = QStringLiteral("Home");
inline const QString searchHint = QStringLiteral("SEARCH FOOD");
inline const QString totalLabel = QStringLiteral("TOTAL : ");
inline const QString cancel = QStringLiteral("Cancel");
inline const QString viewMyOrders = QStringLiteral("View My Orders");
inline const QString allChip = QStringLiteral("All");
inline const QString cancelOrderQuestion = QStringLiteral("Are you sure you want to cancel your order?");
inline const QString yes = QStringLiteral("Yes");
inline const QString no = QStringLiteral("No");
inline const QString syncStarted = QStringLiteral("Sync Started");
inline const QString syncCompleted = QStringLiteral("Sync Completed");
inline const QString currentlyUnavailable = QStringLiteral("Currently Unavailable");
inline const QString settingsPermission = QStringLiteral("Settings");
// The customer code prompt and its greeting.
inline const QString customerCodeHeading = QStringLiteral("Enter your customer code here");
inline const QString customerCodeHint = QStringLiteral("Please Enter Code Or Scan Your QR ..");
inline const QString continueText = QStringLiteral("Continue");
inline const QString skip = QStringLiteral("Skip");
inline const QString welcome = QStringLiteral("Welcome ");
}  // namespace KioskTexts

// The kiosk's settings pages.
namespace KioskTexts {
inline const QString kioskSettingsRoute = QStringLiteral("/KioskSettings");
inline const QString selfKioskSettingsRoute = QStringLiteral("/SelfKoskSettings");
inline const QString imageUploadRoute = QStringLiteral("/SelfKioskImageUpload");
inline const QString landingRoute = QStringLiteral("/LandingScreen");
inline const QString kioskSettingsTitle = QStringLiteral("Kiosk Settings");
inline const QString selfKioskSettingsTitle = QStringLiteral("Self Kiosk Settings");
inline const QString imageUploadTitle = QStringLiteral("Self kiosk carosal");
inline const QString openLanding = QStringLiteral("Self Kiok");
inline const QString openSettings = QStringLiteral("Settings");
inline const QString openImages = QStringLiteral("Self Kiosk Image");
inline const QString durationHint = QStringLiteral("Duration");
// What the picker offers first; every file stays selectable.
inline const QString pictureFiles = QStringLiteral("Images");
inline const QString allFiles = QStringLiteral("All files (*)");
}  // namespace KioskTexts

// The product page, its suggestions, its points offer and the confirmation.
namespace KioskTexts {
inline const QString addToOrderBody = QStringLiteral("Add to order");
inline const QString addToOrder = QStringLiteral("Add To Order");
inline const QString updateOrder = QStringLiteral("Update Order");
inline const QString customise = QStringLiteral("Customise");
inline const QString alertTitle = QStringLiteral("Alert");
inline const QString exceedsMaximum = QStringLiteral(" exceeds maximum count of ");
inline const QString selectAtLeast = QStringLiteral(" Please select atleast ");
inline const QString from = QStringLiteral(" from ");
inline const QString maximumProductReached = QStringLiteral("Maximum product reached");
inline const QString suggestionsTitle = QStringLiteral("Would you like to add these suggested items ..?");
inline const QString add = QStringLiteral("Add");
inline const QString pointsHave = QStringLiteral("You have a loyalty point of ");
inline const QString pointsOfWhich = QStringLiteral(" points of which ");
inline const QString pointsFree = QStringLiteral(" points can be redeemed and you can get this product for free ");
inline const QString pointsProceed = QStringLiteral(".\n Would you like to proceed?");
inline const QString proceed = QStringLiteral("Proceed");
inline const QString addedToOrder = QStringLiteral("Added to Order");
}  // namespace KioskTexts

// The combo builder and the combo upgrade.
namespace KioskTexts {
inline const QString remainingToSelect = QStringLiteral("  Remaning to Select");
inline const QString chooseYourChoiceOf = QStringLiteral("Choose Your Choice of ");
inline const QString options = QStringLiteral(" options");
inline const QString soldOut = QStringLiteral("Sold Out");
inline const QString addToCart = QStringLiteral("Add To Cart");
inline const QString maximumForGroup = QStringLiteral("Maximum Product Reached for this Group");
inline const QString needAMinimumOf = QStringLiteral(" need a minimum of ");
inline const QString products = QStringLiteral(" products");
inline const QString close = QStringLiteral("Close");
inline const QString addOptional = QStringLiteral("Would you like to add optional ");
inline const QString forExtraCost = QStringLiteral(" for extra cost ?");
inline const QString completeSelection = QStringLiteral("Would you like to complete your selection ?");
inline const QString upgradeToCombo = QStringLiteral("Would you like to upgrade to combo?");
inline const QString noThanks = QStringLiteral("No Thanks");
inline const QString comboDeleted = QStringLiteral("Combo Deleted");
}  // namespace KioskTexts

// The checkout.
namespace KioskTexts {
inline const QString continuePaymentTitle = QStringLiteral("Please Continue Payment in ");
inline const QString continuePaymentMessage = QStringLiteral("Please continue to make payment on the eftpos machine");
inline const QString pleaseTryTitle = QStringLiteral("Please Try ");
inline const QString pleaseTryMessage = QStringLiteral(" Please try after 5 seconds \n Thank You");
inline const QString paymentFailed = QStringLiteral("Payment Failed");
inline const QString alertSpaced = QStringLiteral("Alert ");
inline const QString qrPaymentFailed = QStringLiteral("Payment failed");
// Paid, but the ticket could not be stored: the ticket id and the amount follow.
inline const QString contactStaff = QStringLiteral("Please contact staff");
}  // namespace KioskTexts

// The cart and its offers.
namespace KioskTexts {
inline const QString myOrder = QStringLiteral("My Order");
inline const QString couponCode = QStringLiteral("Coupon Code ? ");
inline const QString resetOffers = QStringLiteral("Reset Applied Offers");
inline const QString cartIsEmpty = QStringLiteral("Cart is Empty");
inline const QString subtotalLabel = QStringLiteral("Subtotal : ");
inline const QString cartTotalLabel = QStringLiteral("Total : ");
inline const QString surchargeApplied = QStringLiteral(" % Surcharge Applied ");
inline const QString pointsLabel = QStringLiteral("Points : ");
inline const QString back = QStringLiteral("Back");
inline const QString proceedToPay = QStringLiteral("Proceed to Pay");
inline const QString change = QStringLiteral("Change");
inline const QString deleteCombo = QStringLiteral("Delete");
inline const QString savedBefore = QStringLiteral("Great..! \n You have saved $ ");
inline const QString savedAfter = QStringLiteral(" on this order.");
inline const QString membershipHave = QStringLiteral("You have a ");
inline const QString membershipAfter = QStringLiteral("membership .\n");
inline const QString membershipQuestion = QStringLiteral("Would you like to use membership for discount?");
inline const QString walletBalance = QStringLiteral("You have a loyalty balance of ");
inline const QString walletOfWhich = QStringLiteral(" points of which ");
inline const QString walletCanSave = QStringLiteral(" points can be redeemed and you can save ");
inline const QString walletProceed = QStringLiteral(".\n Would you like to proceed?");
inline const QString cancelButton = QStringLiteral("Cancel");
inline const QString proceedButton = QStringLiteral("Proceed");
}  // namespace KioskTexts

// The payment choice, the disclaimer and the order-placed screen.
namespace KioskTexts {
inline const QString paymentChoiceTitle = QStringLiteral("Please Choose Your Payment Method.");
inline const QString payWithCrypto = QStringLiteral("Pay with crypto");
inline const QString payAtCounter = QStringLiteral("Pay at Counter");
inline const QString payByEftpos = QStringLiteral("Pay by EFTPOS");
inline const QString confirm = QStringLiteral("Confirm");
inline const QString orderPlacedLineOne = QStringLiteral("Thank You ! ");
inline const QString orderPlacedLineTwo = QStringLiteral("Your Order Has Been");
inline const QString orderPlacedLineThree = QStringLiteral("Successfully Placed");
inline const QString orderNumberIs = QStringLiteral("Your Order Number is");
inline const QString readyIn = QStringLiteral("Your order will be ready in ");
}  // namespace KioskTexts

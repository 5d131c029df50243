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

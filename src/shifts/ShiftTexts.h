#pragma once
// The texts of staff access and the account login, as the terminal shows them.
#include <QString>

namespace ShiftTexts {
inline const QString sorry = QStringLiteral("Sorry");
inline const QString incorrectPin = QStringLiteral("You Have Entered An Incorrect Pin");
inline const QString noPermission = QStringLiteral("Sorry you don't have enough permission for the option");
inline const QString ok = QStringLiteral("Ok");
inline const QString warning = QStringLiteral("Warning");
inline const QString invalidPin = QStringLiteral("Invalid Pin");
inline const QString confirmLogout = QStringLiteral("Would you like to confirm logout ?");
inline const QString menuSync = QStringLiteral("Sync");
inline const QString menuUpdate = QStringLiteral("update");
inline const QString menuLocalSync = QStringLiteral("Local Sync");
inline const QString enter = QStringLiteral("Enter");
inline const QString clear = QStringLiteral("Clear");

// Account login.
inline const QString warningDots = QStringLiteral("Warning..");
inline const QString incorrectCredentials = QStringLiteral("Incorrect credentials");
inline const QString alertDots = QStringLiteral("Alert..");
inline const QString systemError = QStringLiteral("System error  ");
inline const QString setMainTerminal = QStringLiteral("Set main terminal and login again..!");
inline const QString pressAgainToExit = QStringLiteral("Press again to exit the app");
inline const QString loginWithPassword = QStringLiteral("Would you like to login with username and password instead ?");
inline const QString loginWithCode = QStringLiteral("Would you like to login with code instead ?");
inline const QString email = QStringLiteral("Email");
inline const QString password = QStringLiteral("Password");
inline const QString login = QStringLiteral("Login");
}  // namespace ShiftTexts

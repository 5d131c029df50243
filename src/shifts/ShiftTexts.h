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

// Shift lifecycle and panel.
inline const QString skipClockout = QStringLiteral("SKIP_CLOCKOUT");
inline const QString startFailedTitle = QStringLiteral("Start Shift");
inline const QString startFailed = QStringLiteral("The shift could not be started: the back office did not answer. Please try again.");
inline const QString endFailedTitle = QStringLiteral("End Shift");
inline const QString endFailed = QStringLiteral("The end of the shift did not reach the back office.");
inline const QString retry = QStringLiteral("Retry");
inline const QString continueAnyway = QStringLiteral("Continue");
inline const QString shiftStartedAt = QStringLiteral("Shift started @ ");
inline const QString shiftEndedAt = QStringLiteral("Shift Ended @ ");
inline const QString pleaseFromMain = QStringLiteral("Please %1 the Shift from main Terminal to Continue");
inline const QString start = QStringLiteral("Start");
inline const QString end = QStringLiteral("End");
inline const QString startShift = QStringLiteral("Start Shift");
inline const QString endShift = QStringLiteral("End Shift");
inline const QString clockInOut = QStringLiteral("Clock In/Clock Out");
inline const QString signOut = QStringLiteral("Sign Out");
inline const QString signOutQuestion = QStringLiteral("Are you sure you want to Sign Out?");
inline const QString confirm = QStringLiteral("Confirm");
inline const QString cancel = QStringLiteral("Cancel");
inline const QString terminalReportPermission = QStringLiteral("Terminal Report");
inline const QString openDrawerPermission = QStringLiteral("Open Drawer");

// End-of-shift dialogs.
inline const QString clockOutAll = QStringLiteral("Please Clock-out all staffs to continue");
inline const QString staffName = QStringLiteral("Staff Name");
inline const QString clockInTime = QStringLiteral("Clock-in Time");
inline const QString clockOutTime = QStringLiteral("Clock-out Time");
inline const QString selectClockOut = QStringLiteral("Select Clock-out Time");
inline const QString proceed = QStringLiteral("Proceed");
inline const QString endWithoutClockingOut = QStringLiteral("End Shift Without Clocking Out");
inline const QString performClockOut = QStringLiteral("Would you like to perform Clock-out for ");
inline const QString clockOutBeforeIn = QStringLiteral("The clock-out time is before the clock-in time. Please choose a later time.");
inline const QString voidUnpaidTitle = QStringLiteral("Void Unpaid Tickets");
inline const QString voidUnpaidText = QStringLiteral(
    "You have unpaid tickets please clear before you end the shift? \n Would you like to void all unpaid tickets?");
inline const QString endWithUnpaid = QStringLiteral("End Shift With Unpaid Tickets");
inline const QString yes = QStringLiteral("Yes");
inline const QString no = QStringLiteral("No");
inline const QString proceedWithUnpaid = QStringLiteral("Proceed With Unpaid");

// Time clock.
inline const QString timeSheetTitle = QStringLiteral("Time-Sheet");
inline const QString slideToUnlock = QStringLiteral("Slite to unlock");
inline const QString authoriseWithPin = QStringLiteral("Please Authorise using your pin");
inline const QString wouldClockIn = QStringLiteral("Would you like to Clockin?");
inline const QString wouldClockInAgain = QStringLiteral("Would you like to Clockin again?");
inline const QString wouldEndBreak = QStringLiteral("Would you like to end Break");
inline const QString chooseOption = QStringLiteral("Choose Option");
inline const QString paidOrUnpaid = QStringLiteral("Would you like Paid/Unpaid Break");
inline const QString wantClockOut = QStringLiteral("Do you want to Clockout");
inline const QString paidBreak = QStringLiteral(" Paid Break");
inline const QString unpaidBreak = QStringLiteral(" Unpaid Break");
}  // namespace ShiftTexts

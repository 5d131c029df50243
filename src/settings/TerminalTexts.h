#pragma once
// The terminal registration screen's texts, exactly as the terminal shows them.
#include <QString>

namespace TerminalTexts {
inline const QString route = QStringLiteral("/terminal");
inline const QString selectTerminal = QStringLiteral("Select Terminal");
inline const QString noTerminals = QStringLiteral("Apologies,\nNo Terminals are currently accessible.\U0001F6AB  \n\n");
inline const QString forReports = QStringLiteral("For Reports, please log in to ");
inline const QString support = QStringLiteral("\nAlternatively, feel free to reach out to the Kovra Support Wing.\nCheers! \U0001F31F");
inline const QString registerButton = QStringLiteral("Register");
inline const QString loggingInAs = QStringLiteral("Logging in as \n ");
inline const QString cancel = QStringLiteral("Cancel");
inline const QString alertTitle = QStringLiteral("Alert");
inline const QString somethingWentWrong = QStringLiteral("Something went wrong");
inline const QString enterName = QStringLiteral("Please enter a name");
// The deployment setting that holds the web administration's address.
inline const QString webAdminKey = QStringLiteral("WEB_ADMIN_URL");
}  // namespace TerminalTexts

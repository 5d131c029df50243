#pragma once
// A card terminal's receipt text on the till's receipt printer. The text is
// the terminal's, so it is printed as text only: control bytes other than
// line feeds are dropped before it reaches the command builder, where an ESC
// or GS would be a printer command. Its words never go to the log (a receipt
// may carry card data): "printer" and the length only.
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

namespace TerminalReceipt {
// `text` without control characters other than '\n' (a "\r\n" becomes "\n").
QString printable(const QString &text);
// 80 mm paper: reset, font A, 2 empty lines, the text centred and plain
// (Chinese code page when "CONTAINS_CHINEESE" is on), 5 empty lines, the cut
// command, a feed of 5 lines.
QByteArray slip(const QString &text);
// Writes the developer log's line for a received receipt.
void logReceived(const QString &text);
// Prints the slip on the receipt printer; without one, "No printer
// available." and false.
QCoro::Task<bool> print(QString text);
}  // namespace TerminalReceipt

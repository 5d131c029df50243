#pragma once
// The card terminals' exchange log "payment_log.txt" in the documents folder:
// every entry is the local time to the millisecond, a blank and the text,
// with nothing added between entries (the logged XML carries its own line
// breaks). One writer appends in call order, so entries keep their order
// although callers do not wait for the disk. The file is the owner's alone
// (0600), and what reaches it is stripped of secrets first: the Windcave
// `key` attribute reads "***", the authorization credential is cut out and a
// run of 15 to 19 digits (a card number) keeps only its last four.
#include <QString>

namespace PaymentLog {
inline const QString fileName = QStringLiteral("payment_log.txt");

// Appends one entry; failures are reported once to the developer log and
// otherwise ignored.
void write(const QString &text);
// The text as the log keeps it.
QString redacted(const QString &text);
// "2024-06-01 10:00:00.123 " for the given epoch milliseconds (local time).
QString stamp(qint64 epochMs);
QString path();
}  // namespace PaymentLog

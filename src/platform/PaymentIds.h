#pragma once
// Ids and one-time codes made on the terminal around a payment.
#include <QString>
#include <QtGlobal>

namespace UiUtil {
// The epoch millisecond in decimal followed directly by a random number from
// 0 to 998 (no padding). The millisecond comes from the process-wide id
// source, so two ids never share one. Tickets' transaction ids, customer
// account records and attendance keys use it.
QString getUniqueTransactionId();
// The format on its own: ms and random tail as given.
QString formatTransactionId(qint64 ms, quint32 randomTail);
// 12 characters drawn uniformly from the 52 ASCII letters and 10 digits: the
// one-time code of a QR payment request (from the system's secure generator).
QString getRandomString();
// A version 1 (time-based) UUID, 36 characters in lower case. The time is the
// terminal's clock in 100 ns steps; one made in the same step as the last, or
// after the clock went back, takes the step after it, so none repeats in this
// process. The clock sequence and the node are random per process (the node
// with its multicast bit set, as RFC 4122 asks of a node that is not a
// network card's address): no hardware address leaves the terminal.
QString newTimeUuid();
}  // namespace UiUtil

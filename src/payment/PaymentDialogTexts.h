#pragma once
// The texts of the payment dialogs and pads, byte for byte.
#include <QString>

namespace PaymentDialogTexts {
// The tender picker.
inline const QString chooseType = QStringLiteral("Choose Payment Type");
inline const QString cashLabel = QStringLiteral("CASH");
inline const QString cash = QStringLiteral("Cash");  // what "CASH" answers: the cash tender's name
inline const QString eftpos = QStringLiteral("EFTPOS");
inline const QString cancel = QStringLiteral("Cancel");
// The payment records.
inline const QString paymentRecords = QStringLiteral("Payment Records");
// The split key's count.
inline const QString splitCount = QStringLiteral("Enter Splt count");
// The split tender and split item count.
inline const QString splitNumber = QStringLiteral("Please select the split count");
}  // namespace PaymentDialogTexts

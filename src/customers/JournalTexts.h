#pragma once
// The texts of a customer's journal page ("/CustomerTabs"), as staff read them.
#include <QString>

namespace journaltexts {
inline const QString tabSuffix = QStringLiteral("'s Tab");
inline const QString addCredit = QStringLiteral("Add Credit");
inline const QString to = QStringLiteral("To");
inline const QString expanded = QStringLiteral("Expanded");
inline const QString alert = QStringLiteral("Alert");
inline const QString added = QStringLiteral("Credit Added To account");
inline const QString notCreated =
    QStringLiteral("Journal Entry is not created please contact system administrator with the below code \n ");
// A credit taken whose payment record the store refused: the amount, the
// tender and the record's id follow.
inline const QString recordNotStored =
    QStringLiteral("The payment was taken but could not be saved on this terminal.\nRetry saves it again; OK books the credit without it.\n ");
inline const QString ok = QStringLiteral("Ok");
inline const QString okError = QStringLiteral("OK");
inline const QString retry = QStringLiteral("Retry");
inline const QString credit = QStringLiteral("credit");
inline const QString reportTitle = QStringLiteral("Terminal Report");
inline const QString rangePattern = QStringLiteral("dd MMM yy hh:mm aa");
}  // namespace journaltexts

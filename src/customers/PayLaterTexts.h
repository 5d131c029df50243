#pragma once
// The texts of the pay-later list and the customer balances, as staff read them.
#include <QString>

namespace paylatertexts {
inline const QString title = QStringLiteral("Pay Later");
inline const QString startHint = QStringLiteral("Start Date");
inline const QString to = QStringLiteral("To");
inline const QString endHint = QStringLiteral("End Date");
inline const QString customerHint = QStringLiteral("Customer");
inline const QString search = QStringLiteral("Search");
inline const QString startAfterEnd = QStringLiteral("start date must be lower than end date");
inline const QString success = QStringLiteral("success");
inline const QString dayPattern = QStringLiteral("yyyy-MM-dd");

// The customer balances.
inline const QString tabsTitle = QStringLiteral("Customer Tabs");
inline const QString credit = QStringLiteral("Credit");
inline const QString debit = QStringLiteral("Debit");
inline const QString total = QStringLiteral("Total");
inline const QString noName = QStringLiteral("--");
}  // namespace paylatertexts

namespace paylaterroutes {
inline const QString payLater = QStringLiteral("/PayLater");
inline const QString paylaterTab = QStringLiteral("/PaylaterTab");
}  // namespace paylaterroutes

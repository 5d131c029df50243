#pragma once
// The texts of moving customer accounts into the back-end journal: the
// transactions screen's "Migrate" and the migration wizard, as staff read them.
#include <QString>

namespace migrationtexts {
inline const QString migrate = QStringLiteral("Migrate");
inline const QString confirmLead = QStringLiteral("The amount to be reflected after migration is ");
inline const QString confirmMiddle = QStringLiteral(" And customer is in ");
inline const QString credit = QStringLiteral("Credit");
inline const QString debit = QStringLiteral("Debit");
inline const QString migratingTickets = QStringLiteral("Migrating tickets");
inline const QString migratingJournal = QStringLiteral("Migrating Journal");
inline const QString failed = QStringLiteral("Migration failed");
inline const QString alert = QStringLiteral("Alert");

// The journal entries and the marker record.
inline const QString paymentType = QStringLiteral("Paylater Migration");
inline const QString accountPretty = QStringLiteral("-");
inline const QString ticketPretty = QStringLiteral("--");
inline const QString markerName = QStringLiteral("Customer Journal Debit");

// The wizard's load steps and cards.
inline const QString loadingTickets = QStringLiteral("Loading all paylater Tickets");
inline const QString loadingCustomers = QStringLiteral("Loading all Distinct Customers");
inline const QString loadingCredits = QStringLiteral("Loading all Customer credits");
inline const QString computing = QStringLiteral("Computing later data");
inline const QString stepFailed = QStringLiteral(" failed");
inline const QString customerId = QStringLiteral("Customer Id : ");
inline const QString name = QStringLiteral("Name : ");
inline const QString ticketCount = QStringLiteral("Total paylater tickets : ");
inline const QString laterValue = QStringLiteral("Total paylater value : ");
inline const QString totalCredit = QStringLiteral("Total Credit : ");
inline const QString migrateRecord = QStringLiteral("Migrate this record");
}  // namespace migrationtexts

namespace migrationroutes {
inline const QString wizard = QStringLiteral("/PaylaterMigrationWizard");
}  // namespace migrationroutes

#pragma once
// The migration wizard's state (`_PaylaterMigrationWizardState`): every
// customer with pay-later tickets or credit at the back-end, gathered in four
// load steps, and the migration of one customer at a time into the journal.
#include "customers/PaylaterUserModel.h"
#include "sales/CustomerObject.h"
#include "sales/TicketsObject.h"
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <vector>

class PaylaterMigrationWizardController : public ScreenController {
    Q_OBJECT
public:
    explicit PaylaterMigrationWizardController(QObject *parent = nullptr);

    // `_loadData`: empties the lists, then the four steps, each under its own
    // waiting indicator. A failed step closes its indicator, says so and ends
    // the load with no cards. Only the newest load applies.
    QCoro::Task<void> loadData();
    // `_migrate`: one customer, then the load again. Nothing while one runs.
    QCoro::Task<void> migrate(PaylaterUserModel model);

    const std::vector<TicketsObject> &laterTickets() const { return m_tickets; }
    const QStringList &customerIds() const { return m_customerIds; }
    const std::vector<CustomerObject> &creditCustomers() const { return m_creditCustomers; }
    const std::vector<PaylaterUserModel> &models() const { return m_models; }
    bool migrating() const { return m_migrating; }

private:
    void failStep(const QString &step);

    std::vector<TicketsObject> m_tickets;
    QStringList m_customerIds;
    std::vector<CustomerObject> m_creditCustomers;
    std::vector<PaylaterUserModel> m_models;
    bool m_migrating = false;
    quint64 m_loads = 0;
};

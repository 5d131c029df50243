#include "customers/PaylaterMigrationWizardController.h"

#include "customers/JournalMigration.h"
#include "customers/MigrationTexts.h"
#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "platform/Get.h"
#include "shell/AlertBox.h"
#include "shell/DialogLink.h"
#include "shell/dialogs.h"
#include "sync/CustomerCalls.h"
#include "sync/DownSyncCalls.h"
#include "sync/SyncController.h"

#include <QDebug>
#include <QPointer>

namespace mt = migrationtexts;

namespace {
using Json = nlohmann::ordered_json;

// The answer's list under `key`, each element read by `read`; nothing when
// the request failed, the list is missing or an element is unreadable.
template <class T, class Read>
std::optional<std::vector<T>> listOf(const ApiResult<Json> &answer, const char *key, Read read)
{
    if (!answer.ok()) {
        qWarning().noquote() << "paylater migration: request failed:" << answer.error().message;
        return std::nullopt;
    }
    const Json &reply = answer.value();
    const auto list = reply.is_object() ? reply.find(key) : reply.end();
    if (!reply.is_object() || list == reply.end() || !list->is_array()) {
        qWarning().noquote() << "paylater migration: the answer has no" << key << "list";
        return std::nullopt;
    }
    std::vector<T> out;
    try {
        for (const Json &row : *list) out.push_back(read(row));
    } catch (const std::exception &e) {
        qWarning().noquote() << "paylater migration: a row of" << key << "is unreadable:" << e.what();
        return std::nullopt;
    }
    return out;
}

void addOnce(QStringList &ids, const QString &id)
{
    if (!ids.contains(id)) ids << id;
}
}  // namespace

PaylaterMigrationWizardController::PaylaterMigrationWizardController(QObject *parent) : ScreenController(parent) {}

void PaylaterMigrationWizardController::failStep(const QString &step)
{
    ::spawn(AlertBox::showAlert(DisplayText(step + mt::stepFailed), DisplayText(mt::alert)), QStringLiteral("migration load"));
}

QCoro::Task<void> PaylaterMigrationWizardController::loadData()
{
    const Alive alive = this->alive();
    const quint64 load = ++m_loads;
    m_tickets.clear();
    m_customerIds.clear();
    m_creditCustomers.clear();
    m_models.clear();
    notifyChanged();
    auto *sync = Get::find<SyncController>();
    QPointer<DatabaseController> db = Get::find<DatabaseController>();
    if (!sync || !db) co_return;
    const auto current = [&] { return alive && load == m_loads && db; };

    std::shared_ptr<DialogLink> waiting = utils::showLoadingDialog(DisplayText(mt::loadingTickets));
    const ApiResult<Json> later = co_await sync->customers().paylaterRecordsAll();
    waiting->close();
    if (!current()) co_return;
    std::optional<std::vector<TicketsObject>> tickets = listOf<TicketsObject>(later, "tickets", &TicketsObject::fromJson);
    if (!tickets) {
        failStep(mt::loadingTickets);
        co_return;
    }
    m_tickets = std::move(*tickets);

    waiting = utils::showLoadingDialog(DisplayText(mt::loadingCustomers));
    QStringList ids;
    for (const TicketsObject &t : m_tickets) {
        if (!t.customerId || t.customerId->isEmpty()) {
            waiting->close();
            qWarning().noquote() << "paylater migration: ticket" << t.ticketId << "has no customer";
            failStep(mt::loadingCustomers);
            co_return;
        }
        addOnce(ids, *t.customerId);
    }
    m_customerIds = ids;
    waiting->close();

    waiting = utils::showLoadingDialog(DisplayText(mt::loadingCredits));
    const ApiResult<Json> credits = co_await sync->customers().customerCredits();
    waiting->close();
    if (!current()) co_return;
    std::optional<std::vector<CustomerObject>> holders = listOf<CustomerObject>(credits, "data", &CustomerObject::fromJson);
    if (!holders) {
        failStep(mt::loadingCredits);
        co_return;
    }
    m_creditCustomers = std::move(*holders);
    for (const CustomerObject &c : m_creditCustomers) addOnce(m_customerIds, c.customerId);

    waiting = utils::showLoadingDialog(DisplayText(mt::computing));
    std::vector<PaylaterUserModel> models;
    for (const QString &id : std::as_const(m_customerIds)) {
        std::optional<CustomerObject> customer;
        for (const CustomerObject &c : m_creditCustomers)
            if (c.customerId == id) {
                customer = c;
                break;
            }
        if (!customer) customer = db->people().getCustomerByIdSync(id);
        // Not on this terminal yet: fetched once before the step gives up.
        if (!customer) {
            co_await sync->downSyncs().customerDownSyncOne(id);
            if (!current()) {
                waiting->close();
                co_return;
            }
            customer = db->people().getCustomerByIdSync(id);
        }
        if (!customer) {
            waiting->close();
            qWarning().noquote() << "paylater migration: customer" << id << "is known neither to the back-end's credit list nor here";
            failStep(mt::computing);
            co_return;
        }
        PaylaterUserModel model;
        model.customer = *customer;
        for (const TicketsObject &t : m_tickets)
            if (t.customerId == id) model.tickets.push_back(t);
        model.credit = customer->credit;
        models.push_back(std::move(model));
    }
    waiting->close();
    m_models = std::move(models);
    notifyChanged();
}

QCoro::Task<void> PaylaterMigrationWizardController::migrate(PaylaterUserModel model)
{
    if (m_migrating) co_return;
    const Alive alive = this->alive();
    m_migrating = true;
    notifyChanged();
    const bool done = co_await journalmigration::migrateCustomer(std::move(model));
    if (!done) ::spawn(AlertBox::showAlert(DisplayText(mt::failed), DisplayText(mt::alert)), QStringLiteral("migration failed"));
    if (!alive) co_return;
    m_migrating = false;
    notifyChanged();
    co_await loadData();
}

#include "customers/CustomerListController.h"

#include "customers/CustomerTexts.h"
#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "platform/Get.h"
#include "shell/ChoiceAsks.h"
#include "shell/DialogHost.h"
#include "shell/TerminalHelpers.h"
#include "state/KovraController.h"

#include <QJsonObject>

namespace texts = CustomerTexts;

namespace {
CustomerListController::Source customerListSource(DatabaseController *db)
{
    return [db](QString text) -> QCoro::Task<std::vector<CustomerObject>> {
        if (!db) co_return {};
        if (text.isEmpty()) co_return co_await db->people().getAllCustomer();
        co_return co_await db->people().filterCustomer(text);
    };
}

QCoro::Task<std::optional<QVariant>> pushCustomerForm(QJsonObject arguments)
{
    auto *nav = Get::find<RootNavigation>();
    if (!nav) co_return std::nullopt;
    co_return co_await nav->push(CustomerRoutes::form, std::move(arguments));
}
}  // namespace

CustomerListController::CustomerListController(DatabaseController *db, QObject *parent)
    : CustomerListController(db, customerListSource(db), parent)
{
}

CustomerListController::CustomerListController(DatabaseController *db, Source source, QObject *parent)
    : ScreenController(parent), m_db(db), m_source(std::move(source))
{
}

QCoro::Task<void> CustomerListController::load(QString text)
{
    const auto live = alive();
    const quint64 turn = ++m_loadTurn;
    std::vector<CustomerObject> found = co_await m_source(std::move(text));
    // A later load (a newer text) has the last word.
    if (!live || turn != m_loadTurn) co_return;
    m_customers = std::move(found);
    notifyChanged();
}

QCoro::Task<void> CustomerListController::loadData() { return load(QString()); }

QCoro::Task<void> CustomerListController::loadWithFilter() { return load(m_search); }

QCoro::Task<void> CustomerListController::setSearch(QString text)
{
    m_search = std::move(text);
    if (m_search.isEmpty()) {
        m_chosen.reset();
        notifyChanged();
        co_await loadData();
    } else {
        co_await loadWithFilter();
    }
}

QCoro::Task<void> CustomerListController::openForm(std::optional<QString> customerId)
{
    const auto live = alive();
    QJsonObject arguments;
    if (customerId) arguments.insert(QStringLiteral("customerId"), *customerId);
    (void)co_await pushCustomerForm(std::move(arguments));
    if (live) co_await loadData();
}

QCoro::Task<bool> CustomerListController::deleteCustomer(CustomerObject customer)
{
    const auto live = alive();
    const ChoiceAsk ask{.title = DisplayText(texts::alertTitle),
        .message = DisplayText(texts::deleteQuestion),
        .buttons = {texts::cancel, texts::ok}};
    const std::optional<int> answer = co_await DialogHost::current().ask(ask);
    if (!live || answer != std::optional<int>(1) || !m_db) co_return false;
    // Marked on the customer as stored now, so nothing stored meanwhile goes back.
    CustomerObject marked = m_db->people().getCustomerByIdSync(customer.customerId).value_or(customer);
    marked.isDelete = 1;
    marked.isSync = 0;
    marked.terminalId = utils::getCurrentTerminal();
    co_await m_db->people().deleteCustomer(marked);
    if (!live) co_return true;
    co_await loadData();
    co_return true;
}

QCoro::Task<void> CustomerListController::choose(CustomerObject customer)
{
    const QString name = customer.name;
    m_chosen = std::move(customer);
    m_search = name;
    notifyChanged();
    if (m_search.isEmpty()) co_await loadData();
    else co_await loadWithFilter();
}

QCoro::Task<CustomerListController::Outcome> CustomerListController::confirm()
{
    if (m_chosen) co_return Outcome{.close = true, .customer = m_chosen};
    co_return co_await addThroughForm();
}

QCoro::Task<CustomerListController::Outcome> CustomerListController::addThroughForm()
{
    const auto live = alive();
    const QJsonObject arguments{{QStringLiteral("name"), m_search}};
    const std::optional<QVariant> result = co_await pushCustomerForm(arguments);
    if (!live || !result || result->metaType() != QMetaType::fromType<QString>()) co_return Outcome{};
    std::optional<CustomerObject> added;
    if (m_db) added = m_db->people().getCustomerByIdSync(result->toString());
    if (added) m_chosen = added;
    co_return Outcome{.close = true, .customer = added};
}

QCoro::Task<void> CustomerListController::editThroughForm(QString customerId)
{
    const QJsonObject arguments{{QStringLiteral("customerId"), customerId}};
    (void)co_await pushCustomerForm(arguments);
}

QString CustomerListController::badge(const CustomerObject &customer)
{
    return customer.name.size() >= 2 ? customer.name.left(1) : QString();
}

#include "customers/AddEditCustomerController.h"

#include "customers/CustomerTexts.h"
#include "customers/CustomersAsks.h"
#include "customers/EmailGrammar.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/PeopleStore.h"
#include "data/MenuStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/IdSource.h"
#include "shell/AlertBox.h"
#include "shell/DialogHost.h"
#include "shell/Pref.h"
#include "shell/TerminalHelpers.h"
#include "sync/CustomerCalls.h"
#include "sync/SyncController.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <utility>

Q_LOGGING_CATEGORY(lcCustomerForm, "kovra.customers.form")

namespace texts = CustomerTexts;

namespace {
constexpr qint64 kJournalDays = 30;
constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;
}  // namespace

AddEditCustomerController::Arguments AddEditCustomerController::Arguments::fromJson(const QJsonObject &json)
{
    Arguments a;
    const QJsonValue id = json.value(QStringLiteral("customerId"));
    if (id.isString() && !id.toString().isEmpty()) a.customerId = id.toString();
    a.name = json.value(QStringLiteral("name")).toString();
    a.picker = json.value(QStringLiteral("picker")).toBool(false);
    const QJsonValue type = json.value(QStringLiteral("orderType"));
    if (type.isString() && !type.toString().isEmpty()) a.orderType = type.toString();
    return a;
}

AddEditCustomerController::AddEditCustomerController(Arguments arguments, DatabaseController *db, QObject *parent)
    : ScreenController(parent), m_args(std::move(arguments)), m_db(db)
{
}

QString AddEditCustomerController::buttonText() const
{
    if (m_args.picker) return texts::proceed;
    return m_args.customerId ? texts::update : texts::add;
}

bool AddEditCustomerController::focusOnCode() const { return Pref::getPrefBool(QStringLiteral("customerSearchWithScanner"), false); }

QString AddEditCustomerController::journalTime(qint64 epochMs)
{
    return QDateTime::fromMSecsSinceEpoch(epochMs, Qt::UTC).toString(Qt::ISODateWithMs);
}

QCoro::Task<void> AddEditCustomerController::loadData()
{
    if (!m_db) co_return;
    const auto live = alive();
    m_memberships = m_db->menu().getAllMembership();
    // Suggestions filter one read of the customers in memory.
    if (!Pref::getPrefBool(QStringLiteral("DISABLE_CUSTOMER_SEARCH_ON_ADD_CUSTOMER"), false))
        m_suggestionSource = m_db->people().getAllCustomerasync();
    if (!m_args.customerId) {
        m_fields[Name] = m_args.name;
    } else {
        m_currentId = m_args.customerId;
        m_loaded = m_db->people().getCustomerByIdSync(m_args.customerId);
        if (m_loaded) {
            fillFrom(*m_loaded);
            m_chosen = -1;
            chooseMembershipOf(*m_loaded);
            startJournal();
        }
    }
    if (m_currentId) co_await loadFreeOrder();
    if (!live) co_return;
    notifyChanged();
}

void AddEditCustomerController::fillFrom(const CustomerObject &c)
{
    m_fields[CustomerCode] = c.customerCode.value_or(c.customerId);
    m_fields[Phone] = c.tel;
    m_fields[Name] = c.name;
    m_fields[Address] = c.addressLine1.value_or(QString());
    m_fields[Notes] = c.addressLine2.value_or(QString());
    m_fields[Zip] = c.zipCode.value_or(QString());
    m_fields[Email] = c.email;
    m_walletPoints = c.customerWalletPoints.value_or(0);
}

void AddEditCustomerController::chooseMembershipOf(const CustomerObject &c)
{
    if (!c.membershipType) return;
    for (size_t i = 0; i < m_memberships.size(); ++i) {
        if (m_memberships[i].id == *c.membershipType) {
            m_chosen = int(i);
            return;
        }
    }
}

void AddEditCustomerController::setText(Field field, const QString &text)
{
    if (m_fields[field] == text) return;
    m_fields[field] = text;
    notifyChanged();
}

std::vector<CustomerObject> AddEditCustomerController::suggestions(Field field) const
{
    std::vector<CustomerObject> out;
    const QString typed = m_fields[field].toLower();
    if (typed.isEmpty() || (field != Name && field != Phone)) return out;
    for (const CustomerObject &c : m_suggestionSource) {
        if (c.isDelete != 0) continue;
        const bool hit = field == Name ? c.name.toLower().contains(typed) : c.tel.contains(typed);
        if (hit) out.push_back(c);
    }
    return out;
}

QCoro::Task<void> AddEditCustomerController::takeSuggestion(Field field, CustomerObject customer)
{
    m_fields[field] = field == Name ? customer.name : customer.tel;
    co_await selectCustomer(std::move(customer));
}

QCoro::Task<void> AddEditCustomerController::selectCustomer(CustomerObject customer)
{
    const auto live = alive();
    m_loaded = customer;
    m_currentId = customer.customerId;
    fillFrom(customer);
    chooseMembershipOf(customer);
    // The balance card follows the customer now on the form.
    forgetJournal();
    startJournal();
    notifyChanged();
    co_await loadFreeOrder();
    if (live) notifyChanged();
}

bool AddEditCustomerController::addressSearch() const { return PlacesClient::current().configured(); }

QCoro::Task<void> AddEditCustomerController::searchAddress()
{
    if (!addressSearch()) co_return;
    const auto live = alive();
    const PlaceSearchAsk ask;
    const std::optional<QString> placeId = co_await DialogHost::current().ask(ask);
    if (!live || !placeId || placeId->isEmpty()) co_return;
    const std::optional<PlaceDetails> place = co_await PlacesClient::current().details(*placeId);
    // A failed request leaves Address and Zip as they were.
    if (!live || !place) co_return;
    applyPlace(*place);
}

void AddEditCustomerController::applyPlace(const PlaceDetails &place)
{
    QString address = place.formattedAddress.value_or(QString());
    const QString country = QStringLiteral(", New Zealand");
    const qsizetype at = address.indexOf(country);
    if (at >= 0) address.replace(at, country.size(), QStringLiteral("."));
    m_fields[Address] = address;
    if (place.postalCode) {
        m_fields[Zip] = *place.postalCode;
        m_caretToEnd = true;
    }
    notifyChanged();
}

bool AddEditCustomerController::takeCaretToEnd() { return std::exchange(m_caretToEnd, false); }

void AddEditCustomerController::reset()
{
    m_loaded.reset();
    for (QString &f : m_fields) f.clear();
    m_chosen = -1;
    m_freeProducts = 0;
    m_walletPoints = 0;
    forgetJournal();
    notifyChanged();
}

void AddEditCustomerController::chooseMembership(int index)
{
    if (index < 0 || index >= int(m_memberships.size())) return;
    m_chosen = index;
    notifyChanged();
}

void AddEditCustomerController::forgetJournal()
{
    ++m_journalTurn;
    m_journalTotal = 0.0;
    m_journal.clear();
}

void AddEditCustomerController::startJournal() { spawn(loadCustomerTabTransactions(), QStringLiteral("journal")); }

QCoro::Task<void> AddEditCustomerController::loadCustomerTabTransactions()
{
    if (!m_loaded) co_return;
    auto *sync = Get::find<SyncController>();
    if (!sync) co_return;
    const auto live = alive();
    const quint64 turn = ++m_journalTurn;
    const QString id = m_loaded->customerId;
    const qint64 now = Clock::nowMs();
    const auto answer = co_await sync->customers().getCustomerJournal(id, journalTime(now - kJournalDays * kDayMs), journalTime(now));
    if (!live || turn != m_journalTurn) co_return;
    if (!answer) {
        qCInfo(lcCustomerForm) << "journal not read:" << answer.error().message;
        co_return;
    }
    const Json &reply = answer.value();
    if (!reply.is_object() || reply.value("status", Json()) != Json(true)) co_return;
    const auto total = reply.find("customerTotalAmount");
    const auto entries = reply.find("customerJournals");
    // Both or neither: a reply that half fits leaves the card as it was.
    if (total == reply.end() || !total->is_number() || entries == reply.end() || !entries->is_array()) {
        qCWarning(lcCustomerForm) << "journal reply not in its form; balance kept";
        co_return;
    }
    std::vector<Json> rows;
    for (const Json &row : *entries) {
        if (!row.is_object()) {
            qCWarning(lcCustomerForm) << "journal entry not an object; balance kept";
            co_return;
        }
        rows.push_back(row);
    }
    m_journalTotal = total->get<double>();
    m_journal = std::move(rows);
    notifyChanged();
}

QCoro::Task<void> AddEditCustomerController::loadFreeOrder()
{
    if (!m_db || !m_currentId) co_return;
    const auto live = alive();
    try {
        const qint64 count = co_await m_db->tickets().getfreeOrdersCount(*m_currentId);
        if (!live) co_return;
        m_freeProducts = count;
        notifyChanged();
    } catch (const std::exception &e) {
        qCInfo(lcCustomerForm) << "free products not read:" << e.what();
    }
}

QCoro::Task<void> AddEditCustomerController::lookUpCode()
{
    if (!m_db || m_busy) co_return;
    const auto live = alive();
    const QString code = m_fields[CustomerCode];
    std::optional<CustomerObject> found = co_await m_db->people().getCustomerByCustomerCode(code);
    if (!found) found = m_db->people().getCustomerByIdSync(code);
    if (!live) co_return;
    if (!found) {
        // The typed values stay; the button now adds them as a new customer.
        m_loaded.reset();
        forgetJournal();
        notifyChanged();
        co_return;
    }
    co_await selectCustomer(*found);
    if (!live) co_return;
    if (m_args.picker) finish(QVariant::fromValue(*found));
}

QCoro::Task<void> AddEditCustomerController::refuse(QString message)
{
    co_await AlertBox::showAlert(DisplayText(message), DisplayText(texts::alertTitle));
}

void AddEditCustomerController::finish(const QVariant &result)
{
    if (m_ended) return;
    m_ended = true;
    emit finished(result);
}

QCoro::Task<void> AddEditCustomerController::finalButtonClick()
{
    if (!m_db || m_busy || m_ended) co_return;
    m_busy = true;
    const auto live = alive();
    struct Release {
        AddEditCustomerController *self;
        ScreenController::Alive live;
        ~Release()
        {
            if (live) self->m_busy = false;
        }
    } release{this, live};

    if (m_args.picker && m_args.orderType) {
        const QString base = *m_args.orderType + QStringLiteral("_CUSTOMER_INFO_MANDATORY");
        const bool needName = Pref::getPrefBool(base + QStringLiteral("Name"), false);
        const bool needAddress = Pref::getPrefBool(base + QStringLiteral("Address"), false);
        const bool needPhone = Pref::getPrefBool(base + QStringLiteral("Telephone"), false);
        QString missing;
        if (needName && m_fields[Name].isEmpty()) missing = texts::nameMissing;
        else if (needAddress && m_fields[Address].isEmpty()) missing = texts::addressMissing;
        else if (needPhone && m_fields[Phone].isEmpty()) missing = texts::telephoneMissing;
        if (!missing.isEmpty()) {
            co_await refuse(missing);
            co_return;
        }
    }
    if (m_fields[Name].isEmpty()) {
        finish(QVariant(-1));
        co_return;
    }
    if (!m_loaded) {
        co_await addCustomer();
    } else {
        const QString code = m_fields[CustomerCode];
        // An emptied code would store nothing yet close as saved.
        if (code.isEmpty()) {
            co_await refuse(texts::codeMissing);
            co_return;
        }
        const std::optional<CustomerObject> holder = co_await m_db->people().getCustomerByCustomerCode(code);
        if (!live) co_return;
        if (holder && holder->customerId != m_loaded->customerId) {
            co_await refuse(texts::codeTaken);
            co_return;
        }
        co_await updateCustomer();
    }
    if (!live || !m_loaded) co_return;
    const std::optional<CustomerObject> stored = m_db->people().getCustomerByIdSync(m_loaded->customerId);
    if (stored) m_loaded = stored;
    if (m_args.picker) finish(QVariant::fromValue(*m_loaded));
    else if (!m_args.customerId) finish(QVariant(m_currentId.value_or(m_loaded->customerId)));
    else finish(QVariant());
}

QCoro::Task<void> AddEditCustomerController::addCustomer()
{
    const auto live = alive();
    const QString phone = m_fields[Phone];
    const QString email = m_fields[Email];
    if (EmailGrammar::isEmailAddress(phone)) {
        co_await refuse(texts::invalidPhone);
        co_return;
    }
    if (!phone.isEmpty() && m_db->people().isCustomerAvailableInThisPhoneNumber(phone)) {
        co_await refuse(texts::phoneTaken);
        co_return;
    }
    if (!email.isEmpty() && m_db->people().getCustomerByEmail(email)) {
        co_await refuse(texts::emailTaken);
        co_return;
    }
    // Its millisecond is one no other id of this terminal had.
    const QString id = QString::number(utils::getCurrentTerminal()) + QString::number(IdSource::nextMs());
    m_currentId = id;
    CustomerObject c;
    c.customerId = id;
    c.customerCode = id;
    c.userId = utils::getCustomerOwnership();
    c.terminalId = utils::getCurrentTerminal();
    c.tel = phone;
    c.name = m_fields[Name];
    c.addressLine1 = m_fields[Address];
    c.addressLine2 = m_fields[Notes];
    c.zipCode = m_fields[Zip];
    c.email = email;
    c.isDelete = 0;
    c.credit = 0;
    c.loyalitys = 0.0;
    c.isSync = 0;
    c.selected = false;
    c.updateAt = Clock::nowMs();
    if (m_chosen >= 0) c.membershipType = m_memberships[size_t(m_chosen)].id;
    co_await m_db->people().addCustomer(c);
    if (!live) co_return;
    m_loaded = m_db->people().getCustomerByIdSync(id);
    notifyChanged();
}

QCoro::Task<void> AddEditCustomerController::updateCustomer()
{
    if (!m_loaded) co_return;
    const auto live = alive();
    // The fields go onto the customer as stored now: a credit, wallet or
    // loyalty change stored while the form was open stays.
    CustomerObject copy = m_db->people().getCustomerByIdSync(m_loaded->customerId).value_or(*m_loaded);
    copy.customerCode = m_fields[CustomerCode];
    copy.tel = m_fields[Phone];
    copy.name = m_fields[Name];
    copy.addressLine1 = m_fields[Address];
    copy.addressLine2 = m_fields[Notes];
    copy.zipCode = m_fields[Zip];
    copy.email = m_fields[Email];
    copy.userId = utils::getCustomerOwnership();
    if (m_chosen >= 0) copy.membershipType = m_memberships[size_t(m_chosen)].id;
    copy.isSync = 0;
    copy.selected = false;
    const QString id = m_currentId.value_or(copy.customerId);
    co_await m_db->people().updateCustomer(id, copy);
    if (!live) co_return;
    notifyChanged();
}

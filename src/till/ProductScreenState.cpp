#include "till/ProductScreenState.h"

#include "cart/LineEditorController.h"
#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "data/StoreCatalogPort.h"
#include "events/EventController.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "till/TillTexts.h"

#include <algorithm>

namespace {
std::optional<qint64> optionalInt(const QJsonValue &value)
{
    if (value.isDouble()) return qint64(value.toDouble());
    return std::nullopt;
}

QJsonValue orNull(const std::optional<qint64> &value) { return value ? QJsonValue(*value) : QJsonValue(); }
QJsonValue orNull(const std::optional<QString> &value) { return value ? QJsonValue(*value) : QJsonValue(); }
}  // namespace

ProductScreenState::Arguments ProductScreenState::Arguments::fromRoute(const QJsonObject &route)
{
    Arguments out;
    out.table = optionalInt(route.value(QStringLiteral("table")));
    const QJsonValue id = route.value(QStringLiteral("ticketId"));
    if (id.isString()) out.ticketId = id.toString();
    out.guest = optionalInt(route.value(QStringLiteral("guest")));
    const QString type = route.value(QStringLiteral("orderType")).toString();
    if (!type.isEmpty()) out.type = type;
    out.priceTagPopup = route.value(QStringLiteral("fromDeliveryOrTakeout")).toBool(false);
    return out;
}

QJsonObject ProductScreenState::Arguments::toRoute() const
{
    return QJsonObject{{QStringLiteral("table"), orNull(table)}, {QStringLiteral("ticketId"), orNull(ticketId)},
        {QStringLiteral("guest"), orNull(guest)}, {QStringLiteral("orderType"), type},
        {QStringLiteral("fromDeliveryOrTakeout"), priceTagPopup}};
}

const QStringList &ProductScreenState::allowedKeys()
{
    static const QStringList keys = [] {
        QStringList out;
        for (char c = 'a'; c <= 'z'; ++c) out << QString(QChar(c));
        for (char c = 'A'; c <= 'Z'; ++c) out << QString(QChar(c));
        for (char c = '0'; c <= '9'; ++c) out << QString(QChar(c));
        return out;
    }();
    return keys;
}

ProductScreenState::ProductScreenState(Arguments args, std::unique_ptr<StoreCatalogPort> port, QObject *parent)
    : ScreenController(parent), arguments(std::move(args)), showImages(Pref::getPrefBool(TillSettings::showImages)),
      fastCash(Pref::getPrefBool(TillSettings::fastCash)), tableId(arguments.table),
      m_db(Get::find<DatabaseController>()), m_port(std::move(port))
{
    // The gateway is registered at start-up, before any screen opens.
    if (!m_port) m_port = std::make_unique<StoreCatalogPort>(*m_db);
    m_cart = std::make_unique<CartController>(*m_port, arguments.type, arguments.ticketId);
    m_cart->guest = arguments.guest;
    m_lineEditor = std::make_unique<LineEditorController>(*m_cart, *m_port, m_db);
    connect(m_cart.get(), &ScreenController::changed, this, &ProductScreenState::redraw);
    wireSubmittedLines();
}

ProductScreenState::~ProductScreenState() = default;

// --- lifecycle ------------------------------------------------------------------------

void ProductScreenState::initState()
{
    spawn(loadData(true), QStringLiteral("loadData"));
    spawn(didChangeDependencies(), QStringLiteral("didChangeDependencies"));
}

QCoro::Task<void> ProductScreenState::afterFirstLayout()
{
    if (!arguments.priceTagPopup || !Pref::getPrefBool(TillSettings::autoPriceTagPopup)) co_return;
    co_await m_cart->openPriceTag();
}

QCoro::Task<void> ProductScreenState::didChangeDependencies()
{
    const auto live = alive();
    co_await Timing::sleep(kOnlineHandOver);
    if (!live || !Config::onlineOrdering()) co_return;
    // In these flavours the till is only the way through to the payment screen.
    Navigation to{Navigation::Kind::Replace, TillTexts::paymentRoute,
        QJsonObject{{QStringLiteral("ticketId"), orNull(m_cart->ticketId)}, {QStringLiteral("nested"), false}}};
    emit navigate(to);
}

QCoro::Task<void> ProductScreenState::loadData(bool clearData)
{
    const auto live = alive();
    // A run started later (after a Send, a void, a type change) knows more:
    // an older one that finishes after it writes nothing.
    const quint64 generation = ++m_loadGeneration;
    m_cart->startLoad(clearData);
    gridStyleCategory = Pref::getPrefBool(TillSettings::gridStyleCategory, true);

    std::vector<CategoryObject> categories = m_db->menu().getAllCategory();
    std::vector<qint64> filter = m_db->menu().filteredCategory(arguments.type);
    if (!filter.empty())
        std::erase_if(categories, [&](const CategoryObject &c) {
            return std::find(filter.begin(), filter.end(), c.catId) == filter.end();
        });
    const auto open = std::find_if(categories.begin(), categories.end(), [](const CategoryObject &c) {
        return c.isAVailable();
    });
    const qint64 category = open == categories.end() ? 0 : open->catId;
    std::vector<SubCategoryObject> subCategories = loadSubCategory(category);
    std::optional<qint64> subCategory;
    if (!subCategories.empty() && Pref::getPrefBool(TillSettings::hideSubcategoryAll))
        subCategory = subCategories.front().subId;
    std::vector<ProductObject> products = co_await loadFoodItem(category, subCategory);
    if (!live) co_return;

    const std::optional<QString> ticketId = m_cart->ticketId;
    std::optional<TicketsObject> stored;
    std::vector<OrderModel> lines;
    std::optional<CustomerObject> customer;
    if (ticketId) {
        stored = co_await m_port->getTicketById(*ticketId);
        if (!live) co_return;
        if (stored) lines = m_port->getTickets(stored->ticketId);
        if (stored && stored->customerId) {
            customer = co_await m_port->getCustomerById(stored->customerId);
            if (!live) co_return;
        }
    }
    if (generation != m_loadGeneration) co_return;

    categoryList = std::move(categories);
    categoryFilter = std::move(filter);
    selectedCategoryId = category;
    subCategoryList = std::move(subCategories);
    if (subCategory) selectedSubCategoryId = *subCategory;
    productList = std::move(products);
    m_cart->applyTicket(std::move(stored), std::move(lines), std::move(customer));
    if (ticketId) spawn(showSubmittedTab(), QStringLiteral("showSubmittedTab"));
    // Not a whole number: the default (the key is logged) and the load goes on.
    productColumns = std::max<int>(4, int(Pref::getPrefInt(TillSettings::productColumns, 5)));
    redraw();
    // The lines are new: what draws the cart redraws too.
    m_cart->redraw();
    m_cart->sendCustomerDisplay();
}

QCoro::Task<void> ProductScreenState::showSubmittedTab()
{
    const auto live = alive();
    co_await Timing::sleep(kSubmittedTabDelay);
    if (!live || m_cart->newProductView) co_return;
    m_cart->cartTab = 1;
    redraw();
}

void ProductScreenState::clearCustomerDisplay() const
{
    if (auto *events = Get::find<EventController>()) events->fireCustomerDisplay(EventController::json::array());
}

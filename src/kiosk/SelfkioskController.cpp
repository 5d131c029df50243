#include "kiosk/SelfkioskController.h"

#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "kiosk/kiosk_lines.h"
#include "platform/Clock.h"
#include "shell/Constants.h"
#include "shell/Pref.h"
#include "sync/NetworkUtil.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSet>

Q_LOGGING_CATEGORY(lcKioskSuggestions, "kovra.kiosk.suggestions")

namespace {
const QString kSelected = QStringLiteral("KIOSK_SELECTED_PRODUCTS");
const QString kCartSuggested = QStringLiteral("CART_SUGGESTED_PRODUCTS");
constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

// The entries of a cached or fetched {"data": [...]} text; an empty list
// when it holds none or does not read.
Json dataOf(const QString &text)
{
    const Json decoded = Json::parse(text.toStdString(), nullptr, false);
    if (decoded.is_object() && decoded.contains("data") && decoded["data"].is_array()) return decoded["data"];
    return Json::array();
}

// The empty text splits into one empty entry, which stays: adding to an
// unset list stores "," and the id.
QStringList selectedEntries() { return Pref::getPref(kSelected).split(QLatin1Char(',')); }
}  // namespace

SelfkioskController::SelfkioskController(DatabaseController *db, QObject *parent) : QObject(parent), m_db(db) {}

std::vector<ProductObject> SelfkioskController::getProducts()
{
    if (!m_db) return {};
    return m_db->menu().getAllProductsSortedByCategroy();
}

std::vector<CategoryObject> SelfkioskController::getCategory()
{
    if (!m_db) return {};
    return m_db->menu().getAllCategory(true);
}

QCoro::Task<std::vector<ProductObject>> SelfkioskController::getAllSuggestedProducts()
{
    std::vector<qint64> ids;
    for (const QString &entry : selectedEntries()) {
        bool whole = false;
        const qint64 id = entry.toLongLong(&whole);
        if (whole) ids.push_back(id);
    }
    if (!m_db || ids.empty()) co_return std::vector<ProductObject>{};
    QHash<qint64, ProductObject> found;
    for (ProductObject &p : m_db->menu().productsByIds(ids)) {
        const qint64 id = p.id;
        found.insert(id, std::move(p));
    }
    std::vector<ProductObject> out;
    out.reserve(ids.size());
    for (const qint64 id : ids)
        if (const auto it = found.constFind(id); it != found.cend()) out.push_back(*it);
    co_return out;
}

QCoro::Task<void> SelfkioskController::addSuggestedProducts(ProductObject product)
{
    QStringList entries = selectedEntries();
    const QString id = QString::number(product.id);
    if (!entries.contains(id)) entries << id;
    const QString joined = entries.join(QLatin1Char(','));
    co_await Pref::setPref(kSelected, joined);
}

QCoro::Task<void> SelfkioskController::deleteSuggestedProducts(QString productId)
{
    QStringList entries = selectedEntries();
    entries.removeOne(productId);
    const QString joined = entries.join(QLatin1Char(','));
    co_await Pref::setPref(kSelected, joined);
}

QCoro::Task<std::optional<QString>> SelfkioskController::getSuggestedProductsNew()
{
    const QString text = Pref::getPref(kCartSuggested);
    if (text.isEmpty()) co_return std::nullopt;
    const Json cache = Json::parse(text.toStdString(), nullptr, false);
    if (cache.is_object() && cache.contains("createdAt") && cache["createdAt"].is_number_integer()) {
        const qint64 age = Clock::nowMs() - cache["createdAt"].get<qint64>();
        // A time ahead of the clock (set back since) would keep the cache for good.
        if (age >= 0 && age / kDayMs < kCartSuggestionDays) co_return text;
    }
    co_await deleteSuggestedNew();
    co_return std::nullopt;
}

QCoro::Task<void> SelfkioskController::deleteSuggestedNew() { co_await Pref::setPref(kCartSuggested, QString()); }

QCoro::Task<QList<OrderModel>> SelfkioskController::loadCartSuggestions()
{
    const std::optional<QString> cached = co_await getSuggestedProductsNew();
    Json data = cached ? dataOf(*cached) : Json::array();
    if (data.empty()) {
        const ApiResult<Json> answer = co_await NetworkUtil::get(Constants::SUGGESTED_PRODUCTS_BY_CART());
        if (!answer) {
            qCInfo(lcKioskSuggestions) << "no cart suggestions: the request failed";
            co_return QList<OrderModel>{};
        }
        const Json &body = answer.value();
        data = body.is_object() && body.contains("data") && body["data"].is_array() ? body["data"] : Json::array();
        const Json cache{{"data", data}, {"createdAt", Clock::nowMs()}};
        co_await Pref::setPref(kCartSuggested, QString::fromStdString(cache.dump()));
    }
    const std::optional<std::vector<qint64>> ids = kiosk_lines::suggestionIds(data, "product_id");
    if (!ids) {
        qCWarning(lcKioskSuggestions) << "cart suggestions ignored: not a list of entries";
        co_return QList<OrderModel>{};
    }
    QList<OrderModel> lines;
    if (!m_db) co_return lines;
    for (const qint64 id : *ids)
        if (const std::optional<ProductObject> product = m_db->menu().productByIdSync(id))
            lines.append(kiosk_lines::suggestionLine(*product));
    co_return lines;
}

QCoro::Task<QList<OrderModel>> SelfkioskController::getFilteredSuggestedItems(QList<OrderModel> cartLines)
{
    const std::vector<ProductObject> suggested = co_await getAllSuggestedProducts();
    QSet<qint64> inCart;
    for (const OrderModel &line : cartLines) inCart.insert(line.menu.id);
    QList<OrderModel> lines;
    for (const ProductObject &product : suggested)
        if (!inCart.contains(product.id)) lines.append(kiosk_lines::productSuggestionLine(product));
    co_return lines;
}

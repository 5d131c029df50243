#include "till/TileFigures.h"

#include "cart/CartController.h"
#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "platform/objectstore/Store.h"
#include "platform/Spawn.h"
#include "sales/Totals.h"
#include "shell/Config.h"
#include "store/ShortestDecimal.h"
#include "till/ProductScreenState.h"

#include <QDebug>

TileFigures::TileFigures(DatabaseController &db, ProductScreenState &till, QObject *parent)
    : QObject(parent), m_db(db), m_cart(till.cart()), m_till(till)
{
    // The till's changed() covers its cart's changes too.
    connect(&till, &ScreenController::changed, this, [this] {
        refreshCounts();
        if (m_cart.priceTagId != m_tagId) refreshTagPrices();
        // A new product list: its sizes are read again.
        if (m_till.productList.data() != m_productsAt || m_till.productList.size() != m_productsCount)
            spawn(refreshSizes(), QStringLiteral("TileFigures.refreshSizes"));
        Q_EMIT changed();
    });
    const quint32 tagBox = db.menu().productPriceTagEntityId();
    const quint32 sizeBox = db.menu().sizesEntityId();
    m_storeWatch = connect(&db.store(), &objectstore::Store::changed, this, [this, tagBox, sizeBox](quint32 box) {
        if (box == tagBox) {
            refreshTagPrices();
            Q_EMIT changed();
        } else if (box == sizeBox) {
            spawn(refreshSizes(), QStringLiteral("TileFigures.refreshSizes"));
        }
    });
    refreshAll();
}

TileFigures::~TileFigures() { disconnect(m_storeWatch); }

void TileFigures::refreshAll()
{
    refreshCounts();
    refreshTagPrices();
    spawn(refreshSizes(), QStringLiteral("TileFigures.refreshSizes"));
    Q_EMIT changed();
}

void TileFigures::refreshCounts()
{
    m_counts.clear();
    for (const CartController::Line &line : m_cart.unorderedList)
        if (line) m_counts[line->menu.id] += line->count;
}

void TileFigures::refreshTagPrices()
{
    m_tagPrices.clear();
    m_tagId = m_cart.priceTagId;
    if (!m_tagId) return;
    try {
        // The first row of each product counts, as a single lookup would find it.
        for (const ProductPriceTagObject &row : m_db.menu().getProductPriceTagByTagIdSync(*m_tagId))
            if (!m_tagPrices.contains(row.productId)) m_tagPrices.emplace(row.productId, row.price);
    } catch (const std::exception &e) {
        qWarning().noquote() << "price tag" << *m_tagId << "not readable; sale prices shown:" << e.what();
        m_tagPrices.clear();
    }
    std::erase_if(m_tagPrices, [](const auto &entry) { return entry.second == 0; });
}

QCoro::Task<void> TileFigures::refreshSizes()
{
    const quint64 generation = ++m_sizesGeneration;
    const std::weak_ptr<const bool> alive = m_token;
    std::unordered_map<qint64, std::optional<double>> sizes;
    m_productsAt = m_till.productList.data();
    m_productsCount = m_till.productList.size();
    std::vector<qint64> wanted;
    for (const ProductObject &product : m_till.productList)
        if (!(product.salePrice > 0)) wanted.push_back(product.id);
    for (const qint64 id : wanted) {
        try {
            const std::vector<SizesObject> list = co_await m_db.menu().getSizeByProduct(id);
            if (alive.expired()) co_return;
            sizes.emplace(id, list.empty() ? std::nullopt : std::optional<double>(list.front().sizeAmount));
        } catch (const std::exception &e) {
            // The label of that product stays empty.
            qWarning().noquote() << "sizes of product" << id << "not readable:" << e.what();
        }
    }
    if (alive.expired() || generation != m_sizesGeneration) co_return;
    m_firstSize = std::move(sizes);
    Q_EMIT changed();
}

double TileFigures::getProductCount(qint64 productId) const
{
    const auto it = m_counts.find(productId);
    return it == m_counts.end() ? 0.0 : it->second;
}

QString TileFigures::badge(qint64 productId) const
{
    const double count = getProductCount(productId);
    if (count == 0) return QString();
    return QStringLiteral("x ") + utils::shortestDecimal(count);
}

double TileFigures::tagPrice(const ProductObject &product) const
{
    const auto it = m_tagPrices.find(product.id);
    return it == m_tagPrices.end() ? product.salePrice : it->second;
}

QString TileFigures::price(const ProductObject &product) const
{
    if (product.salePrice > 0) return QStringLiteral(" ") + Config::currency() + utils::fixed2(tagPrice(product));
    return futurePrice(product.id).value_or(QString());
}

std::optional<QString> TileFigures::futurePrice(qint64 productId) const
{
    const auto it = m_firstSize.find(productId);
    if (it == m_firstSize.end()) return std::nullopt;
    if (!it->second) return Config::currency() + QStringLiteral("0");
    return Config::currency() + utils::shortestDecimal(*it->second);
}

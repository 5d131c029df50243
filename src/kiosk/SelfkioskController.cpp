#include "kiosk/SelfkioskController.h"

#include "data/DatabaseController.h"
#include "shell/Pref.h"

#include <QHash>

namespace {
const QString kSelected = QStringLiteral("KIOSK_SELECTED_PRODUCTS");

// The empty text splits into one empty entry, which stays: adding to an
// unset list stores "," and the id.
QStringList selectedEntries() { return Pref::getPref(kSelected).split(QLatin1Char(',')); }
}  // namespace

SelfkioskController::SelfkioskController(DatabaseController *db, QObject *parent) : QObject(parent), m_db(db) {}

std::vector<ProductObject> SelfkioskController::getProducts()
{
    if (!m_db) return {};
    return m_db->getAllProductsSortedByCategroy();
}

std::vector<CategoryObject> SelfkioskController::getCategory()
{
    if (!m_db) return {};
    return m_db->getAllCategory(true);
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
    for (ProductObject &p : m_db->products->query(ProductObject_::id.oneOf(ids)).build().find()) {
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

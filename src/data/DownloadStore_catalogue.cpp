// What the per-kind down-syncs bring for the catalogue, with the printers'
// category lists that follow the categories; and the unsent-state bookkeeping
// of the catalogue edits.
#include "data/DownloadStore.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/StoreBoxes.h"
#include "data/GatewayHelpers.h"
#include "catalogue/CategoryAvailability.h"
#include "catalogue/CategoryObject.h"
#include "catalogue/ComboCategoryGroupingObject.h"
#include "catalogue/ComboGroupObject.h"
#include "catalogue/ComboGroupProductObject.h"
#include "catalogue/ComboObject.h"
#include "catalogue/ComboProductMappingObject.h"
#include "catalogue/DataExlusionObject.h"
#include "catalogue/DiscountObject.h"
#include "catalogue/ModifierCategoryObject.h"
#include "catalogue/ModifiersObject.h"
#include "catalogue/PriceTagObject.h"
#include "catalogue/ProModiCatObject.h"
#include "catalogue/ProductModifierDirectMappingObject.h"
#include "catalogue/ProductModifierObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/ProductPriceTagObject.h"
#include "catalogue/ProductTagObject.h"
#include "catalogue/ProductsComboObject.h"
#include "catalogue/PromotionRulesObject.h"
#include "catalogue/PromotionsObject.h"
#include "catalogue/QuickNoteRoot.h"
#include "catalogue/SizeExcludedModifiersObject.h"
#include "catalogue/SizesObject.h"
#include "catalogue/SubCategoryObject.h"
#include "catalogue/SurchargeObject.h"
#include "store/LoggerModel.h"
#include "store/PrinterObject.h"

#include "data/AuditMeta.h"
#include "data/StoreDownloaded.h"
#include "platform/objectstore/Codec.h"

#include <QtDebug>
#include <stdexcept>

namespace {
using Json = nlohmann::ordered_json;
using auditmeta::method;
using download::kDownSync;

const char *const kCompleteUpSync = "Complete Up Sync";

// A printer's category list: "[3, 5]"; none when the text does not read as
// whole numbers between the brackets.
std::optional<QList<qint64>> readCategoryList(const QString &text)
{
    QString inner = text;
    inner.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    if (inner.trimmed().isEmpty()) return QList<qint64>{};
    QList<qint64> ids;
    for (const QString &piece : inner.split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 id = piece.trimmed().toLongLong(&ok);
        if (!ok) return std::nullopt;
        ids << id;
    }
    return ids;
}

QString writeCategoryList(const QList<qint64> &ids)
{
    QStringList parts;
    for (qint64 id : ids) parts << QString::number(id);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

using gateway::unchangedSinceSent;
}  // namespace

// --- the catalogue ------------------------------------------------------------------

QCoro::Task<void> DownloadStore::insertCategory(std::vector<CategoryObject> rows)
{
    QSet<qint64> known;
    for (const CategoryObject &c : rows)
        if (categoryBox->get(c.catId)) known.insert(c.catId);
    // The categories and the printers' lists that follow them in one transaction.
    store().write([&] {
        categoryBox->putMany(rows);
        updatePrinterCategories(rows, known);
    });
    m_db.tickets().insertLog(loggerAction::Insert, loggerArea::Category, method("insertCategory", kDownSync), Json::object());
    co_return;
}

void DownloadStore::updatePrinterCategories(const std::vector<CategoryObject> &rows, const QSet<qint64> &known)
{
    struct Entry {
        PrinterObject printer;
        QList<qint64> list;
        bool touched = false;
    };
    std::vector<Entry> entries;
    for (PrinterObject &p : printerObjects->query(PrinterObject_::isDelete.equals(false)).build().find()) {
        if (!p.associatedCategory) continue;
        // An unreadable list counts as no categories and is left as it is.
        auto list = readCategoryList(*p.associatedCategory);
        if (list) entries.push_back({std::move(p), std::move(*list)});
    }
    for (const CategoryObject &c : rows) {
        const bool isNew = !known.contains(c.catId);
        if (!isNew && c.isDelete != 1) continue;
        for (Entry &e : entries) {
            if (isNew && !e.list.isEmpty() && !e.list.contains(c.catId)) {
                e.list << c.catId;
                e.touched = true;
            } else if (!isNew && e.list.removeAll(c.catId) > 0) {
                e.touched = true;
            }
        }
    }
    for (const Entry &e : entries) {
        const QString text = writeCategoryList(e.list);
        if (!e.touched || text == *e.printer.associatedCategory) continue;
        // Unsent, so the printer up-sync sends the new list.
        const PrinterObject changed = e.printer.copyWith({.associatedCategory = text, .isSync = 0});
        try {
            store().write([&] { printerObjects->put(changed); });
            m_db.tickets().insertLog(loggerAction::Update, loggerArea::Printers, method("insertCategory"), changed.toJson());
        } catch (const std::exception &ex) {
            qWarning().noquote() << "printer" << changed.id << "category list not stored:" << ex.what();
        }
    }
}

QCoro::Task<void> DownloadStore::insertSubCategory(std::vector<SubCategoryObject> rows)
{
    storeDownloaded(subCategory, rows, loggerArea::Subcategory, "insertSubCategory");
    co_return;
}
QCoro::Task<void> DownloadStore::insertProducts(std::vector<ProductObject> rows)
{
    storeDownloaded(products, rows, loggerArea::Product, "insertProducts");
    co_return;
}
QCoro::Task<void> DownloadStore::insertOrUpdateSize(std::vector<SizesObject> rows)
{
    storeDownloaded(sizes, rows, loggerArea::Size, "insertOrUpdateSize");
    co_return;
}
QCoro::Task<void> DownloadStore::insertOrUpdateModifier(std::vector<ModifiersObject> rows)
{
    storeDownloaded(modifiers, rows, loggerArea::Modifiers, "insertOrUpdateModifier");
    co_return;
}

QCoro::Task<void> DownloadStore::insertOrUpdateModifierCategory(std::vector<ModifierCategoryObject> rows)
{
    store().write([&] {
        for (ModifierCategoryObject &row : rows) {
            const auto stored =
                modifierCategory->query(ModifierCategoryObject_::modicatId.equals(row.modicatId)).build().findFirst();
            // The back office's values under the stored row.
            if (stored) row.id = stored->id;
            modifierCategory->put(row);
        }
    });
    m_db.tickets().insertLog(loggerAction::Insert, loggerArea::ModifierCateGory, method("insertOrUpdateModifierCategory", kDownSync),
        Json::object());
    co_return;
}

QCoro::Task<void> DownloadStore::insertOrUpdateProductModifier(std::vector<ProductModifierObject> rows)
{
    storeDownloaded(productModifier, rows, loggerArea::ProductModifier, "insertOrUpdateProductModifier");
    co_return;
}
QCoro::Task<void> DownloadStore::insertOrUpdateModCatNew(std::vector<ProModiCatObject> rows)
{
    storeDownloaded(productModifierNew, rows, loggerArea::ProModiCat, "insertOrUpdateModCatNew");
    co_return;
}
QCoro::Task<void> DownloadStore::insertOrUpdateProductModifierDirectMapping(
    std::vector<ProductModifierDirectMappingObject> rows)
{
    storeDownloaded(productModifierDirectMappingObject, rows, loggerArea::ProductModifierDirectMapping,
        "insertOrUpdateProductModifierDirectMapping");
    co_return;
}

void DownloadStore::insertExcludedModifiers(std::vector<SizeExcludedModifiersObject> rows)
{
    m_db.tickets().insertLog(loggerAction::Insert, loggerArea::SizeExcludedModifier, method("insertExl=cludedModifiers", kDownSync),
        Json::object());
    store().write([&] { sizeExcludedModifiers->putMany(rows); });
}

QCoro::Task<void> DownloadStore::insertOrUpdatePriceTag(std::vector<PriceTagObject> rows)
{
    storeDownloaded(priceTags, rows, loggerArea::PriceTag, "insertOrUpdatePriceTag");
    co_return;
}
QCoro::Task<void> DownloadStore::insertOrUpdateProductPriceTAg(std::vector<ProductPriceTagObject> rows)
{
    storeDownloaded(productPriceTag, rows, loggerArea::ProductPriceTag, "insertOrUpdateProductPriceTAg");
    co_return;
}
QCoro::Task<void> DownloadStore::productTags(std::vector<ProductTagObject> rows)
{
    storeDownloaded(productTagObjects, rows, loggerArea::ProductTag, "productTags");
    co_return;
}
QCoro::Task<void> DownloadStore::insertOrUpdateCombo(std::vector<ComboObject> rows)
{
    storeDownloaded(comboCore, rows, loggerArea::Combo, "insertOrUpdateCombo");
    co_return;
}
QCoro::Task<void> DownloadStore::insertOrUpdateComboGroup(std::vector<ComboGroupObject> rows)
{
    storeDownloaded(comboGroup, rows, loggerArea::ComboGroupObject, "insertOrUpdateComboGroup");
    co_return;
}
QCoro::Task<void> DownloadStore::insertOrUpdateComboGroupProducts(std::vector<ComboGroupProductObject> rows)
{
    storeDownloaded(comboGroupProduct, rows, loggerArea::ComboGroupProduct, "insertOrUpdateComboGroupProducts");
    co_return;
}
QCoro::Task<void> DownloadStore::insertOrUpdateComboProduct(std::vector<ComboProductMappingObject> rows)
{
    storeDownloaded(comboProduct, rows, loggerArea::ComboProductGroupingObject, "insertOrUpdateComboProduct");
    co_return;
}
QCoro::Task<void> DownloadStore::insertOrUpdateComboProductsMapping(std::vector<ProductsComboObject> rows)
{
    storeDownloaded(productComboMappingObject, rows, loggerArea::ProductsComboObject,
        "insertOrUpdateComboProductsMapping");
    co_return;
}
QCoro::Task<void> DownloadStore::insertComboCategoryGrouping(std::vector<ComboCategoryGroupingObject> rows)
{
    storeDownloaded(comboCategoryGroupingObject, rows, loggerArea::ComboCategoryGrouping,
        "insertComboCategoryGrouping");
    co_return;
}

void DownloadStore::insertCategoryAvalability(std::vector<CategoryAvailability> rows)
{
    // A full replace: a rule the back office dropped must not linger.
    store().write([&] {
        categoryAvailabilty->removeAll();
        categoryAvailabilty->putMany(rows);
    });
    m_db.tickets().insertLog(loggerAction::Insert, loggerArea::CategoryAvailability, method("insertCategoryAvailability", kDownSync),
        Json::object());
}

QCoro::Task<void> DownloadStore::insertPromotions(std::vector<PromotionsObject> rows)
{
    storeDownloaded(promotions, rows, loggerArea::Promotions, "insertPromotions");
    co_return;
}
QCoro::Task<void> DownloadStore::insertPromotionRules(std::vector<PromotionRulesObject> rows)
{
    storeDownloaded(promotionRules, rows, loggerArea::PromotionRules, "insertPromotionRules");
    co_return;
}
QCoro::Task<void> DownloadStore::insertOrUpdateDiscounts(std::vector<DiscountObject> rows)
{
    storeDownloaded(discount, rows, loggerArea::Discounts, "insertOrUpdateDiscounts");
    co_return;
}
QCoro::Task<void> DownloadStore::insertSurcharge(std::optional<std::vector<SurchargeObject>> rows)
{
    std::vector<SurchargeObject> list = rows.value_or(std::vector<SurchargeObject>{});
    storeDownloaded(surchargeBox, list, loggerArea::Surcharge, "insertSurcharge");
    co_return;
}
QCoro::Task<void> DownloadStore::insertquickNote(std::vector<QuickNoteRoot> rows)
{
    storeDownloaded(quickNote, rows, loggerArea::QiuckNoteRoot, "insertQuickNote");
    co_return;
}
QCoro::Task<void> DownloadStore::insertDataExclusionObjects(std::vector<DataExlusionObject> rows)
{
    storeDownloaded(dataExlusionObject, rows, loggerArea::DataExclusion, "insertDataExclusionObjects");
    co_return;
}

// --- catalogue up-sync bookkeeping ----------------------------------------------------

QCoro::Task<std::vector<ProductObject>> DownloadStore::unSyncProducts()
{
    co_return products->query(ProductObject_::is_sync.equals(0)).build().find();
}
QCoro::Task<std::vector<CategoryObject>> DownloadStore::unSyncCategory()
{
    co_return categoryBox->query(CategoryObject_::is_sync.equals(0)).build().find();
}
QCoro::Task<std::vector<ModifiersObject>> DownloadStore::unSyncModifiers()
{
    co_return modifiers->query(ModifiersObject_::is_sync.equals(0)).build().find();
}

namespace {
template <class T>
qint64 markSent(objectstore::Store &store, objectstore::Box<T> &box, const std::vector<T> &sent)
{
    qint64 marked = 0;
    const auto idField = T::binding().idField;
    store.write([&] {
        for (const T &s : sent) {
            auto stored = box.get(s.*idField);
            if (!stored || !unchangedSinceSent(*stored, s, [](T &r) { r.is_sync = 1; })) continue;
            stored->is_sync = 1;
            box.put(*stored);
            ++marked;
        }
    });
    return marked;
}
}  // namespace

QCoro::Task<void> DownloadStore::completeProductUpSync(std::vector<ProductObject> sent)
{
    markSent(store(), *products, sent);
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::Product, method("completeProductSync", kCompleteUpSync), Json::object());
    co_return;
}
QCoro::Task<void> DownloadStore::completeCategoryUpSync(std::vector<CategoryObject> sent)
{
    markSent(store(), *categoryBox, sent);
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::Category, method("completeCategoryUpSync", kCompleteUpSync),
        Json::object());
    co_return;
}
QCoro::Task<void> DownloadStore::completeModifierUpSync(std::vector<ModifiersObject> sent)
{
    markSent(store(), *modifiers, sent);
    m_db.tickets().insertLog(loggerAction::Update, loggerArea::Modifiers, method("completeModifierSync", kCompleteUpSync),
        Json::object());
    co_return;
}

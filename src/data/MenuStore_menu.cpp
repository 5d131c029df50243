// The menus of the till and the kiosk: categories, sub-categories, products,
// the category restriction per order type and the back office's exclusions.
#include "data/MenuStore.h"
#include "data/DatabaseController.h"
#include "data/StoreBoxes.h"
#include "catalogue/CategoryAvailability.h"
#include "catalogue/CategoryObject.h"
#include "catalogue/DataExlusionObject.h"
#include "catalogue/ProductObject.h"
#include "catalogue/SubCategoryObject.h"

#include "platform/Clock.h"
#include "shell/Pref.h"

#include <QHash>
#include <QtDebug>
#include <algorithm>
#include <limits>

namespace {
using Json = nlohmann::ordered_json;

// Ascending position, a missing one counting as `missing`; equal keys keep store order.
template <class T>
void sortByPosition(std::vector<T> &list, qint64 missing)
{
    std::stable_sort(list.begin(), list.end(), [missing](const T &a, const T &b) {
        return a.position.value_or(missing) < b.position.value_or(missing);
    });
}

// The setting of an order type's category restriction and its default.
struct CategorySetting {
    const char *key;
    const char *fallback;
};

std::optional<CategorySetting> categorySettingOf(const QString &orderType)
{
    if (orderType == QLatin1String("dining")) return CategorySetting{"DINE-IN_CATEGORY", "1"};
    if (orderType == QLatin1String("delivery")) return CategorySetting{"DELIVERY_CATEGORY", "[]"};
    if (orderType == QLatin1String("bar")) return CategorySetting{"BAR_CATEGORY", "[]"};
    if (orderType == QLatin1String("takeout")) return CategorySetting{"TAKEOUT_CATEGORY", "[]"};
    if (orderType == QLatin1String("PICKUP")) return CategorySetting{"PICKUPCATEGORY", "[]"};
    return std::nullopt;
}

// A UTC time of day ("HH:mm:ss") as a local one, shifted by the zone's offset
// of the present moment, so a window keeps its local hours on both sides of a
// daylight-saving change. None for text that is no such time.
std::optional<QTime> localTimeOfDay(const QString &utcText, int offsetSeconds)
{
    const QTime utc = QTime::fromString(utcText, QStringLiteral("HH:mm:ss"));
    if (!utc.isValid()) return std::nullopt;
    return utc.addSecs(offsetSeconds);  // wraps past midnight
}
}  // namespace

std::vector<qint64> MenuStore::getExclusions(exclusionKeys kind)
{
    std::vector<qint64> ids;
    for (const DataExlusionObject &row :
        dataExlusionObject
            ->query(DataExlusionObject_::isDelete.equals(0) & DataExlusionObject_::type.equals(exclusionKeyName(kind)))
            .build()
            .find())
        ids.push_back(row.excludedId);
    return ids;
}

std::vector<CategoryObject> MenuStore::getAllCategory(bool selfkiosk)
{
    auto condition = CategoryObject_::isDelete.equals(0)
        & CategoryObject_::catId.notOneOf(getExclusions(exclusionKeys::CATEGORY));
    if (selfkiosk) condition = condition & CategoryObject_::hideFromMenu.equals(0);
    std::vector<CategoryObject> list = categoryBox->query(condition).build().find();
    sortByPosition(list, 999);
    if (!selfkiosk || list.empty()) return list;

    // One read of the windows of every listed category, not two per category.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::nowMs(), localZone);
    std::vector<qint64> ids;
    ids.reserve(list.size());
    for (const CategoryObject &c : list) ids.push_back(c.catId);
    QHash<qint64, std::vector<CategoryAvailability>> windows;
    for (CategoryAvailability &row :
        categoryAvailabilty
            ->query(CategoryAvailability_::catId.oneOf(ids) & CategoryAvailability_::isActive.equals(1)
                & CategoryAvailability_::isDelete.equals(0))
            .build()
            .find())
        windows[row.catId].push_back(std::move(row));
    const int weekday = now.date().dayOfWeek();
    std::erase_if(list, [&](const CategoryObject &c) {
        const auto it = windows.constFind(c.catId);
        return it != windows.cend() && !isOpenNow(*it, weekday, now);
    });
    return list;
}

bool MenuStore::isOpenNow(const std::vector<CategoryAvailability> &rows, int weekday,
    const QDateTime &now) const
{
    // Hours and minutes; the seconds do not count, so 09:00:30 is not after 09:00.
    const double at = DatabaseController::toDouble(now.time());
    bool hasWindowToday = false;
    const int offset = now.offsetFromUtc();
    for (const CategoryAvailability &row : rows) {
        if (row.day != weekday) continue;
        const std::optional<QTime> start = localTimeOfDay(row.start, offset);
        const std::optional<QTime> end = localTimeOfDay(row.end, offset);
        if (!start || !end) {
            // One bad row must not take the kiosk's menu down; it counts as absent.
            qWarning().noquote() << "category availability" << row.id << "of category" << row.catId
                                 << "skipped: window" << row.start << "-" << row.end << "is not HH:mm:ss";
            continue;
        }
        hasWindowToday = true;
        const double from = DatabaseController::toDouble(*start);
        const double to = DatabaseController::toDouble(*end);
        // A window whose end comes before its start passes midnight.
        const bool open = from < to ? (from < at && at < to) : from > to ? (at > from || at < to)
                                                                         : false;
        if (open) return true;
    }
    return !hasWindowToday;
}

std::vector<qint64> MenuStore::filteredCategory(const QString &orderType)
{
    const std::optional<CategorySetting> setting = categorySettingOf(orderType);
    if (!setting) return {};
    const QString value =
        Pref::getPref(QString::fromLatin1(setting->key), QString::fromLatin1(setting->fallback));
    // "1", "null", "[]", a damaged text or a list with anything but whole
    // numbers all mean no restriction.
    const Json list = Json::parse(value.toStdString(), nullptr, false);
    if (!list.is_array()) return {};
    std::vector<qint64> ids;
    for (const Json &e : list) {
        if (!e.is_number_integer()) return {};
        if (e.is_number_unsigned() && e.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max()))
            return {};
        ids.push_back(e.get<qint64>());
    }
    return ids;
}

std::vector<SubCategoryObject> MenuStore::getSubCategory(std::optional<qint64> categoryId)
{
    if (!categoryId) return {};
    std::vector<SubCategoryObject> list =
        subCategory
            ->query(SubCategoryObject_::isDelete.equals(0) & SubCategoryObject_::categoryId.equals(*categoryId)
                & SubCategoryObject_::subId.notOneOf(getExclusions(exclusionKeys::SUB_CATEGORY)))
            .build()
            .find();
    sortByPosition(list, 0);
    return list;
}

QCoro::Task<std::vector<ProductObject>> MenuStore::getFoodMenuOfCategoryOrSubcategory(
    qint64 categoryId, std::optional<qint64> subCategoryId)
{
    const auto owner = subCategoryId ? ProductObject_::subcategoryId.equals(*subCategoryId)
                                     : ProductObject_::categoryId.equals(categoryId);
    std::vector<ProductObject> list =
        products
            ->query(ProductObject_::isDelete.equals(0) & owner
                & ProductObject_::id.notOneOf(getExclusions(exclusionKeys::PRODUCT)))
            .build()
            .find();
    std::stable_sort(list.begin(), list.end(),
        [](const ProductObject &a, const ProductObject &b) { return a.position < b.position; });
    co_return list;
}

std::vector<qint64> MenuStore::getUberAndHubsterCategory()
{
    std::vector<qint64> ids;
    for (const CategoryObject &c : categoryBox->query(CategoryObject_::catName.endsWith(QStringLiteral("UBER"))).build().find())
        ids.push_back(c.catId);
    return ids;
}

QCoro::Task<std::vector<CategoryObject>> MenuStore::getAllCategoryForPrint()
{
    std::vector<CategoryObject> list = categoryBox->query(CategoryObject_::catName.notNull()).build().find();
    sortByPosition(list, 0);
    co_return list;
}

std::optional<CategoryObject> MenuStore::getCategoryByCategoryId(qint64 categoryId)
{
    return categoryBox->query(CategoryObject_::catId.equals(categoryId)).build().findFirst();
}

std::optional<SubCategoryObject> MenuStore::getSubCategoryById(qint64 subCategoryId)
{
    return subCategory->query(SubCategoryObject_::subId.equals(subCategoryId)).build().findFirst();
}

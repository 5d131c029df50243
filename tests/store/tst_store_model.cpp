// The store model is data the stored files depend on: ids, uids, types, flags
// and indexes must stay exactly as laid down, and every record's binding must
// agree with its entity field for field.
#include "store/StoreModel.h"

#include "catalogue/CategoryAvailability.h"
#include "catalogue/CategoryObject.h"
#include "catalogue/ComboCategoryGroupingObject.h"
#include "catalogue/ComboCategoryObject.h"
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
#include "sales/CustomerObject.h"
#include "sales/CustomerPromotions.h"
#include "sales/DrawerObject.h"
#include "sales/MembershipModel.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/PaymentSplitModel.h"
#include "sales/PaymentTypeObject.h"
#include "sales/TableBookingObject.h"
#include "sales/TicketsObject.h"
#include "sales/VoidReasonObject.h"
#include "sales/WalletPoint.h"
#include "sales/windcaveDataStore.h"
#include "store/AttendanceObject.h"
#include "store/FilesObject.h"
#include "store/LoggerModel.h"
#include "store/PrinterObject.h"
#include "store/RolesObject.h"
#include "store/SelfKioskImage.h"
#include "store/StaffObject.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"

#include <QtTest>

#include <map>
#include <set>

using namespace objectstore;

namespace {

// Every stored record type, in ascending entity id.
#define KOVRA_RECORDS(X) \
    X(CategoryObject) \
    X(SurchargeObject) \
    X(CustomerPromotions) \
    X(ProductObject) \
    X(DrawerObject) \
    X(StaffObject) \
    X(RolesObject) \
    X(DiscountObject) \
    X(FilesObject) \
    X(QuickNoteRoot) \
    X(SelfKioskImage) \
    X(CustomerObject) \
    X(PaymentTypeObject) \
    X(TicketsObject) \
    X(SubCategoryObject) \
    X(TableModelObject) \
    X(TableGroupObject) \
    X(VoidReasonObject) \
    X(OrderObject) \
    X(PaymentRecordObject) \
    X(AttendanceObject) \
    X(DataExlusionObject) \
    X(OrderModifierObject) \
    X(MembershipModel) \
    X(WalletPoint) \
    X(PaymentSplitModel) \
    X(TableBookingObject) \
    X(SizesObject) \
    X(PriceTagObject) \
    X(ProductTagObject) \
    X(PrinterObject) \
    X(ModifiersObject) \
    X(CategoryAvailability) \
    X(ProductPriceTagObject) \
    X(SizeExcludedModifiersObject) \
    X(ModifierCategoryObject) \
    X(ProModiCatObject) \
    X(ProductModifierObject) \
    X(ProductsComboObject) \
    X(ComboObject) \
    X(ProductModifierDirectMappingObject) \
    X(PromotionsObject) \
    X(ComboCategoryObject) \
    X(ComboGroupProductObject) \
    X(PromotionRulesObject) \
    X(ComboCategoryGroupingObject) \
    X(ComboGroupObject) \
    X(ComboProductMappingObject) \
    X(windcaveDataStore) \
    X(LoggerModel)

// Every query handle, as (record type, property name).
#define KOVRA_QUERY_HANDLES(H) \
    H(CategoryObject, catId) \
    H(CategoryObject, catName) \
    H(CategoryObject, hideFromMenu) \
    H(CategoryObject, id) \
    H(CategoryObject, isDelete) \
    H(CategoryObject, is_sync) \
    H(SurchargeObject, id) \
    H(SurchargeObject, isAutomatic) \
    H(SurchargeObject, isDelete) \
    H(CustomerPromotions, enabled) \
    H(CustomerPromotions, is_delete) \
    H(ProductObject, categoryId) \
    H(ProductObject, code) \
    H(ProductObject, id) \
    H(ProductObject, isDelete) \
    H(ProductObject, isHidden) \
    H(ProductObject, is_sync) \
    H(ProductObject, name) \
    H(ProductObject, shortName) \
    H(ProductObject, subcategoryId) \
    H(DrawerObject, drawerId) \
    H(DrawerObject, isSync) \
    H(DrawerObject, time) \
    H(StaffObject, isDelete) \
    H(StaffObject, pin) \
    H(DiscountObject, isDelete) \
    H(FilesObject, id) \
    H(FilesObject, isDelete) \
    H(QuickNoteRoot, isDelete) \
    H(CustomerObject, addressLine1) \
    H(CustomerObject, customerCode) \
    H(CustomerObject, customerId) \
    H(CustomerObject, email) \
    H(CustomerObject, isDelete) \
    H(CustomerObject, isSync) \
    H(CustomerObject, name) \
    H(CustomerObject, tel) \
    H(CustomerObject, updateAt) \
    H(PaymentTypeObject, isDelete) \
    H(PaymentTypeObject, isPos) \
    H(TicketsObject, createAt) \
    H(TicketsObject, customerId) \
    H(TicketsObject, editedTerminal) \
    H(TicketsObject, id) \
    H(TicketsObject, isSync) \
    H(TicketsObject, order_state) \
    H(TicketsObject, payAt) \
    H(TicketsObject, tableId) \
    H(TicketsObject, terminalId) \
    H(TicketsObject, ticketId) \
    H(TicketsObject, ticketStatus) \
    H(TicketsObject, ticketType) \
    H(TicketsObject, trainingMode) \
    H(TicketsObject, transId) \
    H(TicketsObject, updateAt) \
    H(SubCategoryObject, categoryId) \
    H(SubCategoryObject, isDelete) \
    H(SubCategoryObject, subId) \
    H(TableModelObject, isDelete) \
    H(TableModelObject, name) \
    H(TableModelObject, tablesgroupId) \
    H(TableGroupObject, isDelete) \
    H(VoidReasonObject, isDelete) \
    H(OrderObject, customerPromoId) \
    H(OrderObject, customerid) \
    H(OrderObject, isSync) \
    H(OrderObject, kotPrint) \
    H(OrderObject, orderId) \
    H(OrderObject, rateOfDiscount) \
    H(OrderObject, ticketId) \
    H(OrderObject, trainingMode) \
    H(OrderObject, transId) \
    H(OrderObject, updateAt) \
    H(OrderObject, voidItem) \
    H(PaymentRecordObject, customerId) \
    H(PaymentRecordObject, date) \
    H(PaymentRecordObject, isSync) \
    H(PaymentRecordObject, reason) \
    H(PaymentRecordObject, recordId) \
    H(PaymentRecordObject, ticketId) \
    H(PaymentRecordObject, trainingMode) \
    H(AttendanceObject, attendanceId) \
    H(AttendanceObject, currentDate) \
    H(AttendanceObject, isSync) \
    H(AttendanceObject, staffId) \
    H(DataExlusionObject, isDelete) \
    H(DataExlusionObject, type) \
    H(OrderModifierObject, createAt) \
    H(OrderModifierObject, isSync) \
    H(OrderModifierObject, orderId) \
    H(OrderModifierObject, ordermodifierId) \
    H(OrderModifierObject, trainingMode) \
    H(WalletPoint, orderType) \
    H(PaymentSplitModel, ticket_id) \
    H(TableBookingObject, isSync) \
    H(TableBookingObject, reservationDate) \
    H(TableBookingObject, reservationFrom) \
    H(TableBookingObject, reservationId) \
    H(TableBookingObject, reservationStatus) \
    H(TableBookingObject, tableId) \
    H(SizesObject, is_delete) \
    H(SizesObject, productId) \
    H(PriceTagObject, id) \
    H(PriceTagObject, isDelete) \
    H(ProductTagObject, isDelete) \
    H(ProductTagObject, productId) \
    H(PrinterObject, isDelete) \
    H(PrinterObject, isSync) \
    H(PrinterObject, printerId) \
    H(PrinterObject, printerType) \
    H(ModifiersObject, id) \
    H(ModifiersObject, isDelete) \
    H(ModifiersObject, is_sync) \
    H(ModifiersObject, modifiersCategoryId) \
    H(CategoryAvailability, catId) \
    H(CategoryAvailability, day) \
    H(CategoryAvailability, isActive) \
    H(CategoryAvailability, isDelete) \
    H(ProductPriceTagObject, pricetagsId) \
    H(ProductPriceTagObject, productId) \
    H(SizeExcludedModifiersObject, isDelete) \
    H(SizeExcludedModifiersObject, sizeId) \
    H(ModifierCategoryObject, id) \
    H(ModifierCategoryObject, isDelete) \
    H(ModifierCategoryObject, modicatId) \
    H(ProModiCatObject, isDelete) \
    H(ProModiCatObject, productId) \
    H(ProductModifierObject, isDelete) \
    H(ProductModifierObject, productId) \
    H(ProductsComboObject, isDelete) \
    H(ProductsComboObject, productId) \
    H(ComboObject, comboId) \
    H(ComboObject, comboName) \
    H(ComboObject, combo_cat_id) \
    H(ComboObject, isDelete) \
    H(ProductModifierDirectMappingObject, isDelete) \
    H(ProductModifierDirectMappingObject, productId) \
    H(PromotionsObject, id) \
    H(PromotionsObject, isDelete) \
    H(PromotionsObject, isInactive) \
    H(ComboGroupProductObject, groupId) \
    H(ComboGroupProductObject, isDelete) \
    H(ComboGroupProductObject, productId) \
    H(PromotionRulesObject, isDelete) \
    H(PromotionRulesObject, promoId) \
    H(ComboCategoryGroupingObject, id) \
    H(ComboCategoryGroupingObject, isDelete) \
    H(ComboCategoryGroupingObject, is_active) \
    H(ComboGroupObject, comboId) \
    H(ComboGroupObject, id) \
    H(ComboGroupObject, isDelete) \
    H(LoggerModel, isSync) \
    H(LoggerModel, time)

struct EntityRow {
    std::uint32_t id;
    const char *name;
    std::uint32_t lastProperty;
    const char *objectIdName;
    std::uint32_t objectIdProperty;
};

const EntityRow kEntityTable[] = {
    {50, "CategoryObject", 21, "catId", 2},
    {52, "SurchargeObject", 9, "id", 1},
    {53, "CustomerPromotions", 10, "id", 1},
    {54, "ProductObject", 34, "id", 1},
    {55, "DrawerObject", 10, "id", 1},
    {56, "StaffObject", 8, "id", 1},
    {57, "RolesObject", 7, "id", 1},
    {58, "DiscountObject", 9, "id", 1},
    {59, "FilesObject", 9, "id", 1},
    {60, "QuickNoteRoot", 6, "id", 1},
    {62, "SelfKioskImage", 3, "id", 1},
    {63, "CustomerObject", 23, "id", 1},
    {64, "PaymentTypeObject", 8, "id", 1},
    {65, "TicketsObject", 44, "id", 1},
    {66, "SubCategoryObject", 10, "subId", 2},
    {67, "TableModelObject", 15, "id", 1},
    {68, "TableGroupObject", 7, "id", 1},
    {69, "VoidReasonObject", 6, "id", 1},
    {70, "OrderObject", 44, "id", 1},
    {71, "PaymentRecordObject", 18, "id", 1},
    {72, "AttendanceObject", 15, "id", 1},
    {73, "DataExlusionObject", 8, "id", 1},
    {74, "OrderModifierObject", 14, "id", 1},
    {75, "MembershipModel", 8, "id", 1},  // 7 + our discount_meta
    {76, "WalletPoint", 9, "id", 1},
    {77, "PaymentSplitModel", 6, "id", 1},
    {78, "TableBookingObject", 20, "id", 1},
    {79, "SizesObject", 9, "id", 1},
    {80, "PriceTagObject", 8, "id", 1},
    {81, "ProductTagObject", 5, "id", 2},
    {82, "PrinterObject", 47, "id", 1},
    {83, "ModifiersObject", 16, "id", 1},
    {84, "CategoryAvailability", 11, "id", 1},
    {85, "ProductPriceTagObject", 5, "id", 1},
    {86, "SizeExcludedModifiersObject", 8, "id", 1},
    {87, "ModifierCategoryObject", 13, "id", 1},
    {88, "ProModiCatObject", 7, "id", 1},
    {89, "ProductModifierObject", 8, "id", 1},
    {90, "ProductsComboObject", 7, "id", 1},
    {91, "ComboObject", 14, "comboId", 1},
    {92, "ProductModifierDirectMappingObject", 8, "id", 1},
    {93, "PromotionsObject", 12, "id", 1},
    {94, "ComboCategoryObject", 10, "id", 1},
    {95, "ComboGroupProductObject", 9, "id", 1},
    {96, "PromotionRulesObject", 13, "id", 2},
    {97, "ComboCategoryGroupingObject", 10, "id", 1},
    {98, "ComboGroupObject", 11, "id", 1},
    {99, "ComboProductMappingObject", 11, "id", 1},
    {100, "windcaveDataStore", 8, "id", 1},
    {101, "LoggerModel", 12, "id", 1},
};

// Properties we added to the model laid down by the back office's terminals;
// everything else above and below is that model unchanged.
struct Addition {
    std::uint32_t entity;
    std::uint32_t property;
    const char *name;
    PropertyType type;
    std::uint64_t uid;
};
const Addition kOurAdditions[] = {
    // A membership tier's discount rules as JSON text, lost in the store otherwise.
    {75, 8, "discount_meta", PropertyType::String, 0x4FD917C24CD9048BULL},
};
constexpr std::size_t kAdded = std::size(kOurAdditions);

constexpr std::uint64_t kCategoryUid = 8509398666094170439ULL;
constexpr std::uint64_t kLoggerUid = 385571269417365699ULL;
constexpr std::uint64_t kLoggerIsSyncIndexUid = 4781602998638971603ULL;

const EntityDef *entityById(std::uint32_t id)
{
    for (const EntityDef *e : _entities())
        if (e->id.id == id)
            return e;
    return nullptr;
}

// What a member of a given C++ type is allowed to bind.
template <class M> struct Shape;
template <> struct Shape<bool> { static constexpr PropertyType type = PropertyType::Bool; };
template <> struct Shape<qint64> { static constexpr PropertyType type = PropertyType::Long; };
template <> struct Shape<double> { static constexpr PropertyType type = PropertyType::Double; };
template <> struct Shape<QString> { static constexpr PropertyType type = PropertyType::String; };
template <> struct Shape<DateValue> { static constexpr PropertyType type = PropertyType::Date; };
template <> struct Shape<QStringList> { static constexpr PropertyType type = PropertyType::StringVector; };
template <class M> constexpr bool isOptional = false;
template <class M> constexpr bool isOptional<std::optional<M>> = true;
template <class M> struct Plain { using type = M; };
template <class M> struct Plain<std::optional<M>> { using type = M; };

template <class C, class M> M memberType(M C::*);

// A field never set reads as what a missing slot gives: null when nullable,
// else 0, 0.0, false, the empty text, an empty list or the epoch.
template <class M> bool isMissingValue(const M &v)
{
    if constexpr (isOptional<M>)
        return !v.has_value();
    else if constexpr (std::is_same_v<M, QString> || std::is_same_v<M, QStringList>)
        return v.isEmpty();
    else
        return v == M{};  // a DateValue starts at the epoch
}

template <class T> QStringList checkBinding(const char *typeName)
{
    QStringList errors;
    const EntityBinding<T> &b = T::binding();
    if (&b != &T::binding())
        errors << "binding is not built once";
    const EntityDef *e = b.entity;
    if (!e)
        return errors << "no entity";
    if (QString::fromLatin1(e->name) != QLatin1String(typeName))
        errors << QString("entity named %1").arg(e->name);
    if (entityById(e->id.id) != e)
        errors << "entity is not the model's";
    if (b.fields.size() != e->properties.size())
        return errors << QString("%1 fields for %2 properties").arg(b.fields.size()).arg(e->properties.size());

    const T record{};
    const char *const base = reinterpret_cast<const char *>(&record);
    std::ptrdiff_t previousOffset = -1;
    int idFields = 0;
    for (std::size_t k = 0; k < b.fields.size(); ++k) {
        const PropertyDef &p = e->properties[k];
        std::visit(
            [&](auto member) {
                using M = decltype(memberType(member));
                using V = typename Plain<M>::type;
                if (Shape<V>::type != p.type || isOptional<M> != p.nullable)
                    errors << QString("field %1 (%2) does not fit its property").arg(k + 1).arg(p.name);
                // Members are declared in property order, so a swapped pair shows.
                const std::ptrdiff_t offset = reinterpret_cast<const char *>(&(record.*member)) - base;
                if (offset <= previousOffset)
                    errors << QString("field %1 (%2) is out of declaration order").arg(k + 1).arg(p.name);
                previousOffset = offset;
                if (!isMissingValue(record.*member))
                    errors << QString("field %1 (%2) does not start as a missing slot reads").arg(k + 1).arg(p.name);
                if constexpr (std::is_same_v<M, qint64>) {
                    const bool isId = member == b.idField;
                    if (isId != (p.flags == (FlagId | FlagIdSelfAssignable)))
                        errors << QString("idField and the object id property %1 disagree").arg(p.name);
                    idFields += isId;
                }
            },
            b.fields[k]);
    }
    if (idFields != 1)
        errors << QString("idField matches %1 fields").arg(idFields);

    return errors;
}

template <class T> const PropertyDef *propertyOf(std::uint32_t id)
{
    for (const PropertyDef &p : T::binding().entity->properties)
        if (p.id.id == id)
            return &p;
    return nullptr;
}

template <class T> PropertyType handleType(const IntegerProperty<T> &) { return PropertyType::Long; }
template <class T> PropertyType handleType(const DoubleProperty<T> &) { return PropertyType::Double; }
template <class T> PropertyType handleType(const BoolProperty<T> &) { return PropertyType::Bool; }
template <class T> PropertyType handleType(const StringProperty<T> &) { return PropertyType::String; }
template <class T> const PropertyDef *handleProperty(const IntegerProperty<T> &h) { return propertyOf<T>(h.propertyId); }
template <class T> const PropertyDef *handleProperty(const DoubleProperty<T> &h) { return propertyOf<T>(h.propertyId); }
template <class T> const PropertyDef *handleProperty(const BoolProperty<T> &h) { return propertyOf<T>(h.propertyId); }
template <class T> const PropertyDef *handleProperty(const StringProperty<T> &h) { return propertyOf<T>(h.propertyId); }

}  // namespace

class TestStoreModel : public QObject {
    Q_OBJECT

private slots:
    void entityTable_data();
    void entityTable();
    void entitiesAscendingWithGaps();
    void propertyIdsRunWithoutGaps();
    void typeAndFlagTotals();
    void indexes();
    void uidsDistinctAndFixed();
    void modelDefinitionSharesEntities();
    void bindingsMatchEntities();
    void queryHandlesMatchProperties();
    void ourAdditions();
};

void TestStoreModel::entityTable_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("lastProperty");
    QTest::addColumn<QString>("objectIdName");
    QTest::addColumn<uint>("objectIdProperty");
    for (const EntityRow &r : kEntityTable)
        QTest::newRow(r.name) << uint(r.id) << QString(r.name) << uint(r.lastProperty)
                              << QString(r.objectIdName) << uint(r.objectIdProperty);
}

void TestStoreModel::entityTable()
{
    QFETCH(uint, id);
    QFETCH(QString, name);
    QFETCH(uint, lastProperty);
    QFETCH(QString, objectIdName);
    QFETCH(uint, objectIdProperty);

    const EntityDef *e = entityById(id);
    QVERIFY(e);
    QCOMPARE(QString(e->name), name);
    QCOMPARE(uint(e->lastProperty.id), lastProperty);
    QCOMPARE(uint(e->properties.size()), lastProperty);
    QVERIFY(!e->properties.empty());
    QCOMPARE(e->lastProperty.uid, e->properties.back().id.uid);

    int objectIds = 0;
    for (const PropertyDef &p : e->properties) {
        if (!(p.flags & FlagId))
            continue;
        ++objectIds;
        QCOMPARE(uint(p.id.id), objectIdProperty);
        QCOMPARE(QString(p.name), objectIdName);
        QCOMPARE(p.type, PropertyType::Long);
        QCOMPARE(p.flags, std::uint32_t(FlagId | FlagIdSelfAssignable));
        QVERIFY(!p.nullable);
        QVERIFY(p.index.isZero());
    }
    QCOMPARE(objectIds, 1);
}

void TestStoreModel::entitiesAscendingWithGaps()
{
    const auto &entities = _entities();
    QCOMPARE(entities.size(), std::size(kEntityTable));
    std::set<QString> names;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        QCOMPARE(entities[i]->id.id, kEntityTable[i].id);
        if (i > 0)
            QVERIFY(entities[i - 1]->id.id < entities[i]->id.id);
        QVERIFY(entities[i]->id.id >= 50 && entities[i]->id.id <= 101);
        QVERIFY(entities[i]->id.id != 51 && entities[i]->id.id != 61);
        names.insert(entities[i]->name);
    }
    QCOMPARE(names.size(), entities.size());
}

void TestStoreModel::propertyIdsRunWithoutGaps()
{
    for (const EntityDef *e : _entities()) {
        std::set<QString> names;
        for (std::size_t k = 0; k < e->properties.size(); ++k) {
            const PropertyDef &p = e->properties[k];
            QVERIFY2(p.id.id == k + 1, e->name);
            QVERIFY2(p.name && *p.name, e->name);
            names.insert(p.name);
            if (p.type == PropertyType::StringVector)
                QVERIFY2(!p.nullable, p.name);
        }
        QVERIFY2(names.size() == e->properties.size(), e->name);
    }
}

void TestStoreModel::typeAndFlagTotals()
{
    std::map<PropertyType, int> types;
    std::map<std::uint32_t, int> flags;
    std::size_t properties = 0;
    QStringList uniqueIntegers;
    for (const EntityDef *e : _entities()) {
        properties += e->properties.size();
        for (const PropertyDef &p : e->properties) {
            ++types[p.type];
            ++flags[p.flags];
            if (p.flags == 32808)
                uniqueIntegers << QString("%1.%2").arg(e->name, p.name);
        }
    }
    QCOMPARE(properties, std::size_t(642 + kAdded));
    QCOMPARE(types[PropertyType::Bool], 25);
    QCOMPARE(types[PropertyType::Long], 319);
    QCOMPARE(types[PropertyType::Double], 27);
    QCOMPARE(types[PropertyType::String], 253 + 1);  // discount_meta
    QCOMPARE(types[PropertyType::Date], 15);
    QCOMPARE(types[PropertyType::StringVector], 3);
    QCOMPARE(types.size(), std::size_t(6));

    QCOMPARE(flags[0], 550 + 1);  // discount_meta
    QCOMPARE(flags[129], 50);
    QCOMPARE(flags[8], 23);
    QCOMPARE(flags[2048], 11);
    QCOMPARE(flags[34848], 7);
    QCOMPARE(flags[32808], 1);
    QCOMPARE(flags.size(), std::size_t(6));
    QCOMPARE(std::uint32_t(FlagUnique | FlagIndexHash | FlagUniqueOnConflictReplace), 34848u);
    QCOMPARE(std::uint32_t(FlagUnique | FlagIndexed | FlagUniqueOnConflictReplace), 32808u);
    QCOMPARE(uniqueIntegers, QStringList{"PrinterObject.printerId"});
}

void TestStoreModel::indexes()
{
    std::map<std::uint32_t, int> used;
    for (const EntityDef *e : _entities()) {
        for (const PropertyDef &p : e->properties) {
            const bool indexedByFlags = p.flags & (FlagIndexed | FlagIndexHash);
            QVERIFY2(indexedByFlags == !p.index.isZero(), p.name);
            if (p.index.isZero())
                continue;
            QVERIFY2(p.index.uid != 0, p.name);
            ++used[p.index.id];
            // Every unique key of the model replaces the stored record on conflict.
            if (p.flags & FlagUnique)
                QVERIFY2(p.flags & FlagUniqueOnConflictReplace, p.name);
        }
    }
    QCOMPARE(used.size(), std::size_t(42));
    for (std::uint32_t id = 1; id <= 11; ++id)
        QVERIFY(!used.count(id));
    for (std::uint32_t id = 12; id <= 53; ++id)
        QVERIFY2(used[id] == 1, qPrintable(QString("index %1").arg(id)));
}

void TestStoreModel::uidsDistinctAndFixed()
{
    std::set<std::uint64_t> uids;
    std::size_t count = 0;
    auto add = [&](std::uint64_t uid) {
        QVERIFY(uid != 0);
        uids.insert(uid);
        ++count;
    };
    for (const EntityDef *e : _entities()) {
        add(e->id.uid);
        for (const PropertyDef &p : e->properties) {
            add(p.id.uid);
            if (!p.index.isZero())
                add(p.index.uid);
        }
    }
    QCOMPARE(count, std::size_t(734 + kAdded));
    QCOMPARE(uids.size(), std::size_t(734 + kAdded));

    const EntityDef *category = entityById(50);
    QVERIFY(category);
    QCOMPARE(category->id.uid, kCategoryUid);
    const EntityDef *logger = entityById(101);
    QVERIFY(logger);
    QCOMPARE(QString(logger->name), QString("LoggerModel"));
    QCOMPARE(logger->id.uid, kLoggerUid);
    const PropertyDef &isSync = logger->properties.at(11);
    QCOMPARE(QString(isSync.name), QString("isSync"));
    QCOMPARE(isSync.index.id, 53u);
    QCOMPARE(isSync.index.uid, kLoggerIsSyncIndexUid);

    const ModelDef model = getModelDefinition();
    QCOMPARE(model.lastEntity.id, 101u);
    QCOMPARE(model.lastEntity.uid, kLoggerUid);
    QCOMPARE(model.lastIndex.id, 53u);
    QCOMPARE(model.lastIndex.uid, kLoggerIsSyncIndexUid);
}

void TestStoreModel::modelDefinitionSharesEntities()
{
    QCOMPARE(&_entities(), &_entities());
    const ModelDef a = getModelDefinition();
    const ModelDef b = getModelDefinition();
    QCOMPARE(a.entities.size(), std::size_t(50));
    QVERIFY(a.entities == _entities());
    QVERIFY(b.entities == _entities());
}

void TestStoreModel::bindingsMatchEntities()
{
    QStringList errors;
    int checked = 0;
#define CHECK_BINDING(T)                                         \
    for (const QString &error : checkBinding<T>(#T))             \
        errors << QString(#T ": %1").arg(error);                 \
    ++checked;
    KOVRA_RECORDS(CHECK_BINDING)
#undef CHECK_BINDING
    QCOMPARE(checked, 50);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

void TestStoreModel::queryHandlesMatchProperties()
{
    QStringList errors;
#define CHECK_HANDLE(R, field)                                                                 \
    {                                                                                          \
        const PropertyDef *p = handleProperty(R##_::field);                                    \
        if (!p)                                                                                \
            errors << QString(#R "_::" #field " names no property");                           \
        else if (QString(p->name) != #field || p->type != handleType(R##_::field))             \
            errors << QString(#R "_::" #field " is bound to %1 of another type").arg(p->name); \
    }
    KOVRA_QUERY_HANDLES(CHECK_HANDLE)
#undef CHECK_HANDLE
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

void TestStoreModel::ourAdditions()
{
    for (const Addition &a : kOurAdditions) {
        const EntityDef *e = entityById(a.entity);
        QVERIFY(e);
        // Appended as the entity's last property: stored rows keep every older slot.
        QCOMPARE(e->lastProperty.id, a.property);
        QCOMPARE(e->lastProperty.uid, a.uid);
        const PropertyDef &p = e->properties.at(a.property - 1);
        QCOMPARE(QString(p.name), QString(a.name));
        QCOMPARE(p.type, a.type);
        QCOMPARE(p.flags, 0u);
        QVERIFY(p.nullable);
        QVERIFY(p.index.isZero());
    }
}

QTEST_GUILESS_MAIN(TestStoreModel)
#include "tst_store_model.moc"

// The store model is data the stored files depend on: ids, uids, types, flags
// and indexes must stay exactly as laid down (the records' bindings to it are
// checked in tst_store_bindings).
#include "data/StoreModel.h"

#include "StoreModelLookup.h"

#include <QtTest>

#include <map>
#include <set>

using namespace objectstore;

namespace {
using storemodeltest::entityById;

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
    {78, "TableBookingObject", 21, "id", 1},  // 20 + our changedHere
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
    // A reservation changed here and not yet uploaded, so a download keeps it.
    {78, 21, "changedHere", PropertyType::Long, 0x51128CE431FF9BFEULL},
};
constexpr std::size_t kAdded = std::size(kOurAdditions);

constexpr std::uint64_t kCategoryUid = 8509398666094170439ULL;
constexpr std::uint64_t kLoggerUid = 385571269417365699ULL;
constexpr std::uint64_t kLoggerIsSyncIndexUid = 4781602998638971603ULL;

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
    QCOMPARE(types[PropertyType::Long], 319 + 1);  // changedHere
    QCOMPARE(types[PropertyType::Double], 27);
    QCOMPARE(types[PropertyType::String], 253 + 1);  // discount_meta
    QCOMPARE(types[PropertyType::Date], 15);
    QCOMPARE(types[PropertyType::StringVector], 3);
    QCOMPARE(types.size(), std::size_t(6));

    QCOMPARE(flags[0], 550 + 2);  // discount_meta, changedHere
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

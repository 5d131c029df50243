// The sales records' stored rows: ids kept or made here, and rows written by
// an older model read back with today's.
#include "SalesRecordSamples.h"

#include "data/StoreModel.h"
#include "platform/Clock.h"
#include "platform/IdSource.h"
#include "platform/objectstore/Store.h"
#include "sales/CustomerPromotions.h"
#include "sales/windcaveDataStore.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QtTest>
#include <cstring>

using namespace objectstore;
using namespace sales_samples;

namespace {

// Which bound fields of two records differ (by property name).
template <class T>
QStringList differences(const T &a, const T &b)
{
    QStringList out;
    const auto &binding = T::binding();
    for (std::size_t k = 0; k < binding.fields.size(); ++k)
        std::visit([&](auto member) { if (!(a.*member == b.*member)) out << binding.entity->properties[k].name; },
                   binding.fields[k]);
    return out;
}

// The record type as an older model knew it: its first `kept` properties.
template <class T>
struct Older : T {
    static inline std::size_t kept = 0;
    static const EntityBinding<Older> &binding()
    {
        static const EntityBinding<Older> b = [] {
            static EntityDef entity = *T::binding().entity;
            entity.properties.resize(kept);
            entity.lastProperty = entity.properties.back().id;
            EntityBinding<Older> out{&entity, {}, static_cast<qint64 Older::*>(T::binding().idField)};
            for (std::size_t k = 0; k < kept; ++k)
                out.fields.push_back(std::visit(
                    [](auto member) -> FieldRef<Older> {
                        using M = std::remove_reference_t<decltype(std::declval<T>().*member)>;
                        return static_cast<M Older::*>(member);
                    },
                    T::binding().fields[k]));
            return out;
        }();
        return b;
    }
};

template <class T>
ModelDef modelWith(const EntityDef *replacement)
{
    ModelDef m = getModelDefinition();
    for (const EntityDef *&e : m.entities)
        if (e->id.id == replacement->id.id) e = replacement;
    // The older model's queries named only the properties it had.
    std::erase_if(m.queried, [&](const QueriedProperty &q) {
        return std::strcmp(q.entity, replacement->name) == 0 && q.propertyId > replacement->properties.size();
    });
    return m;
}

// Stores a full record through the older model, opens the store with today's
// model and reads it back: the fields the older model knew keep their values,
// the others read as their missing-slot values.
template <class T>
QStringList olderRowReadsBack(const QString &dir, std::size_t kept)
{
    Older<T>::kept = kept;
    Older<T> old;
    fillAll<T>(old);
    qint64 id = 0;
    {
        Store store(dir, modelWith<T>(Older<T>::binding().entity));
        store.box<Older<T>>().put(old);
        id = old.*(Older<T>::binding().idField);
    }
    Store store(dir, getModelDefinition());
    const std::optional<T> read = store.box<T>().get(id);
    if (!read) return {"row lost"};
    T expected{};
    const auto &binding = T::binding();
    for (std::size_t k = 0; k < binding.fields.size(); ++k)
        std::visit([&](auto member) { if (k < kept) expected.*member = old.*member; }, binding.fields[k]);
    expected.*(binding.idField) = id;
    return differences(*read, expected);
}

}  // namespace

class TestSalesRecordsStored : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        IdSource::reset();
    }
    void cleanup()
    {
        Clock::reset();
        env.reset();
    }

    void outsideObjectIdIsNeverKept_data();
    void outsideObjectIdIsNeverKept();
    void discountMetaSurvivesTheStore();
    void olderRowsReadBack_data();
    void olderRowsReadBack();
};

void TestSalesRecordsStored::outsideObjectIdIsNeverKept_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"modifier", "payment", "split", "customer"})
        QTest::newRow(kind) << QString(kind);
}

void TestSalesRecordsStored::outsideObjectIdIsNeverKept()
{
    QFETCH(QString, kind);
    // A record relayed with the sender's object id 1 must not overwrite our row 1.
    Store store(QDir(env->dir()).filePath("obj"), getModelDefinition());
    Json in = baseJson(kind);
    in["id"] = 1;
    const auto check = [&](auto &box, auto local, auto received) {
        box.put(local);
        QCOMPARE(local.id, qint64(1));
        QCOMPARE(received.id, qint64(0));
        box.put(received);
        QCOMPARE(box.count(), qint64(2));
        QVERIFY(box.get(1).has_value());
    };
    if (kind == "modifier") {
        OrderModifierObject local;
        local.ordermodifierId = "LOCAL";
        check(store.box<OrderModifierObject>(), local, OrderModifierObject::fromJson(in));
    } else if (kind == "payment") {
        PaymentRecordObject local;
        local.recordId = "LOCAL";
        check(store.box<PaymentRecordObject>(), local, PaymentRecordObject::fromJson(in));
    } else if (kind == "split") {
        PaymentSplitModel local;
        local.ticket_id = "OTHER";
        check(store.box<PaymentSplitModel>(), local, PaymentSplitModel::fromJson(in));
    } else {
        CustomerObject local;
        local.customerId = "LOCAL";
        check(store.box<CustomerObject>(), local, CustomerObject::fromJson(in));
        // The same customer received again takes the place of its own row only.
        store.box<CustomerObject>().put(CustomerObject::fromJson(in));
        QCOMPARE(store.box<CustomerObject>().count(), qint64(2));
    }
}

void TestSalesRecordsStored::discountMetaSurvivesTheStore()
{
    const QString dir = QDir(env->dir()).filePath("obj");
    // A store made before the property existed: its tier opens and reads.
    QCOMPARE(olderRowReadsBack<MembershipModel>(dir, 7), QStringList());

    Json in = baseJson("membership");
    in["discount_meta"] = Json{{"products", "1,2"}, {"cart_discount", nullptr}};
    MembershipModel tier = MembershipModel::fromJson(in);
    {
        Store store(dir, getModelDefinition());
        store.box<MembershipModel>().put(tier);
    }
    Store store(dir, getModelDefinition());
    const std::optional<MembershipModel> back = store.box<MembershipModel>().get(tier.id);
    QVERIFY(back);
    const std::optional<DiscountMeta> meta = back->discountMeta();
    QVERIFY(meta);
    QCOMPARE(meta->products, std::optional<QString>("1,2"));
    QCOMPARE(back->toJson()["discount_meta"], tier.toJson()["discount_meta"]);
    QCOMPARE(back->toJson()["discount_meta"].size(), std::size_t(11));
    // A tier without rules is written without the key.
    MembershipModel plain = MembershipModel::fromJson(baseJson("membership"));
    QVERIFY(!plain.toJson().contains("discount_meta"));
}

void TestSalesRecordsStored::olderRowsReadBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("kept");
    // Slots the newer fields of each record took in later models.
    QTest::newRow("ticket before uber_order") << "ticket" << 34;
    QTest::newRow("order line before the kds mark") << "order" << 37;
    QTest::newRow("payment before trainingMode") << "payment" << 16;
    QTest::newRow("customer before wallet points") << "customer" << 21;
    QTest::newRow("modifier before trainingMode") << "modifier" << 13;
}

void TestSalesRecordsStored::olderRowsReadBack()
{
    QFETCH(QString, kind);
    QFETCH(int, kept);
    const QString dir = QDir(env->dir()).filePath("obj");
    QStringList wrong;
    if (kind == "ticket") wrong = olderRowReadsBack<TicketsObject>(dir, kept);
    else if (kind == "order") wrong = olderRowReadsBack<OrderObject>(dir, kept);
    else if (kind == "payment") wrong = olderRowReadsBack<PaymentRecordObject>(dir, kept);
    else if (kind == "customer") wrong = olderRowReadsBack<CustomerObject>(dir, kept);
    else wrong = olderRowReadsBack<OrderModifierObject>(dir, kept);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));

    // And what that means for a ticket: the newer slots read null, false and empty.
    if (kind == "ticket") {
        Store store(dir, getModelDefinition());
        const TicketsObject t = store.box<TicketsObject>().getAll().front();
        QCOMPARE(t.uber_order, std::optional<bool>());
        QCOMPARE(t.paid_from_customer_account, std::optional<qint64>());
        QVERIFY(!t.trainingMode);
        QVERIFY(t.readKds.isEmpty() && t.writeKds.isEmpty() && t.markOrder.isEmpty());
        QVERIFY(t.orders.isEmpty());
        QCOMPARE(t.ticketId, QString("x"));
    }
}
QTEST_GUILESS_MAIN(TestSalesRecordsStored)
#include "tst_sales_records_stored.moc"

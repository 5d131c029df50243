// The record codec, slot by slot and byte by byte, on two record types shaped
// exactly like the staff and table records, plus one with every other type.
#include "platform/objectstore/Codec.h"
#include "platform/objectstore/StoreError.h"

#include <QtEndian>
#include <QtTest>

using namespace objectstore;

namespace {

struct StaffObject {
    qint64 id = 0;
    qint64 userId = 0;
    QString name;
    qint64 pin = 0;
    QString role;
    qint64 isDelete = 0;
    QString createdAt;
    QString updatedAt;
    static const EntityBinding<StaffObject> &binding();
};

const EntityDef staffEntity{{56, 5600},
                            "StaffObject",
                            {8, 5608},
                            {
                                {{1, 5601}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
                                {{2, 5602}, "userId", PropertyType::Long, 0, {}, false},
                                {{3, 5603}, "name", PropertyType::String, 0, {}, false},
                                {{4, 5604}, "pin", PropertyType::Long, 0, {}, false},
                                {{5, 5605}, "role", PropertyType::String, 0, {}, false},
                                {{6, 5606}, "isDelete", PropertyType::Long, 0, {}, false},
                                {{7, 5607}, "createdAt", PropertyType::String, 0, {}, false},
                                {{8, 5608}, "updatedAt", PropertyType::String, 0, {}, false},
                            }};

const EntityBinding<StaffObject> &StaffObject::binding()
{
    static const EntityBinding<StaffObject> b{
        &staffEntity,
        {&StaffObject::id, &StaffObject::userId, &StaffObject::name, &StaffObject::pin, &StaffObject::role,
         &StaffObject::isDelete, &StaffObject::createdAt, &StaffObject::updatedAt},
        &StaffObject::id};
    return b;
}

struct TableModelObject {
    qint64 id = 0;
    qint64 tableId = 0;
    qint64 userId = 0;
    QString terminalId;
    QString name;
    qint64 totalSeatCount = 0;
    std::optional<qint64> occupiedSeatCount;
    std::optional<qint64> occupiedTotalPrice;
    std::optional<qint64> alerttime;
    qint64 tablesgroupId = 0;
    std::optional<QString> status;
    qint64 isDelete = 0;
    QString createdAt;
    QString updatedAt;
    std::optional<qint64> position;
    static const EntityBinding<TableModelObject> &binding();
};

std::vector<PropertyDef> tableProperties(std::size_t count)
{
    std::vector<PropertyDef> all{
        {{1, 6701}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
        {{2, 6702}, "tableId", PropertyType::Long, 0, {}, false},
        {{3, 6703}, "userId", PropertyType::Long, 0, {}, false},
        {{4, 6704}, "terminalId", PropertyType::String, 0, {}, false},
        {{5, 6705}, "name", PropertyType::String, 0, {}, false},
        {{6, 6706}, "totalSeatCount", PropertyType::Long, 0, {}, false},
        {{7, 6707}, "occupiedSeatCount", PropertyType::Long, 0, {}, true},
        {{8, 6708}, "occupiedTotalPrice", PropertyType::Long, 0, {}, true},
        {{9, 6709}, "alerttime", PropertyType::Long, 0, {}, true},
        {{10, 6710}, "tablesgroupId", PropertyType::Long, 0, {}, false},
        {{11, 6711}, "status", PropertyType::String, 0, {}, true},
        {{12, 6712}, "isDelete", PropertyType::Long, 0, {}, false},
        {{13, 6713}, "createdAt", PropertyType::String, 0, {}, false},
        {{14, 6714}, "updatedAt", PropertyType::String, 0, {}, false},
        {{15, 6715}, "position", PropertyType::Long, 0, {}, true},
    };
    all.resize(count);
    return all;
}

const EntityDef tableEntity{{67, 6700}, "TableModelObject", {15, 6715}, tableProperties(15)};

const EntityBinding<TableModelObject> &TableModelObject::binding()
{
    using T = TableModelObject;
    static const EntityBinding<T> b{&tableEntity,
                                    {&T::id, &T::tableId, &T::userId, &T::terminalId, &T::name, &T::totalSeatCount,
                                     &T::occupiedSeatCount, &T::occupiedTotalPrice, &T::alerttime, &T::tablesgroupId,
                                     &T::status, &T::isDelete, &T::createdAt, &T::updatedAt, &T::position},
                                    &T::id};
    return b;
}

// The table record as an older model knew it: the first 8 properties.
struct OldTableModelObject {
    qint64 id = 0;
    qint64 tableId = 0;
    qint64 userId = 0;
    QString terminalId;
    QString name;
    qint64 totalSeatCount = 0;
    std::optional<qint64> occupiedSeatCount;
    std::optional<qint64> occupiedTotalPrice;
    static const EntityBinding<OldTableModelObject> &binding();
};

const EntityDef oldTableEntity{{67, 6700}, "TableModelObject", {8, 6708}, tableProperties(8)};

const EntityBinding<OldTableModelObject> &OldTableModelObject::binding()
{
    using T = OldTableModelObject;
    static const EntityBinding<T> b{&oldTableEntity,
                                    {&T::id, &T::tableId, &T::userId, &T::terminalId, &T::name, &T::totalSeatCount,
                                     &T::occupiedSeatCount, &T::occupiedTotalPrice},
                                    &T::id};
    return b;
}

// The store types the two worked records lack.
struct Mixed {
    qint64 id = 0;
    double totalValue = 0;
    std::optional<double> tip;
    bool paid = false;
    std::optional<bool> printed;
    DateValue createdAt;
    std::optional<DateValue> closedAt;
    QStringList readKds;
    static const EntityBinding<Mixed> &binding();
};

std::vector<PropertyDef> mixedProperties(std::size_t count)
{
    std::vector<PropertyDef> all{
        {{1, 7701}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
        {{2, 7702}, "totalValue", PropertyType::Double, 0, {}, false},
        {{3, 7703}, "tip", PropertyType::Double, 0, {}, true},
        {{4, 7704}, "paid", PropertyType::Bool, 0, {}, false},
        {{5, 7705}, "printed", PropertyType::Bool, 0, {}, true},
        {{6, 7706}, "createdAt", PropertyType::Date, 0, {}, false},
        {{7, 7707}, "closedAt", PropertyType::Date, 0, {}, true},
        {{8, 7708}, "readKds", PropertyType::StringVector, 0, {}, false},
    };
    all.resize(count);
    return all;
}

const EntityDef mixedEntity{{77, 7700}, "Mixed", {8, 7708}, mixedProperties(8)};

const EntityBinding<Mixed> &Mixed::binding()
{
    static const EntityBinding<Mixed> b{&mixedEntity,
                                        {&Mixed::id, &Mixed::totalValue, &Mixed::tip, &Mixed::paid, &Mixed::printed,
                                         &Mixed::createdAt, &Mixed::closedAt, &Mixed::readKds},
                                        &Mixed::id};
    return b;
}

struct MixedIdOnly {
    qint64 id = 0;
    static const EntityBinding<MixedIdOnly> &binding();
};

const EntityDef mixedIdOnlyEntity{{77, 7700}, "Mixed", {1, 7701}, mixedProperties(1)};

const EntityBinding<MixedIdOnly> &MixedIdOnly::binding()
{
    static const EntityBinding<MixedIdOnly> b{&mixedIdOnlyEntity, {&MixedIdOnly::id}, &MixedIdOnly::id};
    return b;
}

// Reads the FlatBuffers layout by hand, so the tests do not trust the codec's reader.
struct Layout {
    QByteArray bytes;
    quint32 table = 0;
    quint32 vtable = 0;

    explicit Layout(QByteArray b) : bytes(std::move(b))
    {
        table = u32(0);
        vtable = quint32(qint64(table) - i32(table));
    }
    const uchar *at(quint32 pos) const { return reinterpret_cast<const uchar *>(bytes.constData()) + pos; }
    quint32 u32(quint32 pos) const { return qFromLittleEndian<quint32>(at(pos)); }
    qint32 i32(quint32 pos) const { return qFromLittleEndian<qint32>(at(pos)); }
    quint16 u16(quint32 pos) const { return qFromLittleEndian<quint16>(at(pos)); }
    quint16 vtableSize() const { return u16(vtable); }
    // The vtable entry of property id k (slot k-1).
    quint16 entry(int propertyId) const { return u16(vtable + 4 + 2 * (propertyId - 1)); }
    quint32 field(int propertyId) const { return table + entry(propertyId); }
    qint64 integer(int propertyId) const { return qFromLittleEndian<qint64>(at(field(propertyId))); }
    double real(int propertyId) const
    {
        const quint64 bits = qFromLittleEndian<quint64>(at(field(propertyId)));
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    quint32 stringPos(int propertyId) const { return field(propertyId) + u32(field(propertyId)); }
    // The string's 4-byte count, its bytes and the zero byte after them.
    QByteArray string(int propertyId) const { return stringAt(stringPos(propertyId)); }
    QByteArray stringAt(quint32 pos) const
    {
        const quint32 n = u32(pos);
        if (*at(pos + 4 + n) != 0)
            return QByteArray("<no terminator>");
        return QByteArray(reinterpret_cast<const char *>(at(pos + 4)), n);
    }
};

QByteArray patchedAt(QByteArray bytes, quint32 pos, const QByteArray &with)
{
    bytes.replace(qsizetype(pos), with.size(), with);
    return bytes;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}

}  // namespace

class TestObjectStoreCodec : public QObject {
    Q_OBJECT

private slots:
    void staffSlotBySlot();
    void tableSlotBySlot();
    void otherTypes();
    void nullVersusEmptyText();
    void olderModelReadsDefaults();
    void damagedBlobReadsAsAbsent_data();
    void damagedBlobReadsAsAbsent();
    void damagedListReadsAsAbsent_data();
    void damagedListReadsAsAbsent();
    void bindingMustFitEntity();
};

void TestObjectStoreCodec::staffSlotBySlot()
{
    StaffObject s;
    s.id = 0;  // a new record: the writer writes the 0 it is given
    s.userId = 42;
    s.name = QStringLiteral("Ann");
    s.pin = 1234;
    s.role = QStringLiteral("7");
    s.isDelete = 0;
    s.createdAt = QStringLiteral("2024-01-02");
    s.updatedAt = QString();

    const Layout l(encodeRecord(s));
    QCOMPARE(l.vtableSize(), quint16(4 + 2 * (8 + 1)));  // all N + 1 entries
    QCOMPARE(l.entry(9), quint16(0));                     // slot N stays empty
    for (int k = 1; k <= 8; ++k)
        QVERIFY2(l.entry(k) != 0, qPrintable(QStringLiteral("slot %1 absent").arg(k - 1)));
    QCOMPARE(l.integer(1), qint64(0));
    QCOMPARE(l.integer(2), qint64(42));
    QCOMPARE(l.integer(4), qint64(1234));
    QCOMPARE(l.integer(6), qint64(0));  // zeros are written, not left out
    QCOMPARE(l.string(3), QByteArray("Ann"));
    QCOMPARE(l.string(5), QByteArray("7"));
    QCOMPARE(l.string(7), QByteArray("2024-01-02"));
    QCOMPARE(l.string(8), QByteArray(""));  // the empty text too

    // Strings come first, in ascending property id: the builder writes back
    // to front, so each later string lies below the one before, and all of
    // them above the table.
    QVERIFY(l.stringPos(3) > l.stringPos(5));
    QVERIFY(l.stringPos(5) > l.stringPos(7));
    QVERIFY(l.stringPos(7) > l.stringPos(8));
    QVERIFY(l.stringPos(8) > l.table);
    // Fields are added in ascending id: each later field lies below the one before.
    for (int k = 1; k < 8; ++k)
        QVERIFY(l.entry(k) > l.entry(k + 1));

    const auto back = decodeRecord<StaffObject>(l.bytes);
    QVERIFY(back);
    QCOMPARE(back->userId, qint64(42));
    QCOMPARE(back->name, QStringLiteral("Ann"));
    QCOMPARE(back->pin, qint64(1234));
    QCOMPARE(back->createdAt, QStringLiteral("2024-01-02"));
    QCOMPARE(back->updatedAt, QString());
}

void TestObjectStoreCodec::tableSlotBySlot()
{
    TableModelObject t;
    t.id = 9;
    t.tableId = 3;
    t.userId = 5;
    t.terminalId = QStringLiteral("T1");
    t.name = QStringLiteral("Table 1");
    t.totalSeatCount = 4;
    t.occupiedSeatCount = 2;
    t.occupiedTotalPrice = std::nullopt;
    t.alerttime = 0;
    t.tablesgroupId = 11;
    t.status = std::nullopt;
    t.isDelete = 1;
    t.createdAt = QStringLiteral("c");
    t.updatedAt = QStringLiteral("u");
    t.position = std::nullopt;

    const Layout l(encodeRecord(t));
    QCOMPARE(l.vtableSize(), quint16(4 + 2 * (15 + 1)));
    QCOMPARE(l.entry(16), quint16(0));
    struct Expect {
        int property;
        std::optional<qint64> value;  // nullopt: the slot is absent
    };
    const Expect integers[] = {{1, 9},  {2, 3},  {3, 5},  {6, 4},  {7, 2},
                               {8, {}}, {9, 0},  {10, 11}, {12, 1}, {15, {}}};
    for (const Expect &e : integers) {
        if (!e.value) {
            QCOMPARE(l.entry(e.property), quint16(0));
            continue;
        }
        QVERIFY(l.entry(e.property) != 0);
        QCOMPARE(l.integer(e.property), *e.value);
    }
    QCOMPARE(l.entry(11), quint16(0));  // null status is left out
    QCOMPARE(l.string(4), QByteArray("T1"));
    QCOMPARE(l.string(5), QByteArray("Table 1"));
    QCOMPARE(l.string(13), QByteArray("c"));
    QCOMPARE(l.string(14), QByteArray("u"));

    const auto back = decodeRecord<TableModelObject>(l.bytes);
    QVERIFY(back);
    QCOMPARE(back->id, qint64(9));
    QCOMPARE(back->occupiedSeatCount, std::optional<qint64>(2));
    QCOMPARE(back->occupiedTotalPrice, std::optional<qint64>());
    QCOMPARE(back->alerttime, std::optional<qint64>(0));  // 0 is a value, not null
    QCOMPARE(back->status, std::optional<QString>());
    QCOMPARE(back->position, std::optional<qint64>());
    QCOMPARE(back->tablesgroupId, qint64(11));
    QCOMPARE(back->name, QStringLiteral("Table 1"));
}

void TestObjectStoreCodec::otherTypes()
{
    Mixed m;
    m.id = 3;
    m.totalValue = 12.35;
    m.tip = std::nullopt;
    m.paid = true;
    m.printed = false;
    m.createdAt = DateValue::fromEpochUs(1700000000123456, true);  // microseconds are not stored
    m.closedAt = std::nullopt;
    m.readKds = {QStringLiteral("K1"), QString(), QStringLiteral("Küche")};

    const Layout l(encodeRecord(m));
    QCOMPARE(l.vtableSize(), quint16(4 + 2 * 9));
    QCOMPARE(l.real(2), 12.35);
    QCOMPARE(l.entry(3), quint16(0));
    QCOMPARE(*l.at(l.field(4)), uchar(1));  // one byte
    QCOMPARE(l.entry(5) != 0, true);        // false is written
    QCOMPARE(*l.at(l.field(5)), uchar(0));
    QCOMPARE(l.integer(6), qint64(1700000000123));  // epoch milliseconds
    QCOMPARE(l.entry(7), quint16(0));
    const quint32 vec = l.stringPos(8);  // the vector: count, then offsets to strings
    QCOMPARE(l.u32(vec), quint32(3));
    QCOMPARE(l.stringAt(vec + 4 + l.u32(vec + 4)), QByteArray("K1"));
    QCOMPARE(l.stringAt(vec + 8 + l.u32(vec + 8)), QByteArray(""));
    QCOMPARE(l.stringAt(vec + 12 + l.u32(vec + 12)), QStringLiteral("Küche").toUtf8());

    const auto back = decodeRecord<Mixed>(l.bytes);
    QVERIFY(back);
    QCOMPARE(back->totalValue, 12.35);
    QCOMPARE(back->tip, std::optional<double>());
    QCOMPARE(back->paid, true);
    QCOMPARE(back->printed, std::optional<bool>(false));
    QCOMPARE(back->createdAt, DateValue::fromEpochMs(1700000000123));  // local time
    QVERIFY(!back->createdAt.isUtc());
    QCOMPARE(back->closedAt, std::optional<DateValue>());
    QCOMPARE(back->readKds, m.readKds);

    // An empty list is an empty vector, not a missing slot.
    m.readKds.clear();
    const Layout empty(encodeRecord(m));
    QVERIFY(empty.entry(8) != 0);
    QCOMPARE(empty.u32(empty.stringPos(8)), quint32(0));

    // Missing slots of a record stored by a model that knew only the id.
    MixedIdOnly old;
    old.id = 4;
    const auto fromOld = decodeRecord<Mixed>(encodeRecord(old));
    QVERIFY(fromOld);
    QCOMPARE(fromOld->totalValue, 0.0);
    QCOMPARE(fromOld->paid, false);
    QCOMPARE(fromOld->printed, std::optional<bool>());
    QCOMPARE(fromOld->createdAt, DateValue());  // the epoch in local time, not null
    QCOMPARE(fromOld->closedAt, std::optional<DateValue>());
    QCOMPARE(fromOld->readKds, QStringList());
}

void TestObjectStoreCodec::nullVersusEmptyText()
{
    TableModelObject t;
    t.status = std::nullopt;
    const auto null = decodeRecord<TableModelObject>(encodeRecord(t));
    QVERIFY(null);
    QVERIFY(!null->status.has_value());

    t.status = QString();
    const Layout l(encodeRecord(t));
    QVERIFY(l.entry(11) != 0);
    QCOMPARE(l.string(11), QByteArray(""));
    const auto empty = decodeRecord<TableModelObject>(l.bytes);
    QVERIFY(empty);
    QVERIFY(empty->status.has_value());
    QCOMPARE(*empty->status, QString());
}

void TestObjectStoreCodec::olderModelReadsDefaults()
{
    OldTableModelObject old;
    old.id = 7;
    old.name = QStringLiteral("Bar");
    old.occupiedSeatCount = 3;
    const QByteArray bytes = encodeRecord(old);
    QCOMPARE(Layout(bytes).vtableSize(), quint16(4 + 2 * 9));

    const auto t = decodeRecord<TableModelObject>(bytes);
    QVERIFY(t);
    QCOMPARE(t->id, qint64(7));
    QCOMPARE(t->name, QStringLiteral("Bar"));
    QCOMPARE(t->occupiedSeatCount, std::optional<qint64>(3));
    // Slot 8 is the older model's empty last slot; 9 onwards lie beyond its vtable.
    QCOMPARE(t->alerttime, std::optional<qint64>());
    QCOMPARE(t->tablesgroupId, qint64(0));
    QCOMPARE(t->status, std::optional<QString>());
    QCOMPARE(t->isDelete, qint64(0));
    QCOMPARE(t->createdAt, QString());
    QCOMPARE(t->position, std::optional<qint64>());
}

void TestObjectStoreCodec::damagedBlobReadsAsAbsent_data()
{
    QTest::addColumn<QByteArray>("bytes");

    StaffObject s;
    s.name = QStringLiteral("Ann");
    const QByteArray good = encodeRecord(s);
    const Layout l(good);
    const auto patched = [&](quint32 pos, const QByteArray &with) { return patchedAt(good, pos, with); };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("three bytes") << good.left(3);
    QTest::newRow("cut in half") << good.left(good.size() / 2);
    QTest::newRow("root beyond the end") << patched(0, le32(quint32(good.size() + 64)));
    QTest::newRow("vtable beyond the start") << patched(l.table, le32(0x7ffffff0));
    QTest::newRow("vtable longer than the buffer") << patched(l.vtable, le16(0x7ff0));
    QTest::newRow("field beyond the end") << patched(l.vtable + 4, le16(0xfff8));
    // A vtable shorter than the model's takes the bounded path of the check.
    QTest::newRow("field beyond the end, short vtable")
        << patchedAt(patched(l.vtable, le16(4 + 2 * 3)), l.vtable + 4, le16(0xfff8));
    QTest::newRow("integer off its alignment, short vtable")
        << patchedAt(patched(l.vtable, le16(4 + 2 * 3)), l.vtable + 4, le16(quint16(l.entry(1) + 1)));
    QTest::newRow("string beyond the end") << patched(l.field(3), le32(0x00ffffff));
    QTest::newRow("string without terminator")
        << patched(l.stringPos(3), le32(quint32(good.size())));
    QTest::newRow("integer off its alignment") << patched(l.vtable + 4, le16(quint16(l.entry(1) + 1)));
    QTest::newRow("string offset of zero") << patched(l.field(3), le32(0));
    QTest::newRow("string offset pointing back") << patched(l.field(3), le32(0x80000000u));
    QTest::newRow("string count past the end") << patched(l.stringPos(3), le32(0x7ffffff0u));
    QTest::newRow("random") << QByteArray::fromHex("0c00000008000c0004000800ff00000000ffff");
}

void TestObjectStoreCodec::damagedBlobReadsAsAbsent()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!decodeRecord<StaffObject>(bytes).has_value());
}

void TestObjectStoreCodec::damagedListReadsAsAbsent_data()
{
    QTest::addColumn<QByteArray>("bytes");

    Mixed m;
    m.readKds = {QStringLiteral("K1"), QStringLiteral("K2")};
    const QByteArray good = encodeRecord(m);
    const Layout l(good);
    const auto patched = [&](quint32 pos, const QByteArray &with) { return patchedAt(good, pos, with); };
    const quint32 list = l.stringPos(8);
    const quint32 first = list + 4;  // the first element's offset, relative to itself
    QTest::newRow("list offset of zero") << patched(l.field(8), le32(0));
    QTest::newRow("list offset pointing back") << patched(l.field(8), le32(0x80000000u));
    QTest::newRow("list beyond the end") << patched(l.field(8), le32(0x00ffffff));
    QTest::newRow("list off its alignment") << patched(l.field(8), le32(l.u32(l.field(8)) + 1));
    QTest::newRow("count past the end") << patched(list, le32(0x3ffffff0u));
    QTest::newRow("element offset of zero") << patched(first, le32(0));
    QTest::newRow("element beyond the end") << patched(first, le32(0x00ffffff));
    QTest::newRow("element without terminator") << patched(first + l.u32(first), le32(quint32(good.size())));
}

void TestObjectStoreCodec::damagedListReadsAsAbsent()
{
    QFETCH(QByteArray, bytes);
    Mixed m;
    m.readKds = {QStringLiteral("K1"), QStringLiteral("K2")};
    // The undamaged form reads back, so each row fails for its own damage.
    const auto undamaged = decodeRecord<Mixed>(encodeRecord(m));
    QVERIFY(undamaged);
    QCOMPARE(undamaged->readKds, m.readKds);
    QVERIFY(!decodeRecord<Mixed>(bytes).has_value());
}

void TestObjectStoreCodec::bindingMustFitEntity()
{
    // A nullable property bound to a plain field would read null as 0 silently.
    struct Wrong {
        qint64 id = 0;
        qint64 tableId = 0;
        qint64 userId = 0;
        QString terminalId;
        QString name;
        qint64 totalSeatCount = 0;
        qint64 occupiedSeatCount = 0;  // should be optional
        std::optional<qint64> occupiedTotalPrice;
    };
    const EntityBinding<Wrong> b{&oldTableEntity,
                                 {&Wrong::id, &Wrong::tableId, &Wrong::userId, &Wrong::terminalId, &Wrong::name,
                                  &Wrong::totalSeatCount, &Wrong::occupiedSeatCount, &Wrong::occupiedTotalPrice},
                                 &Wrong::id};
    bool refused = false;
    try {
        detail::checkBinding(detail::eraseBinding(b));
    } catch (const StoreError &e) {
        refused = e.kind() == StoreError::BindingMismatch;
    }
    QVERIFY(refused);
}

QTEST_GUILESS_MAIN(TestObjectStoreCodec)
#include "tst_objectstore_codec.moc"

#include "data/StaffPinKey.h"
#include "data/StoreHolder.h"
#include "shell/Pref.h"
#include "store/PinHasher.h"
#include "store/StaffObject.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

// Staff PINs rest only as keyed hashes; the lock screen finds a member by the
// hash of the typed PIN.
class TestPin : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<StoreHolder> holder;

    objectstore::Box<StaffObject> &staff() { return holder->store->box<StaffObject>(); }

    StaffObject member(qint64 id, qint64 pin, qint64 isDelete, const PinHasher &pins)
    {
        Json j = Json::parse(R"({"user_id": 7, "name": "n", "role": "3", "created_at": "c", "updated_at": "u"})");
        j["id"] = id;
        j["pin"] = pin;
        j["is_delete"] = isDelete;
        StaffObject s = StaffObject::fromJson(j, pins);
        staff().put(s);
        return s;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        holder = runTask(StoreHolder::create());
    }
    void cleanup()
    {
        holder.reset();
        env.reset();
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("expected");  // member id, 0: nobody
        QTest::newRow("exact") << "1234" << qint64(20);
        QTest::newRow("leading zeros") << "0042" << qint64(10);
        QTest::newRow("no leading zeros") << "42" << qint64(10);
        QTest::newRow("first live match by lowest id") << "7777" << qint64(31);
        QTest::newRow("deleted member never unlocks") << "5555" << qint64(0);
        QTest::newRow("above 9999 never unlocks") << "12345" << qint64(0);
        QTest::newRow("unknown PIN") << "1111" << qint64(0);
        QTest::newRow("not digits") << "12a4" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
    }
    void lookup()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, expected);
        const PinHasher pins = StaffPinKey::openForStore(*holder->store);
        member(10, 42, 0, pins);
        member(20, 1234, 0, pins);
        member(40, 7777, 0, pins);
        member(31, 7777, 0, pins);
        member(30, 7777, 1, pins);
        member(50, 5555, 1, pins);
        member(60, 12345, 0, pins);
        const auto found = StaffObject::findByTypedPin(staff(), pins, typed);
        QCOMPARE(found ? found->id : qint64(0), expected);
    }

    void storedFormIsAKeyedHash()
    {
        const PinHasher pins = PinHasher::open(StaffPinKey::defaultKeyPath());
        const StaffObject s = member(10, 1234, 0, pins);
        QVERIFY(s.pin != 1234);
        QCOMPARE(s.pin, pins.hash(1234));
        QVERIFY(!QString::fromStdString(s.toJson().dump()).contains("1234"));
        // Another install's key gives another hash.
        QVERIFY(PinHasher(QByteArray(PinHasher::kKeyBytes, 'x')).hash(1234) != s.pin);
    }

    void keyFileIsKeptAndOwnerOnly()
    {
        const QString path = StaffPinKey::defaultKeyPath();
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(env->settingsPath()).absolutePath());
        const PinHasher first = PinHasher::open(StaffPinKey::defaultKeyPath());
        QVERIFY(first.keyCreated());
        const auto perms = QFile::permissions(path);
        QVERIFY(perms.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(int(perms & 0x00FF), 0);  // nothing for group or others
        const PinHasher second = PinHasher::open(StaffPinKey::defaultKeyPath());
        QVERIFY(!second.keyCreated());
        QCOMPARE(second.hash(42), first.hash(42));
    }

    void renewedKeyClearsStaff_data()
    {
        QTest::addColumn<QByteArray>("damage");  // what the key file becomes; "remove": deleted
        QTest::newRow("lost") << QByteArray("remove");
        QTest::newRow("damaged") << QByteArray("short");
    }
    void renewedKeyClearsStaff()
    {
        QFETCH(QByteArray, damage);
        const PinHasher pins = StaffPinKey::openForStore(*holder->store);
        member(10, 42, 0, pins);
        runTask(Pref::setPref("STAFF_TIME", "2026-12-01 10:00:00"));
        // An existing key keeps the staff.
        StaffPinKey::openForStore(*holder->store);
        QCOMPARE(staff().count(), qint64(1));
        QCOMPARE(Pref::getPref("STAFF_TIME"), QString("2026-12-01 10:00:00"));

        const QString path = StaffPinKey::defaultKeyPath();
        if (damage == "remove") {
            QVERIFY(QFile::remove(path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(damage);
        }
        const PinHasher renewed = StaffPinKey::openForStore(*holder->store);
        QVERIFY(renewed.keyCreated());
        QCOMPARE(staff().count(), qint64(0));
        QCOMPARE(Pref::getPref("STAFF_TIME"), QString("0"));
        QVERIFY(renewed.hash(42) != pins.hash(42));
    }
};

QTEST_GUILESS_MAIN(TestPin)
#include "tst_pin.moc"

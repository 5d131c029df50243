// The registration's answer as the back-end sends it, and this computer's
// device id.
#include "settings/DeviceId.h"
#include "settings/Terminal.h"

#include <QSysInfo>
#include <QTest>

namespace {
Json data()
{
    return Json{{"id", 7}, {"user_id", 42}, {"name", "Bar"}, {"created_at", "2024-05-01T10:00:00.000000Z"},
        {"updated_at", "2024-05-02 11:30:00"}};
}
}  // namespace

class TerminalRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { DeviceId::setMachineIdSource({}); }

    // The times stay text, exactly as sent; the keys come back in the record's order.
    void roundTrip()
    {
        const Terminal t = Terminal::fromJson(Json{{"status", true}, {"message", "ok"}, {"data", data()}});
        QVERIFY(t.status);
        QVERIFY(t.data);
        QCOMPARE(t.data->updated_at, QString("2024-05-02 11:30:00"));
        const Json expected = Json{{"status", true}, {"data", Json{{"name", "Bar"}, {"user_id", 42}, {"updated_at", "2024-05-02 11:30:00"},
            {"created_at", "2024-05-01T10:00:00.000000Z"}, {"id", 7}}}};
        QCOMPARE(QString::fromStdString(t.toJson().dump()), QString::fromStdString(expected.dump()));
        const Json again = Terminal::fromJson(t.toJson()).toJson();
        QCOMPARE(QString::fromStdString(again.dump()), QString::fromStdString(expected.dump()));
    }

    void reply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("hasData");
        QTest::addColumn<QString>("message");  // "-": none
        const QByteArray good = QByteArray::fromStdString(data().dump());
        QTest::newRow("status true with data") << (R"({"status":true,"data":)" + good + "}") << true << true << "-";
        QTest::newRow("data null reads as absent") << QByteArray(R"({"status":true,"data":null})") << true << false << "-";
        QTest::newRow("no data") << QByteArray(R"({"status":true})") << true << false << "-";
        QTest::newRow("status false with a message") << QByteArray(R"({"status":false,"message":"Name taken"})") << true << false << "Name taken";
        QTest::newRow("status false without a message") << QByteArray(R"({"status":false})") << true << false << "-";
        QTest::newRow("a message beside true is not read") << (R"({"status":true,"message":5,"data":)" + good + "}") << true << true << "-";
        QTest::newRow("a non-text message beside false") << QByteArray(R"({"status":false,"message":5})") << false << false << "-";
        QTest::newRow("no status") << (R"({"data":)" + good + "}") << false << false << "-";
        QTest::newRow("status as text") << QByteArray(R"({"status":"true"})") << false << false << "-";
        QTest::newRow("not an object") << QByteArray(R"([true])") << false << false << "-";
    }
    void reply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, ok);
        QFETCH(bool, hasData);
        QFETCH(QString, message);
        const Json json = Json::parse(reply.toStdString());
        if (!ok) {
            QVERIFY_THROWS_EXCEPTION(JsonConversionError, Terminal::fromJson(json));
            return;
        }
        const Terminal t = Terminal::fromJson(json);
        QCOMPARE(t.data.has_value(), hasData);
        QCOMPARE(t.message.value_or("-"), message);
    }

    void dataRejected_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");  // JSON; empty: the key is removed
        for (const char *key : {"name", "user_id", "updated_at", "created_at", "id"})
            QTest::newRow(qPrintable(QStringLiteral("no %1").arg(key))) << QByteArray(key) << QByteArray();
        QTest::newRow("id as text") << QByteArray("id") << QByteArray(R"("7")");
        QTest::newRow("user_id as text") << QByteArray("user_id") << QByteArray(R"("42")");
        QTest::newRow("created_at a number") << QByteArray("created_at") << QByteArray("20240501");
        QTest::newRow("null name") << QByteArray("name") << QByteArray("null");
    }
    // A bad registered terminal fails the whole reply: nothing is stored from it.
    void dataRejected()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        Json bad = data();
        if (value.isEmpty()) bad.erase(key.toStdString());
        else bad[key.toStdString()] = Json::parse(value.toStdString());
        QVERIFY_THROWS_EXCEPTION(JsonConversionError, Terminal::fromJson(Json{{"status", true}, {"data", bad}}));
    }

    // The same machine gives the same id, never the machine id itself.
    void deviceIdIsStableAndOurs()
    {
        DeviceId::setMachineIdSource([] { return QByteArray("4c4c4544-0042-3510-8052-b4c04f4d4e32"); });
        const std::optional<QString> first = DeviceId::current();
        QVERIFY(first);
        QCOMPARE(first->size(), 64);  // SHA-256 as hex
        QCOMPARE(DeviceId::current(), first);
        QVERIFY(!first->contains("4c4c4544", Qt::CaseInsensitive));
        DeviceId::setMachineIdSource([] { return QByteArray("another-machine"); });
        QVERIFY(DeviceId::current() != first);
    }

    void deviceIdOfThisMachine()
    {
        const QByteArray machine = QSysInfo::machineUniqueId();
        if (machine.isEmpty()) {
            QVERIFY(!DeviceId::current());
            return;
        }
        QCOMPARE(DeviceId::current(), DeviceId::current());
        QVERIFY(DeviceId::current() != QString::fromLatin1(machine));
        QVERIFY(DeviceId::current() != QString::fromLatin1(machine.toHex()));
    }

    void noMachineIdGivesNoDeviceId_data()
    {
        QTest::addColumn<QByteArray>("machine");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blank") << QByteArray("  \n");
    }
    void noMachineIdGivesNoDeviceId()
    {
        QFETCH(QByteArray, machine);
        DeviceId::setMachineIdSource([machine] { return machine; });
        QVERIFY(!DeviceId::current());
    }
};

QTEST_GUILESS_MAIN(TerminalRecordsTest)
#include "tst_terminal_records.moc"

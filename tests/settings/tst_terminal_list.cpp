// The account's terminal list as the back-end sends it: the required keys,
// the nullable ones, and dates written back as ISO 8601.
#include "store/TerminalObject.h"

#include <QTest>

namespace {
Json row()
{
    return Json{{"id", 7}, {"user_id", 42}, {"name", "Bar"}, {"fcm_id", "fcm-1"}, {"device_id", nullptr},
        {"created_at", "2024-05-01T10:00:00.000000Z"}, {"updated_at", "2024-05-02 11:30:00"}};
}
}  // namespace

class TerminalListTest : public QObject {
    Q_OBJECT
private slots:
    void roundTrip()
    {
        const TerminalList list = TerminalList::fromJson(Json{{"status", true}, {"data", {row()}}});
        QVERIFY(list.status);
        QCOMPARE(list.data.size(), size_t(1));
        const Json back = list.toJson();
        const Json expected = Json{{"id", 7}, {"user_id", 42}, {"name", "Bar"}, {"fcm_id", "fcm-1"}, {"device_id", nullptr},
            {"created_at", "2024-05-01T10:00:00.000Z"}, {"updated_at", "2024-05-02T11:30:00.000"}};
        QCOMPARE(QString::fromStdString(back.dump()), QString::fromStdString(Json({{"status", true}, {"data", {expected}}}).dump()));
    }

    void rejected_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");  // JSON; empty: the key is removed
        QTest::newRow("no id") << QByteArray("id") << QByteArray();
        QTest::newRow("id as text") << QByteArray("id") << QByteArray(R"("7")");
        QTest::newRow("no user_id") << QByteArray("user_id") << QByteArray();
        QTest::newRow("no name") << QByteArray("name") << QByteArray();
        QTest::newRow("null name") << QByteArray("name") << QByteArray("null");
        QTest::newRow("no created_at") << QByteArray("created_at") << QByteArray();
        QTest::newRow("updated_at not a date") << QByteArray("updated_at") << QByteArray(R"("yesterday")");
        QTest::newRow("device_id a number") << QByteArray("device_id") << QByteArray("5");
    }
    // One bad terminal fails the whole list.
    void rejected()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        Json bad = row();
        if (value.isEmpty()) bad.erase(key.toStdString());
        else bad[key.toStdString()] = Json::parse(value.toStdString());
        QVERIFY_THROWS_EXCEPTION(JsonConversionError, TerminalList::fromJson(Json{{"status", true}, {"data", {row(), bad}}}));
    }

    void listShape_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("count");
        QTest::newRow("no data") << QByteArray(R"({"status":true})") << true << 0;
        QTest::newRow("null data") << QByteArray(R"({"status":false,"data":null})") << true << 0;
        QTest::newRow("data not a list") << QByteArray(R"({"status":true,"data":{}})") << false << 0;
        QTest::newRow("no status") << QByteArray(R"({"data":[]})") << false << 0;
    }
    void listShape()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, ok);
        QFETCH(int, count);
        const Json json = Json::parse(answer.toStdString());
        if (!ok) {
            QVERIFY_THROWS_EXCEPTION(JsonConversionError, TerminalList::fromJson(json));
            return;
        }
        QCOMPARE(int(TerminalList::fromJson(json).data.size()), count);
    }
};

QTEST_GUILESS_MAIN(TerminalListTest)
#include "tst_terminal_list.moc"

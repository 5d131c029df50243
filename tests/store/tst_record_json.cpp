#include "store/RecordJson.h"
#include "platform/JsonDepth.h"

#include <QTest>

// One row: a JSON object, the reader call, and what it must give (a text form
// of the value, or "FAIL").
class TestRecordJson : public QObject {
    Q_OBJECT

    static QString run(const QString &call, const Json &object)
    {
        try {
            const JsonReader r(object);
            auto opt = [](const auto &v) { return v ? QVariant::fromValue(*v).toString() : QStringLiteral("none"); };
            if (call == "reqInt") return QString::number(r.reqInt("k"));
            if (call == "optInt") return opt(r.optInt("k"));
            if (call == "intOr") return QString::number(r.intOr("k", 9));
            if (call == "reqReal") return QString::number(r.reqReal("k"));
            if (call == "optReal") return opt(r.optReal("k"));
            if (call == "realOr") return QString::number(r.realOr("k", 1.5));
            if (call == "reqText") return r.reqText("k");
            if (call == "optText") return opt(r.optText("k"));
            if (call == "textOr") return r.textOr("k", "dflt");
            if (call == "reqBool") return r.reqBool("k") ? "true" : "false";
            if (call == "optBool") return opt(r.optBool("k"));
            if (call == "reqDate") return r.reqDate("k").toIso();
            if (call == "optDate") { auto d = r.optDate("k"); return d ? d->toIso() : "none"; }
            if (call == "optAnyText") return opt(r.optAnyText("k"));
            if (call == "optIntOrBool") return opt(r.optIntOrBool("k"));
            if (call == "jsonText") return r.jsonText("k");
            if (call == "optListText") return opt(r.optListText("k"));
            if (call == "optTextList") { auto l = r.optTextList("k"); return l ? l->join('|') : "none"; }
            return "UNKNOWN CALL";
        } catch (const JsonConversionError &) {
            return "FAIL";
        }
    }

private Q_SLOTS:
    void reads_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("expected");
        // integers: JSON integers only
        QTest::newRow("int") << "reqInt" << R"({"k":5})" << "5";
        QTest::newRow("int negative") << "reqInt" << R"({"k":-5})" << "-5";
        QTest::newRow("int large unsigned") << "reqInt" << R"({"k":9223372036854775807})" << "9223372036854775807";
        QTest::newRow("int beyond range") << "reqInt" << R"({"k":9223372036854775808})" << "FAIL";
        QTest::newRow("int from real 2.0") << "reqInt" << R"({"k":2.0})" << "FAIL";
        QTest::newRow("int from text") << "reqInt" << R"({"k":"2"})" << "FAIL";
        QTest::newRow("int from bool") << "reqInt" << R"({"k":true})" << "FAIL";
        QTest::newRow("int missing") << "reqInt" << R"({})" << "FAIL";
        QTest::newRow("int null") << "reqInt" << R"({"k":null})" << "FAIL";
        QTest::newRow("opt int missing") << "optInt" << R"({})" << "none";
        QTest::newRow("opt int null") << "optInt" << R"({"k":null})" << "none";
        QTest::newRow("opt int wrong kind still fails") << "optInt" << R"({"k":"1"})" << "FAIL";
        QTest::newRow("int default on null") << "intOr" << R"({"k":null})" << "9";
        QTest::newRow("int default wrong kind fails") << "intOr" << R"({"k":1.5})" << "FAIL";
        // reals: any number
        QTest::newRow("real from int") << "reqReal" << R"({"k":5})" << "5";
        QTest::newRow("real") << "reqReal" << R"({"k":2.25})" << "2.25";
        QTest::newRow("real from text") << "reqReal" << R"({"k":"2.25"})" << "FAIL";
        QTest::newRow("real missing") << "reqReal" << R"({})" << "FAIL";
        QTest::newRow("real default") << "realOr" << R"({})" << "1.5";
        QTest::newRow("opt real") << "optReal" << R"({"k":null})" << "none";
        // texts
        QTest::newRow("text") << "reqText" << R"({"k":"Flat White"})" << "Flat White";
        QTest::newRow("text unicode") << "reqText" << R"({"k":"Crème brûlée"})" << "Crème brûlée";
        QTest::newRow("text empty") << "reqText" << R"({"k":""})" << "";
        QTest::newRow("text from number") << "reqText" << R"({"k":5})" << "FAIL";
        QTest::newRow("text default") << "textOr" << R"({"k":null})" << "dflt";
        QTest::newRow("opt text missing") << "optText" << R"({})" << "none";
        // booleans
        QTest::newRow("bool") << "reqBool" << R"({"k":false})" << "false";
        QTest::newRow("bool from int") << "reqBool" << R"({"k":0})" << "FAIL";
        QTest::newRow("opt bool") << "optBool" << R"({"k":true})" << "true";
        QTest::newRow("int or bool, bool") << "optIntOrBool" << R"({"k":true})" << "1";
        QTest::newRow("int or bool, int") << "optIntOrBool" << R"({"k":3})" << "3";
        QTest::newRow("int or bool, text") << "optIntOrBool" << R"({"k":"1"})" << "FAIL";
        // dates
        QTest::newRow("date utc") << "reqDate" << R"({"k":"2024-05-01T10:00:00.000000Z"})" << "2024-05-01T10:00:00.000Z";
        QTest::newRow("date not iso") << "reqDate" << R"({"k":"01/05/2024"})" << "FAIL";
        QTest::newRow("date not text") << "reqDate" << R"({"k":1714557600000})" << "FAIL";
        QTest::newRow("opt date null") << "optDate" << R"({"k":null})" << "none";
        // any value as text
        QTest::newRow("any int") << "optAnyText" << R"({"k":5})" << "5";
        QTest::newRow("any real") << "optAnyText" << R"({"k":5.0})" << "5.0";
        QTest::newRow("any real fraction") << "optAnyText" << R"({"k":0.1})" << "0.1";
        QTest::newRow("any bool") << "optAnyText" << R"({"k":true})" << "true";
        QTest::newRow("any text") << "optAnyText" << R"({"k":"x"})" << "x";
        QTest::newRow("any list") << "optAnyText" << R"({"k":[1,"a"]})" << R"([1,"a"])";
        // lists of texts
        QTest::newRow("text list") << "optTextList" << R"({"k":["a","b"]})" << "a|b";
        QTest::newRow("text list bad element") << "optTextList" << R"({"k":["a",1]})" << "FAIL";
        QTest::newRow("text list not a list") << "optTextList" << R"({"k":"a"})" << "FAIL";
        // JSON kept as text
        QTest::newRow("json text object") << "jsonText" << R"({"k":{"b":1,"a":[2.0]}})" << R"({"b":1,"a":[2.0]})";
        QTest::newRow("json text string quoted") << "jsonText" << R"({"k":"x"})" << R"("x")";
        QTest::newRow("json text missing") << "jsonText" << R"({})" << "null";
        QTest::newRow("list text") << "optListText" << R"({"k":[{"a":1}]})" << R"([{"a":1}])";
        QTest::newRow("list text null") << "optListText" << R"({"k":null})" << "none";
        QTest::newRow("list text not a list") << "optListText" << R"({"k":"[]"})" << "FAIL";
        // the value itself must be an object
        QTest::newRow("not an object") << "optInt" << R"([1,2])" << "FAIL";
    }
    void reads()
    {
        QFETCH(QString, call);
        QFETCH(QString, json);
        QFETCH(QString, expected);
        QCOMPARE(run(call, Json::parse(json.toStdString())), expected);
    }

    void errorNamesTheKeyNotTheValue()
    {
        try {
            JsonReader(Json::parse(R"({"pin":"1234"})")).reqInt("pin");
            QFAIL("no error");
        } catch (const JsonConversionError &e) {
            QCOMPARE(QString::fromStdString(e.key()), QString("pin"));
            QVERIFY(!QString(e.what()).contains("1234"));
        }
    }

    void decodesKeptJson()
    {
        QCOMPARE(QString::fromStdString(jsonDecode(R"({"a": [1]})", "k").dump()), QString(R"({"a":[1]})"));
        QVERIFY_THROWS_EXCEPTION(JsonConversionError, jsonDecode("", "k"));
        QVERIFY_THROWS_EXCEPTION(JsonConversionError, jsonDecode("{oops", "k"));
    }

    // As deep as the relay's frames take, and no deeper: beyond, the field reads as absent.
    void keptJsonNestedTooDeepReadsAsAbsent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        const auto nested = [](int levels) { return QString(levels, '[') + QString(levels, ']'); };
        QTest::newRow("at the limit") << nested(kMaxJsonDepth) << false;
        QTest::newRow("one level more") << nested(kMaxJsonDepth + 1) << true;
        QTest::newRow("brackets inside a text") << "[\"" + nested(kMaxJsonDepth + 1) + "\"]" << false;
    }
    void keptJsonNestedTooDeepReadsAsAbsent()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        if (refused) QTest::ignoreMessage(QtWarningMsg, "stored meta_data nests deeper than 512 levels; read as absent");
        const Json decoded = jsonDecode(text, "meta_data");
        QCOMPARE(decoded.is_null(), refused);
        if (!refused) QVERIFY(decoded.is_array());
    }

    void writesRealsAsReals()
    {
        Json j;
        j["a"] = jsonReal(2.0);
        j["b"] = jsonReal(std::optional<double>());
        j["c"] = QString("x");
        j["d"] = std::optional<QString>();
        QCOMPARE(QString::fromStdString(j.dump()), QString(R"({"a":2.0,"b":null,"c":"x","d":null})"));
    }
};

QTEST_GUILESS_MAIN(TestRecordJson)
#include "tst_record_json.moc"

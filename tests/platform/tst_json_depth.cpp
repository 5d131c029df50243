// The depth check run on raw JSON text from peers before it is parsed: only
// real nesting counts, in UTF-8 and UTF-16 alike.
#include "platform/JsonDepth.h"

#include <QTest>

class TestJsonDepth : public QObject {
    Q_OBJECT
    static QString nested(int depth, const QString &inner = QString())
    {
        return QString(depth, u'[') + inner + QString(depth, u']');
    }

private Q_SLOTS:
    void countsOnlyRealNesting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tooDeep");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("flat object") << QStringLiteral(R"({"a":1,"b":[1,2],"c":{"d":null}})") << false;
        QTest::newRow("at the bound") << nested(kMaxJsonDepth) << false;
        QTest::newRow("one past the bound") << nested(kMaxJsonDepth + 1) << true;
        QTest::newRow("objects past the bound") << QString(kMaxJsonDepth + 1, u'{') << true;
        QTest::newRow("more brackets than the bound, side by side")
            << (nested(kMaxJsonDepth / 2) + QStringLiteral("{\"a\":") + nested(kMaxJsonDepth / 2 + 1) + u'}') << false;
        QTest::newRow("arrays and objects inside one another past the bound")
            << nested(kMaxJsonDepth / 2, QStringLiteral("{\"a\":") + nested(kMaxJsonDepth / 2) + u'}') << true;
        QTest::newRow("brackets inside a text") << (u'"' + QString(100000, u'[') + u'"') << false;
        QTest::newRow("escaped quote keeps the text open") << (QStringLiteral(R"(["\")") + QString(1000, u'[') + u'"' + u']') << false;
        QTest::newRow("escaped backslash closes the text") << (QStringLiteral(R"(["\\")") + QString(1000, u'[')) << true;
        QTest::newRow("text beside deep nesting") << nested(100000, QStringLiteral("\"a]]]]\"")) << true;
        QTest::newRow("non-ASCII texts") << nested(kMaxJsonDepth, QStringLiteral("\"café 😀 「」\"")) << false;
    }
    void countsOnlyRealNesting()
    {
        QFETCH(QString, text);
        QFETCH(bool, tooDeep);
        QCOMPARE(nestsTooDeep(QStringView(text)), tooDeep);
        QCOMPARE(nestsTooDeep(QByteArrayView(text.toUtf8())), tooDeep);
    }
};

QTEST_GUILESS_MAIN(TestJsonDepth)
#include "tst_json_depth.moc"

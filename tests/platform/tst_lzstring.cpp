// Our LZ-string codec against the npm lz-string 1.5.0 package run by Node
// (tests/peers/lzstring): the same base64 text, character for character, and
// each side reads the other's output back to the original UTF-16 units.
#include "platform/compression/LzString.h"
#include "support/LzStringPeer.h"
#include "support/WakeUpPayload.h"

#include <QRandomGenerator>
#include <QTest>

using namespace compression;

namespace {

QString randomUnits(quint32 seed, int length, quint32 alphabet = 65536)
{
    QRandomGenerator rng(seed);
    QString text(length, Qt::Uninitialized);
    for (QChar &c : text) c = QChar(char16_t(rng.bounded(alphabet)));
    return text;
}

QString ticketJson(qsizetype bytes) { return QString::fromStdString(wakeUpPayload(bytes).dump()); }

struct Row {
    QString name;
    QString text;
};

QList<Row> packageRows()
{
    QList<Row> rows = {
        {QStringLiteral("empty"), QString()},
        {QStringLiteral("one character"), QStringLiteral("A")},
        {QStringLiteral("ascii"), QStringLiteral("The quick brown fox jumps over the lazy dog; the lazy dog sleeps.")},
        {QStringLiteral("one unit repeated"), QString(5000, u'a')},
        {QStringLiteral("above latin-1"), QStringLiteral("拉面 Ramen, Crème brûlée, Smørrebrød, ΑΒΓ, 拉面 again")},
        {QStringLiteral("emoji and other non-BMP"), QStringLiteral("🍕🍔🍟 𝄞 𠀋 table 🍕 for 𝄞 two 🍕")},
        {QStringLiteral("lone high surrogate"), QStringLiteral("before ") + QChar(char16_t(0xD83C)) + QStringLiteral(" after")},
        {QStringLiteral("lone low surrogate at end"), QStringLiteral("x") + QChar(char16_t(0xDF55))},
        {QStringLiteral("100 KB ticket JSON"), ticketJson(100 * 1024)},
        {QStringLiteral("random over two units"), randomUnits(9, 60000, 2)},
    };
    for (quint32 seed : {1u, 2u, 3u})
        rows.append({QStringLiteral("random units, seed %1").arg(seed), randomUnits(seed, 3000 * int(seed))});
    return rows;
}

}  // namespace

class TestLzString : public QObject {
    Q_OBJECT
    // The package's answers for every row, asked in two runs of Node.
    QHash<QString, QString> m_theirs;
    QHash<QString, std::optional<QString>> m_theirReading;
    QString m_peerError;

private Q_SLOTS:
    void initTestCase()
    {
        const QList<Row> rows = packageRows();
        QStringList texts, ours;
        for (const Row &row : rows) {
            texts << row.text;
            ours << compressToBase64(row.text);
        }
        const auto theirs = LzStringPeer::compress(texts, m_peerError);
        if (!theirs) return;
        const auto reading = LzStringPeer::decompress(ours, m_peerError);
        if (!reading) return;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            m_theirs[rows[i].name] = theirs->at(i);
            m_theirReading[rows[i].name] = reading->at(i);
        }
    }

    void matchesPackage_data()
    {
        QTest::addColumn<QString>("text");
        for (const Row &row : packageRows()) QTest::newRow(qPrintable(row.name)) << row.text;
    }
    void matchesPackage()
    {
        QFETCH(QString, text);
        QVERIFY2(m_peerError.isEmpty(), qPrintable(m_peerError));
        const QString row = QString::fromUtf8(QTest::currentDataTag());
        QCOMPARE(compressToBase64(text), m_theirs.value(row));

        QVERIFY(m_theirReading.value(row).has_value());
        QVERIFY(*m_theirReading.value(row) == text);

        const Result<QString> read = decompressFromBase64(m_theirs.value(row));
        QVERIFY2(read.ok(), qPrintable(read.error()));
        QVERIFY(read.value() == text);
    }

    void readsWithoutPadding()
    {
        const QString packed = compressToBase64(QStringLiteral("hello"));
        QVERIFY(packed.endsWith(u'='));
        QString bare = packed;
        while (bare.endsWith(u'=')) bare.chop(1);
        const Result<QString> read = decompressFromBase64(bare);
        QVERIFY2(read.ok(), qPrintable(read.error()));
        QCOMPARE(read.value(), QStringLiteral("hello"));
    }

    void damagedInput_data()
    {
        QTest::addColumn<QString>("input");
        const QString good = compressToBase64(ticketJson(4000));
        QTest::newRow("empty") << QString();
        QTest::newRow("only padding") << QStringLiteral("====");
        QTest::newRow("character outside the alphabet") << (good.left(10) + u'$' + good.mid(11));
        QVERIFY(good.contains(u'+') && good.contains(u'/'));
        QTest::newRow("URL-safe alphabet") << QString(good).replace(u'+', u'-').replace(u'/', u'_');
        QTest::newRow("line break inside") << (good.left(40) + u'\n' + good.mid(40));
        QTest::newRow("non-ASCII") << (good.left(5) + QChar(char16_t(0x00C9)) + good.mid(6));
        QTest::newRow("truncated to half") << good.left(good.size() / 2);
        QTest::newRow("truncated before the end mark") << QStringLiteral("IL");
        // A literal "A", then code 7 while the dictionary holds codes up to 4.
        QTest::newRow("code beyond the dictionary") << QStringLiteral("ILg");
        QTest::newRow("stream starting with a phrase code") << QStringLiteral("w");
    }
    void damagedInput()
    {
        QFETCH(QString, input);
        const Result<QString> read = decompressFromBase64(input);
        QVERIFY(!read.ok());
        QVERIFY(!read.error().isEmpty());
    }

    // A damaged frame must never hurt the reader, wherever it was cut.
    void everyCutFailsCleanly()
    {
        const QString text = ticketJson(3000);
        const QString good = compressToBase64(text);
        QString bare = good;
        while (bare.endsWith(u'=')) bare.chop(1);
        // Past this the cut may only lose padding bits after the end mark.
        for (qsizetype n = 0; n + 2 < bare.size(); ++n)
            QVERIFY2(!decompressFromBase64(good.left(n)).ok(), qPrintable(QString::number(n)));
        QRandomGenerator rng(5);
        for (int i = 0; i < 200; ++i) {
            QString flipped = good;
            const qsizetype at = rng.bounded(good.size() - 3);
            flipped[at] = QChar(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[rng.bounded(64)]);
            const Result<QString> read = decompressFromBase64(flipped);  // may or may not decode; must not crash
            if (read.ok()) QVERIFY(read.value().size() < 10 * text.size());
        }
    }

    void outputBound_data()
    {
        QTest::addColumn<qsizetype>("slack");
        QTest::addColumn<bool>("ok");
        QTest::newRow("exactly the text") << qsizetype(0) << true;
        QTest::newRow("one byte short") << qsizetype(-1) << false;
        QTest::newRow("one unit short") << qsizetype(-2) << false;
    }
    void outputBound()
    {
        QFETCH(qsizetype, slack);
        QFETCH(bool, ok);
        const QString text = QString(20000, u'z') + ticketJson(20000);
        const Result<QString> read = decompressFromBase64(compressToBase64(text), text.size() * 2 + slack);
        QCOMPARE(read.ok(), ok);
        if (ok) QVERIFY(read.value() == text);
    }
};

QTEST_GUILESS_MAIN(TestLzString)
#include "tst_lzstring.moc"

// The chunked payload of bulk relay frames: which candidate travels, how it is
// cut into "_k0", "_k1", ..., and that every kind reads back, also from frames
// written by hand in the wire format, damaged ones included.
#include "platform/compression/Base64Url.h"
#include "platform/compression/Bzip2.h"
#include "platform/compression/Gzip.h"
#include "platform/compression/LzString.h"
#include "state/relay/ChunkedPayload.h"
#include "support/TestEnv.h"
#include "support/WakeUpPayload.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

using Json = ChunkedPayload::Json;
using Lengths = std::array<std::optional<qsizetype>, ChunkedPayload::CandidateCount>;
Q_DECLARE_METATYPE(Lengths)
Q_DECLARE_METATYPE(ChunkedPayload::Candidate)

namespace {

// The frame data for `text` sent as the given candidate, built from the wire
// format itself rather than through the writer.
Json frameOf(const QString &text, QChar prefix)
{
    const QByteArray utf8 = text.toUtf8();
    QString chosen;
    if (prefix == u'!') chosen = u'!' + compression::compressToBase64(text);
    else if (prefix == u'@') chosen = u'@' + QString::fromLatin1(compression::toBase64Url(compression::bzip2Compress(utf8).value()));
    else if (prefix == u'*') chosen = u'*' + QString::fromLatin1(compression::toBase64Url(compression::gzipCompress(utf8).value()));
    else chosen = text;
    Json data = Json::object();
    const QStringList pieces = ChunkedPayload::cut(chosen);
    for (qsizetype i = 0; i < pieces.size(); ++i) data["_k" + std::to_string(i)] = pieces[i].toStdString();
    return data;
}

QString joined(const Json &data)
{
    QString text;
    for (const auto &[key, piece] : data.items()) text += QString::fromStdString(piece.get<std::string>());
    return text;
}

// Text that no compressor shortens below its own length in UTF-16 units.
QString randomCjk(quint32 seed, int length)
{
    QRandomGenerator rng(seed);
    QString text(length, Qt::Uninitialized);
    for (QChar &c : text) c = QChar(char16_t(0x4E00 + rng.bounded(20000)));
    return text;
}

}  // namespace

class TestChunkedPayload : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> m_env;
private Q_SLOTS:
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup() { m_env.reset(); }

    void choose_data()
    {
        QTest::addColumn<Lengths>("lengths");
        QTest::addColumn<ChunkedPayload::Candidate>("chosen");
        const auto L = [](qsizetype a, qsizetype b, qsizetype c, qsizetype d) {
            const auto made = [](qsizetype n) { return n < 0 ? std::nullopt : std::optional<qsizetype>(n); };
            return Lengths{made(a), made(b), made(c), made(d)};
        };
        QTest::newRow("plain shortest") << L(10, 20, 30, 40) << ChunkedPayload::Plain;
        QTest::newRow("LZ-string shortest") << L(100, 20, 30, 40) << ChunkedPayload::LzString;
        QTest::newRow("bzip2 shortest") << L(100, 50, 30, 40) << ChunkedPayload::Bzip2;
        QTest::newRow("gzip shortest") << L(100, 50, 60, 40) << ChunkedPayload::Gzip;
        QTest::newRow("plain ties LZ-string") << L(20, 20, 30, 40) << ChunkedPayload::LzString;
        QTest::newRow("LZ-string ties bzip2") << L(100, 30, 30, 40) << ChunkedPayload::Bzip2;
        QTest::newRow("all four tie") << L(7, 7, 7, 7) << ChunkedPayload::Gzip;
        QTest::newRow("plain ties gzip, others longer") << L(9, 10, 11, 9) << ChunkedPayload::Gzip;
        QTest::newRow("shortest failed to make") << L(100, 50, -1, 60) << ChunkedPayload::LzString;
        QTest::newRow("only plain made") << L(100, -1, -1, -1) << ChunkedPayload::Plain;
    }
    void choose()
    {
        QFETCH(Lengths, lengths);
        QFETCH(ChunkedPayload::Candidate, chosen);
        QCOMPARE(ChunkedPayload::choose(lengths), chosen);
    }

    void cut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qsizetype>>("pieces");
        const QString pair = QStringLiteral("🍕");
        QTest::newRow("empty") << QString() << QList<qsizetype>{};
        QTest::newRow("under 8192") << QString(8191, u'a') << QList<qsizetype>{8191};
        QTest::newRow("exactly 8192") << QString(8192, u'a') << QList<qsizetype>{8192};
        QTest::newRow("one over") << QString(8193, u'a') << QList<qsizetype>{8192, 1};
        QTest::newRow("20,000 characters") << QString(20000, u'a') << QList<qsizetype>{8192, 8192, 3616};
        QTest::newRow("pair across the cut") << (QString(8191, u'a') + pair + QString(10, u'b')) << QList<qsizetype>{8191, 12};
        QTest::newRow("pair ending at the cut") << (QString(8190, u'a') + pair + QString(10, u'b')) << QList<qsizetype>{8192, 10};
        QTest::newRow("pair across the second cut")
            << (QString(8192 + 8191, u'a') + pair) << QList<qsizetype>{8192, 8191, 2};
    }
    void cut()
    {
        QFETCH(QString, text);
        QFETCH(QList<qsizetype>, pieces);
        const QStringList got = ChunkedPayload::cut(text);
        QList<qsizetype> lengths;
        for (const QString &p : got) lengths << p.size();
        QCOMPARE(lengths, pieces);
        QCOMPARE(got.join(QString()), text);
    }

    void shortTravelsPlain()
    {
        const Json payload = {{"me", 4711}, {"I_AM_AWAKE_UNTIL", "1715940000000"}};
        const auto data = ChunkedPayload::encode(payload);
        QVERIFY2(data.ok(), qPrintable(data.error()));
        QCOMPARE(data.value().size(), size_t(1));
        QCOMPARE(data.value().at("_k0").get<std::string>(), payload.dump());
        const auto back = ChunkedPayload::decode(data.value());
        QVERIFY2(back.ok(), qPrintable(back.error()));
        QVERIFY(back.value() == payload);
    }

    void largeTravelsCompressed()
    {
        const Json payload = wakeUpPayload(100 * 1024);
        const auto data = ChunkedPayload::encode(payload);
        QVERIFY2(data.ok(), qPrintable(data.error()));
        const QString text = joined(data.value());
        QVERIFY(QStringLiteral("!@*").contains(text.front()));
        QVERIFY(text.size() < qsizetype(payload.dump().size()) / 3);
        // All pieces but the last are full, in key order.
        qsizetype i = 0;
        for (const auto &[key, piece] : data.value().items()) {
            QCOMPARE(key, "_k" + std::to_string(i));
            if (++i < qsizetype(data.value().size())) QCOMPARE(piece.get<std::string>().size(), size_t(8192));
        }
        QCOMPARE(i, (text.size() + 8191) / 8192);
        const auto back = ChunkedPayload::decode(data.value());
        QVERIFY2(back.ok(), qPrintable(back.error()));
        QVERIFY(back.value() == payload);
    }

    void everyKindReadsBack_data()
    {
        QTest::addColumn<QChar>("prefix");
        QTest::addColumn<int>("bytes");
        for (const QChar prefix : {QChar(u'{'), QChar(u'!'), QChar(u'@'), QChar(u'*')}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 small").arg(prefix))) << prefix << 300;
            QTest::newRow(qPrintable(QStringLiteral("%1 several pieces").arg(prefix))) << prefix << 150000;
        }
    }
    void everyKindReadsBack()
    {
        QFETCH(QChar, prefix);
        QFETCH(int, bytes);
        const Json payload = wakeUpPayload(bytes);
        const Json data = frameOf(QString::fromStdString(payload.dump()), prefix);
        if (bytes > 10000 && prefix != u'{') QVERIFY(data.size() > 1);
        const auto back = ChunkedPayload::decode(data);
        QVERIFY2(back.ok(), qPrintable(back.error()));
        QVERIFY(back.value() == payload);
    }

    // Writers that leave the base64 padding out are read all the same.
    void unpaddedBase64ReadsBack()
    {
        const Json payload = wakeUpPayload(2000);
        for (const QChar prefix : {QChar(u'@'), QChar(u'*')}) {
            QString text = joined(frameOf(QString::fromStdString(payload.dump()), prefix));
            while (text.endsWith(u'=')) text.chop(1);
            const auto back = ChunkedPayload::decode(Json{{"_k0", text.toStdString()}});
            QVERIFY2(back.ok(), qPrintable(back.error()));
            QVERIFY(back.value() == payload);
        }
    }

    void withoutFirstPieceIsThePayload()
    {
        const Json plain = {{"you", 12}, {"ticketsData", Json::array()}, {"_k1", "ignored"}};
        const auto back = ChunkedPayload::decode(plain);
        QVERIFY2(back.ok(), qPrintable(back.error()));
        QVERIFY(back.value() == plain);
    }

    void nonTextPieceEndsJoining_data()
    {
        QTest::addColumn<bool>("inTheMiddle");
        QTest::newRow("after the whole text") << false;
        QTest::newRow("in the middle of the text") << true;
    }
    void nonTextPieceEndsJoining()
    {
        QFETCH(bool, inTheMiddle);
        const Json payload = wakeUpPayload(400000);
        Json data = frameOf(QString::fromStdString(payload.dump()), u'@');
        QVERIFY(data.size() >= 3);
        const size_t bad = inTheMiddle ? 1 : data.size();
        data["_k" + std::to_string(bad)] = 42;
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("payload piece %1 is not a text: joining stops there").arg(bad)));
        const auto back = ChunkedPayload::decode(data);
        QCOMPARE(back.ok(), !inTheMiddle);
        if (back.ok()) QVERIFY(back.value() == payload);
    }

    void damagedFrameIsAnError_data()
    {
        QTest::addColumn<QString>("text");
        const QString good = joined(frameOf(QString::fromStdString(wakeUpPayload(3000).dump()), u'@'));
        QTest::newRow("empty first piece") << QString();
        QTest::newRow("plain text that is no JSON") << QStringLiteral("{\"tickets\": [");
        QTest::newRow("plain JSON that is no object") << QStringLiteral("[1, 2]");
        QTest::newRow("LZ-string cut short") << (u'!' + compression::compressToBase64(QStringLiteral("{\"a\":1}")).left(3));
        QTest::newRow("LZ-string of no JSON") << (u'!' + compression::compressToBase64(QStringLiteral("no JSON")));
        QTest::newRow("bzip2 cut short") << good.left(good.size() / 2);
        QTest::newRow("bzip2 with a standard base64 character") << (good.left(10) + u'+' + good.mid(11));
        QTest::newRow("gzip of invalid UTF-8")
            << (u'*' + QString::fromLatin1(compression::toBase64Url(compression::gzipCompress("{\"a\":\"caf\xe9\"}").value())));
        QTest::newRow("gzip marker only") << QStringLiteral("*");
        // A few kilobytes that unfold into a value no one can copy or print.
        const QByteArray deep = "{\"a\":" + QByteArray(100000, '[') + QByteArray(100000, ']') + '}';
        QTest::newRow("gzip of JSON 100,000 deep")
            << (u'*' + QString::fromLatin1(compression::toBase64Url(compression::gzipCompress(deep).value())));
    }
    void damagedFrameIsAnError()
    {
        QFETCH(QString, text);
        const auto back = ChunkedPayload::decode(Json{{"_k0", text.toStdString()}});
        QVERIFY(!back.ok());
        QVERIFY(!back.error().isEmpty());
    }

    void notAnObjectIsAnError()
    {
        QVERIFY(!ChunkedPayload::decode(Json::array({1, 2})).ok());
        QVERIFY(!ChunkedPayload::decode(Json("_k0")).ok());
        QVERIFY(!ChunkedPayload::encode(Json::array()).ok());
    }

    void outputBoundReachesTheCodecs()
    {
        const Json payload = wakeUpPayload(200000);
        const auto size = qsizetype(payload.dump().size());
        for (const QChar prefix : {QChar(u'!'), QChar(u'@'), QChar(u'*')}) {
            const Json data = frameOf(QString::fromStdString(payload.dump()), prefix);
            QVERIFY(!ChunkedPayload::decode(data, size / 4).ok());
            QVERIFY(ChunkedPayload::decode(data, 2 * size + 2).ok());
        }
    }

    // A plain candidate with a surrogate pair on units 8191 and 8192: cut in
    // two, each half would reach the peer as a replacement character.
    void surrogatePairAcrossTheCutSurvives()
    {
        const QString head = randomCjk(1, 8191 - 6);  // after {"t":"
        const QString text = head + QStringLiteral("🍕") + randomCjk(2, 3000);
        const Json payload = {{"t", text.toStdString()}};
        QCOMPARE(QString::fromStdString(payload.dump()).at(8191), QStringLiteral("🍕").at(0));
        const auto data = ChunkedPayload::encode(payload);
        QVERIFY2(data.ok(), qPrintable(data.error()));
        const std::string first = data.value().at("_k0").get<std::string>();
        QCOMPARE(first.front(), '{');
        QCOMPARE(QString::fromStdString(first).size(), qsizetype(8191));
        const auto back = ChunkedPayload::decode(data.value());
        QVERIFY2(back.ok(), qPrintable(back.error()));
        QVERIFY(back.value() == payload);
    }

    // The work runs on a worker: the event loop turns while a large payload is packed.
    void asyncKeepsTheLoopTurning()
    {
        const Json payload = wakeUpPayload(2 * 1024 * 1024);
        bool done = false;
        bool turnedMeanwhile = false;
        QTimer::singleShot(0, [&] { turnedMeanwhile = !done; });
        const auto data = runTask(ChunkedPayload::encodeAsync(payload));
        done = true;
        QVERIFY(turnedMeanwhile);
        QVERIFY2(data.ok(), qPrintable(data.error()));
        QVERIFY(data.value() == ChunkedPayload::encode(payload).value());

        const auto back = runTask(ChunkedPayload::decodeAsync(data.value()));
        QVERIFY2(back.ok(), qPrintable(back.error()));
        QVERIFY(back.value() == payload);

        const auto damaged = runTask(ChunkedPayload::decodeAsync(Json{{"_k0", "@AAAA"}}));
        QVERIFY(!damaged.ok());
    }
};

QTEST_GUILESS_MAIN(TestChunkedPayload)
#include "tst_chunked_payload.moc"

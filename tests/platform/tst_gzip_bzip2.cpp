// gzip and bzip2 against the gzip and bzip2 tools (each reads what the other
// writes), their damaged and oversized inputs, and the URL-safe base64 and
// UTF-8 checks the relay payload reads them through.
#include "platform/compression/Base64Url.h"
#include "platform/compression/Bzip2.h"
#include "platform/compression/Gzip.h"
#include "platform/compression/Utf8.h"
#include "support/WakeUpPayload.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

using namespace compression;

namespace {

using Compress = Result<QByteArray> (*)(QByteArrayView);
using Decompress = Result<QByteArray> (*)(QByteArrayView, qsizetype);

struct Codec {
    const char *tool;
    Compress compress;
    Decompress decompress;
};
const Codec kGzip{"gzip", gzipCompress, gzipDecompress};
const Codec kBzip2{"bzip2", bzip2Compress, bzip2Decompress};
const Codec &codecFor(const QString &name) { return name == QLatin1String("gzip") ? kGzip : kBzip2; }

// The tool's output for `input` on stdin, or an empty optional with the reason.
std::optional<QByteArray> runTool(const QString &tool, const QStringList &args, const QByteArray &input, QString &error)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        error = tool + QStringLiteral(" is not installed (scripts/deps installs it)");
        return std::nullopt;
    }
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000)) {
        error = p.errorString();
        return std::nullopt;
    }
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error = tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return std::nullopt;
    }
    return p.readAllStandardOutput();
}

QByteArray randomBytes(quint32 seed, int n)
{
    QRandomGenerator rng(seed);
    QByteArray out(n, Qt::Uninitialized);
    for (char &c : out) c = char(rng.bounded(256));
    return out;
}

void addPayloadRows()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QByteArray>("input");
    const QByteArray tickets = QByteArray::fromStdString(wakeUpPayload(100 * 1024).dump());
    for (const char *name : {"gzip", "bzip2"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, empty").arg(name))) << name << QByteArray();
        QTest::newRow(qPrintable(QStringLiteral("%1, one byte").arg(name))) << name << QByteArray("x");
        QTest::newRow(qPrintable(QStringLiteral("%1, ticket JSON").arg(name))) << name << tickets;
        QTest::newRow(qPrintable(QStringLiteral("%1, random bytes").arg(name))) << name << randomBytes(3, 70000);
    }
}

}  // namespace

class TestGzipBzip2 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toolReadsOurs_data() { addPayloadRows(); }
    void toolReadsOurs()
    {
        QFETCH(QString, codec);
        QFETCH(QByteArray, input);
        const Result<QByteArray> packed = codecFor(codec).compress(input);
        QVERIFY2(packed.ok(), qPrintable(packed.error()));
        QString error;
        const auto back = runTool(codec, {QStringLiteral("-dc")}, packed.value(), error);
        QVERIFY2(back, qPrintable(error));
        QVERIFY(*back == input);
    }

    void weReadTheTools_data() { addPayloadRows(); }
    void weReadTheTools()
    {
        QFETCH(QString, codec);
        QFETCH(QByteArray, input);
        QString error;
        const auto packed = runTool(codec, {QStringLiteral("-c")}, input, error);
        QVERIFY2(packed, qPrintable(error));
        const Result<QByteArray> back = codecFor(codec).decompress(*packed, kDefaultMaxOutput);
        QVERIFY2(back.ok(), qPrintable(back.error()));
        QVERIFY(back.value() == input);

        // The tools read concatenated streams as one; so do we.
        const Result<QByteArray> twice = codecFor(codec).decompress(*packed + *packed, kDefaultMaxOutput);
        QVERIFY2(twice.ok(), qPrintable(twice.error()));
        QVERIFY(twice.value() == input + input);
    }

    void damagedStream_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("damage");
        for (const char *name : {"gzip", "bzip2"})
            for (const char *damage : {"empty", "not compressed", "cut in half", "last byte cut", "byte flipped", "trailing garbage"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(name, damage))) << name << damage;
    }
    void damagedStream()
    {
        QFETCH(QString, codec);
        QFETCH(QString, damage);
        const QByteArray text = QByteArray::fromStdString(wakeUpPayload(20000).dump());
        QByteArray packed = codecFor(codec).compress(text).value();
        if (damage == QLatin1String("empty")) packed.clear();
        else if (damage == QLatin1String("not compressed")) packed = text;
        else if (damage == QLatin1String("cut in half")) packed.truncate(packed.size() / 2);
        else if (damage == QLatin1String("last byte cut")) packed.chop(1);
        else if (damage == QLatin1String("byte flipped")) packed[packed.size() / 2] = char(packed[packed.size() / 2] ^ 0x10);
        else packed += "garbage!";
        const Result<QByteArray> back = codecFor(codec).decompress(packed, kDefaultMaxOutput);
        QVERIFY(!back.ok());
        QVERIFY(!back.error().isEmpty());
    }

    void outputBound_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<qsizetype>("bound");
        QTest::addColumn<bool>("ok");
        const qsizetype size = 8 * 1024 * 1024;
        for (const char *name : {"gzip", "bzip2"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, bound far below").arg(name))) << name << qsizetype(64 * 1024) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, one byte short").arg(name))) << name << size - 1 << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, exactly the output").arg(name))) << name << size << true;
        }
    }
    // 8 MiB of zeros packs into a few KB: the shape of a hostile frame.
    void outputBound()
    {
        QFETCH(QString, codec);
        QFETCH(qsizetype, bound);
        QFETCH(bool, ok);
        const QByteArray zeros(8 * 1024 * 1024, '\0');
        const QByteArray packed = codecFor(codec).compress(zeros).value();
        QVERIFY(packed.size() < 64 * 1024);
        const Result<QByteArray> back = codecFor(codec).decompress(packed, bound);
        QCOMPARE(back.ok(), ok);
        if (ok) QVERIFY(back.value() == zeros);
    }

    void base64Url_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("padded") << QByteArray("-_8=") << true << QByteArray("\xfb\xff", 2);
        QTest::newRow("unpadded") << QByteArray("-_8") << true << QByteArray("\xfb\xff", 2);
        QTest::newRow("two padding characters") << QByteArray("QQ==") << true << QByteArray("A");
        QTest::newRow("no padding needed") << QByteArray("QUJD") << true << QByteArray("ABC");
        QTest::newRow("empty") << QByteArray() << true << QByteArray();
        QTest::newRow("standard alphabet plus") << QByteArray("+_8=") << false << QByteArray();
        QTest::newRow("standard alphabet slash") << QByteArray("-/8=") << false << QByteArray();
        QTest::newRow("character outside") << QByteArray("QU$D") << false << QByteArray();
        QTest::newRow("white space") << QByteArray("QU JD") << false << QByteArray();
        QTest::newRow("padding inside") << QByteArray("QQ==QUJD") << false << QByteArray();
        QTest::newRow("impossible length") << QByteArray("QUJDR") << false << QByteArray();
    }
    void base64Url()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(QByteArray, bytes);
        const Result<QByteArray> read = fromBase64Url(text);
        QCOMPARE(read.ok(), ok);
        if (ok) QCOMPARE(read.value(), bytes);
    }

    void base64UrlWritesPadding()
    {
        for (int n = 0; n < 8; ++n) {
            const QByteArray bytes = randomBytes(quint32(n), n);
            const QByteArray text = toBase64Url(bytes);
            QCOMPARE(text.size() % 4, 0);
            QVERIFY(!text.contains('+') && !text.contains('/'));
            QCOMPARE(fromBase64Url(text).value(), bytes);
        }
    }

    void utf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ascii") << QByteArray("{\"ticket_id\":\"47111\"}") << true;
        QTest::newRow("accents, CJK, emoji") << QStringLiteral("Crème 拉面 🍕 and a longer ASCII tail").toUtf8() << true;
        QTest::newRow("highest scalar") << QByteArray("\xf4\x8f\xbf\xbf") << true;
        QTest::newRow("overlong slash") << QByteArray("ab\xc0\xaf") << false;
        QTest::newRow("overlong three bytes") << QByteArray("\xe0\x80\xaf") << false;
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << false;
        QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
        QTest::newRow("lone continuation") << QByteArray("abc\x80") << false;
        QTest::newRow("cut sequence at end") << QByteArray("12345678\xe6\x8b") << false;
        QTest::newRow("cut sequence before ASCII") << QByteArray("\xe6\x8b" "abcdefgh") << false;
        QTest::newRow("latin-1 byte") << QByteArray("caf\xe9 au lait") << false;
    }
    void utf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QCOMPARE(isValidUtf8(bytes), valid);
    }
};

QTEST_GUILESS_MAIN(TestGzipBzip2)
#include "tst_gzip_bzip2.moc"

// The relay's bulk payload codecs on a 5 MB wake-up JSON:
//   LZ-string compress and decompress, ours beside the npm lz-string 1.5.0
//   package run by Node on the same text in the same run (aim: at least as fast);
//   the whole chunked encode (three compressions and the choice) and decode;
//   as floors, nlohmann's parse and dump of the same JSON.
// Each figure is the best of N rounds.
// Usage: bench_compression [--mb 5] [--rounds 3]
// The peer folder is <source>/tests/peers/lzstring; it needs `npm ci` once.
#include "platform/compression/Bzip2.h"
#include "platform/compression/Gzip.h"
#include "platform/compression/LzString.h"
#include "state/relay/ChunkedPayload.h"
#include "support/LzStringPeer.h"
#include "support/WakeUpPayload.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryFile>
#include <cstdio>

#include "BenchTiming.h"

using Json = nlohmann::ordered_json;

namespace {

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "bench_compression: %s\n", qPrintable(why));
    std::exit(1);
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int mb = 5;
    int rounds = 3;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--mb")) mb = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--rounds")) rounds = args[i + 1].toInt();
    }
    if (mb <= 0 || rounds <= 0) fail("usage: bench_compression [--mb 5] [--rounds 3]");

    const Json payload = wakeUpPayload(qsizetype(mb) * 1024 * 1024);
    const std::string utf8 = payload.dump();
    const QString text = QString::fromStdString(utf8);
    std::printf("payload: %.2f MB of JSON, %lld UTF-16 units\n", double(utf8.size()) / 1e6, qlonglong(text.size()));

    QString packed;
    const double ourCompress = bestMs(rounds, [&] { packed = compression::compressToBase64(text); });
    bool same = false;
    const double ourDecompress = bestMs(rounds, [&] {
        const auto back = compression::decompressFromBase64(packed);
        same = back.ok() && back.value() == text;
    });
    if (!same) fail("our LZ-string did not read its own output back");

    QTemporaryFile file;
    if (!file.open() || file.write(utf8.data(), qint64(utf8.size())) != qint64(utf8.size()) || !file.flush())
        fail("cannot write the payload file");
    QString error;
    const Json node = LzStringPeer::run({{"op", "bench"}, {"file", file.fileName().toStdString()}, {"rounds", rounds}},
        error, QStringLiteral(KOVRA_SOURCE_ROOT));
    if (!error.isEmpty()) fail(error);
    if (!node.value("same", false)) fail("the npm package did not read its own output back");
    if (node.value("length", qint64(0)) != packed.size()) fail("the npm package's output differs in length from ours");

    const double nodeCompress = node.at("compressMs").get<double>();
    const double nodeDecompress = node.at("decompressMs").get<double>();
    std::printf("LZ-string compress    ours %8.1f ms   npm lz-string %8.1f ms   ratio %.2f (aim <= 1)\n", ourCompress,
        nodeCompress, ourCompress / nodeCompress);
    std::printf("LZ-string decompress  ours %8.1f ms   npm lz-string %8.1f ms   ratio %.2f (aim <= 1)\n", ourDecompress,
        nodeDecompress, ourDecompress / nodeDecompress);
    std::printf("  output %lld characters (%.1f%% of the text)\n", qlonglong(packed.size()),
        100.0 * double(packed.size()) / double(text.size()));

    const QByteArrayView bytes(utf8.data(), qsizetype(utf8.size()));
    const double gzipMs = bestMs(rounds, [&] { (void)compression::gzipCompress(bytes); });
    const double bzip2Ms = bestMs(rounds, [&] { (void)compression::bzip2Compress(bytes); });
    std::printf("gzip compress %8.1f ms   bzip2 compress %8.1f ms\n", gzipMs, bzip2Ms);

    ChunkedPayload::Result<Json> data;
    const double encodeMs = bestMs(rounds, [&] { data = ChunkedPayload::encode(payload); });
    if (!data) fail(data.error());
    bool decoded = false;
    const double decodeMs = bestMs(rounds, [&] {
        const auto back = ChunkedPayload::decode(data.value());
        decoded = back.ok() && back.value() == payload;
    });
    if (!decoded) fail("the chunked payload did not read back");
    const std::string first = data.value().at("_k0").get<std::string>();
    std::printf("chunked encode %8.1f ms   decode %8.1f ms   (%zu pieces, travels as '%c')\n", encodeMs, decodeMs,
        data.value().size(), first.front());

    Json parsed;
    const double parseMs = bestMs(rounds, [&] { parsed = Json::parse(utf8); });
    std::string dumped;
    const double dumpMs = bestMs(rounds, [&] { dumped = payload.dump(); });
    std::printf("floors: JSON parse %8.1f ms   JSON dump %8.1f ms\n", parseMs, dumpMs);
    return 0;
}

#include "state/relay/ChunkedPayload.h"

#include "platform/JsonDepth.h"
#include "platform/compression/Base64Url.h"
#include "platform/compression/Bzip2.h"
#include "platform/compression/Gzip.h"
#include "platform/compression/LzString.h"
#include "platform/compression/Utf8.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QLoggingCategory>
#include <QPromise>
#include <QThreadPool>
#include <exception>
#include <future>
#include <memory>
#include <string>

Q_LOGGING_CATEGORY(lcChunked, "kovra.relay.payload")

using Json = ChunkedPayload::Json;
using compression::Error;

namespace {

std::string pieceKey(qsizetype n) { return "_k" + std::to_string(n); }

ChunkedPayload::Result<Json> parseObject(const char *begin, const char *end)
{
    // A few kilobytes compressed can unfold into a value nested far too deep to handle.
    if (nestsTooDeep(QByteArrayView(begin, end)))
        return Error{QStringLiteral("payload: nested deeper than %1 levels").arg(kMaxJsonDepth)};
    Json parsed = Json::parse(begin, end, nullptr, false);
    if (parsed.is_discarded()) return Error{QStringLiteral("payload: not JSON")};
    if (!parsed.is_object()) return Error{QStringLiteral("payload: not a JSON object")};
    return parsed;
}

ChunkedPayload::Result<Json> parseUtf8Object(const compression::Result<QByteArray> &text)
{
    if (!text) return Error{text.error()};
    if (!compression::isValidUtf8(text.value())) return Error{QStringLiteral("payload: invalid UTF-8")};
    return parseObject(text.value().constData(), text.value().constData() + text.value().size());
}

// The prefix and the URL-safe base64 of a compressed stream; empty when making it failed.
QByteArray base64Candidate(char prefix, const compression::Result<QByteArray> &stream)
{
    return stream ? prefix + compression::toBase64Url(stream.value()) : QByteArray();
}

// Runs `work` on the global pool and resumes the caller on its own thread.
template <class F>
auto onWorker(F work) -> QCoro::Task<decltype(work())>
{
    using R = decltype(work());
    auto slot = std::make_shared<std::optional<R>>();
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> done = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([slot, promise, work = std::move(work)] {
        try {
            slot->emplace(work());
        } catch (const std::exception &e) {
            slot->emplace(Error{QStringLiteral("payload: ") + QString::fromUtf8(e.what())});
        }
        promise->finish();
    });
    co_await done;
    co_return std::move(**slot);
}

}  // namespace

ChunkedPayload::Candidate ChunkedPayload::choose(const std::array<std::optional<qsizetype>, CandidateCount> &lengths)
{
    Candidate best = Plain;
    std::optional<qsizetype> bestLength;
    for (int c = 0; c < CandidateCount; ++c) {
        if (!lengths[c]) continue;
        if (!bestLength || *lengths[c] <= *bestLength) {
            best = Candidate(c);
            bestLength = lengths[c];
        }
    }
    return best;
}

QStringList ChunkedPayload::cut(QStringView text)
{
    QStringList pieces;
    pieces.reserve(text.size() / kPieceUnits + 1);
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype to = std::min(from + kPieceUnits, text.size());
        // Each half of a parted pair would reach the peer as a replacement character.
        if (to < text.size() && text[to - 1].isHighSurrogate() && text[to].isLowSurrogate()) --to;
        pieces << text.mid(from, to - from).toString();
        from = to;
    }
    return pieces;
}

ChunkedPayload::Result<Json> ChunkedPayload::encode(const Json &payload)
{
    if (!payload.is_object()) return Error{QStringLiteral("payload: not a JSON object")};
    std::string utf8;
    try {
        utf8 = payload.dump();
    } catch (const Json::exception &e) {
        return Error{QStringLiteral("payload: cannot write JSON: ") + QString::fromUtf8(e.what())};
    }
    const QByteArrayView bytes(utf8.data(), qsizetype(utf8.size()));
    const QString text = QString::fromUtf8(bytes);

    // The compressed candidates are ASCII: kept as bytes, counted in bytes.
    // They are made side by side: bzip2 alone takes most of a second on 5 MB.
    std::array<QByteArray, CandidateCount> packed;
    try {
        auto lz = std::async(std::launch::async, [&] { return '!' + compression::compressToBase64(text).toLatin1(); });
        auto gz = std::async(std::launch::async, [&] { return base64Candidate('*', compression::gzipCompress(bytes)); });
        packed[Bzip2] = base64Candidate('@', compression::bzip2Compress(bytes));
        packed[LzString] = lz.get();
        packed[Gzip] = gz.get();
    } catch (const std::exception &e) {  // no thread or no memory to be had
        return Error{QStringLiteral("payload: cannot compress: ") + QString::fromUtf8(e.what())};
    }

    std::array<std::optional<qsizetype>, CandidateCount> lengths;
    lengths[Plain] = text.size();
    for (int c = LzString; c < CandidateCount; ++c)
        if (!packed[c].isEmpty()) lengths[c] = packed[c].size();
    const Candidate chosen = choose(lengths);

    // The compressed texts are ASCII, so only the plain one can hold a pair to keep whole.
    const QStringList pieces = cut(chosen == Plain ? text : QString::fromLatin1(packed[chosen]));
    Json data = Json::object();
    for (qsizetype i = 0; i < pieces.size(); ++i) data[pieceKey(i)] = pieces[i].toStdString();
    return data;
}

ChunkedPayload::Result<Json> ChunkedPayload::decode(const Json &data, qsizetype maxOutputBytes)
{
    if (!data.is_object()) return Error{QStringLiteral("payload: not a JSON object")};
    if (!data.contains(pieceKey(0))) return data;

    std::string joined;
    for (qsizetype i = 0;; ++i) {
        const auto piece = data.find(pieceKey(i));
        if (piece == data.end()) break;
        if (!piece->is_string()) {
            qCDebug(lcChunked).noquote() << "payload piece" << i << "is not a text: joining stops there";
            break;
        }
        joined += piece->get_ref<const std::string &>();
    }
    if (joined.empty()) return Error{QStringLiteral("payload: no text")};

    const QByteArrayView body(joined.data() + 1, qsizetype(joined.size()) - 1);
    switch (joined.front()) {
    case '!': {
        const auto text = compression::decompressFromBase64(QString::fromLatin1(body), maxOutputBytes);
        if (!text) return Error{text.error()};
        const QByteArray utf8 = text.value().toUtf8();
        return parseObject(utf8.constData(), utf8.constData() + utf8.size());
    }
    case '@': {
        const auto bytes = compression::fromBase64Url(body);
        if (!bytes) return Error{bytes.error()};
        return parseUtf8Object(compression::bzip2Decompress(bytes.value(), maxOutputBytes));
    }
    case '*': {
        const auto bytes = compression::fromBase64Url(body);
        if (!bytes) return Error{bytes.error()};
        return parseUtf8Object(compression::gzipDecompress(bytes.value(), maxOutputBytes));
    }
    default: return parseObject(joined.data(), joined.data() + joined.size());
    }
}

// The task is a named local: GCC 12 destroys a temporary inside a co_await
// expression twice, and here that temporary holds the whole payload.
QCoro::Task<ChunkedPayload::Result<Json>> ChunkedPayload::encodeAsync(Json payload)
{
    auto task = onWorker([payload = std::move(payload)] { return encode(payload); });
    co_return co_await std::move(task);
}

QCoro::Task<ChunkedPayload::Result<Json>> ChunkedPayload::decodeAsync(Json data)
{
    auto task = onWorker([data = std::move(data)] { return decode(data); });
    co_return co_await std::move(task);
}

#pragma once
// The "data" of a relay frame that carries a bulk payload (a day of tickets
// after a reconnection): the payload's JSON text, plain or compressed behind a
// one-character prefix ("!" LZ-string, "@" bzip2, "*" gzip, the last two in
// URL-safe base64), cut into pieces of 8192 UTF-16 units under "_k0", "_k1",
// ... Every terminal of the venue reads what the others write.
#include "platform/compression/CompressionResult.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>

class ChunkedPayload {
public:
    using Json = nlohmann::ordered_json;
    template <class T>
    using Result = compression::Result<T>;

    static constexpr qsizetype kPieceUnits = 8192;

    // The candidates in the order they are tried; a later one wins a tie.
    enum Candidate {
        Plain,
        LzString,
        Bzip2,
        Gzip,
        CandidateCount
    };

    // Writes `payload` (a JSON object) as a frame's data.
    static Result<Json> encode(const Json &payload);
    // Reads a frame's data back into its payload object.
    static Result<Json> decode(const Json &data, qsizetype maxOutputBytes = compression::kDefaultMaxOutput);

    // The same on a worker thread, so that a 5 MB answer never freezes a till.
    static QCoro::Task<Result<Json>> encodeAsync(Json payload);
    static QCoro::Task<Result<Json>> decodeAsync(Json data);

    // The shortest of the candidates that were made (length given).
    static Candidate choose(const std::array<std::optional<qsizetype>, CandidateCount> &lengths);
    // Pieces of kPieceUnits units, one shorter where a cut would part a surrogate pair.
    static QStringList cut(QStringView text);
};

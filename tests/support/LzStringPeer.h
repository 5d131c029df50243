#pragma once
// The npm lz-string package run by Node from tests/peers/lzstring, as the
// reference our LZ-string codec must match. Texts cross the pipe as arrays of
// UTF-16 code units, so lone surrogates survive. Without Node, or without
// node_modules there (npm ci), every call fails with the reason in `error`.
#include <QList>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

namespace LzStringPeer {

// `sourceDir` defaults to $KOVRA_SOURCE_DIR, which CTest sets.
nlohmann::ordered_json run(const nlohmann::ordered_json &request, QString &error, QString sourceDir = {});

std::optional<QStringList> compress(const QStringList &texts, QString &error);
// One entry per input; nullopt where the package gave no text (null).
std::optional<QList<std::optional<QString>>> decompress(const QStringList &inputs, QString &error);

nlohmann::ordered_json units(const QString &text);

}  // namespace LzStringPeer

#pragma once
// XML replies read as JSON by the Parker convention: an element becomes a key,
// its text the value (always text), its child elements a nested object, and
// children of one name repeated an array; attributes and namespaces are
// dropped. A reply wrapped in a SOAP envelope is read from its element named
// `descendTo` down, so the result always starts at that element's name.
// A document type declaration is refused: a reply has no business with one,
// and its entities are how XML bombs work.
#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace ParkerXml {
// None when the text is not well-formed XML, carries a DOCTYPE, or holds no
// element `descendTo` (at the root or inside an envelope's body).
std::optional<nlohmann::ordered_json> parse(const QByteArray &xml, const QString &descendTo);
// The text at a dotted path ("Scr.Result.AP"), or none when absent or not text.
std::optional<QString> text(const nlohmann::ordered_json &value, const QString &dottedPath);
}  // namespace ParkerXml

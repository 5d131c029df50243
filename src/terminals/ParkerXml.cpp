#include "terminals/ParkerXml.h"

#include <QStringList>
#include <QXmlStreamReader>

using Json = nlohmann::ordered_json;

namespace {
// Reads the element the reader stands on (its start) up to its end.
std::optional<Json> element(QXmlStreamReader &reader)
{
    Json children = Json::object();
    QString text;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD) return std::nullopt;
        if (token == QXmlStreamReader::Characters) {
            text += reader.text();
        } else if (token == QXmlStreamReader::StartElement) {
            const std::string name = reader.name().toString().toStdString();
            std::optional<Json> child = element(reader);
            if (!child) return std::nullopt;
            const auto it = children.find(name);
            if (it == children.end()) {
                children[name] = std::move(*child);
            } else {
                if (!it->is_array()) *it = Json::array({std::move(*it)});
                it->push_back(std::move(*child));
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (!children.empty()) return children;
            return Json(text.toStdString());  // receipts keep their spacing
        }
    }
    return std::nullopt;
}
}  // namespace

namespace ParkerXml {

std::optional<Json> parse(const QByteArray &xml, const QString &descendTo)
{
    QXmlStreamReader reader(xml);
    std::optional<Json> found;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD) return std::nullopt;
        if (token != QXmlStreamReader::StartElement) continue;
        if (reader.name() != descendTo) continue;  // the envelope and its body
        if (found) return std::nullopt;            // one answer per reply
        std::optional<Json> value = element(reader);
        if (!value) return std::nullopt;
        found = Json::object();
        (*found)[descendTo.toStdString()] = std::move(*value);
    }
    if (reader.hasError()) return std::nullopt;
    return found;
}

std::optional<QString> text(const Json &value, const QString &dottedPath)
{
    const Json *at = &value;
    for (const QString &part : dottedPath.split(QLatin1Char('.'))) {
        if (!at->is_object()) return std::nullopt;
        const auto it = at->find(part.toStdString());
        if (it == at->end()) return std::nullopt;
        at = &*it;
    }
    if (!at->is_string()) return std::nullopt;
    return QString::fromStdString(at->get<std::string>());
}

}  // namespace ParkerXml

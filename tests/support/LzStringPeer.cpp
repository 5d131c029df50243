#include "support/LzStringPeer.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

using json = nlohmann::ordered_json;

namespace LzStringPeer {

json units(const QString &text)
{
    json out = json::array();
    for (const QChar c : text) out.push_back(int(c.unicode()));
    return out;
}

json run(const json &request, QString &error, QString sourceDir)
{
    if (sourceDir.isEmpty()) sourceDir = qEnvironmentVariable("KOVRA_SOURCE_DIR");
    if (sourceDir.isEmpty()) {
        error = QStringLiteral("KOVRA_SOURCE_DIR is not set (CTest sets it)");
        return {};
    }
    const QString dir = sourceDir + QStringLiteral("/tests/peers/lzstring");
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty()) {
        error = QStringLiteral("node is not installed: the lz-string reference cannot run");
        return {};
    }
    if (!QFile::exists(dir + QStringLiteral("/node_modules/lz-string"))) {
        error = dir + QStringLiteral(" has no node_modules/lz-string: run npm ci there");
        return {};
    }
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(node, {QStringLiteral("lz.js")});
    if (!process.waitForStarted(10000)) {
        error = QStringLiteral("cannot start node: ") + process.errorString();
        return {};
    }
    const std::string text = request.dump();
    process.write(text.data(), qint64(text.size()));
    process.closeWriteChannel();
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = QStringLiteral("the lz-string peer failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    const QByteArray answer = process.readAllStandardOutput();
    json parsed = json::parse(answer.constData(), answer.constData() + answer.size(), nullptr, false);
    if (parsed.is_discarded()) error = QStringLiteral("the lz-string peer answered no JSON");
    return parsed;
}

std::optional<QStringList> compress(const QStringList &texts, QString &error)
{
    json request = {{"op", "compress"}, {"texts", json::array()}};
    for (const QString &t : texts) request["texts"].push_back(units(t));
    const json answer = run(request, error);
    if (!error.isEmpty()) return std::nullopt;
    QStringList out;
    for (const auto &r : answer.at("results")) out << QString::fromStdString(r.get<std::string>());
    return out;
}

std::optional<QList<std::optional<QString>>> decompress(const QStringList &inputs, QString &error)
{
    json request = {{"op", "decompress"}, {"inputs", json::array()}};
    for (const QString &i : inputs) request["inputs"].push_back(i.toStdString());
    const json answer = run(request, error);
    if (!error.isEmpty()) return std::nullopt;
    QList<std::optional<QString>> out;
    for (const auto &r : answer.at("results")) {
        if (r.is_null()) {
            out << std::nullopt;
            continue;
        }
        QString text;
        text.reserve(qsizetype(r.size()));
        for (const auto &u : r) text.append(QChar(char16_t(u.get<int>())));
        out << text;
    }
    return out;
}

}  // namespace LzStringPeer

#include "sales/SalesJson.h"

#include <QDateTime>
#include <QRegularExpression>

namespace SalesJson {

QStringList kdsList(const JsonReader &r, std::string_view key)
{
    const std::optional<QString> text = r.optAnyText(key);
    if (!text)
        return {};
    return text->split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QString localDateTimeText(qint64 epochUs)
{
    const qint64 ms = epochUs >= 0 ? epochUs / 1000 : -((-epochUs + 999) / 1000);
    const int micros = int(epochUs - ms * 1000);
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
    QString text = local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (micros != 0)
        text += QStringLiteral("%1").arg(micros, 3, 10, QLatin1Char('0'));
    return text;
}

std::optional<qint64> intOrIntText(const JsonReader &r, std::string_view key)
{
    const Json *v = r.get(key);
    if (!v)
        return std::nullopt;
    if (v->is_string()) {
        static const QRegularExpression integer(QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
        const QString text = QString::fromStdString(v->get_ref<const std::string &>());
        if (!integer.match(text).hasMatch())
            return std::nullopt;
        bool ok = false;
        const qint64 value = text.toLongLong(&ok);
        return ok ? std::optional<qint64>(value) : std::nullopt;
    }
    return jsonToInt(*v, key);
}

bool isNumberOne(const JsonReader &r, std::string_view key)
{
    const Json *v = r.get(key);
    if (!v || !v->is_number())
        return false;
    return jsonToReal(*v, key) == 1.0;
}

}  // namespace SalesJson

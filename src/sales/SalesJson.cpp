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

std::optional<qint64> submissionMarkUs(const QString &mark)
{
    const QString text = mark.trimmed();
    bool whole = false;
    const qint64 micros = text.toLongLong(&whole);
    if (whole) return micros;
    // The fraction has three or six digits: milliseconds, then microseconds.
    static const QRegularExpression form(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2})\\.(\\d{3})(\\d{3})?$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QDateTime local = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!local.isValid()) return std::nullopt;
    return local.toMSecsSinceEpoch() * 1000 + m.captured(2).toLongLong() * 1000 + m.captured(3).toLongLong();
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

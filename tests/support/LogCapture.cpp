#include "support/LogCapture.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex g_mutex;
QList<LogCapture::Line> g_lines;
QtMessageHandler g_previous = nullptr;
bool g_active = false;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QtMessageHandler previous;
    {
        QMutexLocker lock(&g_mutex);
        g_lines.append({type, QString::fromUtf8(context.category ? context.category : ""), text});
        previous = g_previous;
    }
    if (previous)
        previous(type, context, text);
}

}  // namespace

LogCapture::LogCapture()
{
    QMutexLocker lock(&g_mutex);
    Q_ASSERT_X(!g_active, "LogCapture", "one capture at a time");
    g_active = true;
    g_lines.clear();
    g_previous = qInstallMessageHandler(capture);
}

LogCapture::~LogCapture()
{
    QtMessageHandler previous;
    {
        QMutexLocker lock(&g_mutex);
        previous = g_previous;
        g_previous = nullptr;
        g_active = false;
    }
    qInstallMessageHandler(previous);
}

QList<LogCapture::Line> LogCapture::lines() const
{
    QMutexLocker lock(&g_mutex);
    return g_lines;
}

QStringList LogCapture::texts(const QString &category) const
{
    QStringList out;
    for (const Line &line : lines())
        if (category.isEmpty() || line.category == category)
            out.append(line.text);
    return out;
}

bool LogCapture::contains(const QString &needle) const
{
    return count(needle) > 0;
}

qsizetype LogCapture::count(const QString &needle) const
{
    qsizetype n = 0;
    for (const Line &line : lines())
        if (line.text.contains(needle) || line.category.contains(needle))
            ++n;
    return n;
}

QString LogCapture::dump() const
{
    return texts().join(QLatin1Char('\n'));
}

void LogCapture::clear()
{
    QMutexLocker lock(&g_mutex);
    g_lines.clear();
}

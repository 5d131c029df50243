#include "terminals/PaymentLog.h"

#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "shell/Pref.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {
bool g_failureLogged = false;
}  // namespace

namespace PaymentLog {

QString path() { return QDir(AppPaths::documentsDir()).filePath(fileName); }

QString stamp(qint64 epochMs)
{
    // Our clock has no microseconds, so the three extra digits never appear.
    return QDateTime::fromMSecsSinceEpoch(epochMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz "));
}

QString redacted(const QString &text)
{
    static const QRegularExpression keyAttribute(QStringLiteral(R"((\bkey\s*=\s*)(["'])(.*?)\2)"));
    static const QRegularExpression cardNumber(QStringLiteral(R"((?<!\d)\d{11,15}(\d{4})(?!\d))"));
    QString out = text;
    out.replace(keyAttribute, QStringLiteral(R"(\1\2***\2)"));
    const QString credential = Pref::getPref(QStringLiteral("WINDCAVE_AUTHORIZATION"), QString());
    if (!credential.isEmpty()) out.replace(credential, QStringLiteral("***"));
    out.replace(cardNumber, QStringLiteral(R"(\1)"));
    return out;
}

void write(const QString &text)
{
    QFile file(path());
    // Created for the owner alone, before the first byte.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        if (!g_failureLogged) qWarning().noquote() << "payment log: cannot write" << file.fileName() << file.errorString();
        g_failureLogged = true;
        return;
    }
    file.write((stamp(Clock::nowMs()) + redacted(text)).toUtf8());
}

}  // namespace PaymentLog

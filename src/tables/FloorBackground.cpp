#include "tables/FloorBackground.h"

#include "platform/AppPaths.h"
#include "platform/Timing.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <QUrl>
#include <QCoro/QCoroNetworkReply>

Q_LOGGING_CATEGORY(lcFloorBackground, "kovra.tables.background")

namespace {
QNetworkAccessManager &network()
{
    static QNetworkAccessManager *manager = new QNetworkAccessManager;
    return *manager;
}

bool readsAsPicture(const QByteArray &bytes) { return !bytes.isEmpty() && !QImage::fromData(bytes).isNull(); }
}  // namespace

QString FloorBackground::cachePath(const QString &url)
{
    const QByteArray key = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(AppPaths::appSupportDir()).filePath(QStringLiteral("floor_backgrounds/") + QString::fromLatin1(key));
}

QCoro::Task<QByteArray> FloorBackground::load(QString url)
{
    const QString path = cachePath(url);
    if (QFile kept(path); kept.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = kept.readAll();
        if (readsAsPicture(bytes)) co_return bytes;
    }
    const QUrl address(url);
    if (!address.isValid() || (address.scheme() != u"http" && address.scheme() != u"https")) {
        qCInfo(lcFloorBackground) << "not a web address; plain background";
        co_return QByteArray();
    }
    QNetworkRequest request(address);
    request.setTransferTimeout(Timing::scaled(kFetchTimeout));
    request.setMaximumRedirectsAllowed(3);
    QPointer<QNetworkReply> reply = network().get(request);
    co_await qCoro(reply.data()).waitForFinished();
    if (!reply) co_return QByteArray();
    reply->deleteLater();
    const bool tooLarge = reply->bytesAvailable() > kMaxBytes;
    const QByteArray bytes = tooLarge ? QByteArray() : reply->readAll();
    if (reply->error() != QNetworkReply::NoError || !readsAsPicture(bytes)) {
        qCInfo(lcFloorBackground) << "floor background not loaded:" << reply->errorString();
        co_return QByteArray();
    }
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) file.commit();
    co_return bytes;
}

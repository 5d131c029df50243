#include "platform/PictureLoader.h"

#include "platform/AppPaths.h"
#include "platform/Get.h"
#include "platform/Timing.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>
#include <memory>
#include <QCoro/QCoroNetworkReply>

Q_LOGGING_CATEGORY(lcPictures, "kovra.pictures")

namespace {
constexpr int kMemoryKiB = 64 * 1024;
}

PictureLoader::PictureLoader(const QString &cacheDir, QObject *parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this)), m_memory(kMemoryKiB)
{
    auto *disk = new QNetworkDiskCache(m_network);
    disk->setCacheDirectory(cacheDir.isEmpty() ? QDir(AppPaths::appSupportDir()).filePath(QStringLiteral("pictures"))
                                               : cacheDir);
    disk->setMaximumCacheSize(kDiskCacheBytes);
    m_network->setCache(disk);
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

PictureLoader::~PictureLoader() = default;

PictureLoader &PictureLoader::shared()
{
    if (auto *loader = Get::find<PictureLoader>()) return *loader;
    return *Get::putReplaceable(new PictureLoader);
}

QString PictureLoader::cacheDirectory() const
{
    return static_cast<QNetworkDiskCache *>(m_network->cache())->cacheDirectory();
}

std::optional<QUrl> PictureLoader::pictureAddress(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    if (url.scheme() != u"http" && url.scheme() != u"https") return std::nullopt;
    return url;
}

QImage PictureLoader::decode(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The header's size first: a small file can claim a huge picture.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxSide || size.height() > kMaxSide) return QImage();
    return reader.read();
}

QCoro::Task<QImage> PictureLoader::load(QString text)
{
    const std::optional<QUrl> url = pictureAddress(text);
    if (!url) co_return QImage();
    const QString key = url->toString(QUrl::FullyEncoded);
    if (const QImage *kept = m_memory.object(key)) co_return *kept;

    QAbstractNetworkCache *disk = m_network->cache();
    // A picture kept once is shown again as it was, also without the network.
    if (std::unique_ptr<QIODevice> kept{disk->data(*url)}) {
        QImage image = kept->size() <= kMaxBytes ? decode(kept->read(kMaxBytes + 1)) : QImage();
        if (!image.isNull()) co_return remember(key, std::move(image));
        disk->remove(*url);
    }

    QNetworkRequest request(*url);
    request.setTransferTimeout(Timing::scaled(kTimeout));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Kept below by hand, whatever the server's caching headers say.
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setMaximumRedirectsAllowed(3);
    QPointer<QNetworkReply> reply = m_network->get(request);
    QPointer<PictureLoader> self(this);
    connect(reply.data(), &QNetworkReply::downloadProgress, reply.data(), [reply](qint64 received, qint64 total) {
        if (reply && (received > kMaxBytes || total > kMaxBytes)) reply->abort();
    });
    co_await qCoro(reply.data()).waitForFinished();
    if (!reply || !self) co_return QImage();
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qCInfo(lcPictures) << "picture not loaded:" << reply->errorString();
        co_return QImage();
    }
    const QByteArray bytes = reply->read(kMaxBytes + 1);
    if (bytes.size() > kMaxBytes) co_return QImage();
    QImage image = decode(bytes);
    if (image.isNull()) {
        qCInfo(lcPictures) << "not a picture that can be shown";
        co_return QImage();
    }
    QNetworkCacheMetaData meta;
    meta.setUrl(*url);
    meta.setSaveToDisk(true);
    if (QIODevice *out = disk->prepare(meta)) {
        if (out->write(bytes) == bytes.size()) disk->insert(out);
        else disk->remove(*url);
    }
    co_return remember(key, std::move(image));
}

QImage PictureLoader::fromDataAddress(const QString &text)
{
    static const QLatin1String prefix("data:image/png;base64,");
    if (!text.startsWith(prefix)) return QImage();
    // Base64 takes four characters for three bytes.
    if (text.size() - prefix.size() > kMaxBytes / 3 * 4 + 4) return QImage();
    const auto decoded = QByteArray::fromBase64Encoding(text.mid(prefix.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return QImage();
    return decode(*decoded);
}

QImage PictureLoader::remember(const QString &key, QImage image)
{
    m_memory.insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes() / 1024));
    return image;
}

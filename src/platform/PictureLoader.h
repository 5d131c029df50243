#pragma once
// Product and combo pictures for the tiles: fetched with a time-out, kept
// in a disk cache under the application-support folder (files named by a
// hash of the address) and in memory for redraws.
//
// Picture addresses come from catalogue data, so only http and https
// addresses are fetched, without the account's token, and both the
// download and the decoded picture have a size limit. Anything else, and
// any failure, gives no picture: the tile shows none.
#include <QCache>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

class QNetworkAccessManager;

class PictureLoader : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kTimeout{15'000};
    static constexpr qint64 kMaxBytes = 5 * 1024 * 1024;
    static constexpr int kMaxSide = 4096;  // pixels, either side
    static constexpr qint64 kDiskCacheBytes = 100 * 1024 * 1024;

    // `cacheDir` empty: "pictures" under the application-support folder.
    explicit PictureLoader(const QString &cacheDir = QString(), QObject *parent = nullptr);
    ~PictureLoader() override;

    // The one the process shares, made on first use.
    static PictureLoader &shared();

    // The address of a picture text: absolute http or https with a host; none otherwise.
    static std::optional<QUrl> pictureAddress(const QString &text);

    // The picture, or a null image when there is none to show.
    QCoro::Task<QImage> load(QString text);
    // A picture carried in its address ("data:image/png;base64,..."), decoded
    // in memory under the same limits; a null image for any other text.
    static QImage fromDataAddress(const QString &text);

    QString cacheDirectory() const;

private:
    static QImage decode(const QByteArray &bytes);
    QImage remember(const QString &key, QImage image);

    QNetworkAccessManager *m_network;
    QCache<QString, QImage> m_memory;
};

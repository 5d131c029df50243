#include "print/LogoCache.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMutex>
#include <list>

Q_LOGGING_CATEGORY(lcLogo, "kovra.print.logo")

namespace {

struct Entry {
    size_t hash;
    LogoForm form;
    QString text;  // compared on a hit, so two texts never share a picture
    escpos::RasterImage raster;
};

// A handful of printers, two logos each: a short list, newest first.
constexpr size_t kMaxEntries = 16;

struct Cache {
    QMutex mutex;
    std::list<Entry> entries;
    int decodes = 0;
};
Cache &cache()
{
    static Cache c;
    return c;
}

QImage decode(const QString &base64, LogoForm form)
{
    // Line breaks of a wrapped base64 text are not errors; anything else outside the alphabet is.
    QByteArray text = base64.toLatin1();
    text.removeIf([](char c) { return c == '\n' || c == '\r' || c == ' ' || c == '\t'; });
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) {
        qCWarning(lcLogo) << "logo is not base64; left out";
        return {};
    }
    QBuffer buffer;
    buffer.setData(decoded.decoded);
    buffer.open(QIODevice::ReadOnly);
    // The reader keeps Qt's allocation limit, so a hostile size cannot exhaust memory.
    QImageReader reader(&buffer);
    if (form == LogoForm::Bill) {
        reader.setFormat("png");
        reader.setAutoDetectImageFormat(false);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(lcLogo).noquote() << "logo is not a readable image; left out:" << reader.errorString();
        return {};
    }
    if (form == LogoForm::KitchenBanner) return image.scaled(150, 25, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int width = form == LogoForm::Bill ? 300 : 150;
    return image.scaledToWidth(width, Qt::SmoothTransformation);
}

}  // namespace

escpos::RasterImage LogoCache::raster(const QString &base64, LogoForm form)
{
    if (base64.isEmpty()) return {};
    const size_t hash = qHash(QStringView(base64));
    Cache &c = cache();
    {
        QMutexLocker lock(&c.mutex);
        for (auto it = c.entries.begin(); it != c.entries.end(); ++it) {
            if (it->hash == hash && it->form == form && it->text == base64) {
                c.entries.splice(c.entries.begin(), c.entries, it);
                return it->raster;
            }
        }
    }
    const escpos::RasterImage raster = escpos::RasterImage::fromImage(decode(base64, form));
    QMutexLocker lock(&c.mutex);
    ++c.decodes;
    c.entries.push_front({hash, form, base64, raster});
    if (c.entries.size() > kMaxEntries) c.entries.pop_back();
    return raster;
}

int LogoCache::decodes()
{
    QMutexLocker lock(&cache().mutex);
    return cache().decodes;
}

void LogoCache::clearForTest()
{
    QMutexLocker lock(&cache().mutex);
    cache().entries.clear();
    cache().decodes = 0;
}

#include "platform/QrCode.h"

#include <QBuffer>
#include <QPainter>
#include <qrencode.h>

#include <memory>

namespace QrCode {

QImage image(const QByteArray &text, int size)
{
    if (size <= 0) return {};
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(text.size()), reinterpret_cast<const unsigned char *>(text.constData()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!code) return {};
    constexpr int kQuietModules = 4;
    const int modules = code->width + 2 * kQuietModules;
    QImage out(size, size, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Whole-pixel module edges keep every module sharp for the scanner.
    const double step = double(size) / modules;
    auto edge = [step](int module) { return int(module * step + 0.5); };
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            if (!(code->data[y * code->width + x] & 1)) continue;
            const int left = edge(x + kQuietModules), top = edge(y + kQuietModules);
            painter.drawRect(left, top, edge(x + kQuietModules + 1) - left, edge(y + kQuietModules + 1) - top);
        }
    }
    return out;
}

QString pngDataUrl(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

}  // namespace QrCode

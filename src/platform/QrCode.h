#pragma once
// QR codes drawn on the terminal itself: a payment request's QR carries a
// secret, so it never goes to an outside image service.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace QrCode {
// The text as a QR code (error correction M, byte mode) on a white square
// of `size` pixels, a four-module quiet zone round it; a null image when the
// text does not fit a QR code.
QImage image(const QByteArray &text, int size);
// The image as a "data:image/png;base64," address.
QString pngDataUrl(const QImage &image);
}  // namespace QrCode

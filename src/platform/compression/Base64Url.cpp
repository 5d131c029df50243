#include "platform/compression/Base64Url.h"

namespace compression {

QByteArray toBase64Url(QByteArrayView data)
{
    return QByteArray::fromRawData(data.data(), data.size()).toBase64(QByteArray::Base64UrlEncoding);
}

Result<QByteArray> fromBase64Url(QByteArrayView text)
{
    // Qt's strict mode wants the padding; add what an unpadded writer left out.
    QByteArray padded = text.toByteArray();
    if (padded.size() % 4 == 1) return Error{QStringLiteral("base64: a length no encoder writes")};
    if (!padded.endsWith('=')) padded.append((4 - padded.size() % 4) % 4, '=');
    auto decoded = QByteArray::fromBase64Encoding(padded, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return Error{QStringLiteral("base64: not URL-safe base64")};
    return std::move(decoded.decoded);
}

}  // namespace compression

#pragma once
// "WINDOWS_NETWORK": the local print service. One POST a copy, of the JSON
// body {"raw": the byte values as numbers, "port": the record's port text,
// "ip": its address}, in that key order; success only on a 2xx status. The
// service is a local helper, not the back-end: the request carries no token.
#include "print/transports/PrinterTransports.h"

#include <QUrl>

class QNetworkAccessManager;

namespace print {

class HttpPrintService final : public LocalPrintService {
public:
    static inline const char *kDefaultBase = "http://127.0.0.1:4014";
    // No complete answer within this ends the request.
    static constexpr std::chrono::milliseconds kTimeout{10000};

    explicit HttpPrintService(QUrl base = QUrl(QString::fromLatin1(kDefaultBase)), std::chrono::milliseconds timeout = kTimeout);
    ~HttpPrintService() override;

    QCoro::Task<SendResult> post(QString ip, std::optional<QString> port, QByteArray bytes) override;

    // The request body, as sent.
    static QByteArray body(const QString &ip, const std::optional<QString> &port, const QByteArray &bytes);

private:
    QUrl m_base;
    std::chrono::milliseconds m_timeout;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

}  // namespace print

#include "platform/TrustStore.h"

#include <QCoro/QCoroThread>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThread>
#include <memory>

namespace TrustStore {
bool addCertificateFile(const QString &path)
{
    if (!QSslSocket::supportsSsl()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray pem = file.readAll();
    QList<QSslCertificate> added;
    for (const QSslCertificate &cert : QSslCertificate::fromData(pem, QSsl::Pem))
        if (!cert.isNull()) added.append(cert);
    if (added.isEmpty()) return false;

    // The default configuration is read, changed and written back as one step.
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // Setting any CA list switches off the on-demand loading of the system
    // roots, so they are put in the list explicitly.
    QList<QSslCertificate> cas = config.caCertificates();
    if (cas.isEmpty()) cas = QSslConfiguration::systemCaCertificates();
    for (const QSslCertificate &cert : added)
        if (!cas.contains(cert)) cas.append(cert);
    config.setCaCertificates(cas);
    QSslConfiguration::setDefaultConfiguration(config);
    return true;
}

QCoro::Task<bool> addCertificateFileInBackground(const QString &path)
{
    auto result = std::make_shared<bool>(false);
    std::unique_ptr<QThread> worker(QThread::create([path, result] { *result = addCertificateFile(path); }));
    worker->start();
    co_await qCoro(worker.get()).waitForFinished();
    co_return *result;
}
}  // namespace TrustStore

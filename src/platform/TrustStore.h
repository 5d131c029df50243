#pragma once
// Extra trusted certification authorities for every HTTPS connection of the
// process, on top of the system roots. Server certificates are still
// validated in the ordinary way.
#include <QCoro/QCoroTask>
#include <QString>

namespace TrustStore {
// Adds the PEM certificate(s) in the file at `path` to the default TLS
// configuration. False, silently, when TLS is unavailable or the file is
// missing, unreadable or holds no valid certificate; nothing changes then.
//
// Costly (~0.1-0.2 s): once any CA list is set, Qt no longer looks up the
// system roots on demand, so they are all parsed into the list. Safe from any
// thread.
bool addCertificateFile(const QString &path);

// The same on a worker thread, so the event loop keeps running meanwhile.
// Connections made before it finishes use the system roots alone.
QCoro::Task<bool> addCertificateFileInBackground(const QString &path);
}  // namespace TrustStore

#pragma once
// The crash-report client. With no DSN configured it only logs; with one it
// posts a small JSON report per captured error. Never throws.
#include <QString>
#include <QVariantMap>
#include <exception>

namespace CrashReporter {
// dsn: "https://<public key>@<host>[:port]/<project>"; empty disables posting.
void start(const QString &dsn, double tracesSampleRate = 1.0);
bool isEnabled();

// A captured error with a small hint map naming the place.
void capture(const std::exception &error, const QString &place, const QVariantMap &hints = {});
void captureMessage(const QString &message, const QString &place, const QVariantMap &hints = {});

// Where a report for this DSN is posted; empty when the DSN is not usable.
QString reportUrl(const QString &dsn);
}  // namespace CrashReporter

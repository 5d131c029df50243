#pragma once
// A floor's background picture: fetched once with a time-out and kept under
// the application-support folder, so the plan shows it again without the
// network. Only http and https addresses are fetched, without the account's
// token. Any failure gives nothing: the plan keeps its plain background.
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>

namespace FloorBackground {
// No answer within this time gives up.
constexpr std::chrono::milliseconds kFetchTimeout{15'000};
// A larger picture is refused.
constexpr qint64 kMaxBytes = 20 * 1024 * 1024;

// Where the picture of `url` is kept.
QString cachePath(const QString &url);
// The kept picture, else the fetched one (kept when it reads as a picture); empty on failure.
QCoro::Task<QByteArray> load(QString url);
}  // namespace FloorBackground

#include "sync/StoreDataGateway.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/ReportStore.h"
#include "platform/Spawn.h"
#include "shell/Config.h"
#include "shell/DialogHost.h"
#include "shell/Pref.h"
#include "shell/SnackBarAsk.h"
#include "sync/DownloadEnvelopes.h"
#include "sync/NetworkUtil.h"

#include <QBuffer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

Q_LOGGING_CATEGORY(lcExport, "kovra.export")

StoreDataGateway::StoreDataGateway(DatabaseController *db) : m_db(db) {}

StoreDataGateway::~StoreDataGateway() = default;

QCoro::Task<void> StoreDataGateway::refreshTicket(nlohmann::ordered_json answer)
{
    RefreshTicket message;
    try {
        message = RefreshTicket::fromJson(answer);
    } catch (const JsonConversionError &e) {
        qCWarning(lcExport).noquote() << "ignored a ticket reload answer:" << e.what();
        co_return;
    }
    if (m_db) co_await m_db->tickets().refreshTicket(std::move(message.orders));
}

namespace {
// base/path with exactly one slash between them.
QString under(QString base, const QString &path)
{
    while (base.endsWith(u'/')) base.chop(1);
    return base + u'/' + path;
}

QCoro::Task<bool> postPiece(const QString &url, const QByteArray &piece, qint64 from, qint64 total)
{
    // Where the piece belongs, so the receiver joins them in order.
    const QByteArray range = "bytes " + QByteArray::number(from) + '-' + QByteArray::number(from + piece.size() - 1)
        + '/' + QByteArray::number(total);
    auto *body = new QBuffer();
    body->setData(piece);
    body->open(QIODevice::ReadOnly);
    NetworkUtil::Headers extra{{QByteArrayLiteral("Content-Range"), range}};
    const ApiResult<QString> answer =
        co_await NetworkUtil::postFile(url, QStringLiteral("file"), QStringLiteral("isar"), body, std::move(extra));
    if (!answer.ok() || answer.status() < 200 || answer.status() >= 300) {
        qCWarning(lcExport) << "the store upload failed at byte" << from << ":"
                            << (answer.ok() ? QStringLiteral("HTTP %1").arg(answer.status()) : answer.error().message);
        co_return false;
    }
    co_return true;
}
}  // namespace

QCoro::Task<void> StoreDataGateway::exportStore()
{
    const SnackBarAsk snack{.title = QStringLiteral("Alert"), .message = QStringLiteral("File Backup Started")};
    spawn(DialogHost::current().ask(snack), QStringLiteral("exportStore"));

    QTemporaryDir folder;
    if (!m_db || !folder.isValid()) {
        qCWarning(lcExport) << "the store upload found no store or no temporary folder";
        co_return;
    }
    const QString path = folder.filePath(QStringLiteral("isar"));
    try {
        m_db->reports().backupStore(path);
    } catch (const std::exception &e) {
        qCWarning(lcExport) << "the store copy failed:" << e.what();
        co_return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcExport) << "the store copy could not be read:" << file.errorString();
        co_return;
    }
    const QString url = under(under(Config::endPoint(), QStringLiteral("file_upload_isar")), QStringLiteral("file"));
    const qint64 total = file.size();
    for (qint64 from = 0; from < total;) {
        const QByteArray piece = file.read(kChunkBytes);
        if (piece.isEmpty()) break;
        if (!co_await postPiece(url, piece, from, total)) co_return;
        from += piece.size();
        qCDebug(lcExport) << "store upload" << double(from) / double(total);
    }
    // The folder and the copy go when this ends.
}

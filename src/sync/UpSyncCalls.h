#pragma once
// The uploads of the cloud sync, SyncController's upSyncs() (the gateway is the
// locator's DatabaseController). None throws, and none shows anything.
#include "store/RecordJson.h"
#include "sync/ApiResult.h"
#include "sync/BackendAnswers.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <vector>

struct TicketsObject;
struct OrderObject;
struct OrderModifierObject;
struct PaymentRecordObject;
struct CustomerObject;
struct PrinterObject;
struct ProductObject;
struct CategoryObject;
struct ModifiersObject;
struct LoggerModel;

class UpSyncCalls : public QObject {
public:
    explicit UpSyncCalls(QObject *parent = nullptr) : QObject(parent) {}

    // One request with every unsent record; true when the cloud accepted it.
    // Only what was sent is marked, tickets and order lines by the trans ids
    // the cloud echoes; attendance only after an accepted batch.
    QCoro::Task<bool> allUpsync();
    // Per-kind and catalogue uploads: errors leave the rows unsent.
    QCoro::Task<void> ticketUpSync(std::vector<TicketsObject> rows);
    QCoro::Task<void> ticketUpSyncOne(TicketsObject row);
    QCoro::Task<void> orderUpSync(std::vector<OrderObject> rows);
    QCoro::Task<void> orderModifierUpSync(std::vector<OrderModifierObject> rows);
    QCoro::Task<void> paymentRecordUpSync(std::vector<PaymentRecordObject> rows);
    QCoro::Task<void> customerUpSync(std::vector<CustomerObject> rows);
    QCoro::Task<void> printerUpSync(std::vector<PrinterObject> rows);
    QCoro::Task<void> productUpSync(std::vector<ProductObject> rows);
    QCoro::Task<void> CategoryUpSync(std::vector<CategoryObject> rows);
    QCoro::Task<void> ModifiersUpsync(std::vector<ModifiersObject> rows);
    // The audit rows (at most LoggerModel::kUploadBatch); the answer, which the
    // caller hands to markAsSynced. Rows whose stored data is not JSON are
    // left out of the request.
    QCoro::Task<ApiResult<Json>> upsyncLogger(std::vector<LoggerModel> rows);
    // The settings, once downloaded, when they changed since the last accepted
    // upload; the checksum is kept only after the cloud took them. One at a time.
    QCoro::Task<void> prefUpSync();
    // Settings never uploaded, whatever their name: secrets and this
    // machine's own deployment keys.
    static bool isPrivateSetting(const QString &key);
    static inline const char *kPrefCheckSumKey = "prefCheckSum_TIME";

private:
    bool m_prefUploading = false;
};

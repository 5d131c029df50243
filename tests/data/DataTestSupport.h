#pragma once
// A gateway over a real store in the test's own folder, with the neighbours
// it calls recorded.
#include "data/DataSeams.h"
#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QList>
#include <QPair>

struct RecordingRelay : SlaveRelay {
    QList<QPair<QString, nlohmann::ordered_json>> frames;
    void emitSocketDataForSlaves(const QString &event, const nlohmann::ordered_json &data) override
    {
        frames.append({event, data});
    }
};

struct CountingReloads : TablePlanReload, KitchenDisplayReload {
    int tables = 0;
    int kitchen = 0;
    QCoro::Task<void> reloadTables() override
    {
        ++tables;
        co_return;
    }
    void loadData() override { ++kitchen; }
};

// Whether the task ended with an error.
template <class T>
bool fails(QCoro::Task<T> task)
{
    return runTask([](QCoro::Task<T> t) -> QCoro::Task<bool> {
        try {
            co_await std::move(t);
        } catch (...) {
            co_return true;
        }
        co_return false;
    }(std::move(task)));
}

inline std::unique_ptr<DatabaseController> openGateway(const TestEnv &env)
{
    auto db = std::make_unique<DatabaseController>();
    runTask(db->initialiseDbsIn(QDir(env.dir()).filePath("obj")));
    return db;
}

// A payment record of `amount` on `ticket`, numbered after the ones stored.
inline void storePaymentRecord(DatabaseController &db, const QString &ticket, double amount)
{
    PaymentRecordObject r;
    r.recordId = "r" + QString::number(db.paymentRecord->count() + 1);
    r.ticketId = ticket;
    r.amount = amount;
    db.paymentRecord->put(r);
}

inline TicketsObject storedTicket(DatabaseController &db, const QString &id)
{
    return *db.tickets->query(TicketsObject_::ticketId.equals(id)).build().findFirst();
}

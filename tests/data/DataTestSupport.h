#pragma once
// A gateway over a real store in the test's own folder, with the neighbours
// it calls recorded.
#include "catalogue/ProductObject.h"
#include "support/TestBoxes.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "support/ScriptedDialogHost.h"
#include "data/DataSeams.h"
#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QList>
#include <QPair>
#include <memory>
#include <sqlite3.h>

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
    r.recordId = "r" + QString::number(testBoxes(db).paymentRecord->count() + 1);
    r.ticketId = ticket;
    r.amount = amount;
    testBoxes(db).paymentRecord->put(r);
}

inline TicketsObject storedTicket(DatabaseController &db, const QString &id)
{
    return *testBoxes(db).tickets->query(TicketsObject_::ticketId.equals(id)).build().findFirst();
}

// A second connection to the store refuses every later update of a stored
// ticket, as a full disk or a damaged page would refuse it; a write that
// changes other records first shows whether it is all or nothing.
inline bool refuseTicketUpdates(const TestEnv &env)
{
    sqlite3 *raw = nullptr;
    if (sqlite3_open((QDir(env.dir()).filePath("obj") + "/objects.db").toUtf8().constData(), &raw) != SQLITE_OK) return false;
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(raw, "SELECT name FROM sqlite_master WHERE type='table' AND name LIKE '%Tickets%'", -1, &s, nullptr);
    const bool found = sqlite3_step(s) == SQLITE_ROW;
    const QByteArray table = found ? QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))) : QByteArray();
    sqlite3_finalize(s);
    const QByteArray sql = "CREATE TRIGGER refuse_ticket BEFORE UPDATE ON \"" + table + "\" BEGIN SELECT RAISE(ABORT, 'refused'); END;";
    const bool made = found && sqlite3_exec(raw, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(raw);
    return made;
}

// The store and the seams a ticket write reaches (relay, plan reload,
// dialogs), recorded; a product 1 "Tea" and terminal 7.
struct TicketWriteFixture {
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;
    RecordingRelay *relay = nullptr;
    CountingReloads *reloads = nullptr;
    ScriptedDialogHost *dialogs = nullptr;

    void openTicketStore()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-6);
        reloads = new CountingReloads;
        Get::put<TablePlanReload>(reloads);
        relay = static_cast<RecordingRelay *>(Get::put<SlaveRelay>(new RecordingRelay));
        dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost));
        db = openGateway(*env);
        runTask(Pref::setPref("TERMINAL_ID", "7"));
        ProductObject p;
        p.id = 1;
        p.name = "Tea";
        testBoxes(db).products->put(p);
    }
    void closeTicketStore()
    {
        db.reset();
        env.reset();
    }
    int framesOf(const QString &event) const
    {
        int n = 0;
        for (const auto &frame : relay->frames) n += frame.first == event;
        return n;
    }
};

#pragma once
// What the event channels ask of the local data gateway: storing a reloaded
// ticket and uploading a back-up of this terminal's store. Registered as the
// DataGateway at start-up.
#include "events/DataGateway.h"

#include <QPointer>

class DatabaseController;

class StoreDataGateway : public DataGateway {
public:
    explicit StoreDataGateway(DatabaseController *db);
    ~StoreDataGateway() override;

    // An answer that does not read as a ticket reload stores nothing.
    QCoro::Task<void> refreshTicket(nlohmann::ordered_json refreshTicket) override;
    // "File Backup Started", then a copy of the store, made while it stays
    // open, goes up in pieces; the copy is removed afterwards. A failure is
    // only logged.
    QCoro::Task<void> exportStore() override;

    // The pieces are at most this large.
    static constexpr qint64 kChunkBytes = 500'000;

private:
    QPointer<DatabaseController> m_db;
};

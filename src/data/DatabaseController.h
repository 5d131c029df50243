#pragma once
// The one gateway to the terminal's store: every read and write of a stored
// record goes through here. The front opens and wipes the store; the
// operations stand in the stores by kind it hands out, each in its own files:
//   tickets()   data/TicketStore.h    tickets, lines, payments, kitchen marks, relays, audit log
//   menu()      data/MenuStore.h      menu, catalogue, combos, promotions, price tags, lookups
//   people()    data/PeopleStore.h    attendance, customers, staff, printers, bookings, tables, kiosk images
//   reports()   data/ReportStore.h    sales summary, report windows, the store back-up
//   downloads() data/DownloadStore.h  down-sync stores, up-sync bookkeeping, relayed records
//   upkeep()    data/UpkeepStore.h    purges, housekeeping, diagnosis repairs
// A caller includes this header and the kinds it uses. The boxes are private
// to data/ (data/StoreBoxes.h).
#include "data/StoreNotInitialised.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QTime>
#include <memory>
#include <nlohmann/json_fwd.hpp>

class TicketStore;
class MenuStore;
class PeopleStore;
class ReportStore;
class DownloadStore;
class UpkeepStore;
struct StoreBoxes;
namespace objectstore {
class Store;
}

class DatabaseController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isDbReady READ isDbReady NOTIFY isDbReadyChanged)
public:
    using Json = nlohmann::ordered_json;

    DatabaseController();
    ~DatabaseController() override;

    bool isDbReady() const { return m_isDbReady; }

    // --- opening and wiping ---------------------------------------------------
    // Opens the store in <app-support>/obj and sets every box. Fails with the
    // store's error; the boxes then stay unset.
    QCoro::Task<void> initialiseDbs();
    // Tests and tools: the same, in another folder.
    QCoro::Task<void> initialiseDbsIn(QString directory);
    QCoro::Task<void> initObjectBox();
    // Empties every box in one transaction: all of it or, on an error, none.
    QCoro::Task<void> deleteDb();
    // A time of day in hours: 13:45 gives 13.75.
    static double toDouble(QTime timeOfDay);

    // The open store; throws StoreNotInitialised before initialiseDbs.
    objectstore::Store &store() const;

    // --- the stores by kind ------------------------------------------------------
    TicketStore &tickets() const { return *m_tickets; }
    MenuStore &menu() const { return *m_menu; }
    PeopleStore &people() const { return *m_people; }
    ReportStore &reports() const { return *m_reports; }
    DownloadStore &downloads() const { return *m_downloads; }
    UpkeepStore &upkeep() const { return *m_upkeep; }

signals:
    void isDbReadyChanged(bool ready);

private:
    void setBoxes();
    // The store's SalesReadModel, registered in the locator while the store is open.
    void registerSalesReads();
    class SalesReadModel *m_salesReads = nullptr;

    friend struct StoreBoxes;
    // Declared before the kinds: they hold references into it.
    std::unique_ptr<StoreBoxes> m_boxes;
    std::unique_ptr<TicketStore> m_tickets;
    std::unique_ptr<MenuStore> m_menu;
    std::unique_ptr<PeopleStore> m_people;
    std::unique_ptr<ReportStore> m_reports;
    std::unique_ptr<DownloadStore> m_downloads;
    std::unique_ptr<UpkeepStore> m_upkeep;

    bool m_isDbReady = false;
};

#pragma once
// A till over a real gateway on the test's own store: scripted dialogs and
// lock screen, a print service that records the kitchen prints, and the
// till's navigation recorded beside them in one log, so a test sees whether
// the print came after the till closed.
#include "catalogue/CategoryObject.h"
#include "support/TestBoxes.h"
#include "catalogue/SubCategoryObject.h"
#include "data/DatabaseController.h"
#include "data/DownloadStore.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "support/CatalogueFixture.h"
#include "support/ScriptedDialogHost.h"
#include "support/SettleEvents.h"
#include "support/StoreFaults.h"
#include "support/TestEnv.h"
#include "tables/TicketListFixture.h"
#include "till/ProductScreenState.h"

#include <QDir>
#include <QList>
#include <QTest>
#include <memory>

struct TillWorld {
    TestEnv env;
    ScriptedDialogHost *dialogs = nullptr;
    DatabaseController *db = nullptr;
    TicketListPrints *prints = nullptr;
    ScriptedPin *lock = nullptr;
    std::unique_ptr<CatalogueFixture> catalogue;
    // "close" or "replace <route>", each with the kitchen prints asked before
    // it: "close 0".
    QStringList log;

    // `scriptedDialogs` false: no dialog host (a screen test's window brings
    // the real one); `printService`: one of the test's own in place of the recorder.
    explicit TillWorld(bool scriptedDialogs = true, TicketListPrints *printService = nullptr)
    {
        Timing::setScale(1e-6);
        if (scriptedDialogs) dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost));
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env.dir()).filePath("obj")));
        prints = static_cast<TicketListPrints *>(Get::put<PrintService>(printService ? printService : new TicketListPrints));
        lock = static_cast<ScriptedPin *>(Get::put<LockScreenOpener>(new ScriptedPin));
        catalogue = std::make_unique<CatalogueFixture>(*db);
    }
    // Lets detached work end before the store closes, and before the next case
    // (a lock asked after a send would count there).
    ~TillWorld() { settleEvents(20); }

    void set(const QString &key, const QString &value) { runTask(Pref::setPref(key, value)); }

    void category(qint64 catId, qint64 position, std::optional<QString> availability = std::nullopt)
    {
        CategoryObject c;
        c.catId = catId;
        c.catName = QStringLiteral("Category %1").arg(catId);
        c.position = position;
        c.availabilitys = availability;
        runTask(db->downloads().insertCategory({c}));
    }
    void subCategory(qint64 subId, qint64 catId, qint64 position)
    {
        SubCategoryObject s;
        s.subId = subId;
        s.categoryId = catId;
        s.position = position;
        runTask(db->downloads().insertSubCategory({s}));
    }

    // A till as the screen makes it, its first load done.
    std::unique_ptr<ProductScreenState> till(ProductScreenState::Arguments a, bool load = true,
        std::unique_ptr<StoreCatalogPort> port = nullptr)
    {
        auto t = std::make_unique<ProductScreenState>(std::move(a), std::move(port));
        QObject::connect(t.get(), &ProductScreenState::navigate, [this](const ProductScreenState::Navigation &n) {
            const QString where = n.kind == ProductScreenState::Navigation::Kind::Close ? QStringLiteral("close")
                                                                                       : QStringLiteral("replace ") + n.route;
            log << where + QStringLiteral(" %1").arg(prints->kitchen.size());
        });
        if (load) runTask(t->loadData());
        return t;
    }
    static ProductScreenState::Arguments dining(qint64 table, qint64 guest, std::optional<QString> ticketId = std::nullopt)
    {
        ProductScreenState::Arguments a;
        a.table = table;
        a.guest = guest;
        a.type = QStringLiteral("dining");
        a.ticketId = std::move(ticketId);
        return a;
    }
    static ProductScreenState::Arguments ofType(const QString &type)
    {
        ProductScreenState::Arguments a;
        a.type = type;
        return a;
    }
    std::vector<TicketsObject> tickets() const { return testBoxes(db).tickets->getAll(); }
    std::vector<OrderObject> orders() const { return testBoxes(db).orders->getAll(); }
};

#pragma once
// A cart over a real gateway on the test's own store, with scripted dialogs
// and every wait at its shortest.
#include "cart/CartController.h"
#include "data/DatabaseController.h"
#include "data/StoreCatalogPort.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "sales/Totals.h"
#include "shell/Pref.h"
#include "shell/SnackBarAsk.h"
#include "support/CatalogueFixture.h"
#include "support/ScriptedDialogHost.h"
#include "support/SettleEvents.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <memory>

struct CartWorld {
    TestEnv env;
    ScriptedDialogHost *dialogs = nullptr;
    std::unique_ptr<DatabaseController> db;
    std::unique_ptr<StoreCatalogPort> port;
    std::unique_ptr<CatalogueFixture> catalogue;

    // `host` answers the dialogs in place of a script (dialogs is then none).
    explicit CartWorld(DialogHost *host = nullptr)
    {
        Timing::setScale(1e-6);  // every wait at its 1 ms floor
        if (host) Get::put<DialogHost>(host);
        else dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost));
        db = std::make_unique<DatabaseController>();
        runTask(db->initialiseDbsIn(QDir(env.dir()).filePath("obj")));
        port = std::make_unique<StoreCatalogPort>(*db);
        catalogue = std::make_unique<CatalogueFixture>(*db);
    }
    ~CartWorld() { settleEvents(20); }  // lets detached writes finish before the store closes

    std::unique_ptr<CartController> cart(const QString &type = QStringLiteral("retail"),
        std::optional<QString> ticketId = std::nullopt)
    {
        auto c = std::make_unique<CartController>(*port, type, ticketId);
        runTask(c->loadTicket());
        return c;
    }
    void set(const QString &key, const QString &value) { runTask(Pref::setPref(key, value)); }
};

inline QList<OrderModel> values(const QList<CartController::Line> &lines)
{
    QList<OrderModel> out;
    for (const auto &l : lines) out.append(*l);
    return out;
}

inline QList<double> counts(const QList<CartController::Line> &lines)
{
    QList<double> out;
    for (const auto &l : lines) out.append(l->count);
    return out;
}

inline QList<double> rates(const QList<CartController::Line> &lines)
{
    QList<double> out;
    for (const auto &l : lines) out.append(l->tempRate);
    return out;
}

// "Alert / Promo order cannot be changed" for each snack bar shown, in order.
inline QStringList snackBars(const ScriptedDialogHost &dialogs)
{
    QStringList out;
    for (const SnackBarAsk &r : dialogs.askedOf<SnackBarAsk>()) out << r.title.text + " / " + r.message.text;
    return out;
}

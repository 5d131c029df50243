#include "sync/ui/SyncScreens.h"

#include "shell/ui/ScreenRegistry.h"
#include "sync/ClusterHeadServer.h"
#include "sync/LoopedController.h"
#include "sync/Sync.h"
#include "sync/SyncController.h"
#include "sync/SyncDataSeams.h"
#include "sync/SyncServiceAdapter.h"
#include "sync/ui/ClusterHead.h"
#include "sync/ui/LocalSyncKey.h"
#include "sync/ui/LoopedApi.h"
#include "sync/ui/ReuploadData.h"
#include "sync/ui/SyncInfo.h"
#include "sync/ui/SyncFailedDialog.h"
#include "sync/ui/SyncUI.h"

void registerSyncScreens(ScreenRegistry &screens)
{
    screens.route(QStringLiteral("/ClusterHead"), [](const QJsonObject &) -> QWidget * { return new ClusterHead(); });
    screens.route(QStringLiteral("/LocalSyncKey"), [](const QJsonObject &) -> QWidget * { return new LocalSyncKey(); });
    // Opened from Admin Tools and the diagnosis page.
    screens.route(QStringLiteral("/ReuploadData"), [](const QJsonObject &) -> QWidget * { return new ReuploadData(); });
    screens.route(QStringLiteral("/SyncInfo"), [](const QJsonObject &) -> QWidget * { return new SyncInfo(); });
    screens.route(QStringLiteral("/LoopedApi"), [](const QJsonObject &) -> QWidget * { return new LoopedApi(); });

    screens.dialog<SyncFailedAsk>(&SyncFailedDialog::build);

    screens.windowSeam([] { Get::put<SyncProgressScreen>(new SyncUIScreen()); });

    screens.controller(ControllerRow::of<SyncController>("SyncController", Get::Kind::Lazy, {},
        [] {
            auto *controller = new SyncController();
            SyncDataSeams::registerIn(controller);
            return controller;
        }));
    screens.controller(ControllerRow::of<ClusterHeadServer>("clusterHeadServer", Get::Kind::Lazy, {},
        [] { return new ClusterHeadServer(); },
        // The central state starts the head through this when `CLUSTER_HEAD` is on.
        [] { ClusterHeadServer::registerStartSeam(); }));
    screens.controller(ControllerRow::of<Sync>("Sync", Get::Kind::Permanent, {"SyncController", "DatabaseController", "EventController"},
        [] {
            auto *controller = Get::find<SyncController>();
            auto *s = new Sync(controller);
            Get::put<SyncService>(new SyncServiceAdapter(controller, s));
            return s;
        }));
    screens.controller(ControllerRow::of<LoopedController>("loopedController", Get::Kind::Permanent,
        {"SyncController", "DatabaseController"}, [] { return new LoopedController(); }));
}

#pragma once
// A terminal for the ticket-list tests: its own store, the fake back-end the
// host settings point at, scripted dialogs, the table plan, the central state
// and the back-end client, every wait at a fiftieth: the back-end's time-outs
// (200 ms to connect, 600 ms for an answer) leave room for a loopback answer
// on a machine running many tests at once.
#include "data/DatabaseController.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "state/GlobalStateController.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "support/SettleEvents.h"
#include "support/TestEnv.h"
#include "sync/SyncController.h"
#include "tables/TableController.h"

#include <QDir>
#include <QTest>
#include <memory>

struct TicketListWorld {
    TestEnv env;
    std::unique_ptr<FakeBackend> backend = std::make_unique<FakeBackend>();
    ScriptedDialogHost *dialogs = nullptr;
    DatabaseController *db = nullptr;
    GlobalStateController *state = nullptr;

    TicketListWorld()
    {
        Timing::setScale(2e-2);
        runTask(backend->configureTerminal());
        dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost));
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env.dir()).filePath("obj")));
        TableController::registerIn();
        state = Get::put(new GlobalStateController());
        Get::put(new SyncController());
        runTask(Pref::setPref("TERMINAL_ID", "3"));
    }
    ~TicketListWorld()
    {
        settleEvents(20);  // lets detached writes and relays end before the store closes
        Clock::reset();
        Get::reset();
        backend.reset();
        Timing::setScale(0);
    }
};

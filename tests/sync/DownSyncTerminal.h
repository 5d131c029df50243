#pragma once
// A configured terminal number 7 with a fake back-end, its gateway on a
// temporary store and a sync controller: what the down-sync tests start from.
#include "data/DataTestSupport.h"
#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/TestEnv.h"
#include "sync/SyncController.h"

#include <memory>

struct DownSyncTerminal {
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<SyncController> controller;
    DatabaseController *db = nullptr;

    void start()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.05);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        runTask(Pref::setPref("TERMINAL_ID", "7"));
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        controller = std::make_unique<SyncController>();
    }
    void stop()
    {
        controller.reset();
        Get::remove<DatabaseController>();
        db = nullptr;
        backend.reset();
        env.reset();
    }
};

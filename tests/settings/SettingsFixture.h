#pragma once
// A fresh terminal for the settings pages: a real store, scripted dialogs for
// the logic, and, for the screens, the terminal's window with its routes.
#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"

#include <QDir>

struct SettingsFixture {
    TestEnv env;
    DatabaseController *db = nullptr;
    ScriptedDialogHost *dialogs = nullptr;

    explicit SettingsFixture(Flavor flavor = Flavor::KOVRA) : env(flavor)
    {
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env.dir()).filePath("obj")));
        dialogs = new ScriptedDialogHost();
        Get::put<DialogHost>(dialogs);
    }
};

#pragma once
// A kiosk terminal's own store for a test: fresh folders of a KIOSK
// terminal, the store opened and registered, and the kiosk controller on it.
#include "data/DatabaseController.h"
#include "kiosk/SelfkioskController.h"
#include "platform/Get.h"
#include "support/TestEnv.h"

#include <QDir>
#include <memory>

inline SelfkioskController *openKioskStore(std::unique_ptr<TestEnv> &env, DatabaseController *&db)
{
    env = std::make_unique<TestEnv>(Flavor::KIOSK);
    db = new DatabaseController();
    runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
    Get::putReplaceable<DatabaseController>(db);
    return Get::putReplaceable<SelfkioskController>(new SelfkioskController(db));
}

#pragma once
// The online-order tests' store in the test's folder: products 1 and 2 (at
// 99.00, which the orders' own prices must win over), the add-on 30 "Cheese"
// at 0.50, account 7 and terminal 3.
#include "data/DatabaseController.h"
#include "shell/Pref.h"
#include "support/CatalogueFixture.h"
#include "support/TestEnv.h"

#include <QDir>
#include <memory>

inline std::unique_ptr<DatabaseController> onlineOrderStore(TestEnv &env)
{
    auto db = std::make_unique<DatabaseController>();
    runTask(db->initialiseDbsIn(QDir(env.dir()).filePath("obj")));
    CatalogueFixture catalogue(*db);
    catalogue.product(1, 99.0);
    catalogue.product(2, 99.0);
    catalogue.modifier(30, 3, "Cheese", 0.50);
    runTask(Pref::setPref("USER_ID", "7"));
    runTask(Pref::setPref("TERMINAL_ID", "3"));
    return db;
}

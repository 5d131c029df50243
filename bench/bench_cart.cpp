// Adding a line to a 100-line cart: a product with a price under the cart's
// tag and three modifier groups to load (one preselected modifier each), with
// two live customer promotions to consult; every store read included, every
// wait at its shortest. Beside it, raw SQLite doing the same reads on the
// same file through its own connection.
//
//   add (work)   the add from the tap to its last step, less the three
//                waits it sleeps (measured alone in the same run)
//   until first wait   what runs before the add first yields to the event loop
#include "cart/CartController.h"
#include "data/DatabaseController.h"
#include "data/StoreCatalogPort.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "support/CatalogueFixture.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

namespace {
constexpr int kProducts = 200;
constexpr int kCartLines = 100;
constexpr int kRuns = 300;
constexpr qint64 kProduct = 42;

double medianMs(std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return double(ns[ns.size() / 2]) / 1e6;
}

std::size_t rows(sqlite3 *db, const char *sql, std::initializer_list<qint64> args)
{
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "floor query failed: %s (%s)\n", sql, sqlite3_errmsg(db));
        std::abort();
    }
    int i = 1;
    for (qint64 a : args) sqlite3_bind_int64(s, i++, a);
    std::size_t n = 0;
    while (sqlite3_step(s) == SQLITE_ROW) n += std::size_t(sqlite3_column_bytes(s, 0)) + 1;
    sqlite3_finalize(s);
    return n;
}

QCoro::Task<void> waitsAlone()
{
    co_await Timing::sleep(CartController::kAddFeedbackPause);
    co_await Timing::sleep(CartController::kScrollDelay);
    co_await Timing::sleep(CartController::kRedrawHold);
}
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEnv env;
    Timing::setScale(1e-6);  // every wait at its 1 ms floor
    auto db = std::make_unique<DatabaseController>();
    QCoro::waitFor(db->initialiseDbsIn(QDir(env.dir()).filePath("obj")));
    CatalogueFixture catalogue(*db);
    for (int id = 1; id <= kProducts; ++id) catalogue.product(id, 3.0 + id % 20);
    catalogue.priceTag(1, "Happy hour");
    for (int id = 1; id <= kProducts; ++id) catalogue.tagPrice(1, id, 2.5 + id % 7);
    for (int g = 0; g < 3; ++g) {
        const qint64 group = 50 + g;
        catalogue.modifierGroup(group, kProduct, QStringLiteral("Group %1").arg(g), 1, 2, g == 0, g);
        for (int m = 0; m < 4; ++m) catalogue.modifier(group * 10 + m, group, QStringLiteral("Mod %1").arg(m), 0.5, m == 0);
    }
    catalogue.customerPromotion(1, "1,2,3", 10, "4");
    catalogue.customerPromotion(2, "5,6", 8, "7");

    StoreCatalogPort port(*db);
    CartController cart(port, QStringLiteral("dining"));
    cart.priceTag = db->getSinglePriceTag(1);
    cart.priceTagId = 1;
    for (int l = 0; l < kCartLines; ++l) QCoro::waitFor(cart.addNewOrder(*db->getFoodById(1 + l % kProducts)));
    const ProductObject product = *db->getFoodById(kProduct);

    std::vector<qint64> firstPart, whole, waits;
    QElapsedTimer timer;
    for (int i = 0; i < kRuns; ++i) {
        timer.start();
        auto add = cart.addToUnorderedList(product);
        firstPart.push_back(timer.nsecsElapsed());
        if (!QCoro::waitFor(std::move(add))) std::abort();
        whole.push_back(timer.nsecsElapsed());
        cart.unorderedList.removeLast();
        timer.start();
        QCoro::waitFor(waitsAlone());
        waits.push_back(timer.nsecsElapsed());
    }
    if (cart.unorderedList.size() != kCartLines) std::abort();

    sqlite3 *raw = nullptr;
    sqlite3_open_v2(QDir(env.dir()).filePath("obj/objects.db").toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::vector<qint64> floor;
    std::size_t sink = 0;
    for (int i = 0; i < kRuns; ++i) {
        timer.start();
        // Sizes twice, the tag price, the promotions three times, the groups
        // (links, categories, their modifiers) and the preselected units' categories.
        for (int k = 0; k < 2; ++k) sink += rows(raw, "SELECT data FROM \"SizesObject\" WHERE \"p2\" = ?1", {kProduct});
        sink += rows(raw, "SELECT data FROM \"ProductPriceTagObject\" WHERE \"p4\" = ?1 AND \"p3\" = ?2", {1, kProduct});
        for (int k = 0; k < 3; ++k) sink += rows(raw, "SELECT data FROM \"CustomerPromotions\" WHERE \"p6\" = 1 AND \"p7\" = 0", {});
        sink += rows(raw, "SELECT data FROM \"ProModiCatObject\" WHERE \"p3\" = ?1 AND \"p5\" = 0", {kProduct});
        for (qint64 g = 50; g < 53; ++g) {
            sink += rows(raw, "SELECT data FROM \"ModifierCategoryObject\" WHERE \"p2\" = ?1 AND \"p5\" = 0", {g});
            sink += rows(raw, "SELECT data FROM \"ModifiersObject\" WHERE \"p3\" = ?1 AND \"p9\" = 0", {g});
            sink += rows(raw, "SELECT data FROM \"ModifierCategoryObject\" WHERE \"p2\" = ?1", {g});
        }
        floor.push_back(timer.nsecsElapsed());
    }
    sqlite3_close(raw);

    std::vector<qint64> work(whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) work[i] = std::max<qint64>(whole[i] - waits[i], 0);
    const double workMs = medianMs(work);
    std::printf("cart add, %d lines, tag + 3 modifier groups: work %7.3f ms (until first wait %7.3f ms)   "
                "raw SQLite same reads %7.3f ms   budget 1 ms %s\n",
        kCartLines, workMs, medianMs(firstPart), medianMs(floor), workMs < 1.0 ? "ok" : "OVER");
    std::printf("(waits alone %.3f ms; checksum %zu)\n", medianMs(waits), sink);
    return 0;
}

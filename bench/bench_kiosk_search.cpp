// One keystroke in the kiosk menu's search over 10,000 products and 200
// combos: the match over the catalogue the menu loaded (combos, then the
// products of the kiosk's categories, Unicode case folded). Beside it, raw
// SQLite stepping a "contains" match (its own LIKE, ASCII folding only) of
// the same names over the same file: the floor a store query per keystroke
// could not beat. Budget: under 5 ms a keystroke.
#include "catalogue/CategoryObject.h"
#include "support/TestBoxes.h"
#include "catalogue/ComboObject.h"
#include "catalogue/ProductObject.h"
#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "kiosk/KioskMenuSearch.h"
#include "kiosk/SelfkioskController.h"

#include "platform/Get.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <sqlite3.h>

#include "BenchTiming.h"

namespace {
constexpr int kProducts = 10'000;
constexpr int kCombos = 200;
constexpr int kCategories = 40;
constexpr int kRuns = 50;
constexpr double kBudgetMs = 5.0;

const char *const kWords[] = {"Latte", "Espresso", "Mocha", "Chai", "Burger", "Fries", "Salad", "Soup", "Toast",
    "Bagel", "Muffin", "Scone", "Pasta", "Pizza", "Wrap", "Juice", "Water", "Tea", "Cake", "Tart"};

sqlite3_stmt *prepare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "floor query failed: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
    return s;
}

qint64 step(sqlite3_stmt *s, const QByteArray &pattern)
{
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, pattern.constData(), int(pattern.size()), SQLITE_TRANSIENT);
    qint64 rows = 0;
    while (sqlite3_step(s) == SQLITE_ROW) ++rows;
    return rows;
}
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEnv env(Flavor::KIOSK);
    auto *db = Get::put(new DatabaseController());
    QCoro::waitFor(db->initialiseDbsIn(QDir(env.dir()).filePath("obj")));

    std::vector<CategoryObject> categories;
    for (int i = 0; i < kCategories; ++i) {
        CategoryObject c;
        c.catId = 100 + i;
        c.catName = "Category " + QString::number(i);
        c.position = i;
        // One in ten is off the kiosk's menu: its products must stay out.
        c.hideFromMenu = i % 10 == 9 ? 1 : 0;
        categories.push_back(c);
    }
    testBoxes(db).categoryBox->putMany(categories);
    std::vector<ProductObject> products;
    for (int i = 0; i < kProducts; ++i) {
        ProductObject p;
        p.name = QString::fromLatin1(kWords[i % 20]) + " " + QString::number(i);
        p.salePrice = 2.5 + (i % 40) * 0.25;
        p.categoryId = 100 + i % kCategories;
        p.isDelete = i % 50 == 0 ? 1 : 0;
        p.isHidden = i % 70 == 0 ? 1 : 0;
        products.push_back(p);
    }
    testBoxes(db).products->putMany(products);
    std::vector<ComboObject> combos;
    for (int i = 0; i < kCombos; ++i) {
        ComboObject c;
        c.comboId = 1 + i;
        c.comboName = QString::fromLatin1(kWords[(i * 7) % 20]) + " meal " + QString::number(i);
        c.comboPrice = 8.5;
        c.isActive = i % 5 == 0 ? 0 : 1;
        combos.push_back(c);
    }
    testBoxes(db).comboCore->putMany(combos);

    // What the menu loads once.
    SelfkioskController kiosk(db);
    const std::vector<CategoryObject> kioskCategories = kiosk.getCategory();
    const std::vector<ProductObject> kioskProducts = kiosk.getProducts();
    const std::vector<ComboObject> activeCombos = db->menu().getComboCoreFilteredWithCategory(QString(), std::nullopt, true);
    const KioskMenuSearch search(kioskProducts, kioskCategories, activeCombos);

    sqlite3 *raw = nullptr;
    sqlite3_open_v2(QDir(env.dir()).filePath("obj/objects.db").toUtf8().constData(), &raw, SQLITE_OPEN_READONLY,
        nullptr);
    sqlite3_stmt *rawProducts = prepare(raw, R"(SELECT id FROM "ProductObject" WHERE "p5" LIKE ?1 ESCAPE '\')");
    sqlite3_stmt *rawCombos = prepare(raw, R"(SELECT id FROM "ComboObject" WHERE "p4" LIKE ?1 ESCAPE '\')");

    struct Key {
        const char *what;
        QString text;
    };
    bool withinBudget = true;
    for (const Key &key : {Key{"one letter, most match", QStringLiteral("a")},
             Key{"a word, 1 in 20 match", QStringLiteral("lat")}, Key{"a number, few match", QStringLiteral("123")},
             Key{"no match", QStringLiteral("zzq")}}) {
        std::size_t combosFound = 0;
        std::size_t productsFound = 0;
        const double ours = bestMs(kRuns, [&] {
            const KioskMenuSearch::Results r = search.search(key.text);
            combosFound = r.combos.size();
            productsFound = r.products.size();
        });
        const QByteArray pattern = "%" + key.text.toUtf8() + "%";
        qint64 rawRows = 0;
        const double floor = bestMs(kRuns, [&] { rawRows = step(rawProducts, pattern) + step(rawCombos, pattern); });
        withinBudget = withinBudget && ours < kBudgetMs;
        std::printf("kiosk search keystroke \"%s\" (%s: %zu combos, %zu products): %7.3f ms   (raw SQLite %6.3f ms over "
                    "%lld rows, x%.2f; budget %.0f ms)\n",
            qPrintable(key.text), key.what, combosFound, productsFound, ours, floor, qlonglong(rawRows), ours / floor,
            kBudgetMs);
    }
    sqlite3_finalize(rawProducts);
    sqlite3_finalize(rawCombos);
    sqlite3_close(raw);
    Get::reset();
    return withinBudget ? 0 : 1;
}

// One keystroke in "Select Products" over 10,000 products: the store's
// "contains" match on name, short name and code ignoring case, and the 20
// rows built from its answer (each with its category read). Beside it, raw
// SQLite stepping the same match over the same file (SQLite's own LIKE,
// which folds ASCII only) and reading the 20 categories: the floor.
#include "catalogue/CategoryObject.h"
#include "support/TestBoxes.h"
#include "catalogue/ProductObject.h"
#include "data/DatabaseController.h"
#include "till/ProductSearchModel.h"

#include "platform/Get.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <sqlite3.h>

#include "BenchTiming.h"

namespace {
constexpr int kProducts = 10'000;
constexpr int kCategories = 40;
constexpr int kRuns = 50;

const char *const kWords[] = {"Latte", "Espresso", "Mocha", "Chai", "Burger", "Fries", "Salad", "Soup", "Toast",
    "Bagel", "Muffin", "Scone", "Pasta", "Pizza", "Wrap", "Juice", "Water", "Tea", "Cake", "Tart"};

qint64 rawSearch(sqlite3 *db, const QByteArray &text)
{
    static const char *sql = R"(SELECT data, "p2" FROM "ProductObject" WHERE "p24" = 0 AND ("p5" LIKE ?1 ESCAPE '\' )"
                             R"(OR "p6" LIKE ?1 ESCAPE '\' OR "p12" LIKE ?1 ESCAPE '\'))";
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "floor query failed: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
    const QByteArray pattern = "%" + text + "%";
    sqlite3_bind_text(s, 1, pattern.constData(), int(pattern.size()), SQLITE_TRANSIENT);
    std::vector<qint64> categories;
    qint64 bytes = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        bytes += sqlite3_column_bytes(s, 0);
        if (categories.size() < ProductSearchModel::kMaxRows) categories.push_back(sqlite3_column_int64(s, 1));
    }
    sqlite3_finalize(s);
    sqlite3_stmt *c = nullptr;
    sqlite3_prepare_v2(db, R"(SELECT data FROM "CategoryObject" WHERE "p2" = ?1 LIMIT 1)", -1, &c, nullptr);
    for (qint64 id : categories) {
        sqlite3_bind_int64(c, 1, id);
        if (sqlite3_step(c) == SQLITE_ROW) bytes += sqlite3_column_bytes(c, 0);
        sqlite3_reset(c);
    }
    sqlite3_finalize(c);
    return bytes;
}
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEnv env;
    auto *db = Get::put(new DatabaseController());
    QCoro::waitFor(db->initialiseDbsIn(QDir(env.dir()).filePath("obj")));

    std::vector<CategoryObject> categories;
    for (int i = 0; i < kCategories; ++i) {
        CategoryObject c;
        c.catId = 100 + i;
        c.catName = "Category " + QString::number(i);
        categories.push_back(c);
    }
    testBoxes(db).categoryBox->putMany(categories);
    std::vector<ProductObject> products;
    for (int i = 0; i < kProducts; ++i) {
        ProductObject p;
        p.name = QString::fromLatin1(kWords[i % 20]) + " " + QString::number(i);
        if (i % 3 == 0) p.shortName = QString::fromLatin1(kWords[i % 20]).left(3).toUpper() + QString::number(i);
        p.code = QString::number(4'000'000 + i * 7);
        p.salePrice = 2.5 + (i % 40) * 0.25;
        p.categoryId = 100 + i % kCategories;
        p.isDelete = i % 50 == 0 ? 1 : 0;
        products.push_back(p);
    }
    testBoxes(db).products->putMany(products);

    sqlite3 *raw = nullptr;
    sqlite3_open_v2(QDir(env.dir()).filePath("obj/objects.db").toUtf8().constData(), &raw, SQLITE_OPEN_READONLY,
        nullptr);
    ProductSearchModel model(ProductSearchModel::Mode::Browse);
    struct Key {
        const char *what;
        QString text;
    };
    for (const Key &key : {Key{"a name, 1 in 20 match", QStringLiteral("lat")},
             Key{"a code, few match", QStringLiteral("40123")}, Key{"no match", QStringLiteral("zzq")}}) {
        std::size_t found = 0;
        const double ours = bestMs(kRuns, [&] {
            model.setText(key.text);
            found = model.results().size();
        });
        const QByteArray text = key.text.toUtf8();
        const double floor = bestMs(kRuns, [&] { rawSearch(raw, text); });
        std::printf("search keystroke \"%s\" (%s: %zu found, %lld rows): %7.3f ms   (raw SQLite %6.3f ms, x%.1f)\n",
            text.constData(), key.what, found, qlonglong(model.rows().size()), ours, floor, ours / floor);
    }
    sqlite3_close(raw);
    Get::reset();
    return 0;
}

// A tap on a category of 2,000 products, through the till state, until the
// product grid has been painted offscreen (1280 x 800, five columns): the
// store read, the new product list, the badge and price maps, the model
// reset and the paint of the tiles in view. Beside it, raw SQLite stepping
// the same category's rows: the floor. Between two taps a small category is
// chosen, so every measured tap loads and paints the whole list afresh.
#include "catalogue/CategoryObject.h"
#include "support/TestBoxes.h"
#include "catalogue/ProductObject.h"
#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "shell/ui/Page.h"
#include "state/GlobalStateController.h"
#include "support/TestEnv.h"
#include "till/ProductScreenState.h"
#include "till/ui/CatalogueGrid.h"
#include "till/ui/ProductCatalogue.h"
#include "till/ui/TillCartPanel.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPixmap>
#include <cstdio>
#include <sqlite3.h>

#include "BenchTiming.h"

namespace {
constexpr int kProducts = 2'000;
constexpr int kRuns = 30;
constexpr qint64 kBig = 1;
constexpr qint64 kSmall = 2;

qint64 rawCategory(sqlite3 *db, qint64 categoryId)
{
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, R"(SELECT data FROM "ProductObject" WHERE "p2" = ?1 AND "p24" = 0)", -1, &s, nullptr)
        != SQLITE_OK) {
        std::fprintf(stderr, "floor query failed: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
    sqlite3_bind_int64(s, 1, categoryId);
    qint64 bytes = 0;
    while (sqlite3_step(s) == SQLITE_ROW) bytes += sqlite3_column_bytes(s, 0);
    sqlite3_finalize(s);
    return bytes;
}
}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestEnv env;
    auto *db = Get::put(new DatabaseController());
    QCoro::waitFor(db->initialiseDbsIn(QDir(env.dir()).filePath("obj")));
    Get::put(new GlobalStateController());

    std::vector<CategoryObject> categories;
    for (const qint64 id : {kSmall, kBig}) {
        CategoryObject c;
        c.catId = id;
        c.catName = id == kBig ? QStringLiteral("Everything") : QStringLiteral("Specials");
        c.position = id == kSmall ? 1 : 2;
        categories.push_back(c);
    }
    testBoxes(db).categoryBox->putMany(categories);
    std::vector<ProductObject> products;
    for (int i = 0; i < kProducts + 10; ++i) {
        ProductObject p;
        p.name = QStringLiteral("Product number %1").arg(i);
        p.salePrice = i % 25 == 0 ? 0.0 : 2.5 + (i % 40) * 0.25;
        p.color = i % 3 == 0 ? QStringLiteral("#1E88E5") : QStringLiteral("#303030");
        p.categoryId = i < kProducts ? kBig : kSmall;
        p.position = i;
        p.isDelete = 0;
        products.push_back(p);
    }
    testBoxes(db).products->putMany(products);

    ProductScreenState::Arguments arguments;
    arguments.type = QStringLiteral("takeout");
    ProductScreenState till(arguments);
    QCoro::waitFor(till.loadData());

    Page page(QStringLiteral("bench"));
    auto *row = new QHBoxLayout(page.content());
    row->addWidget(new TillCartPanel(till, page.content()), 4);
    auto *area = new CatalogueArea(till, page.content());
    row->addWidget(area, 6);
    page.resize(1280, 800);
    page.show();
    QApplication::processEvents();
    CatalogueGrid *grid = area->catalogue()->grid();

    const CategoryObject big = categories[1];
    const CategoryObject small = categories[0];
    qint64 painted = 0;
    const auto tap = [&](const CategoryObject &category) {
        QCoro::waitFor(till.categoryClicked(category));
        QApplication::processEvents();  // the redraw the change asks for
        painted += grid->viewport()->grab().width();
    };
    tap(big);
    double ours = 1e300;
    for (int r = 0; r < kRuns; ++r) {
        tap(small);
        ours = std::min(ours, bestMs(1, [&] { tap(big); }));
    }
    if (till.productList.size() != size_t(kProducts) || grid->model()->rowCount() != kProducts) {
        std::fprintf(stderr, "the grid shows %d products, not %d\n", grid->model()->rowCount(), kProducts);
        return 1;
    }

    sqlite3 *raw = nullptr;
    sqlite3_open_v2(QDir(env.dir()).filePath("obj/objects.db").toUtf8().constData(), &raw, SQLITE_OPEN_READONLY,
        nullptr);
    const double floor = bestMs(kRuns, [&] { rawCategory(raw, kBig); });
    sqlite3_close(raw);
    std::printf("category tap, %d products, until the grid is painted: %7.3f ms   (raw SQLite read %6.3f ms, x%.1f; "
                "budget 50 ms)\n",
        kProducts, ours, floor, ours / floor);
    return painted > 0 ? 0 : 1;
}

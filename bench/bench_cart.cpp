// Adding a line to a 100-line cart: a product with a price under the cart's
// tag and three modifier groups to load (one preselected modifier each), with
// two live customer promotions to consult; every store read included, every
// wait at its shortest. Beside it, raw SQLite doing the same reads on the
// same file through its own connection.
//
//   add (work)   the add from the tap to its last step, less the three
//                waits it sleeps (measured alone in the same run)
//   until first wait   what runs before the add first yields to the event loop
//
// Then a cart change with promotions: a fresh copy of a 100-line cart over 30
// products, 20 live promotions of every kind on them; a line is appended, the
// match runs with the picker answered at once (a different button each round)
// and the total is taken. Beside it, the bare total of the same cart and a
// raw SQLite read of the live rules and promotions. "cold" is the same change
// on a port that has not read the promotions yet (the first match after the
// back office changed them).
//
// Last, a tile tap through the till's state on a 100-line cart: the add with
// its re-pricing and the amount due, less the add's waits; beside it, the
// bare total of the same cart.
#include "cart/CartAsks.h"
#include "cart/CartController.h"
#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "data/StoreCatalogPort.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "sales/Totals.h"
#include "shell/DialogHost.h"
#include "shell/Pref.h"
#include "support/CatalogueFixture.h"
#include "support/TestEnv.h"
#include "till/ProductScreenState.h"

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

constexpr int kPromoProducts = 30;
constexpr int kPromotions = 20;

// Presses one of the picker's buttons at once, the next one each time.
class InstantPicker : public DialogHost {
public:
    QCoro::Task<std::any> open(DialogAsking asking) override
    {
        const PromoPickerAsk *picker = asking.as<PromoPickerAsk>();
        if (!picker || picker->buttons.isEmpty()) co_return std::any();
        co_return std::any(int(m_next++ % picker->buttons.size()));
    }

private:
    qint64 m_next = 0;
};

// 20 promotions over products 1..30, every kind about three times.
void storePromotions(CatalogueFixture &catalogue)
{
    const char *kinds[] = {"FIXED_DISCOUNT", "PERCENTAGE_DISCOUNT", "COMBO_OFF", "GROUPED_DISCOUNT",
        "GROUP_SELECT_FIXED_PRICE", "COMBO_FREE", "BUY_N_GET_M_FREE"};
    qint64 rule = 1;
    for (int i = 0; i < kPromotions; ++i) {
        const QString kind = QString::fromLatin1(kinds[i % 7]);
        const qint64 a = 1 + (i * 3) % kPromoProducts, b = 1 + (i * 3 + 1) % kPromoProducts;
        QString clause = QStringLiteral("1.5");
        if (kind == "GROUP_SELECT_FIXED_PRICE") clause = QStringLiteral(R"({"count": 3, "price": 7})");
        if (kind == "COMBO_FREE" || kind == "BUY_N_GET_M_FREE")
            clause = QStringLiteral(R"([{"productid": "%1", "quantity": 1}])").arg(1 + (i * 3 + 2) % kPromoProducts);
        catalogue.promotion(100 + i, kind, clause);
        if (kind == "GROUPED_DISCOUNT") {
            catalogue.promotionRule(rule++, 100 + i, std::nullopt, 3, QStringLiteral("%1,%2").arg(a).arg(b));
        } else {
            catalogue.promotionRule(rule++, 100 + i, a, 1);
            if (kind != "FIXED_DISCOUNT" && kind != "PERCENTAGE_DISCOUNT") catalogue.promotionRule(rule++, 100 + i, b, 1);
        }
    }
}

QList<OrderModel> values(const QList<CartController::Line> &lines)
{
    QList<OrderModel> out;
    out.reserve(lines.size());
    for (const CartController::Line &l : lines) out.append(*l);
    return out;
}

// A copy of every line, so that a round's match cannot see the last one's marks.
QList<CartController::Line> freshCopy(const QList<CartController::Line> &lines)
{
    QList<CartController::Line> out;
    for (const CartController::Line &l : lines) out.append(std::make_shared<OrderModel>(*l));
    return out;
}

// Appends a line of the product, matches and totals: the cart change measured.
QString changeAndTotal(CartController &cart, const ProductObject &product)
{
    auto line = std::make_shared<OrderModel>();
    line->menu = product;
    line->count = 1;
    line->tempRate = product.salePrice;
    line->rateOfDiscount = 0.0;
    line->id = QString::number(cart.lineCounter++);
    cart.unorderedList.append(line);
    QCoro::waitFor(cart.newOrderPromotionMatch(line));
    return utils::getTotalSum(values(cart.unorderedList), {});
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
    // Registered: the till's state finds the gateway the way the terminal does.
    DatabaseController *db = Get::put(new DatabaseController());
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
    cart.priceTag = db->menu().getSinglePriceTag(1);
    cart.priceTagId = 1;
    for (int l = 0; l < kCartLines; ++l) QCoro::waitFor(cart.addNewOrder(*db->menu().getFoodById(1 + l % kProducts)));
    const ProductObject product = *db->menu().getFoodById(kProduct);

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
                "raw SQLite same reads %7.3f ms   ratio x%.2f   budget 1 ms %s\n",
        kCartLines, workMs, medianMs(firstPart), medianMs(floor), workMs / medianMs(floor), workMs < 1.0 ? "ok" : "OVER");
    std::printf("(waits alone %.3f ms; checksum %zu)\n", medianMs(waits), sink);

    // --- a cart change with promotions ---------------------------------------------
    Get::put<DialogHost>(new InstantPicker);
    storePromotions(catalogue);
    QList<CartController::Line> base;
    for (int l = 0; l < kCartLines; ++l) {
        auto line = std::make_shared<OrderModel>();
        line->menu = *db->menu().getFoodById(1 + l % kPromoProducts);
        line->count = 1 + l % 3;
        line->tempRate = line->menu.salePrice;
        line->rateOfDiscount = 0.0;
        line->id = QString::number(l);
        base.append(line);
    }
    std::vector<qint64> change, cold, bare, rawRules;
    std::size_t marked = 0;
    CartController promoCart(port, QStringLiteral("retail"));
    for (int i = 0; i < kRuns; ++i) {
        const ProductObject added = *db->menu().getFoodById(1 + i % kPromoProducts);
        promoCart.unorderedList = freshCopy(base);
        promoCart.lineCounter = kCartLines;
        timer.start();
        sink += std::size_t(changeAndTotal(promoCart, added).size());
        change.push_back(timer.nsecsElapsed());
        for (const CartController::Line &l : promoCart.unorderedList) marked += l->promoId.has_value();

        StoreCatalogPort freshPort(*db);
        CartController coldCart(freshPort, QStringLiteral("retail"));
        coldCart.unorderedList = freshCopy(base);
        coldCart.lineCounter = kCartLines;
        timer.start();
        sink += std::size_t(changeAndTotal(coldCart, added).size());
        cold.push_back(timer.nsecsElapsed());

        const QList<CartController::Line> same = freshCopy(promoCart.unorderedList);
        timer.start();
        sink += std::size_t(utils::getTotalSum(values(same), {}).size());
        bare.push_back(timer.nsecsElapsed());
    }
    sqlite3_open_v2(QDir(env.dir()).filePath("obj/objects.db").toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    for (int i = 0; i < kRuns; ++i) {
        timer.start();
        sink += rows(raw, "SELECT data FROM \"PromotionRulesObject\" WHERE \"p13\" = 0", {});
        sink += rows(raw, "SELECT data FROM \"PromotionsObject\" WHERE \"p7\" = 0 AND \"p8\" = 0", {});
        rawRules.push_back(timer.nsecsElapsed());
    }
    sqlite3_close(raw);
    const double changeMs = medianMs(change);
    std::printf("cart change with promotions, %d lines, %d promotions over %d products: add + match + total %7.3f ms "
                "(cold %7.3f ms)   bare total %7.3f ms   raw SQLite live rules + promotions %7.3f ms   ratio to both x%.2f   "
                "budget 1 ms %s\n",
        kCartLines, kPromotions, kPromoProducts, changeMs, medianMs(cold), medianMs(bare), medianMs(rawRules),
        changeMs / (medianMs(bare) + medianMs(rawRules)), changeMs < 1.0 ? "ok" : "OVER");
    std::printf("(%zu lines marked over %d rounds; checksum %zu)\n", marked, kRuns, sink);

    // --- a tile tap through the till's state ---------------------------------------------
    ProductScreenState till(ProductScreenState::Arguments{});
    for (int l = 0; l < kCartLines; ++l) QCoro::waitFor(till.cart().addNewOrder(*db->menu().getFoodById(1 + l % kProducts)));
    // Outside the promotions and without modifier groups: a plain tap.
    const ProductObject tapped = *db->menu().getFoodById(150);
    std::vector<qint64> tap, tapWaits, tapFloor;
    double due = 0;
    for (int i = 0; i < kRuns; ++i) {
        timer.start();
        if (!QCoro::waitFor(till.cart().addToUnorderedList(tapped))) std::abort();
        due += till.total();
        tap.push_back(timer.nsecsElapsed());
        till.cart().unorderedList.removeLast();
        timer.start();
        QCoro::waitFor(waitsAlone());
        tapWaits.push_back(timer.nsecsElapsed());
        const QList<OrderModel> same = values(till.cart().unorderedList);
        timer.start();
        due += utils::getTotalSum(same, {}).toDouble();
        tapFloor.push_back(timer.nsecsElapsed());
    }
    for (std::size_t i = 0; i < tap.size(); ++i) tap[i] = std::max<qint64>(tap[i] - tapWaits[i], 0);
    const double tapMs = medianMs(tap);
    std::printf("till tile tap, %d lines: add + re-price + amount due %7.3f ms   utils::getTotalSum %7.3f ms   "
                "ratio x%.2f   budget 1 ms %s\n",
        kCartLines, tapMs, medianMs(tapFloor), tapMs / medianMs(tapFloor), tapMs < 1.0 ? "ok" : "OVER");
    std::printf("(checksum %.2f)\n", due);
    return 0;
}

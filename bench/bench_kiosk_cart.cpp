// A plus on a 100-line kiosk cart (a third of the lines in combos of three,
// each line with two modifiers): the count and the modifiers rescaled, the
// combos' combined prices set, the rows rebuilt, and both totals read, as
// the cart page redraws. Beside it, utils::getTotalSum over the same lines:
// the till's total of a list, the floor a cart's redraw sits on. Budget:
// under 1 ms a plus.
#include "customers/LoyaltyController.h"
#include "data/DatabaseController.h"
#include "kiosk/KioskCartController.h"
#include "platform/Get.h"
#include "sales/Totals.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "BenchTiming.h"

namespace {
constexpr int kLines = 100;
constexpr int kRuns = 200;
constexpr double kBudgetMs = 1.0;
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEnv env(Flavor::KIOSK);
    auto *db = Get::put(new DatabaseController());
    QCoro::waitFor(db->initialiseDbsIn(QDir(env.dir()).filePath("obj")));
    Get::put(new LoyaltyController());

    QList<OrderModel> cart;
    for (int i = 0; i < kLines; ++i) {
        OrderModel l;
        l.id = QStringLiteral("line-%1").arg(i);
        l.menu.id = i;
        l.count = 1 + i % 3;
        l.tempRate = 2.5 + (i % 7) * 0.75;
        l.rateOfDiscount = i % 5 == 0 ? 10.0 : 0.0;
        for (int m = 0; m < 2; ++m) {
            ModifierModel modifier;
            modifier.id = m;
            modifier.quantity = qint64(l.count);
            modifier.price = 0.5;
            l.modifiers.append(modifier);
        }
        if (i < kLines / 3) {
            l.comboBatch = QStringLiteral("combo-%1").arg(i / 3);
            l.comboId = QStringLiteral("7");
        }
        cart.append(l);
    }
    KioskCartController controller(cart, QStringLiteral("kiosk_dine_in"), std::nullopt);
    controller.setSurchargePercent(10);
    const QString key = cart.back().id.value();
    double totals = 0;
    const double ours = bestMs(kRuns, [&] {
        controller.plus(key);
        totals += controller.subtotal() + controller.total();
    });
    QString sum;
    const double floor = bestMs(kRuns, [&] { sum = utils::getTotalSum(cart, {}); });
    std::printf("kiosk cart plus on %d lines (%zu rows): %7.3f ms   (utils::getTotalSum %6.3f ms, x%.2f; budget %.0f ms)"
                " [%s]\n",
        kLines, controller.rows().size(), ours, floor, ours / floor, kBudgetMs, qPrintable(sum));
    Get::reset();
    return ours < kBudgetMs && totals > 0 ? 0 : 1;
}

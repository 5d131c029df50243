// A 100-line cart message reaching the customer display: parsed, applied to
// the display's model and the cart face rebuilt and painted offscreen
// (1280 x 720). Beside it, the bare parse of the same bytes: the floor. The
// budget is one frame, 16 ms.
#include "customer_display/Customer.h"
#include "customer_display/DisplayModel.h"
#include "customer_display/DisplaySettings.h"
#include "customer_display/ui/ProductScreenCustomer.h"
#include "platform/Get.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "BenchTiming.h"

using Json = nlohmann::ordered_json;

namespace {
constexpr int kLines = 100;
constexpr int kRuns = 30;

std::string cartMessage(int salt)
{
    Json lines = Json::array();
    for (int i = 0; i < kLines; ++i) {
        Json menu{{"id", i}, {"category_id", 1}, {"user_id", 12}, {"name", "Product number " + std::to_string(i)},
            {"sale_price", 4.5}, {"cost", 1.0}, {"photo", nullptr}};
        Json mods = Json::array();
        if (i % 3 == 0) mods.push_back(Json{{"id", 1}, {"quantity", 1}, {"name", "Extra"}, {"price", 0.5}});
        lines.push_back(Json{{"id", std::to_string(i)}, {"count", 1 + (i + salt) % 3}, {"voidItem", i % 17 == 0 ? 2 : 0},
            {"voidReason", "Changed mind"}, {"kitchenNote", i % 5 == 0 ? Json("no onions") : Json()}, {"notePrice", 0},
            {"rateOfDiscount", i % 4 == 0 ? 10.0 : 0.0}, {"tempRate", 4.5}, {"menu", menu}, {"size", nullptr}, {"paidcount", 0},
            {"tag", ""}, {"combo_name", ""}, {"combo_batch_id", ""}, {"combo_combined_price", ""}, {"modifiers", mods}});
    }
    return Json{{"orders", lines}, {"display", "1"}}.dump();
}
}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestEnv env;
    auto *settings = Get::put(new customer_display::DisplaySettings());
    customer_display::Customer pictures;
    customer_display::DisplayModel model(pictures);
    customer_display::ProductScreenCustomer screen(model, *settings, nullptr);
    screen.resize(1280, 720);
    screen.show();
    const std::string first = cartMessage(0), second = cartMessage(1);

    int round = 0;
    const double parse = bestMs(kRuns, [&] {
        const Json parsed = Json::parse(++round % 2 ? first : second);
        if (!parsed.is_object()) std::abort();
    });
    const double apply = bestMs(kRuns, [&] {
        model.customerDisplayEvent(Json::parse(++round % 2 ? first : second));
        screen.grab();
    });
    if (qEnvironmentVariableIsSet("KOVRA_BENCH_DETAIL")) {
        customer_display::Customer otherPictures;
        customer_display::DisplayModel bare(otherPictures);
        const double applyOnly = bestMs(kRuns, [&] { bare.customerDisplayEvent(Json::parse(++round % 2 ? first : second)); });
        const double rebuildOnly = bestMs(kRuns, [&] { screen.rebuild(); });
        const double paintOnly = bestMs(kRuns, [&] { screen.grab(); });
        std::printf("  apply %.3f ms, rebuild %.3f ms, paint %.3f ms\n", applyOnly, rebuildOnly, paintOnly);
    }
    if (model.lines().size() != size_t(kLines)) {
        std::fprintf(stderr, "the display shows %zu lines, not %d\n", model.lines().size(), kLines);
        return 1;
    }
    std::printf("100-line cart message, applied and the cart face painted: %7.3f ms   (bare parse %6.3f ms, x%.1f; budget 16 ms)\n",
        apply, parse, apply / parse);
    return apply < 16.0 ? 0 : 1;
}

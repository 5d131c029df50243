#include "till/QuickButtons.h"

#include "cart/CartController.h"
#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "settings/DynamicButtons.h"
#include "till/ProductScreenState.h"

namespace QuickButtons {

std::vector<nlohmann::ordered_json> readButtons() { return DynamicButtons::read(); }

QCoro::Task<void> quickButtonTapped(DatabaseController &db, ProductScreenState &till, QString type, qint64 id)
{
    if (type == QLatin1String("Category")) {
        if (std::optional<CategoryObject> category = db.menu().getCategoryByCategoryId(id))
            co_await till.categoryClicked(std::move(*category));
    } else if (type == QLatin1String("Product")) {
        if (std::optional<ProductObject> product = db.menu().productByIdSync(id)) co_await till.cart().addToUnorderedList(std::move(*product));
    }
}

}  // namespace QuickButtons

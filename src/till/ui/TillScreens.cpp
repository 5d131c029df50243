#include "till/ui/TillScreens.h"

#include "shell/ui/ScreenRegistry.h"
#include "till/TillAsks.h"
#include "till/ui/ProductScreen.h"
#include "till/ui/ProductSearch.h"
#include "till/ui/SearchProduct.h"

void registerTillScreens(ScreenRegistry &screens)
{
    screens.route(QStringLiteral("/ProductScreen"), [](const QJsonObject &a) -> QWidget * { return ProductScreen::fromArguments(a); });

    screens.sizedDialog<ProductSearchAsk>(&ProductSearch::build);
    screens.sizedDialog<SearchProductAsk>(&SearchProduct::build);
}

#pragma once
// What the till asks of the person at the terminal: one request per dialog,
// each naming the answer it gives (shell/DialogHost.h).
#include "catalogue/ProductObject.h"

#include <QString>

// The product search that a typed or scanned code (`text`) opens. Answers
// the chosen product; none when it closes without one.
struct ProductSearchAsk {
    static constexpr const char *name = "ProductSearch";
    QString text;
    using Answer = ProductObject;
};

// "Select Products": a field with a live result list. Answers the tapped
// product; none from the close icon or a tap outside.
struct SearchProductAsk {
    static constexpr const char *name = "SearchProduct";
    using Answer = ProductObject;
};

// The full-screen pager (or table) number prompt, pushed as a page (the
// kiosk's too). Answers the text typed (never empty); none: left by the back
// arrow.
struct PagerAsk {
    static constexpr const char *name = "PagerDialogPopUp";
    using Answer = QString;
};

#pragma once
// Registers a dialog whose size follows the screen it opens on: `build` gets
// the size of the navigator the request opens on (its context's, else the
// window's) besides the request, and the dialog shows as any other.
//     screenSizedDialog<DiscountAsk>(screens, &DiscountDialog::build);
#include "shell/ui/ScreenRegistry.h"

#include <QSize>

template <DialogAsk A, class Build>
void screenSizedDialog(ScreenRegistry &screens, Build build)
{
    screens.opener<A>([build](const A &request, Navigator &nav, const DialogPlace &place) -> QCoro::Task<QVariant> {
        RouteOptions options;
        QDialog *dialog = build(request, nav.size(), &options);
        return ScreenRegistry::showLinked(nav, dialog, std::move(options), place.link);
    });
}

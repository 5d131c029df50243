#include "kiosk/KioskComboTap.h"

#include "data/DatabaseController.h"
#include "kiosk/KioskAsks.h"
#include "kiosk/KioskComboLines.h"
#include "kiosk/KioskHomeController.h"
#include "platform/Get.h"
#include "shell/DialogHost.h"

#include <QPointer>

namespace KioskComboTap {

QCoro::Task<void> run(KioskHomeController *menu, ComboObject combo)
{
    if (!menu) co_return;
    QPointer<KioskHomeController> alive(menu);
    menu->tapTile();
    // A copy through its JSON form: the builder works on its own record.
    const ComboBuilderAsk ask{.combo = ComboObject::fromJson(combo.toJson()), .update = false,
        .orderType = menu->orderType(), .customer = menu->customer()};
    const std::optional<QList<ComboGroupCart>> groups = co_await DialogHost::current().ask(ask, DialogPlace(menu));
    auto *db = Get::find<DatabaseController>();
    if (!alive || !groups || !db) co_return;
    QList<OrderModel> cart = menu->cart();
    cart += KioskComboLines::comboTapLines(*groups, combo, *db);
    menu->setCart(std::move(cart));
    co_await menu->showConfirmation(KioskHomeController::kComboLinesConfirmation);
}

}  // namespace KioskComboTap

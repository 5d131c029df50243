#pragma once
// The kiosk menu's combo tile tap: the combo builder for a copy of the combo,
// whose answer becomes the combo's lines at the end of the menu's cart, then
// "Added to Order" for 2 s.
#include "catalogue/ComboObject.h"

#include <QCoro/QCoroTask>

class KioskHomeController;

namespace KioskComboTap {
QCoro::Task<void> run(KioskHomeController *menu, ComboObject combo);
}

#include "tables/ui/UnpaidScreen.h"

UnpaidScreen::UnpaidScreen(int initialIndex, QWidget *parent) : OrdersPage(OrdersScreenKind::Unpaid, initialIndex, parent)
{
}

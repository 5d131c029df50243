#include "tables/ui/OrderScreen.h"

OrderScreen::OrderScreen(QWidget *parent) : OrdersPage(OrdersScreenKind::Order, 0, parent) {}

#pragma once
// The everyday orders screen (route "/unpaid"): its tabs reload on every
// event of the store's bus; it opens on the given tab.
#include "tables/ui/OrdersPage.h"

class UnpaidScreen : public OrdersPage {
    Q_OBJECT
public:
    explicit UnpaidScreen(int initialIndex = 0, QWidget *parent = nullptr);
};

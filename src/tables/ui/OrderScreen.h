#pragma once
// The settings hub's orders screen: its tabs reload from the store's
// unpaid-ticket watch.
#include "tables/ui/OrdersPage.h"

class OrderScreen : public OrdersPage {
    Q_OBJECT
public:
    explicit OrderScreen(QWidget *parent = nullptr);
};

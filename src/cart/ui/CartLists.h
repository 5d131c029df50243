#pragma once
// The till's two cart lists over its cart: the unsent lines ("New") and the
// submitted lines by batch, each batch under its staff member and time.
// Each list is built afresh from the cart's state on every redraw.
// Names: "cart.new[.<index>.<part>]", "cart.submitted[.<batch>.<index>.<part>]",
// "cart.batch.<batch>.staff" / ".time", and ".empty" for the placeholders.
#include <QWidget>

class CartController;

namespace CartLists {
QWidget *getUnorderedCart(CartController &cart, QWidget *parent = nullptr);
QWidget *getOrderedCart(CartController &cart, QWidget *parent = nullptr);
}  // namespace CartLists

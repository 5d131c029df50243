#pragma once
// One cart line: its picture, name, price, size and modifiers; in the cart
// with minus, plus and "Change", inside a combo with its quantity alone.
// Names: "<name>.minus", ".count", ".plus", ".change", ".price".
#include "sales/OrderModel.h"

#include <QFrame>
#include <functional>
#include <optional>

class CartTile : public QFrame {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> onAdd;
        std::function<void()> onRemove;
        std::function<void()> onChange;
    };
    // `price`: the line's amount already written; none inside a combo.
    CartTile(const QString &name, const OrderModel &line, std::optional<QString> price, bool editable, Actions actions,
        QWidget *parent = nullptr);
};

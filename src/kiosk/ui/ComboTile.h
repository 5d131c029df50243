#pragma once
// One combo in the cart: its name and combined price with "Delete" and
// "Change", its lines below as read-only cart tiles. Names: "<name>.name",
// ".price", ".delete", ".change", ".line.<n>".
#include "sales/OrderModel.h"

#include <QFrame>
#include <QList>
#include <functional>

class ComboTile : public QFrame {
    Q_OBJECT
public:
    ComboTile(const QString &name, const QString &title, const QString &price, const QList<OrderModel> &lines,
        std::function<void()> onDelete, std::function<void()> onChange, QWidget *parent = nullptr);
};

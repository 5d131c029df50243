#pragma once
// A cart on a real store with its line editor, the PIN gate's lock screen
// scripted, and helpers for a stored ticket whose lines the editor confirms.
#include "CartTestSupport.h"
#include "data/MenuStore.h"
#include "support/TestBoxes.h"

#include "cart/LineEditorController.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "shell/LockScreenSeam.h"
#include "support/ScriptedPin.h"

struct EditorWorld : CartWorld {
    ScriptedPin *pin = nullptr;
    std::unique_ptr<CartController> cartController;
    std::unique_ptr<LineEditorController> editor;

    explicit EditorWorld(DialogHost *host = nullptr) : CartWorld(host)
    {
        pin = static_cast<ScriptedPin *>(Get::put<LockScreenOpener>(new ScriptedPin));
    }

    // A cart of `type` (on the stored ticket when given) and its editor;
    // protected actions ask for a PIN exactly when `autoLogout`.
    CartController &open(const QString &type = QStringLiteral("dining"), std::optional<QString> ticketId = std::nullopt,
        bool autoLogout = false)
    {
        editor.reset();
        cartController = cart(type, ticketId);
        cartController->autoLogout = autoLogout;
        editor = std::make_unique<LineEditorController>(*cartController, *port, db.get());
        return *cartController;
    }

    // An unsent line of the stored product, selected in the editor.
    CartController::Line select(qint64 productId, double count = 1)
    {
        auto line = std::make_shared<OrderModel>();
        line->menu = db->menu().getFoodById(productId).value_or(ProductObject{});
        line->count = count;
        line->tempRate = line->menu.salePrice;
        line->rateOfDiscount = 0.0;
        line->id = QString::number(cartController->lineCounter++);
        cartController->unorderedList.append(line);
        cartController->selectedOrder = line;
        runTask(cartController->loadModifier());
        return line;
    }

    void storedTicket(const QString &ticketId)
    {
        TicketsObject t;
        t.ticketId = ticketId;
        t.ticketStatus = QStringLiteral("UNPAID");
        t.ticketType = QStringLiteral("dining");
        testBoxes(db).tickets->put(t);
    }
    void storedLine(const QString &ticketId, const QString &orderId, qint64 productId, double rate, double count)
    {
        OrderObject o;
        o.orderId = orderId;
        o.ticketId = ticketId;
        o.productId = productId;
        o.tempRate = rate;
        o.productCount = count;
        o.batch = QStringLiteral("1700000000000000");
        testBoxes(db).orders->put(o);
    }
    std::vector<OrderModifierObject> modifiersOf(const QString &orderId) const
    {
        return testBoxes(db).orderModifier->query(OrderModifierObject_::orderId.equals(orderId)).build().find();
    }
};

#pragma once
// A terminal with a real store for the ticket-list tests: the gateway in the
// locator, scripted dialogs and lock screen, a print service that records
// what it was asked, and the store's refund behind the refund seam.
#include "data/DataTestSupport.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "shell/LockScreenSeam.h"
#include "shell/PrintService.h"
#include "support/AskedTexts.h"
#include "support/ScriptedDialogHost.h"
#include "support/ScriptedPin.h"
#include "tables/PaidCartController.h"

#include "platform/Timing.h"

#include <QStringList>

struct TicketListPrints : PrintService {
    QStringList bills;    // ticket ids
    QStringList kitchen;  // ticket ids, "+all" when every line again
    QStringList alerts;   // "<title>|<text>" of each print alert
    int drawers = 0;      // drawer openings asked of the print service
    QCoro::Task<void> init() override { co_return; }
    int queueCount() const override { return 0; }
    QCoro::Task<void> sentPrint(PrinterObject, QByteArray, std::optional<bool>, std::optional<TicketsObject>, std::optional<OrderLines>, bool) override { co_return; }
    QCoro::Task<bool> sentPrintFinal(PrinterObject, QByteArray, std::optional<OrderLines>, std::optional<TicketsObject>, std::optional<bool>, bool) override { co_return true; }
    QCoro::Task<void> openDrawer(bool) override
    {
        ++drawers;
        co_return;
    }
    void printToSlave(bool, nlohmann::ordered_json) override {}
    void sentPrintFromEvent(nlohmann::ordered_json) override {}
    void relayedOrder(nlohmann::ordered_json) override {}
    QCoro::Task<void> printToKitchen(std::optional<QString> id, KitchenPrintOptions o) override
    {
        kitchen << id.value_or(QString()) + (o.reprintKot ? "+all" : "");
        co_return;
    }
    QCoro::Task<void> printToPrinter(TicketsObject t, std::optional<PrinterObject>) override
    {
        bills << t.ticketId;
        co_return;
    }
    QCoro::Task<void> reportPrint(QByteArray, bool) override { co_return; }
    QCoro::Task<void> messagePrint(QString) override { co_return; }
    QCoro::Task<void> sendMessageToKitchen(QString) override { co_return; }
    QCoro::Task<bool> printLabel(ProductObject, QVariantMap) override { co_return true; }
    QCoro::Task<void> printSmartPosReceipt(QString) override { co_return; }
    QCoro::Task<void> printWincavePosReceipt(QString) override { co_return; }
    QCoro::Task<bool> printAlert(DisplayText content, std::optional<double>, std::optional<TicketsObject>, DisplayText title,
        std::function<void()>) override
    {
        alerts << title.text + "|" + content.text;
        co_return false;
    }
    QCoro::Task<void> printVoucher(Voucher) override { co_return; }
    QCoro::Task<void> printSingle(PaymentRecordObject, double) override { co_return; }
};

// The refund as the refund dialog ends it: stored in cash, then the done action.
struct StoreRefund : TicketRefund {
    QList<double> amounts;
    QCoro::Task<void> refund(TicketsObject ticket, Counts selection, std::vector<OrderModel> lines,
                             std::function<QCoro::Task<void>()> onDone, double amount) override
    {
        amounts << amount;
        auto *db = Get::find<DatabaseController>();
        co_await db->tickets().refundTickets(std::move(ticket), std::move(selection), std::move(lines), "Cash", amount);
        co_await onDone();
    }
};

inline QCoro::Task<void> nothingMore() { co_return; }

// A pane's refund action that goes to the registered refund with no done action.
inline PaidCartController::RefundAction refundThroughSeam()
{
    return [](TicketsObject t, TicketRefund::Counts s, std::vector<OrderModel> l, double a) {
        return Get::find<TicketRefund>()->refund(std::move(t), std::move(s), std::move(l), nothingMore, a);
    };
}

struct TicketListFixture {
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    ScriptedDialogHost *dialogs = nullptr;
    ScriptedPin *pin = nullptr;
    TicketListPrints *prints = nullptr;
    StoreRefund *refunds = nullptr;

    void open(bool withRefund = true, Flavor flavor = Flavor::KOVRA)
    {
        env = std::make_unique<TestEnv>(flavor);
        Timing::setScale(1e-6);
        dialogs = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost));
        pin = static_cast<ScriptedPin *>(Get::put<LockScreenOpener>(new ScriptedPin));
        prints = static_cast<TicketListPrints *>(Get::put<PrintService>(new TicketListPrints));
        if (withRefund) refunds = static_cast<StoreRefund *>(Get::put<TicketRefund>(new StoreRefund));
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
    }
    void close()
    {
        env.reset();  // empties the locator, the gateway with it
        db = nullptr;
    }

    TicketsObject ticket(const QString &id, const QString &status, double paid = 0, qint64 payAt = 0,
                         const QString &type = "dining", qint64 createAt = 0)
    {
        TicketsObject t;
        t.ticketId = id;
        t.ticketStatus = status;
        t.paid = paid;
        t.payAt = payAt;
        t.ticketType = type;
        t.createAt = createAt;
        testBoxes(db).tickets->put(t);
        return t;
    }
    // A stored line of `count` units at `rate`, with one modifier when `modifier` is set.
    void line(const QString &ticket, const QString &id, double rate, double count, qint64 refunded = 0,
              double modifier = 0, std::optional<QString> combo = std::nullopt, qint64 voided = 0)
    {
        OrderObject o;
        o.orderId = id;
        o.ticketId = ticket;
        o.productId = 1;
        o.tempRate = rate;
        o.productCount = count;
        o.refund = refunded;
        o.comboBatchId = combo;
        o.voidItem = voided;
        testBoxes(db).orders->put(o);
        if (modifier > 0) {
            OrderModifierObject m;
            m.ordermodifierId = id + "-m";
            m.orderId = id;
            m.price = modifier;
            m.modifierCount = 1;
            m.modifierId = 1;
            testBoxes(db).orderModifier->put(m);
        }
    }
    QStringList messages() const
    {
        return dialogMessages(*dialogs);
    }
};

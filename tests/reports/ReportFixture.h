#pragma once
// One day of two terminals, 1 "Bar" (this one) and 2 "Cafe", worked by hand:
//
//   Bar   B1 PAID   50.00 + 10% surcharge, 3 guests, paid 55.00 cash; a void line 3 x 2.00
//                   and 2 Burgers (category Mains) at 25.00
//         B2 VOID   3 guests, a void line 2 x 4.00
//         B3 LATER  20.00, paid 5.00 by EFTPOS with 20.00 cash-out, customer Ann
//         B4 UNPAID 12.00
//         a voucher sale 25.00 cash, Ann's top-up 40.00 cash, a 7.00 charge to Ann
//   Cafe  C1 PAID   30.00 by Visa, 4 guests
//         C2 REFUND 10.00, paid 10.00 cash and refunded 10.00 cash
//         a 9.00 charge to Ben
//   cash in 100.00 and out 30.00; two drawer openings; one ticket of the day before.
//
// The printer at a FakePrinter, the terminal list at a FakeBackend (Cafe
// listed first: the report sorts it).
#include "print/BillFixture.h"
#include "support/TestBoxes.h"
#include "catalogue/CategoryObject.h"
#include "sales/CustomerObject.h"
#include "sales/DrawerObject.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"
#include "state/GlobalStateController.h"
#include "support/FakeBackend.h"

#include <QTimeZone>

struct ReportFixture : BillFixture {
    static QDate day() { return QDate(2026, 3, 3); }
    static QDateTime start() { return QDateTime(day(), QTime(3, 0)); }
    static QDateTime end() { return QDateTime(day().addDays(1), QTime(3, 0)); }
    static qint64 at(int hour, int minute = 0) { return QDateTime(day(), QTime(hour, minute)).toMSecsSinceEpoch(); }

    FakeBackend backend;
    FakePrinter printer;
    GlobalStateController *state = nullptr;
    int records = 0;

    ReportFixture()
    {
        runTask(backend.configureTerminal());
        backend.serveTerminals(12, {{2, "Cafe", std::nullopt}, {1, "Bar", std::nullopt}});
        setText("TERMINAL_ID", "1");
        state = Get::put(new GlobalStateController());
        addAt(printer, "Front", "PRINTER_RECEIPT");
        customer("c1", "Ann");
        customer("c2", "Ben");

        CategoryObject mains;
        mains.catId = 5;
        mains.catName = "Mains";
        testBoxes(db).categoryBox->put(mains);
        ProductObject burger = *testBoxes(db).products->get(2);
        burger.categoryId = 5;
        testBoxes(db).products->put(burger);

        ticket("B1", 1, "PAID", at(10), 50, 10, 55, 3);
        voidLine("B1", 3, 2.00, at(10));
        soldLine("B1", 2, 25.00, at(10));  // sold lines count in the summary only
        ticket("B2", 1, "VOID", at(11), 0, 0, 0, 3);
        voidLine("B2", 2, 4.00, at(11));
        ticket("B3", 1, "LATER", at(12), 20, 0, 5, std::nullopt, QString("c1"));
        ticket("B4", 1, "UNPAID", at(13), 12, 0, 0);
        ticket("C1", 2, "PAID", at(14), 30, 0, 30, 4);
        ticket("C2", 2, "REFUND", at(15), 10, 0, 10);
        ticket("old", 2, "PAID", at(2, 59), 999, 0, 999);

        pay("Cash", 55, 1, at(10), QString("B1"));
        pay("EFTPOS", 5, 1, at(12), QString("B3")).cashOut = 20;
        pay("Visa", 30, 2, at(14), QString("C1"));
        pay("Cash", 10, 2, at(15), QString("C2"));
        pay("Cash", -10, 2, at(15, 30), QString("C2")).refund = 1;
        pay("Cash", 25, 1, at(16), std::nullopt, "VA");
        PaymentRecordObject &topUp = pay("Cash", 40, 1, at(17), std::nullopt);
        topUp.credit = 1;
        topUp.customerId = "c1";
        pay("Customer", -7, 1, at(18), std::nullopt).customerId = "c1";
        pay("Customer", -9, 2, at(19), std::nullopt).customerId = "c2";
        pay("CashInRecord", 100, 1, at(9), std::nullopt, "3234");
        pay("CashInRecord", -30, 2, at(20), std::nullopt, "3234");
        for (PaymentRecordObject &p : m_payments) testBoxes(db).paymentRecord->put(p);
        drawerOpened(at(10));
        drawerOpened(at(14));
    }

    void customer(const QString &id, const QString &name)
    {
        CustomerObject c;
        c.customerId = id;
        c.name = name;
        testBoxes(db).customer->put(c);
    }
    void ticket(const QString &id, qint64 terminal, const QString &status, qint64 payAt, double subtotal,
        double surcharge, double paid, std::optional<qint64> guest = std::nullopt,
        std::optional<QString> customerId = std::nullopt)
    {
        TicketsObject t;
        t.ticketId = id;
        t.terminalId = terminal;
        t.ticketStatus = status;
        t.payAt = payAt;
        t.subtotal = subtotal;
        t.surcharge = surcharge;
        t.paid = paid;
        t.guest = guest;
        t.customerId = customerId;
        testBoxes(db).tickets->put(t);
    }
    void voidLine(const QString &ticket, double count, double rate, qint64 when)
    {
        OrderObject o = addLine(ticket, ticket + "-void", 1, count, rate);
        o.voidItem = 1;
        o.updateAt = when;
        put(o);
    }
    void soldLine(const QString &ticket, double count, double rate, qint64 when)
    {
        OrderObject o = addLine(ticket, ticket + "-sold", 2, count, rate);
        o.updateAt = when;
        put(o);
    }
    PaymentRecordObject &pay(const QString &tender, double amount, qint64 terminal, qint64 date,
        std::optional<QString> ticketId, const QString &prefix = QString())
    {
        PaymentRecordObject p;
        p.recordId = prefix + QString::number(terminal) + QString::number(++records);
        p.name = tender;
        p.amount = amount;
        p.terminalId = terminal;
        p.date = date;
        p.ticketId = ticketId;
        m_payments.push_back(p);
        return m_payments.back();
    }
    void drawerOpened(qint64 time)
    {
        DrawerObject d;
        d.drawerId = "D" + QString::number(time);
        d.terminalId = 1;
        d.time = time;
        testBoxes(db).drawer->put(d);
    }

private:
    std::deque<PaymentRecordObject> m_payments;
};

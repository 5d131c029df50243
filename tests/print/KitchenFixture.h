#pragma once
// A kitchen on a real store: categories 1 Grill, 2 Bar, 3 Sweets and 9 EATS
// UBER; products 10 Burger and 11 Steak (1), 20 Beer (2), 30 Cake (3), 90
// Wrap (9); a dining ticket "K1" at table 5 with 3 guests. Lines and printers
// are added per case.
#include "PrintFixture.h"
#include "support/TestBoxes.h"
#include "catalogue/CategoryObject.h"
#include "catalogue/ProductObject.h"
#include "sales/TicketsObject.h"
#include "store/TableModelObject.h"

struct KitchenFixture : PrintFixture {
    // A host given (the window's, for screen tests) replaces the scripted dialogs.
    explicit KitchenFixture(DialogHost *host = nullptr) : PrintFixture(host)
    {
        const QList<QPair<qint64, QString>> categories{{1, "Grill"}, {2, "Bar"}, {3, "Sweets"}, {9, "EATS UBER"}};
        qint64 position = 0;
        for (const auto &[id, name] : categories) {
            CategoryObject c;
            c.catId = id;
            c.catName = name;
            c.position = ++position;
            testBoxes(db).categoryBox->put(c);
        }
        const QList<std::tuple<qint64, qint64, QString>> products{
            {10, 1, "Burger"}, {11, 1, "Steak"}, {20, 2, "Beer"}, {30, 3, "Cake"}, {90, 9, "Wrap"}};
        for (const auto &[id, category, name] : products) {
            ProductObject p;
            p.id = id;
            p.categoryId = category;
            p.name = name;
            testBoxes(db).products->put(p);
        }
        TableModelObject table;
        table.name = "5";
        tableId = testBoxes(db).table->put(table);
        TicketsObject t;
        t.ticketId = "K1";
        t.ticketType = "dining";
        t.ticketStatus = "UNPAID";
        t.tableId = tableId;
        t.guest = 3;
        t.shortId = "#A12";
        t.subtotal = 100;
        testBoxes(db).tickets->put(t);
    }

    void addLine(const QString &id, qint64 product, double count = 1, qint64 voided = 0, qint64 kot = 0,
                 const QString &ticket = "K1")
    {
        OrderObject line;
        line.orderId = id;
        line.ticketId = ticket;
        line.productId = product;
        line.productCount = count;
        line.tempRate = 3.5;
        line.voidItem = voided;
        line.kotPrint = kot;
        testBoxes(db).orders->put(line);
    }
    // name;categories ("-": none);type K or O;S for splitPrint;meta_data
    PrinterObject addKitchenPrinter(const QString &spec, int n)
    {
        const QStringList p = spec.split(';');
        PrinterObject printer;
        printer.printerName = p.value(0);
        printer.ipAddress = QString("127.0.0.%1").arg(10 + n);
        printer.printerMech = "IP";
        printer.copies = "1";
        if (p.value(1) != "-") printer.associatedCategory = p.value(1);
        printer.printerType = p.value(2) == "O" ? "PRINTER_ORDER" : "PRINTER_KITCHEN";
        printer.splitPrint = p.value(3) == "S";
        if (!p.value(4).isEmpty()) printer.meta_data = p.value(4);
        printer.orderTypeVisibility = true;
        printer.departmentVisibility = true;
        for (QString *size : {&printer.departmentWidth, &printer.departmentHeight, &printer.customerNameWidth,
                 &printer.customerNameHeight, &printer.itemWidth, &printer.itemHeight, &printer.subItemWidth,
                 &printer.subItemHeight})
            *size = "1";
        printer.id = testBoxes(db).printerBox->put(printer);
        return printer;
    }
    qint64 kotOf(const QString &orderId)
    {
        return testBoxes(db).orders->query(OrderObject_::orderId.equals(orderId)).build().findFirst()->kotPrint;
    }
    qint64 tableId = 0;
};

#pragma once
// A till on a real store for the bill and the small prints: products 1 Coffee,
// 2 Burger, 3 Fries, 4 Cola; combo 7 "Meal Deal"; printers at FakePrinters on
// loopback, added per case. Bytes are read back with the decoder.
#include "PrintFixture.h"
#include "support/TestBoxes.h"
#include "catalogue/ComboObject.h"
#include "catalogue/ProductObject.h"
#include "sales/OrderModifierObject.h"
#include "sales/PaymentRecordObject.h"
#include "shell/Pref.h"
#include "support/EscPosDecoder.h"
#include "support/FakePrinter.h"
#include "SlipChecks.h"

#include <QCoro/QCoroTask>

struct BillFixture : PrintFixture {
    explicit BillFixture(bool realTcp = true) : PrintFixture(nullptr, realTcp)
    {
        const QList<QPair<qint64, QString>> products{{1, "Coffee"}, {2, "Burger"}, {3, "Fries"}, {4, "Cola"}};
        for (const auto &[id, name] : products) {
            ProductObject p;
            p.id = id;
            p.name = name;
            testBoxes(db).products->put(p);
        }
        ComboObject combo;
        combo.comboId = 7;
        combo.comboName = "Meal Deal";
        testBoxes(db).comboCore->put(combo);
    }

    static void setText(const QString &key, const QString &value) { QCoro::waitFor(Pref::setPref(key, value)); }
    static void setBool(const QString &key, bool value) { QCoro::waitFor(Pref::setPrefBool(key, value)); }

    PrinterObject addAt(const FakePrinter &fake, const QString &name, const QString &type = "PRINTER_RECEIPT",
                        const QString &font = "6")
    {
        PrinterObject p;
        p.printerName = name;
        p.printerMech = "IP";
        p.ipAddress = FakePrinter::host();
        p.portNum = QString::number(fake.port());
        p.printerType = type;
        p.copies = "1";
        p.font = font;
        p.header = "Kovra Cafe";
        p.footer = "Thank you";
        p.id = testBoxes(db).printerBox->put(p);
        return p;
    }

    OrderObject addLine(const QString &ticket, const QString &id, qint64 product, double count, double price)
    {
        OrderObject l;
        l.orderId = id;
        l.ticketId = ticket;
        l.productId = product;
        l.productCount = count;
        l.tempRate = price;
        return l;
    }
    void put(OrderObject l) { testBoxes(db).orders->put(l); }

    void addModifier(const QString &orderId, const QString &name, qint64 quantity, double price)
    {
        OrderModifierObject m;
        m.ordermodifierId = orderId + name;
        m.orderId = orderId;
        m.modifier = name;
        m.modifierCount = quantity;
        m.price = price;
        testBoxes(db).orderModifier->put(m);
    }

    void addPayment(const QString &ticket, const QString &name, double amount, std::optional<double> cashOut = std::nullopt)
    {
        PaymentRecordObject r;
        r.recordId = "P" + QString::number(++payments);
        r.ticketId = ticket;
        r.name = name;
        r.amount = amount;
        r.cashOut = cashOut;
        testBoxes(db).paymentRecord->put(r);
    }
    int payments = 0;

    // The one job the printer took, decoded (and saved as <shot> with KOVRA_SCREENSHOTS).
    static DecodedSlip onlyJob(FakePrinter &printer, const QString &shot)
    {
        if (!printer.waitForClosed(1)) return DecodedSlip{{}, {}, "nothing printed"};
        const QByteArray sent = printer.connections().at(0).bytes;
        DecodedSlip slip = decodeEscPos(sent);
        saveSlip(sent, slip, shot);
        return slip;
    }
};



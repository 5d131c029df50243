#pragma once
// The label and status lists on a real store: products 1 Cola (code
// "ABC-12", hidden), 2 Cherry Cola (short name "CC", inactive), 3 Water
// (code "cola-w"), 4 Bread; categories 1 Drinks and 2 Bakery (hidden from
// the menu); modifiers 1 Ice and 2 Lemon (hidden online). Printers by case,
// on FakePrinters over real sockets, the print queue's pause scaled down.
#include "PrinterSetupFixture.h"
#include "support/TestBoxes.h"
#include "catalogue/ModifiersObject.h"
#include "support/FakePrinter.h"

struct LabelFixture : PrinterSetupFixture {
    explicit LabelFixture(DialogHost *host = nullptr) : PrinterSetupFixture(host)
    {
        Timing::setScale(0.01);
        testBoxes(db).products->removeAll();
        testBoxes(db).categoryBox->removeAll();
        product(1, "Cola", 1, 11, "ABC-12", 4.5, 1, 0);
        product(2, "Cherry Cola", 1, 12, std::nullopt, 2, 0, 1, "CC");
        product(3, "Water", 1, 11, "cola-w", 1, 0, 0);
        product(4, "Bread", 2, 0, std::nullopt, 3, 0, 0);
        category(1, "Drinks", 1, 0, 0);
        category(2, "Bakery", 2, 1, 0);
        for (const auto &[id, name, hidden] : {std::tuple{1, "Ice", 0}, std::tuple{2, "Lemon", 1}}) {
            ModifiersObject m;
            m.id = id;
            m.modifiersName = name;
            m.isDelete = 0;
            m.hideOnline = hidden;
            testBoxes(db).modifiers->put(m);
        }
    }
    ~LabelFixture() { Timing::setScale(1.0); }

    void product(qint64 id, const QString &name, qint64 category, qint64 sub, std::optional<QString> code, double price,
                 qint64 hidden, qint64 inactive, std::optional<QString> shortName = std::nullopt)
    {
        ProductObject p;
        p.id = id;
        p.name = name;
        p.categoryId = category;
        if (sub) p.subcategoryId = sub;
        p.code = code;
        p.salePrice = price;
        p.isHidden = hidden;
        p.is_inactive = inactive;
        p.shortName = shortName;
        p.isDelete = 0;
        p.is_sync = 1;
        testBoxes(db).products->put(p);
    }
    void category(qint64 id, const QString &name, qint64 position, qint64 hidden, qint64 inactive)
    {
        CategoryObject c;
        c.catId = id;
        c.catName = name;
        c.position = position;
        c.hideFromMenu = hidden;
        c.inactive = inactive;
        testBoxes(db).categoryBox->put(c);
    }
    PrinterObject printerAt(const FakePrinter &fake, const QString &type, const QString &name)
    {
        PrinterObject p;
        p.printerName = name;
        p.printerMech = "IP";
        p.ipAddress = FakePrinter::host();
        p.portNum = QString::number(fake.port());
        p.printerType = type;
        p.copies = "1";
        p.id = testBoxes(db).printerBox->put(p);
        return p;
    }
    ProductObject stored(qint64 id) { return *testBoxes(db).products->get(id); }
};

#pragma once
// A cart, its catalogue and the tile figures on a real temporary store, with
// helpers that store categories and sub-categories.
#include "../cart/CartTestSupport.h"
#include "support/TestBoxes.h"
#include "catalogue/CategoryObject.h"
#include "catalogue/SubCategoryObject.h"
#include "state/GlobalStateController.h"
#include "till/ProductScreenState.h"
#include "till/TileFigures.h"

// A schedule that is never open.
inline const QString kNeverOpen = QStringLiteral("{\"availability\":[{\"H\":[{\"S\":\"99:00\",\"E\":\"99:01\"}]}]}");

struct CatalogueWorld : CartWorld {
    std::unique_ptr<ProductScreenState> till;
    std::unique_ptr<TileFigures> figures;

    // The locator owns the gateway (the rows and labels find it there); `gw` reaches it.
    DatabaseController *gw = nullptr;
    CatalogueWorld()
    {
        gw = db.get();
        Get::putReplaceable<DatabaseController>(db.release());
        Get::put(new GlobalStateController());
    }
    ~CatalogueWorld()
    {
        figures.reset();
        till.reset();
    }
    CartController &cart() const { return till->cart(); }

    CategoryObject category(qint64 catId, const QString &name, qint64 position, bool open = true)
    {
        CategoryObject c;
        c.catId = catId;
        c.catName = name;
        c.position = position;
        if (!open) c.availabilitys = kNeverOpen;
        testBoxes(gw).categoryBox->put(c);
        return c;
    }
    SubCategoryObject subCategory(qint64 subId, qint64 categoryId, const QString &name, qint64 position)
    {
        SubCategoryObject s;
        s.subId = subId;
        s.categoryId = categoryId;
        s.subName = name;
        s.position = position;
        testBoxes(gw).subCategory->put(s);
        return s;
    }
    // A product of the category (and sub-category), at its position.
    ProductObject product(qint64 id, double price, qint64 categoryId, std::optional<qint64> subId = std::nullopt,
        qint64 position = 0)
    {
        ProductObject p = catalogue->product(id, price, {}, categoryId);
        p.subcategoryId = subId;
        p.position = position;
        testBoxes(gw).products->put(p);
        return p;
    }

    // The till's state for an order type (and stored ticket), loaded, with the figures of its tiles.
    void open(const QString &type = QStringLiteral("dining"), std::optional<QString> ticketId = std::nullopt,
        std::optional<qint64> table = std::nullopt)
    {
        figures.reset();
        till.reset();
        ProductScreenState::Arguments arguments;
        arguments.type = type;
        arguments.ticketId = ticketId;
        arguments.table = table;
        till = std::make_unique<ProductScreenState>(arguments);
        figures = std::make_unique<TileFigures>(*gw, *till);
        runTask(till->loadData());
        QTest::qWait(5);  // the figures follow on the next turn
    }

    QList<qint64> shownProducts() const
    {
        QList<qint64> ids;
        for (const ProductObject &p : till->productList) ids << p.id;
        return ids;
    }
};

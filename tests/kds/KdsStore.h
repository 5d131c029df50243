#pragma once
// Kitchen tickets in a real store at a fixed moment, for the kitchen display's tests.
#include "catalogue/ProductObject.h"
#include "support/TestBoxes.h"
#include "data/DatabaseController.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"

#include <QList>
#include <QStringList>

namespace kdsstore {
constexpr qint64 kNow = 1'781'000'000'000;  // a fixed moment in 2026
constexpr qint64 kHour = 3'600'000;

// A ticket created `minutesAgo` before kNow and changed `updatedHoursAgo`
// before it, with one line per category (products 100 + category); line ids
// count on from `*lineCount`.
inline TicketsObject ticket(DatabaseController &db, int *lineCount, const QString &id, QList<qint64> categories,
    double updatedHoursAgo = 0, qint64 minutesAgo = 5, QStringList writeKds = {}, QStringList markOrder = {})
{
    TicketsObject t;
    t.ticketId = id;
    t.shortId = "#" + id;
    t.ticketType = "dining";
    t.ticketStatus = QString("UNPAID");
    t.createAt = kNow - minutesAgo * 60'000;
    t.updateAt = kNow - qint64(updatedHoursAgo * kHour);
    t.writeKds = writeKds;
    t.markOrder = markOrder;
    testBoxes(db).tickets->put(t);
    for (qint64 category : categories) {
        ProductObject p;
        p.id = 100 + category;
        p.name = "Dish " + QString::number(category);
        p.categoryId = category;
        if (!testBoxes(db).products->get(p.id)) testBoxes(db).products->put(p);
        OrderObject o;
        o.orderId = "L" + QString::number(++*lineCount);
        o.ticketId = id;
        o.productId = p.id;
        o.productCount = 1;
        o.updateAt = t.updateAt;
        testBoxes(db).orders->put(o);
    }
    return t;
}
}  // namespace kdsstore

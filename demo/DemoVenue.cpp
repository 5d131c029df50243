#include "demo/DemoVenue.h"

#include "catalogue/ComboCategoryGroupingObject.h"
#include "catalogue/ComboGroupObject.h"
#include "catalogue/ComboGroupProductObject.h"
#include "catalogue/ComboObject.h"
#include "catalogue/ModifierCategoryObject.h"
#include "catalogue/ModifiersObject.h"
#include "catalogue/ProModiCatObject.h"
#include "catalogue/SizesObject.h"
#include "sales/CustomerObject.h"
#include "sales/TableBookingObject.h"
#include "store/PrinterObject.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"
#include "support/FakeBackend.h"
#include "support/MenuRows.h"

#include <QDate>
#include <QDateTime>

namespace DemoVenue {
namespace {

const char *const kStamp = "2026-01-05 09:00:00";

template <class Record>
Json rows(const QList<Record> &records)
{
    Json list = Json::array();
    for (const Record &r : records) list.push_back(r.toJson());
    return list;
}

CategoryObject category(qint64 id, const QString &name, qint64 position, const QString &color)
{
    CategoryObject c = menurows::category(id, name, position);
    c.color = color;
    return c;
}

SizesObject size(qint64 id, qint64 productId, const QString &name, double amount)
{
    SizesObject s = menurows::size(id, productId, name, amount);
    s.createdAt = QString::fromLatin1(kStamp);
    s.updatedAt = s.createdAt;
    return s;
}

ModifiersObject modifier(qint64 id, qint64 category, const QString &name, double price, int position)
{
    ModifiersObject m;
    m.id = id;
    m.modifiersCategoryId = category;
    m.modifiersName = name;
    m.price = price;
    m.isDelete = 0;
    m.position = QString::number(position);
    m.is_sync = 1;
    return m;
}

PrinterObject printer(qint64 id, const QString &name, const QString &type, quint16 port)
{
    PrinterObject p;
    p.id = id;
    p.printerId = id;
    p.userId = kUser;
    p.terminalId = kCounter;
    p.printerName = name;
    p.printerType = type;
    p.printerMech = QStringLiteral("IP");
    p.ipAddress = QStringLiteral("127.0.0.1");
    p.portNum = QString::number(port);
    p.copies = QStringLiteral("1");
    p.enable = true;
    p.openDrawer = type == QLatin1String("PRINTER_RECEIPT");
    p.orderTypeVisibility = true;
    p.orderNumberVisibility = true;
    p.invoiceNumberVisibility = true;
    p.timeVisibility = true;
    p.departmentVisibility = true;
    p.header = kVenueName;
    p.footer = QStringLiteral("Thank you for visiting");
    for (QString *s : {&p.departmentWidth, &p.departmentHeight, &p.customerNameWidth, &p.customerNameHeight, &p.itemWidth,
             &p.itemHeight, &p.subItemWidth, &p.subItemHeight, &p.margintop, &p.marginbottom, &p.marginleft, &p.marginright})
        *s = QStringLiteral("1");
    return p;
}

void serveMenu(FakeBackend &backend)
{
    // Every catalogue download answers, most of them with nothing.
    backend.serveEmptyCatalogue();
    backend.serveEnvelope(FakeBackend::api(QStringLiteral("category")),
        rows<CategoryObject>({category(1, QStringLiteral("Coffee"), 1, QStringLiteral("#6D4C41")),
            category(2, QStringLiteral("Food"), 2, QStringLiteral("#EF6C00")),
            category(3, QStringLiteral("Drinks"), 3, QStringLiteral("#1E88E5"))}));
    backend.serveEnvelope(FakeBackend::api(QStringLiteral("product")),
        rows<ProductObject>({menurows::product(11, QStringLiteral("Flat White"), 1, 4.50), menurows::product(12, QStringLiteral("Latte"), 1, 4.80),
            menurows::product(13, QStringLiteral("Espresso"), 1, 3.50), menurows::product(21, QStringLiteral("Croissant"), 2, 3.90),
            menurows::product(22, QStringLiteral("Cheese Burger"), 2, 12.50), menurows::product(23, QStringLiteral("Fries"), 2, 4.50),
            menurows::product(31, QStringLiteral("Cola"), 3, 3.20), menurows::product(32, QStringLiteral("Orange Juice"), 3, 4.00)}));
    backend.serveEnvelope(FakeBackend::api(QStringLiteral("productsize")),
        rows<SizesObject>({size(111, 11, QStringLiteral("Regular"), 4.50), size(112, 11, QStringLiteral("Large"), 5.50),
            size(121, 12, QStringLiteral("Regular"), 4.80), size(122, 12, QStringLiteral("Large"), 5.80)}));

    ModifierCategoryObject milk;
    milk.id = 41;
    milk.modicatId = 41;
    milk.modifierscategoriesName = QStringLiteral("Milk");
    milk.maxModifier = 1;
    milk.isMandatory = 0;
    milk.isDelete = 0;
    ModifierCategoryObject extras = milk;
    extras.id = 42;
    extras.modicatId = 42;
    extras.modifierscategoriesName = QStringLiteral("Extras");
    extras.maxModifier = 3;
    backend.serveEnvelope(FakeBackend::api(QStringLiteral("modifierscategory")), rows<ModifierCategoryObject>({milk, extras}));
    backend.serveEnvelope(FakeBackend::api(QStringLiteral("modifiers")),
        rows<ModifiersObject>({modifier(401, 41, QStringLiteral("Oat milk"), 0.80, 1), modifier(402, 41, QStringLiteral("Soy milk"), 0.80, 2),
            modifier(403, 42, QStringLiteral("Extra shot"), 0.50, 1), modifier(404, 42, QStringLiteral("Bacon"), 2.50, 2),
            modifier(405, 42, QStringLiteral("Extra cheese"), 1.00, 3)}));
    QList<ProModiCatObject> links;
    const QList<QPair<qint64, qint64>> pairs{{11, 41}, {11, 42}, {12, 41}, {12, 42}, {22, 42}};
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        ProModiCatObject link;
        link.id = i + 1;
        link.productId = pairs[i].first;
        link.modfiercatId = pairs[i].second;
        link.isDelete = 0;
        links << link;
    }
    backend.serveEnvelope(FakeBackend::api(QStringLiteral("ProductModcatMappings")), rows(links));

    // A meal deal: a burger with a side and a drink.
    ComboCategoryGroupingObject deals;
    deals.id = 50;
    deals.catName = QStringLiteral("MEAL DEALS");
    deals.is_active = 1;
    deals.isDelete = 0;
    deals.position = 4;
    backend.serveEnvelope(FakeBackend::api(QStringLiteral("get_combo_cat_app")), rows<ComboCategoryGroupingObject>({deals}));
    ComboObject meal;
    meal.comboId = 500;
    meal.comboName = QStringLiteral("Burger Meal");
    meal.comboPrice = 17.50;
    meal.combo_cat_id = 50;
    meal.isActive = 1;
    meal.isDelete = 0;
    backend.serveEnvelope(FakeBackend::api(QStringLiteral("get_combos")), rows<ComboObject>({meal}));
    QList<ComboGroupObject> groups;
    for (const auto &[id, name] : QList<QPair<qint64, QString>>{{51, QStringLiteral("Burger")}, {52, QStringLiteral("Side")},
             {53, QStringLiteral("Drink")}}) {
        ComboGroupObject g;
        g.id = id;
        g.comboId = 500;
        g.groupName = name;
        g.min = 1;
        g.max = 1;
        g.isDelete = 0;
        groups << g;
    }
    backend.serveEnvelope(FakeBackend::api(QStringLiteral("combogroups_get_app")), rows(groups));
    QList<ComboGroupProductObject> choices;
    const QList<std::tuple<qint64, qint64, double>> picks{{51, 22, 0.0}, {52, 23, 0.0}, {53, 31, 0.0}, {53, 32, 0.50}};
    for (qsizetype i = 0; i < picks.size(); ++i) {
        ComboGroupProductObject c;
        c.id = i + 1;
        c.groupId = std::get<0>(picks[i]);
        c.productId = std::get<1>(picks[i]);
        c.extraPricee = std::get<2>(picks[i]);
        c.isDefault = i == 0 ? 1 : 0;
        c.isDelete = 0;
        choices << c;
    }
    backend.serveEnvelope(FakeBackend::api(QStringLiteral("combogroup_product_mapping_get_app")), rows(choices));
}

void serveStaff(FakeBackend &backend)
{
    const auto grants = [](std::initializer_list<const char *> titles) {
        Json list = Json::array();
        for (const char *t : {"Settings", "Terminal Report", "Open Drawer", "Customer", "Discount", "Refund", "Void"}) {
            bool granted = false;
            for (const char *g : titles) granted = granted || QLatin1String(g) == QLatin1String(t);
            list.push_back(Json{{"title", t}, {"value", granted}});
        }
        return list;
    };
    const auto role = [](qint64 id, const char *name, Json permissions) {
        return Json{{"id", id}, {"name", name}, {"permissions", std::move(permissions)}, {"user_id", kUser}, {"is_delete", 0},
            {"created_at", kStamp}, {"updated_at", kStamp}};
    };
    backend.serveEnvelope(FakeBackend::api(QStringLiteral("role")),
        Json::array({role(1, "Manager", grants({"Settings", "Terminal Report", "Open Drawer", "Customer", "Discount", "Refund", "Void"})),
            role(2, "Floor", grants({"Customer", "Discount"}))}));
    const auto staff = [](const Staff &s, qint64 role) {
        return Json{{"id", s.id}, {"user_id", kUser}, {"name", s.name}, {"pin", s.pin}, {"role", QString::number(role).toStdString()},
            {"is_delete", 0}, {"created_at", kStamp}, {"updated_at", kStamp}};
    };
    backend.serveEnvelope(FakeBackend::api(QStringLiteral("staff")), Json::array({staff(kManager, 1), staff(kFloor, 2)}));
}

void serveFloors(FakeBackend &backend)
{
    QList<TableGroupObject> floors;
    for (const auto &[id, name] : QList<QPair<qint64, QString>>{{1, QStringLiteral("Main")}, {2, QStringLiteral("Terrace")}}) {
        TableGroupObject f;
        f.id = id;
        f.userId = kUser;
        f.floorname = name;
        f.isDelete = 0;
        f.createdAt = QString::fromLatin1(kStamp);
        f.updatedAt = f.createdAt;
        floors << f;
    }
    backend.serveEnvelope(FakeBackend::api(QStringLiteral("tablegroup")), rows(floors));
    QList<TableModelObject> tables;
    const auto add = [&tables](qint64 id, qint64 floor, const QString &name, qint64 seats) {
        TableModelObject t;
        t.id = id;
        t.tableId = id;
        t.userId = kUser;
        t.tablesgroupId = floor;
        t.name = name;
        t.totalSeatCount = seats;
        t.isDelete = 0;
        t.position = id;
        t.createdAt = QString::fromLatin1(kStamp);
        t.updatedAt = t.createdAt;
        tables << t;
    };
    for (int i = 1; i <= 6; ++i) add(100 + i, 1, QStringLiteral("T%1").arg(i), i <= 4 ? 2 : 4);
    for (int i = 1; i <= 4; ++i) add(200 + i, 2, QStringLiteral("P%1").arg(i), 4);
    backend.serveEnvelope(FakeBackend::api(QStringLiteral("table")), rows(tables));
}

void serveCustomers(FakeBackend &backend)
{
    QList<CustomerObject> customers;
    const auto add = [&customers](qint64 id, const QString &name, const QString &tel, const QString &email) {
        CustomerObject c;
        c.id = id;
        c.customerId = QStringLiteral("demo-customer-%1").arg(id);
        c.userId = kUser;
        c.name = name;
        c.tel = tel;
        c.email = email;
        c.isDelete = 0;
        c.isSync = 1;
        c.createdAt = QString::fromLatin1(kStamp);
        c.updatedAt = c.createdAt;
        customers << c;
    };
    add(1, QStringLiteral("Alex Rivera"), QStringLiteral("0210000001"), QStringLiteral("alex@example.com"));
    add(2, QStringLiteral("Jo Chen"), QStringLiteral("0210000002"), QStringLiteral("jo@example.com"));
    backend.serveEnvelope(FakeBackend::api(QStringLiteral("customers")), rows(customers));

    // Both of them booked for tomorrow evening.
    QList<TableBookingObject> bookings;
    const QDate tomorrow = QDate::currentDate().addDays(1);
    const auto book = [&](qint64 id, const CustomerObject &c, qint64 table, const QTime &at, qint64 people) {
        TableBookingObject b;
        b.id = id;
        b.userId = kUser;
        b.customerName = c.name;
        b.customerPhone = c.tel;
        b.customerEmail = c.email;
        b.personCount = people;
        b.tableId = table;
        b.reservationDate = tomorrow.toString(Qt::ISODate);
        b.reservationTime = at.toString(QStringLiteral("HH:mm:ss"));
        const QDateTime from(tomorrow, at);
        b.reservationFrom = from.toMSecsSinceEpoch();
        b.reservationUpto = from.addSecs(2 * 3600).toMSecsSinceEpoch();
        b.reservationId = QStringLiteral("demo-booking-%1").arg(id);
        b.reservationStatus = QStringLiteral("accepted");
        b.createdAt = QString::fromLatin1(kStamp);
        b.updatedAt = b.createdAt;
        b.isSync = 1;
        bookings << b;
    };
    book(1, customers[0], 105, QTime(19, 0), 4);
    book(2, customers[1], 201, QTime(20, 30), 2);
    backend.serveEnvelope(FakeBackend::api(QStringLiteral("downsync_table_booking")), rows(bookings));
}

// The ids of the uploaded records the terminal marks as synced.
Json transIds(const Json &records)
{
    Json ids = Json::array();
    if (!records.is_array()) return ids;
    for (const Json &r : records)
        if (r.is_object() && r.contains("trans_id") && r["trans_id"].is_string()) ids.push_back(r["trans_id"]);
    return ids;
}

}  // namespace

void serve(FakeBackend &backend, quint16 receiptPort, quint16 kitchenPort)
{
    backend.serveDefaults();
    backend.serveStartUp();
    serveMenu(backend);
    serveStaff(backend);
    serveFloors(backend);
    serveCustomers(backend);
    backend.serveEnvelope(FakeBackend::api(QStringLiteral("printer")),
        rows<PrinterObject>({printer(1, QStringLiteral("Counter"), QStringLiteral("PRINTER_RECEIPT"), receiptPort),
            printer(2, QStringLiteral("Kitchen"), QStringLiteral("PRINTER_KITCHEN"), kitchenPort)}));
    backend.serveEveryDownload();

    backend.addAccount(kEmail, kPassword, FakeBackend::loginData(kUser, kVenueName, kCounter));
    backend.serveTerminals(kUser, {FakeBackend::TerminalRecord{kCounter, QStringLiteral("Counter"), std::nullopt},
                                      FakeBackend::TerminalRecord{kBar, QStringLiteral("Bar"), std::nullopt}});

    backend.answerWith(FakeBackend::api(QStringLiteral("up-sync")), [](const FakeBackend::Request &request) {
        const Json body = request.json();
        const Json data = body.is_object() ? body.value("data", Json::object()) : Json::object();
        return FakeBackend::Reply{Json{{"status", true}, {"ticket_trans_ids", transIds(data.value("ticket", Json()))},
            {"order_trans_ids", transIds(data.value("orders", Json()))}}};
    });
    const Json done{{"status", true}, {"message", "ok"}};
    for (const char *path : {"upsync_loggers", "acceptOrRejectTableBooking", "table_reservation_from_pos", "update_online_status", "outfor",
             "setonlinestatus", "updateonlineMetadata"})
        backend.serve(FakeBackend::api(QLatin1String(path)), done);
    backend.serve(FakeBackend::api(QStringLiteral("get_online_list")), Json{{"status", true}, {"data", Json::array()}});
    backend.serve(FakeBackend::api(QStringLiteral("getTableBookings")), Json{{"status", true}, {"data", Json::array()}});
}

}  // namespace DemoVenue

#pragma once
// A small model for the object store tests and their helper process:
// a ticket-like entity with every store type, a printer-like entity with an
// integer unique key, a category whose object id is property 2, and the same
// ticket entity one property richer (a newer model).
#include "platform/objectstore/Store.h"

namespace storetest {

using namespace objectstore;

struct Ticket {
    qint64 id = 0;
    QString ticketId;
    QString status;
    double total = 0;
    qint64 isDelete = 0;
    bool paid = false;
    std::optional<QString> note;
    std::optional<qint64> seats;
    QStringList tags;
    DateValue createdAt;
    static const EntityBinding<Ticket> &binding();
};

struct Ticket_ {
    static inline const IntegerProperty<Ticket> id{1};
    static inline const StringProperty<Ticket> ticketId{2};
    static inline const StringProperty<Ticket> status{3};
    static inline const DoubleProperty<Ticket> total{4};
    static inline const IntegerProperty<Ticket> isDelete{5};
    static inline const BoolProperty<Ticket> paid{6};
    static inline const StringProperty<Ticket> note{7};
    static inline const IntegerProperty<Ticket> seats{8};
};

inline std::vector<PropertyDef> ticketProperties()
{
    return {
        {{1, 1001}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
        {{2, 1002}, "ticketId", PropertyType::String, FlagUniqueOnConflictReplace | FlagIndexHash | FlagUnique,
         {12, 1902}, false},
        {{3, 1003}, "status", PropertyType::String, FlagIndexHash, {13, 1903}, false},
        {{4, 1004}, "total", PropertyType::Double, 0, {}, false},
        {{5, 1005}, "isDelete", PropertyType::Long, FlagIndexed, {14, 1905}, false},
        {{6, 1006}, "paid", PropertyType::Bool, 0, {}, false},
        {{7, 1007}, "note", PropertyType::String, 0, {}, true},
        {{8, 1008}, "seats", PropertyType::Long, 0, {}, true},
        {{9, 1009}, "tags", PropertyType::StringVector, 0, {}, false},
        {{10, 1010}, "createdAt", PropertyType::Date, 0, {}, false},
    };
}

inline const EntityDef &ticketEntity()
{
    static const EntityDef e{{10, 100}, "Ticket", {10, 1010}, ticketProperties()};
    return e;
}

inline const EntityBinding<Ticket> &Ticket::binding()
{
    static const EntityBinding<Ticket> b{&ticketEntity(),
                                         {&Ticket::id, &Ticket::ticketId, &Ticket::status, &Ticket::total,
                                          &Ticket::isDelete, &Ticket::paid, &Ticket::note, &Ticket::seats,
                                          &Ticket::tags, &Ticket::createdAt},
                                         &Ticket::id};
    return b;
}

// The same entity in a newer model: two more properties.
struct TicketV2 : Ticket {
    qint64 course = 0;
    std::optional<QString> table;
    static const EntityBinding<TicketV2> &binding();
};

struct TicketV2_ {
    static inline const IntegerProperty<TicketV2> course{11};
    static inline const StringProperty<TicketV2> table{12};
    static inline const StringProperty<TicketV2> ticketId{2};
};

inline const EntityDef &ticketEntityV2()
{
    static const EntityDef e = [] {
        EntityDef d{{10, 100}, "Ticket", {12, 1012}, ticketProperties()};
        d.properties.push_back({{11, 1011}, "course", PropertyType::Long, FlagIndexed, {15, 1911}, false});
        d.properties.push_back({{12, 1012}, "table", PropertyType::String, 0, {}, true});
        return d;
    }();
    return e;
}

inline const EntityBinding<TicketV2> &TicketV2::binding()
{
    static const EntityBinding<TicketV2> b{
        &ticketEntityV2(),
        {static_cast<qint64 TicketV2::*>(&TicketV2::id), static_cast<QString TicketV2::*>(&TicketV2::ticketId),
         static_cast<QString TicketV2::*>(&TicketV2::status), static_cast<double TicketV2::*>(&TicketV2::total),
         static_cast<qint64 TicketV2::*>(&TicketV2::isDelete), static_cast<bool TicketV2::*>(&TicketV2::paid),
         static_cast<std::optional<QString> TicketV2::*>(&TicketV2::note),
         static_cast<std::optional<qint64> TicketV2::*>(&TicketV2::seats),
         static_cast<QStringList TicketV2::*>(&TicketV2::tags),
         static_cast<DateValue TicketV2::*>(&TicketV2::createdAt), &TicketV2::course, &TicketV2::table},
        static_cast<qint64 TicketV2::*>(&TicketV2::id)};
    return b;
}

struct Printer {
    qint64 id = 0;
    qint64 printerId = 0;
    QString name;
    static const EntityBinding<Printer> &binding();
};

struct Printer_ {
    static inline const IntegerProperty<Printer> printerId{2};
};

inline const EntityDef &printerEntity()
{
    static const EntityDef e{{11, 200},
                             "Printer",
                             {3, 2003},
                             {
                                 {{1, 2001}, "id", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
                                 {{2, 2002}, "printerId", PropertyType::Long,
                                  FlagUniqueOnConflictReplace | FlagUnique | FlagIndexed, {16, 2902}, false},
                                 {{3, 2003}, "name", PropertyType::String, 0, {}, false},
                             }};
    return e;
}

inline const EntityBinding<Printer> &Printer::binding()
{
    static const EntityBinding<Printer> b{&printerEntity(), {&Printer::id, &Printer::printerId, &Printer::name},
                                          &Printer::id};
    return b;
}

// The object id is property 2; property 1 is a plain integer named id.
struct Category {
    qint64 id = 0;
    qint64 catId = 0;
    QString name;
    static const EntityBinding<Category> &binding();
};

struct Category_ {
    static inline const IntegerProperty<Category> id{1};
    static inline const IntegerProperty<Category> catId{2};
};

inline const EntityDef &categoryEntity()
{
    static const EntityDef e{{12, 300},
                             "Category",
                             {3, 3003},
                             {
                                 {{1, 3001}, "id", PropertyType::Long, 0, {}, false},
                                 {{2, 3002}, "catId", PropertyType::Long, FlagId | FlagIdSelfAssignable, {}, false},
                                 {{3, 3003}, "name", PropertyType::String, 0, {}, false},
                             }};
    return e;
}

inline const EntityBinding<Category> &Category::binding()
{
    static const EntityBinding<Category> b{&categoryEntity(), {&Category::id, &Category::catId, &Category::name},
                                           &Category::catId};
    return b;
}

inline ModelDef model()
{
    return {{&ticketEntity(), &printerEntity(), &categoryEntity()}, {12, 300}, {16, 2902}, {}};
}

inline ModelDef modelV2()
{
    return {{&ticketEntityV2(), &printerEntity(), &categoryEntity()}, {12, 300}, {16, 2902}, {}};
}

inline Ticket ticket(const QString &key, const QString &status = QStringLiteral("UNPAID"), double total = 1.0)
{
    Ticket t;
    t.ticketId = key;
    t.status = status;
    t.total = total;
    return t;
}

}  // namespace storetest

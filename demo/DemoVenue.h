#pragma once
// The demo venue as its back office would serve it: a café with a menu of
// coffee, food and drinks (sizes, modifiers and a meal deal), a manager and a
// floor staff member, tables on two floors, two customers and their bookings,
// a receipt printer and a kitchen printer.
#include <QString>
#include <QtGlobal>

class FakeBackend;

namespace DemoVenue {

inline constexpr qint64 kUser = 1042;
inline const QString kVenueName = QStringLiteral("Demo Café");
inline const QString kEmail = QStringLiteral("demo@kovra.example");
inline const QString kPassword = QStringLiteral("demo1234");

struct Staff {
    qint64 id;
    const char *name;
    const char *role;
    qint64 pin;
};
inline constexpr Staff kManager{1, "Maya", "Manager", 1234};
inline constexpr Staff kFloor{2, "Sam", "Floor", 5678};

// The terminals of the account that a registration can take.
inline constexpr qint64 kCounter = 7;
inline constexpr qint64 kBar = 8;

// Serves every download, the login, the registration, the up-sync and the
// answers of the online-order and booking calls. The printers' ports are the
// loopback ones the terminal prints to.
void serve(FakeBackend &backend, quint16 receiptPort, quint16 kitchenPort);

}  // namespace DemoVenue

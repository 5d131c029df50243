// The customer display following a till, end to end: the till is the routine
// main in this process (fresh folders, every base at the fake back-end, the
// npm socket.io server as the event server, a card terminal on loopback); the
// display is its own program with its own container, on the same event
// server and pointed at the venue's cluster head. A cashier rings up a
// take-away and pays it by card, declined once: the display shows each line
// and the totals to the cent, then each payment's outcome, then the venue's
// footer once the till is done. What the display shows is read from its log
// of each face it builds.
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"
#include "events/EventController.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "payment/PaymentScreenState.h"
#include "payment/ui/PaymentScreen.h"
#include "platform/ui/Navigator.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/DisplayProgram.h"
#include "support/FakeCardTerminal.h"
#include "support/MenuRows.h"
#include "support/RelayHead.h"
#include "support/SocketIoPeer.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"
#include "support/ui/TerminalRoad.h"
#include "sync/ClusterHeadServer.h"
#include "till/ui/CatalogueGrid.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

using Json = nlohmann::ordered_json;
using Record = FakeBackend::TerminalRecord;
using Reply = FakeCardTerminal::Reply;

namespace {
constexpr qint64 kUser = 1042;
constexpr qint64 kTill = 7;
const QString kDisplayCode = QStringLiteral("8080");

// The faces the display built, in order: "<face> face: text | text | ...".
QStringList faces(const QString &log)
{
    static const QRegularExpression face(QStringLiteral("(idle|cart|payment) face: ([^\n]*)"));
    QStringList out;
    for (auto it = face.globalMatch(log); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out << m.captured(1) + ": " + m.captured(2);
    }
    return out;
}
// The last face built, once it holds every text of `wanted` (in that order).
bool lastFaceShows(const QString &log, const QString &kind, const QStringList &wanted)
{
    const QStringList all = faces(log);
    if (all.isEmpty() || !all.last().startsWith(kind + ": ")) return false;
    const QStringList texts = all.last().mid(kind.size() + 2).split(QStringLiteral(" | "));
    qsizetype from = 0;
    for (const QString &w : wanted) {
        from = texts.indexOf(w, from);
        if (from < 0) return false;
        ++from;
    }
    return true;
}
}  // namespace

class TestCustomerDisplayRoad : public QObject {
    Q_OBJECT
    TerminalRoad road;
    std::unique_ptr<RelayHead> head;
    std::unique_ptr<FakeCardTerminal> card;
    std::unique_ptr<DisplayProgram> display;

    static QString current() { return TerminalRoad::current(); }
    static Navigator *nav() { return TerminalRoad::nav(); }
    [[nodiscard]] static bool tap(const QString &name) { return TerminalRoad::tap(name); }
    // A product tile is a painted cell of the till's grid: pressed where the grid draws it.
    [[nodiscard]] static bool pressTile(qint64 product)
    {
        const QString name = QStringLiteral("grid.tile.%1").arg(product);
        CatalogueGrid *grid = nullptr;
        QRect r;
        const bool drawn = QTest::qWaitFor([&] {
            grid = nullptr;
            if (QWidget *w = TerminalRoad::window())
                for (CatalogueGrid *g : w->findChildren<CatalogueGrid *>())
                    if (g->isVisible()) grid = g;
            // Drawn, and taken in by the grid (which hears of a new list a turn after it is drawn).
            return grid && !(r = grid->tileRect(name)).isEmpty() && grid->gridModel().available(grid->indexNamed(name).row());
        }, 10'000);
        if (!drawn) {
            qWarning().noquote() << "no tile" << name << "on" << TerminalRoad::state();
            return false;
        }
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, r.center());
        return true;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(road.open(Flavor::KOVRA, "till-machine"));
        FakeBackend &backend = road.backend();
        head = std::make_unique<RelayHead>();  // the venue's cluster head, which the display is pointed at
        card = std::make_unique<FakeCardTerminal>();
        // The till: the card terminal beside it, its customer display named by
        // its code. Without LAN sync every message goes by the event server, in
        // the order sent (with it, the cart goes by the relay and the payment's
        // outcome by the event server, and the two can overtake each other).
        runTask(Pref::setPref("PAYMENT_TYPE", "EFTPOS"));
        runTask(Pref::setPref("IP", FakeCardTerminal::host()));
        runTask(Pref::setPref("PORT", QString::number(card->port())));
        runTask(Pref::setPrefBool("CUSTOMER_DISPLAY", true));
        runTask(Pref::setPref("CUS_DIS_ID", kDisplayCode));

        backend.serveEmptyCatalogue();
        backend.serveEnvelope(FakeBackend::api("category"), menurows::rows({menurows::category(1, "Coffee", 1).toJson()}));
        backend.serveEnvelope(FakeBackend::api("product"),
            menurows::rows({menurows::product(11, "Flat white", 1, 4.5, kUser).toJson(),
                menurows::product(12, "Muffin", 1, 3.75, kUser).toJson()}));
        backend.serveTerminals(kUser, {Record{kTill, "Counter", std::nullopt}});
        backend.addAccount("owner@example.com", "s3cret", FakeBackend::loginData(kUser, "Cafe", kTill));
        // The venue's footer and phone for its display, on the second service.
        backend.serve(QStringLiteral("/customer/getcustomerdisplayimage/%1").arg(kUser),
            Json{{"datas", {{"customerdisplayImages", Json::array()}, {"restaurant", {{"shop_logo", ""}}},
                               {"meta", {{"footer_information", "Thanks for visiting Cafe"}, {"mobile", "03 555 0100"}}}}}});

        // The display, with the container its host gave it.
        display = std::make_unique<DisplayProgram>();
        const Json settings{{"KEY", kDisplayCode.toStdString()}, {"HOST_EVENT_SERVER", road.peer().url().toString().toStdString()},
            {"HOST_NODE", Pref::getPref("HOST_NODE").toStdString()}, {"ADDRESS", head->endpoint().toStdString()},
            {"local_sync_key", ClusterHeadServer::key().toStdString()}};
        QVERIFY(display->start(settings));
    }
    void cleanup()
    {
        if (QTest::currentTestFailed()) qWarning().noquote() << "the display's log:\n" + display->log();
        display.reset();
        QVERIFY(road.close());
        card.reset();
        head.reset();
    }

    void followsATakeAwayPaidByCard()
    {
        const QString &log = display->log();
        QTRY_VERIFY2_WITH_TIMEOUT(log.contains("event server connected") && head->memberCount() == 1, qPrintable(log), 20'000);
        QTRY_VERIFY2(lastFaceShows(log, "idle", {"Welcome "}), qPrintable(faces(log).join('\n')));

        // The till registered and unlocked; the restart it offers after its first login is declined.
        QVERIFY(road.launch());
        QVERIFY(TerminalRoad::logInAndRegister(kTill));
        QVERIFY(TerminalRoad::enterPin());
        QTRY_VERIFY2_WITH_TIMEOUT(nav()->routeNames().contains("/table"), qPrintable(TerminalRoad::state()), 20'000);
        QVERIFY(tap("dlg.confirm.cancel"));
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/table"), 10'000);
        QTRY_VERIFY_WITH_TIMEOUT(Get::find<EventController>()->isConnected(), 20'000);

        // "Take Away", two flat whites and a muffin: each change reaches the display.
        QVERIFY(tap("table.bottom.2"));
        QTRY_COMPARE_WITH_TIMEOUT(current(), QString("/ProductScreen"), 10'000);
        QVERIFY(pressTile(11));
        QTRY_VERIFY2_WITH_TIMEOUT(lastFaceShows(log, "cart", {"Checkout", "Flat white", "Total", "$4.50"}),
            qPrintable(faces(log).join('\n')), 10'000);
        QVERIFY(pressTile(11));
        QVERIFY(pressTile(12));
        // 2 x 4.50 + 3.75; the tax inside it, 3/23 of 12.75.
        QTRY_VERIFY2_WITH_TIMEOUT(lastFaceShows(log, "cart",
                                      {"Flat white", "Muffin", "Tax", "$1.66", "Discount", "-$0.00", "Sub Total", "$12.75", "Total", "$12.75"}),
            qPrintable(faces(log).join('\n')), 10'000);
        QTRY_COMPARE(TerminalRoad::find<QAbstractButton>("till.pay")->text(), QString("Pay : $12.75"));
        shoot(TerminalRoad::window(), "display-road-till");

        // "Pay", EFTPOS for what is due: the card terminal is asked for it in
        // cents and declines; the display shows the failure.
        card->script("RS?", {Reply::code("55")});
        QVERIFY(tap("till.pay"));
        QVERIFY(tap("payment.tender.eftpos"));
        QTRY_COMPARE(TerminalRoad::find<QLabel>("payment.keypad.amount")->text(), QString("$12.75"));
        shoot(TerminalRoad::window(), "display-road-payment");
        QVERIFY(tap("payment.keypad.ok"));
        QTRY_VERIFY_WITH_TIMEOUT(!card->received().isEmpty(), 20'000);
        QVERIFY2(card->received().first().payload.endsWith(",0,1275"), qPrintable(card->received().first().payload));
        QTRY_VERIFY2_WITH_TIMEOUT(lastFaceShows(log, "payment", {"EFTPOS", "Transaction Failed", "Tax", "$1.66", "Total", "$12.75"}),
            qPrintable(faces(log).join('\n')), 20'000);
        QTRY_VERIFY(TerminalRoad::labelWithText("Transaction declined"));
        shoot(TerminalRoad::window(), "display-road-declined");
        QVERIFY(runTask(Get::find<DatabaseController>()->tickets().getPaymentRecordByTicket(
                            testBoxes(Get::find<DatabaseController>()).tickets->getAll().at(0).ticketId))
                    .empty());

        // Tried again, approved, once the screen has put the declined attempt
        // away (it takes a tap on the keypad then, and drops it, while it writes).
        QVERIFY(tap("dlg.paymentStatus.ok"));
        auto *payment = qobject_cast<PaymentScreen *>(nav()->topRoute());
        QVERIFY(payment);
        QTRY_VERIFY(!payment->state()->moneyBusy());
        card->script("RS?", {Reply::code("00")});
        QVERIFY(tap("payment.tender.eftpos"));
        QTRY_COMPARE(TerminalRoad::find<QLabel>("payment.keypad.amount")->text(), QString("$12.75"));
        QVERIFY(tap("payment.keypad.ok"));
        QTRY_VERIFY2_WITH_TIMEOUT(lastFaceShows(log, "payment", {"EFTPOS", "Transaction Successful", "Tax", "$1.66", "Total", "$12.75"}),
            qPrintable(faces(log).join('\n')), 20'000);
        auto *db = Get::find<DatabaseController>();
        QTRY_VERIFY_WITH_TIMEOUT(!testBoxes(db).tickets->getAll().empty() && testBoxes(db).tickets->getAll()[0].ticketStatus == std::optional<QString>("PAID"), 10'000);
        const TicketsObject ticket = testBoxes(db).tickets->getAll()[0];
        const std::vector<PaymentRecordObject> payments = runTask(db->tickets().getPaymentRecordByTicket(ticket.ticketId));
        QCOMPARE(payments.size(), size_t(1));
        QCOMPARE(Money::toCents(payments[0].amount), 1275);

        // The cashier closes the payment's message: the display is cleared to the venue's footer.
        QVERIFY(tap("dlg.printAlert.close"));
        QTRY_VERIFY2_WITH_TIMEOUT(lastFaceShows(log, "idle", {"Thanks for visiting Cafe", "03 555 0100"}),
            qPrintable(faces(log).join('\n')), 10'000);
        QVERIFY2(!log.contains(ClusterHeadServer::key()), "the relay key reached the log");
    }
};

QTEST_MAIN(TestCustomerDisplayRoad)
#include "tst_customer_display_road.moc"

#include "sales/TicketsObject.h"
#include "tables/TablePlanSeams.h"
#include "tables/TablesAsks.h"
#include "tables/TicketChoice.h"
#include "tables/ui/SelectTicket.h"

#include "app/WidgetDialogHost.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "shell/ui/Page.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

// The ticket choice of a busy table: its rows, the ticking order, and what it
// answers when a row or "Merge all orders?" is tapped.
class TestSelectTicket : public QObject {
    Q_OBJECT
    using Answer = std::optional<SelectTicketAsk::Answer>;  // none: dismissed
    std::unique_ptr<TestEnv> env;

    static TicketsObject ticket(const QString &id, std::optional<QString> shortId, std::optional<qint64> guest, double subtotal)
    {
        TicketsObject t;
        t.ticketId = id;
        t.shortId = shortId;
        t.guest = guest;
        t.subtotal = subtotal;
        t.ticketStatus = "UNPAID";
        return t;
    }
    static QList<TicketsObject> three()
    {
        return {ticket("A", "#12", 2, 12.0), ticket("B", std::nullopt, std::nullopt, 12.5), ticket("C", "#14", 4, 7.25)};
    }
    static QStringList ids(const QList<TicketsObject> &tickets)
    {
        QStringList out;
        for (const TicketsObject &t : tickets) out << t.ticketId;
        return out;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-3);
    }
    void cleanup()
    {
        QTest::qWait(10);
        Get::reset();
        env.reset();
        Timing::setScale(0);
    }

    void rowTexts_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("guests");
        QTest::addColumn<QString>("amount");
        QTest::newRow("short id, guests, whole amount") << 0 << "#12" << "2 guests" << "$12.0";
        QTest::newRow("no short id, no guests") << 1 << "B" << "" << "$12.5";
        QTest::newRow("cents not rounded") << 2 << "#14" << "4 guests" << "$7.25";
    }
    void rowTexts()
    {
        QFETCH(int, row);
        QFETCH(QString, label);
        QFETCH(QString, guests);
        QFETCH(QString, amount);
        const TicketsObject t = three().at(row);
        QCOMPARE(SelectTicketController::ticketLabel(t), label);
        QCOMPARE(SelectTicketController::guestsLabel(t), guests);
        QCOMPARE(SelectTicketController::amountLabel(t), amount);
    }

    void answers_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("kind");  // "one", "list", "none"
        QTest::addColumn<QStringList>("tickets");
        QTest::newRow("a row") << Answer(1) << "one" << QStringList{"B"};
        QTest::newRow("ticked in order") << Answer(QList<int>{2, 0}) << "list" << QStringList{"C", "A"};
        QTest::newRow("nothing ticked") << Answer(QList<int>{}) << "list" << QStringList{};
        QTest::newRow("bad rows left out") << Answer(QList<int>{5, 1, 1, -1}) << "list" << QStringList{"B"};
        QTest::newRow("a row out of range") << Answer(3) << "none" << QStringList{};
        QTest::newRow("dismissed") << Answer() << "none" << QStringList{};
    }
    void answers()
    {
        QFETCH(Answer, answer);
        QFETCH(QString, kind);
        QFETCH(QStringList, tickets);
        auto *host = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost));
        const auto script = [&] {
            if (answer) host->answer<SelectTicketAsk>(*answer);
            else host->dismiss<SelectTicketAsk>();
        };
        script();
        const auto got = runTask(TicketChoice::selectTicket(three(), false));
        QVERIFY(host->asked.front().is<SelectTicketAsk>());
        QCOMPARE(host->asked.front().as<SelectTicketAsk>()->ticketIds, (QStringList{"A", "B", "C"}));
        QCOMPARE(host->asked.front().as<SelectTicketAsk>()->offersMerge, false);
        if (kind == "none") {
            QVERIFY(!got);
        } else if (kind == "one") {
            QVERIFY(got && std::holds_alternative<TicketsObject>(*got));
            QCOMPARE(std::get<TicketsObject>(*got).ticketId, tickets.first());
        } else {
            QVERIFY(got && std::holds_alternative<QList<TicketsObject>>(*got));
            QCOMPARE(ids(std::get<QList<TicketsObject>>(*got)), tickets);
        }
        // The table plan's chooser reads the same answer into its pick.
        script();
        const TicketPick pick = runTask(DialogTicketChooser().selectTicket(three(), false));
        QCOMPARE(pick.ticket.has_value(), kind == "one");
        QCOMPARE(pick.merge.has_value(), kind == "list");
        if (pick.ticket) QCOMPARE(pick.ticket->ticketId, tickets.first());
        if (pick.merge) QCOMPARE(ids(*pick.merge), tickets);
    }

    // Ticked A, then C, then A unticked: "Merge all orders?" gives C alone; a
    // row tap gives its ticket; the second choice has no merge button.
    void clicked_data()
    {
        QTest::addColumn<QString>("press");  // "merge", "row", "second"
        QTest::newRow("merge the ticked") << "merge";
        QTest::newRow("tap a row") << "row";
        QTest::newRow("second choice") << "second";
    }
    void clicked()
    {
        QFETCH(QString, press);
        Get::put<DialogHost>(new WidgetDialogHost);
        Navigator nav;
        nav.resize(1000, 700);
        nav.show();
        ::spawn(nav.push(new Page("table")), "test");
        QTest::qWait(5);
        auto task = TicketChoice::selectTicket(three(), press != "second");
        QTRY_VERIFY(nav.findChild<QWidget *>("selectTicket"));
        QCOMPARE(nav.findChild<QLabel *>("selectTicket.title")->text(), QString("You have multiple order in same table ?"));
        QCOMPARE(nav.findChild<QLabel *>("selectTicket.amount.1")->text(), QString("$12.5"));
        QCOMPARE(nav.findChild<QLabel *>("selectTicket.id.1")->text(), QString("B"));
        QVERIFY(!nav.findChild<QLabel *>("selectTicket.guests.1"));
        QCOMPARE(nav.findChild<QLabel *>("selectTicket.guests.0")->text(), QString("2 guests"));
        auto *merge = nav.findChild<QWidget *>("selectTicket.merge");
        QCOMPARE(merge != nullptr, press != "second");
        if (press == "merge") {
            for (const char *name : {"selectTicket.check.0", "selectTicket.check.2", "selectTicket.check.0"})
                QTest::mouseClick(nav.findChild<QCheckBox *>(name), Qt::LeftButton, {}, QPoint(8, 8));
            QVERIFY(nav.findChild<QCheckBox *>("selectTicket.check.2")->isChecked());
            QVERIFY(!nav.findChild<QCheckBox *>("selectTicket.check.0")->isChecked());
            shoot(&nav, "select-ticket");
            QTest::mouseClick(merge, Qt::LeftButton);
            const auto got = runTask(std::move(task));
            QVERIFY(got && std::holds_alternative<QList<TicketsObject>>(*got));
            QCOMPARE(ids(std::get<QList<TicketsObject>>(*got)), QStringList{"C"});
        } else {
            if (press == "second") shoot(&nav, "select-ticket-second");
            QWidget *row = nav.findChild<QWidget *>("selectTicket.row.1");
            QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, row->height() / 2));
            const auto got = runTask(std::move(task));
            QVERIFY(got && std::holds_alternative<TicketsObject>(*got));
            QCOMPARE(std::get<TicketsObject>(*got).ticketId, QString("B"));
        }
        QTRY_VERIFY(!nav.findChild<QWidget *>("selectTicket"));
    }
};

QTEST_MAIN(TestSelectTicket)
#include "tst_select_ticket.moc"

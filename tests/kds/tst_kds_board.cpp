// The kitchen display board and the expanded ticket on the terminal's window:
// its keys (main and keypad "5", F1), the selection across reloads, the late
// colour, the line tick, "Clear All", and what the cook sees in both themes.
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"
#include "kds/KdsController.h"
#include "kds/KdsStore.h"
#include "kds/ui/KdsCardView.h"
#include "kds/ui/KdsHomePage.h"
#include "kds/ui/WholeItem.h"
#include "catalogue/ComboObject.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/ShortcutLayer.h"
#include "shell/Pref.h"
#include "shell/ui/UiUtil.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "data/DataTestSupport.h"
#include "support/SettleEvents.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using kdsstore::kNow;

class TestKdsBoard : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DialogWindow> w;
    DatabaseController *db = nullptr;
    KdsController *kds = nullptr;
    int lines = 0;

    TicketsObject ticket(const QString &id, QList<qint64> categories, qint64 minutesAgo = 5, QStringList writeKds = {})
    {
        return kdsstore::ticket(*db, &lines, id, categories, 0, minutesAgo, writeKds);
    }
    KdsHomePage *openBoard()
    {
        auto *board = new KdsHomePage();
        spawn(w->nav()->push(board), QStringLiteral("test"));
        runTask(kds->loadData());
        QCoreApplication::processEvents();
        return board;
    }
    void key(QWidget *target, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(target, k, mods); }
    QString selectedId(KdsHomePage *board)
    {
        const KdsTicket t = board->state().selected();
        return t ? t->ticketId : QString();
    }
    // After the layout passes a reload left pending.
    void shoot(const QString &name)
    {
        settleEvents(60);
        w->shoot(name);
    }
    KdsCardView *card(KdsHomePage *board, const QString &id)
    {
        for (KdsCardView *c : board->cards())
            if (c->ticket()->ticketId == id) return c;
        return nullptr;
    }

    QLabel *emptyBoardText(KdsHomePage *board)
    {
        for (QLabel *l : board->findChildren<QLabel *>())
            if (l->objectName().endsWith(QStringLiteral("noData"))) return l;
        return nullptr;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>(Flavor::KDS);
        Clock::setFixedMs(kNow);
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        runTask(Pref::setPref("TERMINAL_ID", "3"));
        kds = KdsController::registerIn();
        w = std::make_unique<DialogWindow>();
        lines = 0;
    }
    void cleanup()
    {
        w.reset();
        env.reset();
        Clock::reset();
    }

    void keysMoveBumpAndSwitch()
    {
        ticket("A", {3}, 30);
        ticket("B", {3}, 20);
        ticket("C", {3}, 10);
        KdsHomePage *board = openBoard();
        ShortcutLayer *layer = board->shortcuts();
        key(layer, Qt::Key_6);
        QCOMPARE(selectedId(board), QString("A"));
        key(layer, Qt::Key_6, Qt::KeypadModifier);
        QCOMPARE(selectedId(board), QString("B"));
        // A reload puts new ticket objects in the lists: the next move still goes on from B.
        runTask(kds->loadData());
        key(layer, Qt::Key_6);
        QCOMPARE(selectedId(board), QString("C"));
        key(layer, Qt::Key_6);
        QCOMPARE(selectedId(board), QString("A"));  // after the last, the first
        key(layer, Qt::Key_4);
        QCOMPARE(selectedId(board), QString("C"));  // before the first, the last
        runTask(kds->loadData());
        key(layer, Qt::Key_4, Qt::KeypadModifier);
        QCOMPARE(selectedId(board), QString("B"));
        QVERIFY(card(board, "B") && board->state().isSelected(*card(board, "B")->ticket()));
        // A held modifier fires nothing.
        key(layer, Qt::Key_6, Qt::ControlModifier);
        QCOMPARE(selectedId(board), QString("B"));

        key(layer, Qt::Key_Return);
        QTRY_COMPARE(storedTicket(*db, "B").writeKds, QStringList{"3"});
        QTRY_COMPARE(board->state().ticketsOf(0).size(), 2);
        key(layer, Qt::Key_Backspace);
        QCOMPARE(board->state().currentTab(), 1);
        QTRY_VERIFY(card(board, "B"));
        key(layer, Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_COMPARE(storedTicket(*db, "B").writeKds, QStringList{});
        key(layer, Qt::Key_Period, Qt::KeypadModifier);
        QCOMPARE(board->state().currentTab(), 0);
    }

    // A theme switch while the board is on show: the cards are laid out again
    // in the new colours, the empty board's text stays readable.
    void aThemeSwitchRestylesTheBoard()
    {
        w->setDark(true);
        KdsHomePage *board = openBoard();
        QLabel *none = emptyBoardText(board);
        QVERIFY(none);
        QVERIFY2(none->styleSheet().contains(QStringLiteral("white")), qPrintable(none->styleSheet()));
        w->setDark(false);
        settleEvents(20);
        none = emptyBoardText(board);
        QVERIFY(none);
        QVERIFY2(none->styleSheet().contains(UiUtil::lightTheme().text.name()), qPrintable(none->styleSheet()));
        QVERIFY(!none->styleSheet().contains(QStringLiteral("white")));
        shoot(QStringLiteral("kds-board-switched-light"));
        // The title's tab choices and the views behind the cards follow too.
        const QString lightText = UiUtil::lightTheme().text.name();
        for (QRadioButton *choice : board->findChildren<QRadioButton *>())
            QVERIFY2(choice->styleSheet().contains(lightText), qPrintable(choice->styleSheet()));
        for (QScrollArea *view : board->findChildren<QScrollArea *>())
            QVERIFY2(!view->styleSheet().contains(QStringLiteral("black")), qPrintable(view->styleSheet()));
        w->setDark(true);
        settleEvents(20);
        none = emptyBoardText(board);
        QVERIFY(none && none->styleSheet().contains(QStringLiteral("white")));
        shoot(QStringLiteral("kds-board-switched-dark"));
    }

    // "Done" on a card far down a long board leaves the board where the cook
    // had scrolled it, with the next cards where the done one stood.
    void doneKeepsTheBoardWhereItWas()
    {
        for (int i = 0; i < 24; ++i) ticket(QString("T%1").arg(i, 2, 10, QChar('0')), {3}, 60 - i);
        KdsHomePage *board = openBoard();
        settleEvents(60);
        QScrollArea *view = nullptr;
        for (QScrollArea *a : board->findChildren<QScrollArea *>())
            if (a->isVisible()) view = a;
        QVERIFY(view);
        QScrollBar *bar = view->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 400);
        bar->setValue(bar->maximum() / 2);
        const int scrolled = bar->value();
        QVERIFY(scrolled > 0);
        KdsCardView *done = card(board, "T17");
        QVERIFY(done);
        QTest::mouseClick(board->findChild<QWidget *>("kds.card.T17.action"), Qt::LeftButton);
        QTRY_COMPARE(storedTicket(*db, "T17").writeKds, QStringList{"3"});
        QTRY_VERIFY(!card(board, "T17"));
        settleEvents(60);
        QCOMPARE(bar->value(), scrolled);
        // Once the cook scrolls, the next reload keeps that place instead.
        bar->setValue(scrolled / 2);
        runTask(kds->loadData());
        settleEvents(60);
        QCOMPARE(bar->value(), scrolled / 2);
    }

    void fiveExpandsInPlaceOrOnTop()
    {
        ticket("A", {3});
        KdsHomePage *board = openBoard();
        const int depth = w->nav()->depth();
        key(board->shortcuts(), Qt::Key_5);  // nothing selected: nothing happens
        QCOMPARE(w->nav()->depth(), depth);
        key(board->shortcuts(), Qt::Key_6);
        key(board->shortcuts(), Qt::Key_5, Qt::KeypadModifier);
        QTRY_VERIFY(qobject_cast<WholeItem *>(w->nav()->topRoute()));
        QCOMPARE(w->nav()->depth(), depth + 1);
        auto *whole = qobject_cast<WholeItem *>(w->nav()->topRoute());
        // Its "5" puts a new board in its place.
        key(whole->shortcuts(), Qt::Key_5);
        QTRY_VERIFY(qobject_cast<KdsHomePage *>(w->nav()->topRoute()));
        board = qobject_cast<KdsHomePage *>(w->nav()->topRoute());
        runTask(kds->loadData());
        key(board->shortcuts(), Qt::Key_6);
        const int before = w->nav()->depth();
        key(board->shortcuts(), Qt::Key_5);
        QTRY_VERIFY(qobject_cast<WholeItem *>(w->nav()->topRoute()));
        QCOMPARE(w->nav()->depth(), before);  // in place of the board
    }

    void f1ShowsTheKeysAndEscapeHidesThem()
    {
        KdsHomePage *board = openBoard();
        ShortcutLayer *layer = board->shortcuts();
        QVERIFY(!layer->isListShown());
        key(layer, Qt::Key_F1);
        QVERIFY(layer->isListShown());
        QVERIFY(layer->listWidget()->findChildren<QLabel *>().size() >= 20);
        shoot("kds-board-keys-light");
        key(layer, Qt::Key_F1);
        QVERIFY(!layer->isListShown());
        key(layer, Qt::Key_F1);
        key(layer, Qt::Key_Escape);
        QVERIFY(!layer->isListShown());
    }

    void lateColourFollowsTheClock()
    {
        runTask(Pref::setPref("ALERT_DURATION", "10"));
        TicketsObject t = ticket("A", {3}, 0);
        t.createAt = kNow - 659'000;  // 10:59
        testBoxes(db).tickets->put(t);
        KdsHomePage *board = openBoard();
        QVERIFY(card(board, "A") && !card(board, "A")->isLateShown());
        Clock::setFixedMs(kNow + 1000);
        // At the next second's tick.
        QTRY_VERIFY(card(board, "A") && card(board, "A")->isLateShown());
        QCOMPARE(card(board, "A")->findChild<QLabel *>("kds.card.A.elapsed")->text(), QString("11:00"));
    }

    void tickingALineMarksOnlyIt()
    {
        ticket("A", {3, 4});
        KdsHomePage *board = openBoard();
        auto *box = w->find<QCheckBox>("kds.line.L1.done");
        QVERIFY(box);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 8));
        QTRY_VERIFY(Pref::getPrefBool("L1ORDER_ID"));
        QVERIFY(!Pref::getPrefBool("L2ORDER_ID"));
        QCOMPARE(storedTicket(*db, "A").writeKds, QStringList{});
        QTRY_VERIFY(w->find<QCheckBox>("kds.line.L1.done") && w->find<QCheckBox>("kds.line.L1.done")->isChecked());
        Q_UNUSED(board);
    }

    void clearAllAsksFirst()
    {
        ticket("A", {3});
        ticket("B", {3});
        openBoard();
        QVERIFY(w->tap("kds.clearAll"));
        QTRY_VERIFY(w->find<QWidget>("kds.clearAllDialog.ok"));
        shoot("kds-clear-all-light");
        QVERIFY(w->tap("kds.clearAllDialog.cancel"));
        settleEvents(50);
        QCOMPARE(storedTicket(*db, "A").writeKds, QStringList{});
        QVERIFY(w->tap("kds.clearAll"));
        QVERIFY(w->tap("kds.clearAllDialog.ok"));
        QTRY_COMPARE(storedTicket(*db, "B").writeKds, QStringList{"3"});
        QTRY_COMPARE(kds->completedTickets().size(), 2);
    }

    void pictures_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("control");
        QTest::newRow("dark, two tabs") << true << false;
        QTest::newRow("light, two tabs") << false << false;
        QTest::newRow("dark, three tabs") << true << true;
        QTest::newRow("light, three tabs") << false << true;
    }
    void pictures()
    {
        QFETCH(bool, dark);
        QFETCH(bool, control);
        w->setDark(dark);
        runTask(Pref::setPrefBool("ORDER_STATUS_CONTROL", control));
        ComboObject combo;
        combo.comboId = 7;
        combo.comboName = "Lunch deal";
        testBoxes(db).comboCore->put(combo);
        ticket("LATE", {3, 4}, 25);
        TicketsObject v = ticket("VOID", {3}, 8);
        v.ticketStatus = QString("VOID");
        v.ticketType = "take_away";
        v.co_ref_note = QString("Ring the bell twice");
        testBoxes(db).tickets->put(v);
        TicketsObject h = ticket("HOLD", {4}, 6);
        h.ticketStatus = QString("HOLD");
        h.pagerNo = QString("17");
        testBoxes(db).tickets->put(h);
        TicketsObject s = ticket("SCHED", {3}, 2);
        s.deliveryType = QString("SCHEDULED");
        s.deliveryTime = kNow + 26 * 3'600'000;
        testBoxes(db).tickets->put(s);
        TicketsObject c = ticket("COMBO", {3, 4, 5}, 4);
        testBoxes(db).tickets->put(c);
        for (OrderObject o : db->tickets().getOrdersByTicketIdsync("COMBO")) {
            if (o.orderId == "L" + QString::number(lines)) continue;  // the last stays outside the combo
            o.comboId = QString("7");
            o.comboBatchId = QString("CB1");
            testBoxes(db).orders->put(o);
        }
        if (control) ticket("READY", {3}, 3, {}), runTask(kds->loadData());
        ticket("DONE", {3}, 40, {"3"});
        KdsHomePage *board = openBoard();
        if (control) runTask(kds->changeTicketStatus("PREPARED", kds->pendingTickets().last(), false));
        runTask(kds->loadData());
        QTest::keyClick(board->shortcuts(), Qt::Key_6);
        const QString theme = dark ? "dark" : "light";
        const QString tabs = control ? "3tabs" : "2tabs";
        QCOMPARE(board->findChildren<QRadioButton *>().size(), control ? 3 : 2);
        shoot("kds-board-" + tabs + "-running-" + theme);
        board->state().setCurrentTab(board->state().tabs().size() - 1);
        shoot("kds-board-" + tabs + "-completed-" + theme);
        if (control) {
            board->state().setCurrentTab(1);
            shoot("kds-board-3tabs-ready-" + theme);
            return;
        }
        spawn(w->nav()->push(new WholeItem(kds->pendingTickets().first())), QStringLiteral("test"));
        QTRY_VERIFY(qobject_cast<WholeItem *>(w->nav()->topRoute()));
        shoot("kds-whole-item-" + theme);
        auto *whole = qobject_cast<WholeItem *>(w->nav()->topRoute());
        QTest::keyClick(whole->shortcuts(), Qt::Key_Return);
        QTRY_COMPARE(storedTicket(*db, "LATE").writeKds, QStringList{"3"});
        QTRY_VERIFY(whole->findChild<QLabel *>("wholeItem.stamp.retrieved"));
    }
};

QTEST_MAIN(TestKdsBoard)
#include "tst_kds_board.moc"

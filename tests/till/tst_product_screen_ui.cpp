// The till on screen, offscreen: the two areas by orientation, the customer
// bar, the back guard, and the keys a scanner types reaching the state only
// while the till is the top page.
#include "TillScreenTestSupport.h"
#include "data/MenuStore.h"
#include "support/TestBoxes.h"
#include "TillTestSupport.h"

#include "cart/CartAsks.h"
#include "shell/AlertBoxAsks.h"
#include "support/ui/DialogWindow.h"
#include "till/TillAsks.h"
#include "till/ui/CatalogueGrid.h"
#include "till/ui/ProductScreen.h"

#include "platform/ui/Navigator.h"

#include <QLabel>
#include <QSplitter>
#include <QTest>

class TestProductScreenUi : public QObject {
    Q_OBJECT
    std::unique_ptr<TillWorld> w;
    std::unique_ptr<DialogWindow> win;

    ProductScreen *open(QSize size, ProductScreenState::Arguments a) { return openTill(*win, size, std::move(a)); }

    QWidget *shown(const QString &name) const { return shownChild(*win, name); }

    void pressTile(const QString &name)
    {
        CatalogueGrid *g = win->window()->findChild<CatalogueGrid *>();
        QVERIFY(g);
        QRect r;
        QTRY_VERIFY(!(r = g->tileRect(name)).isEmpty());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::qWait(20);
    }

private Q_SLOTS:
    void init()
    {
        w = std::make_unique<TillWorld>();
        win = std::make_unique<DialogWindow>();
        w->category(1, 0);
        w->catalogue->product(1, 10.0);
    }
    void cleanup()
    {
        win.reset();
        w.reset();
    }

    // The whole order by the names a cashier's taps reach: a plain, a sized
    // and a modifier product, the modifier, "Confirm", "Send".
    void wholeOrder_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("landscape") << QSize(1280, 800);
        QTest::newRow("portrait") << QSize(800, 1280);
    }
    void wholeOrder()
    {
        QFETCH(QSize, size);
        const QString tag = QString(QTest::currentDataTag());
        w->catalogue->product(2, 6.0);
        w->catalogue->size(1, 2, "Large", 7.5);
        w->catalogue->product(3, 4.0);
        w->catalogue->modifierGroup(50, 3, "Extras", std::nullopt, std::nullopt);
        w->catalogue->modifier(501, 50, "Cheese", 0.5);
        ProductScreen *till = open(size, TillWorld::dining(3, 2));
        QVERIFY(till);
        QPointer<ProductScreen> page(till);
        QTRY_VERIFY(win->find<QWidget>("till.category.1"));
        pressTile("grid.tile.1");
        w->dialogs->answer<SizeAsk>(SizeChoice{7.5, 1, QStringLiteral("Large")});
        pressTile("grid.tile.2");
        pressTile("grid.tile.3");
        QTRY_COMPARE(till->state()->cart().unorderedList.size(), 3);
        // The row's tap opens the line editor on it.
        till->state()->cart().onOrderSelect(till->state()->cart().unorderedList.last());
        QWidget *cheese = nullptr;
        QTRY_VERIFY((cheese = shown("editor.modifier.501")));
        QTest::mouseClick(cheese, Qt::LeftButton, {}, cheese->rect().center());
        QTRY_COMPARE(till->state()->cart().unorderedList.size(), 3);
        QTRY_COMPARE(till->state()->cart().unorderedList.last()->modifiers.size(), 1);
        win->shoot("till-editor-" + tag);
        QWidget *confirm = win->find<QWidget>("editor.confirm");
        QVERIFY(confirm);
        QTest::mouseClick(confirm, Qt::LeftButton, {}, confirm->rect().center());
        QTRY_VERIFY(!till->state()->cart().selectedOrder);
        // The send button shows again once the editor has made way for the lines.
        QWidget *send = nullptr;
        QTRY_VERIFY((send = shown("till.send")));
        win->shoot("till-new-lines-" + tag);
        QTest::mouseClick(send, Qt::LeftButton, {}, send->rect().center());
        QTRY_VERIFY(!page || !page->isVisible());
        const auto tickets = w->tickets();
        QCOMPARE(int(tickets.size()), 1);
        QCOMPARE(tickets.front().tableId, std::optional<qint64>(3));
        QCOMPARE(tickets.front().subtotal, 22.0);
        QCOMPARE(int(w->orders().size()), 3);
        QCOMPARE(int(testBoxes(w->db).orderModifier->getAll().size()), 1);
        QTRY_COMPARE(w->prints->kitchen, QStringList{tickets.front().ticketId});

        // The stored ticket reopened shows its lines as submitted.
        ProductScreen *again = open(size, TillWorld::dining(3, 2, tickets.front().ticketId));
        QVERIFY(again);
        QTRY_COMPARE(again->state()->cart().orderedList.size(), 3);
        QTest::qWait(30);
        win->shoot("till-stored-ticket-" + tag);
    }

    void layoutByOrientation_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dark");
        QTest::newRow("landscape light") << QSize(1280, 800) << false;
        QTest::newRow("landscape dark") << QSize(1280, 800) << true;
        QTest::newRow("portrait light") << QSize(800, 1280) << false;
        QTest::newRow("portrait dark") << QSize(800, 1280) << true;
    }
    void layoutByOrientation()
    {
        QFETCH(QSize, size);
        QFETCH(bool, dark);
        win->setDark(dark);
        w->catalogue->customer("C1", std::nullopt);
        ProductScreen *till = open(size, TillWorld::dining(3, 2));
        QVERIFY(till);
        QWidget *cart = till->cartSlot();
        QWidget *catalogue = till->catalogueSlot();
        const QRect c = cart->geometry(), g = catalogue->geometry();
        if (size.width() > size.height()) {
            // One row: the cart 40 % on the left.
            QCOMPARE(c.top(), g.top());
            QVERIFY(c.right() < g.left());
            QVERIFY(qAbs(double(c.width()) / (c.width() + g.width()) - 0.4) < 0.02);
        } else {
            // Two halves: the cart on top.
            QCOMPARE(c.left(), g.left());
            QVERIFY(c.bottom() < g.top());
            QVERIFY(qAbs(c.height() - g.height()) <= 12);
        }
        QVERIFY(!win->find<QWidget>("till.customerBar")->isVisible());
        win->shoot(QString("till-%1").arg(QString(QTest::currentDataTag()).replace(' ', '-')));
    }

    void customerBar()
    {
        CustomerObject customer = w->catalogue->customer("C1", std::nullopt);
        ProductScreen *till = open(QSize(1280, 800), TillWorld::ofType("takeout"));
        QVERIFY(till);
        customer.name = "Ana <b>Lee</b>";
        customer.tel = "021 555";
        till->state()->cart().attachCustomer(customer);
        auto *text = win->find<QLabel>("till.customerBar.text");
        QTRY_VERIFY(text->isVisible());
        QCOMPARE(text->text(), QString("Ana <b>Lee</b>   021 555"));
        QCOMPARE(text->textFormat(), Qt::PlainText);
        QCOMPARE(win->find<QWidget>("till.customerBar")->height(), 25);
        win->shoot("till-customer-bar");
    }

    // The customer's purchase-count reward beside the name: the purchases
    // still needed, then, once products added reach the count, that it is earned.
    void customerBarPromotion_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void customerBarPromotion()
    {
        QFETCH(bool, dark);
        win->setDark(dark);
        CustomerPromotions club;
        club.id = 3;
        club.rule_set = "1,13";
        club.rule_count = 5;
        club.result_set = "14";
        club.enabled = true;
        club.is_delete = false;
        club.name = "Coffee Club";
        testBoxes(w->db).customerPromotionBox->put(club);
        CustomerObject customer = w->catalogue->customer("C1", std::nullopt);
        customer.name = "Ana";
        customer.tel = "021 555";
        customer.cussstomerMapp = R"({"1":3})";
        ProductScreen *till = open(QSize(1280, 800), TillWorld::ofType("takeout"));
        QVERIFY(till);
        auto *promo = win->find<QLabel>("till.customerBar.promo");
        // A customer whose purchases no promotion counts: nothing beside the name.
        till->state()->cart().attachCustomer(w->catalogue->customer("C2", QString(R"({"40":9})")));
        QTRY_VERIFY(win->find<QWidget>("till.customerBar")->isVisible());
        QVERIFY(!promo->isVisible());
        till->state()->cart().attachCustomer(customer);
        QTRY_VERIFY(promo->isVisible());
        QCOMPARE(promo->text(), QString(" 2 more Coffee Club "));
        QCOMPARE(win->find<QLabel>("till.customerBar.text")->text(), QString("Ana   021 555"));
        win->shoot(QString("till-customer-bar-promotion-%1").arg(QTest::currentDataTag()));
        pressTile("grid.tile.1");
        pressTile("grid.tile.1");
        QTRY_COMPARE(promo->text(), QString("Eligibility for  Coffee Club "));
        win->shoot(QString("till-customer-bar-eligible-%1").arg(QTest::currentDataTag()));
    }

    void keysReachTheTillOnlyOnTop()
    {
        ProductScreen *till = open(QSize(1280, 800), TillWorld::ofType("retail"));
        QVERIFY(till);
        QTest::keyClicks(win->window(), "ab-1");
        QCOMPARE(till->state()->keyBuffer, QString("ab1"));
        // The number pad's Enter ends nothing.
        QTest::keyClick(win->window(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(till->state()->keyBuffer, QString("ab1"));
        // Return opens the search (answered none here) and empties the buffer.
        QTest::keyClick(win->window(), Qt::Key_Return);
        QTRY_COMPARE(till->state()->keyBuffer, QString());
        QStringList searched;
        for (const ProductSearchAsk &r : w->dialogs->askedOf<ProductSearchAsk>()) searched << r.text;
        QCOMPARE(searched, QStringList{"ab1"});
        // Another page on top: the till hears nothing.
        auto *other = new QWidget;
        ::spawn(win->nav()->push(other), "test.other");
        QTRY_VERIFY(other->isVisible());
        QTest::keyClicks(win->window(), "zz");
        QCOMPARE(till->state()->keyBuffer, QString());
    }

    void backGuard_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("closes");
        QTest::newRow("portrait, editing: the editor closes") << QSize(800, 1280) << true << false;
        QTest::newRow("landscape, editing: goBack") << QSize(1280, 800) << true << true;
        QTest::newRow("portrait, not editing: goBack") << QSize(800, 1280) << false << true;
    }
    void backGuard()
    {
        QFETCH(QSize, size);
        QFETCH(bool, editing);
        QFETCH(bool, closes);
        ProductScreen *till = open(size, TillWorld::ofType("takeout"));
        QVERIFY(till);
        QPointer<ProductScreen> page(till);
        if (editing) {
            auto line = runTask(till->state()->cart().addNewOrder(*w->db->menu().getFoodById(1)));
            till->state()->cart().selectedOrder = line;
            w->dialogs->answer<ConfirmAlertAsk>(false);  // "Cancel": leave without the line
        }
        QVERIFY(win->tap("till.back"));
        if (closes) {
            QTRY_VERIFY(!page || !page->isVisible());
        } else {
            QTRY_VERIFY(!till->state()->cart().selectedOrder);
            QVERIFY(till->isVisible());
        }
    }
};

QTEST_MAIN(TestProductScreenUi)
#include "tst_product_screen_ui.moc"

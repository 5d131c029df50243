// The till's app bar, menus and order-type dialog on screen, offscreen, by
// object name: what a cashier sees and taps in each orientation and theme.
#include "TillScreenTestSupport.h"
#include "data/MenuStore.h"
#include "TillTestSupport.h"

#include "cart/CartAsks.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/AlertBoxAsks.h"
#include "shell/Config.h"
#include "support/ui/DialogWindow.h"
#include "till/TillBarTexts.h"
#include "till/ui/ProductScreen.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

class TestTillAppBarUi : public QObject {
    Q_OBJECT
    std::unique_ptr<TillWorld> w;
    std::unique_ptr<DialogWindow> win;

    ProductScreen *open(QSize size, ProductScreenState::Arguments a) { return openTill(*win, size, std::move(a), 20); }
    QWidget *visible(const QString &name) const { return shownChild(*win, name); }
    // Empty while no such button shows: a wait may look before the bar is rebuilt.
    QString buttonText(const QString &name) const
    {
        auto *button = qobject_cast<QAbstractButton *>(visible(name));
        return button ? button->text() : QString();
    }
    QString labelText(const QString &name) const
    {
        auto *label = qobject_cast<QLabel *>(visible(name));
        return label ? label->text() : QString();
    }
    void click(const QString &name)
    {
        QWidget *target = nullptr;
        QTRY_VERIFY((target = visible(name)));
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        QTest::qWait(20);
    }

private Q_SLOTS:
    void init()
    {
        Config::appFlavor = Flavor::KOVRA;
        w = std::make_unique<TillWorld>();
        win = std::make_unique<DialogWindow>();
        // The screens a terminal with the ticket lists and the customer form has.
        auto page = [](const QJsonObject &) -> QWidget * { return new QWidget; };
        win->nav()->setRouteTable({{TillRoutes::unpaid, page}, {TillRoutes::customerForm, page}, {TillRoutes::settings, page}});
        w->category(1, 0);
        w->catalogue->product(1, 10.0);
    }
    void cleanup()
    {
        win.reset();
        w.reset();
        Config::appFlavor.reset();
    }

    void landscapeBar_data() { addThemeRows(); }
    void landscapeBar()
    {
        QFETCH(bool, dark);
        win->setDark(dark);
        w->set("SCALE", "true");
        w->set("bar_mode", "true");
        ProductScreen *till = open(QSize(1280, 800), TillWorld::dining(3, 2));
        QVERIFY(till);
        for (const char *key : {"dateOfBirth", "scale", "note", "changeTable", "receipt", "customer", "search"})
            QVERIFY2(visible("till.bar." + QString(key)), qPrintable(key));
        QVERIFY(!visible("till.bar.clearCart"));
        runTask(till->state()->cart().addToUnorderedList(*w->db->menu().getFoodById(1)));
        QTRY_VERIFY(visible("till.bar.clearCart"));
        // Right-aligned: the last control ends at the bar's right.
        QWidget *search = visible("till.bar.search");
        QVERIFY(search->mapTo(till, QPoint(search->width(), 0)).x() > till->width() - 40);
        for (QWidget *b : win->window()->findChildren<QWidget *>(QRegularExpression("^till\\.bar\\.")))
            if (b->isVisible() && qobject_cast<QAbstractButton *>(b)) QVERIFY2(b->height() >= 48, qPrintable(b->objectName()));
        win->shoot(QStringLiteral("till-bar-landscape-%1").arg(dark ? "dark" : "light"));

        // The question is answered by the test's dialog host.
        w->dialogs->answer<ConfirmAlertAsk>(true);
        click("till.bar.clearCart");
        QTRY_VERIFY(till->state()->cart().unorderedList.isEmpty());
        QVERIFY(w->dialogs->last<ConfirmAlertAsk>());
        QTRY_VERIFY(!visible("till.bar.clearCart"));
        click("till.bar.receipt");
        QTRY_COMPARE(win->nav()->currentRouteName(), TillRoutes::unpaid);
    }

    void portraitMenu_data() { addThemeRows(); }
    void portraitMenu()
    {
        QFETCH(bool, dark);
        win->setDark(dark);
        ProductScreen *till = open(QSize(800, 1280), TillWorld::dining(3, 2));
        QVERIFY(till);
        QVERIFY(visible("till.bar.people"));
        QVERIFY(visible("till.bar.searchIcon"));
        QVERIFY(!visible("till.bar.note"));
        click("till.bar.more");
        for (const char *key : {"search", "priceTag", "changeTable", "receipt", "customer", "kitchenReprint", "clearCart"}) {
            QWidget *entry = visible("till.menu." + QString(key));
            QVERIFY2(entry, qPrintable(key));
            QCOMPARE(entry->height(), 48);
        }
        QCOMPARE(static_cast<QAbstractButton *>(visible("till.menu.changeTable"))->text(), QString("Tables"));
        win->shoot(QStringLiteral("till-menu-portrait-%1").arg(dark ? "dark" : "light"));
        // An entry runs its action and closes the menu.
        click("till.menu.kitchenReprint");
        QTRY_VERIFY(!visible("till.menu"));
        click("till.bar.more");
        click("till.menu.scrim");
        QTRY_VERIFY(!visible("till.menu"));
    }

    void retailSideMenu_data() { addThemeRows(); }
    void retailSideMenu()
    {
        QFETCH(bool, dark);
        Config::appFlavor = Flavor::KOVRA_RETAIL;
        win->setDark(dark);
        w->set("SCALE", "true");
        ProductScreen *till = open(QSize(1280, 800), TillWorld::ofType("retail"));
        QVERIFY(till);
        QVERIFY(visible("till.bar.newOrder"));
        QVERIFY(!visible("till.back"));
        click("till.bar.sideMenu");
        for (const char *key : {"Sync", "PendingSale", "Drawer", "Settings", "Logout", "RestartScale", "Tare"})
            QVERIFY2(visible("till.side." + QString(key)), qPrintable(key));
        // No screen for these on this terminal.
        QVERIFY(!visible("till.side.PayLater"));
        QVERIFY(!visible("till.side.Customer"));
        win->shoot(QStringLiteral("till-side-menu-%1").arg(dark ? "dark" : "light"));
        w->lock->answer = true;
        click("till.side.Settings");
        QTRY_COMPARE(win->nav()->currentRouteName(), TillRoutes::settings);
        QVERIFY(!till->state()->sideMenuOpen);
    }

    void orderTypeDialog_data() { addThemeRows(); }
    void orderTypeDialog()
    {
        QFETCH(bool, dark);
        win->setDark(dark);
        ProductScreen *till = open(QSize(1280, 800), TillWorld::ofType("delivery"));
        QVERIFY(till);
        click("till.typeBox");
        QTRY_VERIFY(visible("dlg.orderType"));
        for (const char *type : {"dining", "delivery", "bar", "takeout", "PICKUP"})
            QVERIFY2(visible("dlg.orderType." + QString(type)), qPrintable(type));
        QCOMPARE(static_cast<QAbstractButton *>(visible("dlg.orderType.PICKUP"))->text(), QString("Pickup"));
        win->shoot(QStringLiteral("till-order-type-%1").arg(dark ? "dark" : "light"));
        click("dlg.orderType.takeout");
        QTRY_VERIFY(!visible("dlg.orderType"));
        QTRY_COMPARE(till->state()->cart().type, QString("takeout"));
        // The bar redraws after the state changes: the label is read again on each try.
        QTRY_COMPARE(labelText("till.typeBox.text"), QString("TAKEOUT"));
    }

    void recheckPaymentLongPress_data() { addThemeRows(); }
    void recheckPaymentLongPress()
    {
        QFETCH(bool, dark);
        win->setDark(dark);
        w->set("FAST_CASH", "true");
        ProductScreen *till = open(QSize(1280, 800), TillWorld::dining(3, 2));
        QVERIFY(till);
        auto *button = qobject_cast<TouchButton *>(visible("till.bar.recheckPayment"));
        QVERIFY(button);
        emit button->longPressed();
        QTRY_VERIFY(visible("dlg.recheckPayment.ref"));
        QVERIFY(visible("dlg.recheckPayment.amount"));
        QTest::keyClicks(visible("dlg.recheckPayment.amount"), "12.30");
        win->shoot(QStringLiteral("till-recheck-payment-%1").arg(dark ? "dark" : "light"));
        // Closed with no reference: nothing is rechecked.
        auto *card = win->window()->findChild<QDialog *>("dlg.recheckPayment");
        QVERIFY(card);
        card->reject();
        QTRY_VERIFY(!visible("dlg.recheckPayment.ref"));
        QTest::qWait(20);
        QVERIFY(w->dialogs->asked.empty());
    }

    void noteRowOpensTheNote()
    {
        ProductScreen *till = open(QSize(1280, 800), TillWorld::dining(3, 2));
        QVERIFY(till);
        w->dialogs->answer<TicketNoteAsk>(NoteAnswer{QStringLiteral("Window seat"), QString()});
        click("till.note");
        QTRY_COMPARE(till->state()->cart().note, QString("Window seat"));
        QVERIFY(w->dialogs->last<TicketNoteAsk>());
        QTRY_COMPARE(labelText("till.note.text"), QString("Window seat"));
    }

    void removeCustomerAndComboSwitch()
    {
        w->set("COMBO_VISIBILITY", "true");
        ProductScreen *till = open(QSize(1280, 800), TillWorld::dining(3, 2));
        QVERIFY(till);
        CustomerObject c = w->catalogue->customer("C1", std::nullopt);
        c.name = "Ada <b>L</b>";
        till->state()->cart().attachCustomer(c);
        QTRY_VERIFY(visible("till.customerBar.remove"));
        QTRY_COMPARE(buttonText("till.bar.customer"), c.name);
        QVERIFY(visible("till.comboSwitch"));
        win->shoot("till-customer-and-switch");
        click("till.customerBar.remove");
        QTRY_VERIFY(!till->state()->cart().customer);
        QTRY_VERIFY(!visible("till.customerBar"));
        QTRY_COMPARE(buttonText("till.bar.customer"), QString("Customer"));
        click("till.comboSwitch");
        QTRY_COMPARE(buttonText("till.comboSwitch"), QString("Product"));
        QVERIFY(till->state()->cart().comboView);
    }
};

QTEST_MAIN(TestTillAppBarUi)
#include "tst_till_app_bar_ui.moc"

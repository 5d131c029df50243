#include "app/Route.h"
#include "platform/ui/Navigator.h"
#include "shell/ui/KovraWebView.h"
#include "support/TestEnv.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

// Pages opened by type: their route names come from their class names.
// In a namespace of their own: the terminal's screens have these names too.
namespace pages {
class Home : public QWidget {
    Q_OBJECT
};
class TableScreen : public QWidget {
    Q_OBJECT
};
}  // namespace pages
using pages::Home;
using pages::TableScreen;
namespace sub {
class Settings : public QWidget {
    Q_OBJECT
};
}  // namespace sub

namespace {
QDialog *smallDialog()
{
    auto *d = new QDialog();
    auto *layout = new QVBoxLayout(d);
    layout->addWidget(new QPushButton(QStringLiteral("ok"), d));
    return d;
}

NavigatorBarrier *topBarrier(Navigator &nav)
{
    NavigatorBarrier *top = nullptr;
    for (auto *b : nav.findChildren<NavigatorBarrier *>(QString(), Qt::FindDirectChildrenOnly))
        if (b->isVisible()) top = b;
    return top;
}
}  // namespace

class TestUiNavigator : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<Navigator> nav;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        nav = std::make_unique<Navigator>();
        nav->resize(1024, 768);
        nav->show();
    }
    void cleanup()
    {
        nav.reset();
        env.reset();
    }

    // Each step: "push <Class>", "push <Class> as <name>", "replace <Class>",
    // "removeAll <Class>", "dialog", "dialog <name>", "pop", "popUntil <name>".
    void routeNames_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<bool>("dialogOnTop");

        QTest::newRow("a page opened by type") << QStringList{"push Home"} << QStringList{"/Home"} << "" << false;
        QTest::newRow("namespaced class") << QStringList{"push Settings"} << QStringList{"/Settings"} << "" << false;
        QTest::newRow("given name wins")
            << QStringList{"push Home", "push TableScreen as /table"} << QStringList{"/Home", "/table"} << "/Home" << false;
        QTest::newRow("replace drops the top")
            << QStringList{"push Home", "replace TableScreen"} << QStringList{"/TableScreen"} << "" << false;
        QTest::newRow("replace keeps what lies beneath")
            << QStringList{"push Home", "push Settings", "replace TableScreen"}
            << QStringList{"/Home", "/TableScreen"} << "/Home" << false;
        QTest::newRow("pop returns to the page beneath")
            << QStringList{"push Home", "push TableScreen", "pop"} << QStringList{"/Home"} << "" << false;
        QTest::newRow("the last page stays") << QStringList{"push Home", "pop"} << QStringList{"/Home"} << "" << false;
        QTest::newRow("remove all then push")
            << QStringList{"push Home", "push Settings", "dialog", "removeAll TableScreen"}
            << QStringList{"/TableScreen"} << "" << false;
        QTest::newRow("a dialog is unnamed and on top")
            << QStringList{"push Home", "dialog"} << QStringList{"/Home", ""} << "/Home" << true;
        QTest::newRow("a named dialog")
            << QStringList{"push Home", "dialog AlertBox"} << QStringList{"/Home", "AlertBox"} << "/Home" << true;
        QTest::newRow("pop closes the dialog")
            << QStringList{"push Home", "dialog", "pop"} << QStringList{"/Home"} << "" << false;
        QTest::newRow("a page over a dialog")
            << QStringList{"push Home", "dialog", "push TableScreen"} << QStringList{"/Home", "", "/TableScreen"} << ""
            << false;
        QTest::newRow("popUntil takes pages and dialogs above the name")
            << QStringList{"push Home", "push TableScreen", "push Settings", "dialog", "popUntil /TableScreen"}
            << QStringList{"/Home", "/TableScreen"} << "/Home" << false;
        QTest::newRow("popUntil the top changes nothing")
            << QStringList{"push Home", "push TableScreen", "popUntil /TableScreen"} << QStringList{"/Home", "/TableScreen"}
            << "/Home" << false;
        QTest::newRow("popUntil the nearest of two")
            << QStringList{"push Home", "push TableScreen", "push Home", "push Settings", "popUntil /Home"}
            << QStringList{"/Home", "/TableScreen", "/Home"} << "/TableScreen" << false;
        QTest::newRow("popUntil a missing name stops at the bottom")
            << QStringList{"push Home", "push TableScreen", "dialog", "popUntil /Nowhere"} << QStringList{"/Home"} << ""
            << false;
    }
    void routeNames()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, names);
        QFETCH(QString, previous);
        QFETCH(bool, dialogOnTop);
        const auto page = [](const QString &cls) -> QWidget * {
            if (cls == "Home") return new Home();
            if (cls == "TableScreen") return new TableScreen();
            return new sub::Settings();
        };
        for (const QString &step : steps) {
            const QStringList w = step.split(' ');
            RouteOptions options;
            if (w.size() == 4 && w[2] == "as") options.name = w[3];
            if (w[0] == "push") nav->push(page(w[1]), options);
            else if (w[0] == "replace") nav->replace(page(w[1]), options);
            else if (w[0] == "removeAll") nav->removeAllAndPush(page(w[1]), options);
            else if (w[0] == "dialog") nav->showDialog(smallDialog(), RouteOptions{w.value(1)});
            else if (w[0] == "pop") nav->pop();
            else if (w[0] == "popUntil") nav->popUntil(w[1]);
        }
        QCOMPARE(nav->routeNames(), names);
        QCOMPARE(nav->currentRouteName(), names.last());
        QCOMPARE(nav->previousRouteName(), previous);
        QCOMPARE(nav->isDialogOpen(), dialogOnTop);
    }

    void pushCompletesWithThePoppedResult()
    {
        nav->push(new Home());
        auto shown = nav->push(new TableScreen());
        auto replaced = nav->push(new sub::Settings());
        nav->replace(new TableScreen());
        QTRY_VERIFY(replaced.isReady());
        QCOMPARE(runTask(std::move(replaced)), QVariant());  // a replaced page has no result
        QVERIFY(!shown.isReady());
        nav->pop();  // the replacement
        QVERIFY(nav->pop(QStringLiteral("chosen")));
        QCOMPARE(runTask(std::move(shown)), QVariant(QStringLiteral("chosen")));
        QCOMPARE(nav->routeNames(), QStringList{"/Home"});
    }

    // QTest's waits run the deferred deletes before the calls queued meanwhile:
    // the answer still reaches the waiting push.
    void aPushCompletesThoughDeferredDeletesRunFirst_data()
    {
        QTest::addColumn<bool>("navigatorGoes");
        QTest::newRow("popped") << false;
        QTest::newRow("navigator destroyed") << true;
    }
    void aPushCompletesThoughDeferredDeletesRunFirst()
    {
        QFETCH(bool, navigatorGoes);
        nav->push(new Home());
        auto shown = nav->push(new TableScreen());
        if (navigatorGoes)
            nav.reset();
        else
            QVERIFY(nav->pop(QStringLiteral("chosen")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(shown.isReady());
        QCOMPARE(runTask(std::move(shown)), navigatorGoes ? QVariant() : QVariant(QStringLiteral("chosen")));
    }

    void opaquePagesHideWhatLiesBeneath()
    {
        auto *home = new Home();
        auto *lock = new TableScreen();
        auto *settings = new sub::Settings();
        nav->push(home);
        nav->push(lock, RouteOptions{QString(), false});
        QVERIFY(home->isVisible());  // a non-opaque page lets the page beneath show
        QVERIFY(lock->isVisible());
        nav->push(settings);
        QVERIFY(!home->isVisible());
        QVERIFY(!lock->isVisible());
        QVERIFY(settings->isVisible());
        nav->pop();
        QVERIFY(home->isVisible());
        QVERIFY(lock->isVisible());
    }

    void barrierAndEscape_data()
    {
        QTest::addColumn<bool>("dismissible");
        QTest::addColumn<bool>("useEscape");
        QTest::newRow("dismissible, tap outside") << true << false;
        QTest::newRow("dismissible, escape") << true << true;
        QTest::newRow("not dismissible, tap outside") << false << false;
        QTest::newRow("not dismissible, escape") << false << true;
    }
    void barrierAndEscape()
    {
        QFETCH(bool, dismissible);
        QFETCH(bool, useEscape);
        auto *page = new Home();
        auto *under = new QPushButton(QStringLiteral("under"), page);
        int underTaps = 0;
        connect(under, &QPushButton::clicked, this, [&] { ++underTaps; });
        nav->push(page);
        QDialog *dialog = smallDialog();
        RouteOptions options;
        options.barrierDismissible = dismissible;
        auto answer = nav->showDialog(dialog, options);
        QVERIFY(!dialog->isWindow());  // drawn inside the window, no window of its own
        QVERIFY(dialog->isVisible());
        NavigatorBarrier *barrier = topBarrier(*nav);
        QVERIFY(barrier);
        if (useEscape) QTest::keyClick(dialog, Qt::Key_Escape);
        else QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(nav->isDialogOpen(), !dismissible);
        if (!dismissible) {
            QTest::qWait(20);  // an answer would have come by now
            QVERIFY(!answer.isReady());
            nav->pop(true);
            QCOMPARE(runTask(std::move(answer)), QVariant(true));
        } else {
            QCOMPARE(runTask(std::move(answer)), QVariant());  // tapped away: no answer
        }
        QCOMPARE(underTaps, 0);
    }

    void aDialogClosedByItsOwnCodeLeavesTheStack()
    {
        nav->push(new Home());
        QDialog *dialog = smallDialog();
        auto answer = nav->showDialog(dialog);
        dialog->accept();
        QVERIFY(!nav->isDialogOpen());
        QCOMPARE(runTask(std::move(answer)), QVariant());
    }

    // Every route that leaves completes, with no answer.
    void popUntilCompletesWhatLeavesWithNoAnswer()
    {
        nav->push(new Home());
        auto page = nav->push(new TableScreen());
        QDialog *dialog = smallDialog();
        auto answer = nav->showDialog(dialog);
        QVERIFY(nav->popUntil(QStringLiteral("/Home")));
        QCOMPARE(runTask(std::move(answer)), QVariant());
        QCOMPARE(runTask(std::move(page)), QVariant());
        QCOMPARE(nav->routeNames(), QStringList{"/Home"});
        QVERIFY(!nav->popUntil(QStringLiteral("/Nowhere")));
    }

    void removeRouteTakesADialogBeneathAnother()
    {
        nav->push(new Home());
        QDialog *lower = smallDialog();
        QDialog *upper = smallDialog();
        auto lowerAnswer = nav->showDialog(lower, RouteOptions{"lower"});
        auto upperAnswer = nav->showDialog(upper, RouteOptions{"upper"});
        QVERIFY(nav->removeRoute(lower, 7));
        QCOMPARE(nav->routeNames(), (QStringList{"/Home", "upper"}));
        QVERIFY(upper->isVisible());
        QCOMPARE(runTask(std::move(lowerAnswer)), QVariant(7));
        QVERIFY(!nav->removeRoute(lower));  // gone already
        nav->pop();
        QCOMPARE(runTask(std::move(upperAnswer)), QVariant());
    }

    void namedRoutes()
    {
        int built = 0;
        nav->setRouteTable({{"/table", [&](const QJsonObject &) -> QWidget * {
                                 ++built;
                                 return new TableScreen();
                             }}});
        nav->push(new Home());
        auto first = nav->pushNamed("/table");
        QWidget *firstScreen = nav->topRoute();
        nav->pushNamed("/table");
        QCOMPARE(built, 2);
        QVERIFY(nav->topRoute() != firstScreen);  // each navigation builds its own screen
        QCOMPARE(nav->routeNames(), (QStringList{"/Home", "/table", "/table"}));

        // A screen that is not built is not reachable.
        auto missing = nav->pushNamed("/login");
        QVERIFY(missing.isReady());
        QCOMPARE(runTask(std::move(missing)), QVariant());
        QCOMPARE(nav->depth(), 3);
        nav->replaceNamed("/table");
        QCOMPARE(built, 3);
        QCOMPARE(nav->depth(), 3);
        QVERIFY(!first.isReady());
    }

    void theApplicationTableRegistersOnlyBuiltScreens()
    {
        // The back-office page only where its web engine can start (not as root with its sandbox on).
        QCOMPARE(Route::route().count("/web"), size_t(KovraWebView::engineCanStart() ? 1 : 0));
        QVERIFY(Route::route().at("/terminal"));
        QVERIFY(Route::route().at("/settings"));
        QVERIFY(Route::route().at("/customer"));
        QVERIFY(Route::route().at("/addcustomer"));
        QVERIFY(Route::route().at("/table"));
        QVERIFY(Route::route().at("/unpaid"));
    }

    void contextFindsItsNavigator()
    {
        Navigator other;
        QCOMPARE(Navigator::root(), &other);  // the latest one made
        auto *page = new Home();
        auto *inside = new QPushButton(page);
        nav->push(page);
        QDialog *dialog = smallDialog();
        nav->showDialog(dialog);
        QCOMPARE(Navigator::of(inside), nav.get());
        QCOMPARE(Navigator::of(dialog->findChild<QPushButton *>()), nav.get());
        QWidget loose;
        QCOMPARE(Navigator::of(&loose), &other);
        QCOMPARE(Navigator::of(nullptr), &other);
    }

    void destroyingTheNavigatorCompletesEveryWait()
    {
        nav->push(new Home());
        auto page = nav->push(new TableScreen());
        auto dialog = nav->showDialog(smallDialog());
        nav.reset();
        QTRY_VERIFY(page.isReady());
        QTRY_VERIFY(dialog.isReady());
        QCOMPARE(runTask(std::move(page)), QVariant());
        QCOMPARE(runTask(std::move(dialog)), QVariant());
    }

    void focusReturnsToTheUncoveredPage()
    {
        auto *page = new Home();
        auto *field = new QPushButton(QStringLiteral("field"), page);
        nav->push(page);
        nav->activateWindow();
        field->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(nav.get()));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QDialog *dialog = smallDialog();
        nav->showDialog(dialog);
        QVERIFY(!field->hasFocus());
        nav->pop();
        QTRY_VERIFY(field->hasFocus());
    }

    // A page (or dialog) that puts the focus in its field as it shows, as a
    // search does, keeps it: typed or scanned input reaches the field.
    void aPageKeepsTheFocusItTakesAsItShows_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("page") << false;
        QTest::newRow("dialog") << true;
    }
    void aPageKeepsTheFocusItTakesAsItShows()
    {
        QFETCH(bool, dialog);
        nav->push(new Home());
        nav->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(nav.get()));
        auto *field = new QLineEdit();
        struct Focuser : QObject {
            QLineEdit *target;
            explicit Focuser(QLineEdit *f) : target(f) {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Show) target->setFocus(Qt::OtherFocusReason);
                return false;
            }
        };
        QWidget *route = nullptr;
        if (dialog) {
            QDialog *d = smallDialog();
            field->setParent(d);
            d->layout()->addWidget(field);
            route = d;
        } else {
            route = new TableScreen();
            field->setParent(route);
        }
        auto *focuser = new Focuser(field);
        focuser->setParent(route);
        route->installEventFilter(focuser);
        if (dialog) nav->showDialog(static_cast<QDialog *>(route));
        else nav->push(route);
        QTRY_VERIFY(field->hasFocus());
        QTest::qWait(20);
        QVERIFY(field->hasFocus());
    }
};

QTEST_MAIN(TestUiNavigator)
#include "tst_ui_navigator.moc"

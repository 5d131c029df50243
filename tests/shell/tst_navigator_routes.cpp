#include "platform/ui/Navigator.h"
#include "support/TestEnv.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

// Pages opened by name: what their factory was given travels with them.
class Ticket : public QWidget {
    Q_OBJECT
public:
    explicit Ticket(QJsonObject given) : arguments(std::move(given)) {}
    QJsonObject arguments;
};
class Start : public QWidget {
    Q_OBJECT
};

Q_DECLARE_METATYPE(QJsonObject)

namespace {
enum class How { Push, Replace, RemoveAll };

QCoro::Task<QVariant> open(Navigator &nav, How how, const QString &name, const QJsonObject &arguments)
{
    switch (how) {
    case How::Push: return nav.pushNamed(name, arguments);
    case How::Replace: return nav.replaceNamed(name, arguments);
    case How::RemoveAll: break;
    }
    return nav.removeAllAndPushNamed(name, arguments);
}
}  // namespace
Q_DECLARE_METATYPE(How)

class TestNavigatorRoutes : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<Navigator> nav;
    int built = 0;

    void ways()
    {
        QTest::addColumn<How>("how");
        QTest::addColumn<QJsonObject>("arguments");
        const QJsonObject full{{"ticketId", "T-17"},
                               {"seats", 4},
                               {"lines", QJsonArray{QJsonObject{{"qty", 2}}}},
                               {"note", QJsonValue::Null}};
        QTest::newRow("push, no arguments") << How::Push << QJsonObject();
        QTest::newRow("push, nested arguments") << How::Push << full;
        QTest::newRow("replace") << How::Replace << full;
        QTest::newRow("remove all and push") << How::RemoveAll << full;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        nav = std::make_unique<Navigator>();
        nav->resize(800, 600);
        nav->show();
        built = 0;
        nav->setRouteTable({{"/ticket", [this](const QJsonObject &arguments) -> QWidget * {
                                 ++built;
                                 return new Ticket(arguments);
                             }},
                            {"/unbuilt", RouteFactory()}});
        nav->push(new Start());
    }
    void cleanup()
    {
        nav.reset();
        env.reset();
    }

    void argumentsReachTheFactory_data() { ways(); }
    void argumentsReachTheFactory()
    {
        QFETCH(How, how);
        QFETCH(QJsonObject, arguments);
        QVERIFY(nav->hasRoute("/ticket"));
        auto task = open(*nav, how, "/ticket", arguments);
        auto *page = qobject_cast<Ticket *>(nav->topRoute());
        QVERIFY(page);
        QCOMPARE(built, 1);
        QCOMPARE(page->arguments, arguments);
        QCOMPARE(nav->currentRouteName(), QString("/ticket"));
        QCOMPARE(nav->depth(), how == How::Push ? 2 : 1);
        QVERIFY(!task.isReady());
        QCOMPARE(nav->lastMissingRoute().name, QString());
    }

    void missingNameOpensNothingAndIsRecorded_data() { ways(); }
    void missingNameOpensNothingAndIsRecorded()
    {
        QFETCH(How, how);
        QFETCH(QJsonObject, arguments);
        // A name never registered, and one in the table with no screen behind it.
        for (const QString &name : {QStringLiteral("/login"), QStringLiteral("/unbuilt")}) {
            QVERIFY(!nav->hasRoute(name));
            QWidget *before = nav->topRoute();
            QSignalSpy missing(nav.get(), &Navigator::routeMissing);
            QSignalSpy changed(nav.get(), &Navigator::routesChanged);
            auto task = open(*nav, how, name, arguments);
            QVERIFY(task.isReady());
            QCOMPARE(runTask(std::move(task)), QVariant());
            // The current page stays, untouched.
            QCOMPARE(nav->topRoute(), before);
            QCOMPARE(nav->routeNames(), QStringList{"/Start"});
            QCOMPARE(changed.count(), 0);
            QCOMPARE(built, 0);
            QCOMPARE(missing.count(), 1);
            QCOMPARE(missing.at(0).at(0).toString(), name);
            QCOMPARE(missing.at(0).at(1).value<QJsonObject>(), arguments);
            QCOMPARE(nav->lastMissingRoute().name, name);
            QCOMPARE(nav->lastMissingRoute().arguments, arguments);
        }
    }

    void aMissingNameIsLoggedOnce()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no screen is registered for route \"/login\""));
        nav->pushNamed("/login");
        QTest::failOnWarning(QRegularExpression("no screen is registered"));
        nav->pushNamed("/login", QJsonObject{{"again", true}});
        // Still recorded each time.
        QCOMPARE(nav->lastMissingRoute().arguments, (QJsonObject{{"again", true}}));
    }
};

QTEST_MAIN(TestNavigatorRoutes)
#include "tst_navigator_routes.moc"

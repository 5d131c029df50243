#include "shell/AppEnums.h"
#include "shell/ui/App.h"
#include "support/TestEnv.h"

#include <QTest>
#include <QWidget>

class TestAppEnums : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void appWidthIsAPercentOfTheWindow()
    {
        QWidget window;
        window.resize(1000, 700);
        auto *child = new QWidget(&window);
        child->resize(200, 100);
        QCOMPARE(App(child).appWidth(88), 880.0);  // the window's width, not the child's
        QCOMPARE(App(&window).appWidth(100), 1000.0);
        QCOMPARE(App(1366.0).appWidth(50), 683.0);

        // Read once: a later resize does not change an App already made.
        const App before(&window);
        window.resize(500, 700);
        QCOMPARE(before.appWidth(88), 880.0);
    }

    void textForms()
    {
        QCOMPARE(toString(DeviceScreenType::Mobile), QStringLiteral("DeviceScreenType.Mobile"));
        QCOMPARE(toString(DeviceScreenType::Tablet), QStringLiteral("DeviceScreenType.Tablet"));
        QCOMPARE(toString(DeviceScreenType::Desktop), QStringLiteral("DeviceScreenType.Desktop"));
        QCOMPARE(toString(sort::NORMAL), QStringLiteral("sort.NORMAL"));
        QCOMPARE(toString(sort::ASCEDING), QStringLiteral("sort.ASCEDING"));
    }
};

QTEST_MAIN(TestAppEnums)
#include "tst_app_enums.moc"

// The page base: the names of its parts, the way back, and the theme.
#include "platform/Get.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/Page.h"
#include "state/GlobalStateController.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A page that must be asked before it goes.
class GuardedPage : public Page {
public:
    GuardedPage() : Page(QStringLiteral("guarded")) {}
    int asked = 0;

protected:
    void back() override { ++asked; }
};
}  // namespace

class PageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
    }
    void cleanup() { env.reset(); }

    void partsAreNamedAfterTheScreen()
    {
        Page page(QStringLiteral("till"));
        page.setTitle(QStringLiteral("Dine-in / Table / Take Away"));
        TouchButton *send = page.button(QStringLiteral("Send"), QStringLiteral("send"));
        QLabel *total = page.label(QStringLiteral("Total"), 20, QStringLiteral("total"));
        auto *refresh = new TouchButton(QStringLiteral("Refresh"));
        page.addTrailing(page.name(refresh, QStringLiteral("refresh")));

        QCOMPARE(page.objectName(), QString("till"));
        QCOMPARE(page.findChild<TouchButton *>("till.send"), send);
        QCOMPARE(page.findChild<QLabel *>("till.total"), total);
        QCOMPARE(page.findChild<QLabel *>("till.title.text")->text(), QString("Dine-in / Table / Take Away"));
        QCOMPARE(page.nameOf("fastCash.10"), QString("till.fastCash.10"));
        // Trailing actions sit in the title bar, the page's own widgets under it.
        QCOMPARE(refresh->parentWidget(), page.titleBar());
        QCOMPARE(page.titleBar()->objectName(), QString("till.title"));
        QCOMPARE(send->parentWidget(), page.content());
        QVERIFY(send->minimumHeight() >= Page::kTouchHeight);
    }

    void backLeavesTheNavigator()
    {
        Navigator nav;
        nav.resize(800, 600);
        nav.show();
        nav.push(new QWidget());
        auto *page = new Page(QStringLiteral("settings"));
        QCoro::Task<QVariant> shown = nav.push(page);
        QCOMPARE(nav.depth(), 2);
        auto *back = page->findChild<QToolButton *>("settings.back");
        QVERIFY(back && back->isVisibleTo(page));
        QVERIFY(back->width() >= Page::kTouchHeight && back->height() >= Page::kTouchHeight);
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(nav.depth(), 1);
        runTask(std::move(shown));
    }

    void aPageCanAskBeforeItGoes()
    {
        Navigator nav;
        nav.show();
        nav.push(new QWidget());
        auto *page = new GuardedPage();
        QCoro::Task<QVariant> shown = nav.push(page);
        QTest::mouseClick(page->findChild<QToolButton *>("guarded.back"), Qt::LeftButton);
        QCOMPARE(page->asked, 1);
        QCOMPARE(nav.depth(), 2);
        page->setBackVisible(false);
        QVERIFY(!page->findChild<QToolButton *>("guarded.back")->isVisibleTo(page));
        QVERIFY(nav.pop());
        runTask(std::move(shown));
    }

    void backOfAPageOutsideTheNavigatorLeavesItAlone()
    {
        Navigator nav;
        nav.show();
        nav.push(new QWidget());
        nav.push(new QWidget());
        Page loose(QStringLiteral("loose"));
        loose.show();
        QTest::mouseClick(loose.findChild<QToolButton *>("loose.back"), Qt::LeftButton);
        QCOMPARE(nav.depth(), 2);
        QVERIFY(loose.isVisible());
    }

    void coloursComeFromTheTheme_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void coloursComeFromTheTheme()
    {
        QFETCH(bool, dark);
        runTask(Get::find<GlobalStateController>()->setTheme(dark));
        const UiUtil::ThemeColors theme = dark ? UiUtil::darkTheme() : UiUtil::lightTheme();
        Page page(QStringLiteral("cashUp"));
        page.setTitle(QStringLiteral("Cash Up"));
        auto *column = new QVBoxLayout(page.content());
        column->addWidget(page.label(QStringLiteral("Expected 120.50"), 20, QStringLiteral("expected")));
        column->addWidget(page.button(QStringLiteral("Save"), QStringLiteral("save")));
        column->addStretch(1);
        page.resize(800, 480);
        page.show();
        shoot(&page, QStringLiteral("page-") + (dark ? "dark" : "light"));

        QCOMPARE(page.colors().dark, dark);
        QCOMPARE(page.palette().color(QPalette::Window), theme.pageBackground);
        QCOMPARE(page.titleBar()->palette().color(QPalette::Window), theme.appBar);
        for (const char *name : {"cashUp.title.text", "cashUp.expected"})
            QCOMPARE(page.findChild<QLabel *>(name)->palette().color(QPalette::WindowText), theme.text);
        QCOMPARE(page.findChild<TouchButton *>("cashUp.save")->labelColor(), theme.text);
    }
};

QTEST_MAIN(PageTest)
#include "tst_page.moc"

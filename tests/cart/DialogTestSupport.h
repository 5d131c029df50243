#pragma once
// A terminal for the order-entry dialog tests: a temporary store, the
// central state in the theme asked for, the real dialog host and a window
// (a navigator with one page) the dialogs open on. Ask as the callers do and
// read the answer they get:
//     auto price = f.ask(OrderEntryDialogs::changePrice());
//     f.tap("dlg.changePrice.key.7"); ... QTRY_VERIFY(price->done);
#include "app/WidgetDialogHost.h"
#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "shell/ui/Page.h"
#include "shell/ui/UiUtil.h"
#include "state/GlobalStateController.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "support/ui/Screenshots.h"

#include <QAbstractButton>
#include <QDir>
#include <QTest>
#include <memory>

// The two theme rows of a screenshots test: a bool column "dark".
inline void themeRows()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark") << true;
    QTest::newRow("light") << false;
}
inline QString themeName(bool dark) { return dark ? QStringLiteral("dark") : QStringLiteral("light"); }

class DialogFixture {
public:
    explicit DialogFixture(bool dark = true)
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-6);
        Get::put<DialogHost>(new WidgetDialogHost());
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        state = Get::put(new GlobalStateController());
        runTask(state->setTheme(dark));
        UiUtil::applyToApplication();
        nav = std::make_unique<Navigator>();
        nav->resize(1280, 800);
        nav->show();
        ::spawn(nav->push(new Page("till")), "test");
        QTest::qWait(5);
    }
    ~DialogFixture()
    {
        nav.reset();
        QTest::qWait(20);
        Get::reset();
        env.reset();
        Timing::setScale(0);
    }

    template <class W = QWidget>
    W *find(const QString &name) const
    {
        return nav->findChild<W *>(name);
    }
    bool open(const QString &dialog) const { return find(dialog) != nullptr; }
    // Taps the named widget in its middle; false when there is none.
    bool tap(const QString &name)
    {
        QWidget *w = find(name);
        if (!w || !w->isVisible() || !w->isEnabled()) return false;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QTest::qWait(1);
        return true;
    }
    // Taps the barrier beside the dialog on top.
    void tapOutside()
    {
        auto *barrier = nav->findChild<NavigatorBarrier *>();
        if (barrier) QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::qWait(1);
    }
    template <class T>
    std::shared_ptr<Pending<T>> ask(QCoro::Task<T> task)
    {
        auto pending = std::make_shared<Pending<T>>();
        ::spawn([](QCoro::Task<T> t, std::shared_ptr<Pending<T>> p) -> QCoro::Task<void> {
            p->value = co_await std::move(t);
            p->done = true;
        }(std::move(task), pending), "test");
        QTest::qWait(5);
        return pending;
    }
    void shoot(const QString &name) { ::shoot(nav.get(), name); }
    // A fresh terminal in the theme asked for (the old one goes first: it empties the locator).
    static void renew(std::unique_ptr<DialogFixture> &f, bool dark)
    {
        f.reset();
        f = std::make_unique<DialogFixture>(dark);
    }

    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    GlobalStateController *state = nullptr;
    std::unique_ptr<Navigator> nav;
};

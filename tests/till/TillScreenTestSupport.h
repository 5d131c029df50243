#pragma once
// The till screen on a test window, for the screen tests of this folder.
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "support/ui/DialogWindow.h"
#include "till/ui/ProductScreen.h"

#include <QTest>
#include <chrono>

// Pushes a till with `a` on a window of `size`; none when it never shows.
// `settle` lets the first layout pass run before the test looks.
inline ProductScreen *openTill(DialogWindow &win, QSize size, ProductScreenState::Arguments a, int settle = 10)
{
    win.window()->resize(size);
    auto *till = new ProductScreen(std::move(a));
    ::spawn(win.nav()->push(till), "test.till");
    if (!QTest::qWaitFor([&] { return till->isVisible(); })) return nullptr;
    QTest::qWait(settle);
    return till;
}

// The widget of that name that shows, looked up afresh: a panel may be
// rebuilt while a test waits on it.
inline QWidget *shownChild(DialogWindow &win, const QString &name)
{
    for (QWidget *candidate : win.window()->findChildren<QWidget *>(name))
        if (candidate->isVisible()) return candidate;
    return nullptr;
}

#include "support/ui/DialogWindow.h"

#include "app/WidgetDialogHost.h"
#include "platform/Get.h"
#include "platform/ui/Navigator.h"
#include "shell/UiSeams.h"
#include "shell/ui/NavigatorRoutes.h"
#include "state/GlobalStateController.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QAbstractButton>
#include <QTest>

DialogWindow::DialogWindow()
{
    Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
    Get::putReplaceable<DialogHost>(new WidgetDialogHost());
    Get::put<WindowRoutes>(new NavigatorRoutes());
    setDark(false);
    m_window = std::make_unique<MainWindow>();
    m_window->resize(1280, 800);
    m_window->show();
    nav()->push(new QWidget());
}

DialogWindow::~DialogWindow() = default;

Navigator *DialogWindow::nav() const { return m_window->navigator(); }

bool DialogWindow::tap(const QString &name) const
{
    // A page builds and shows its rows after the event that made them, later on
    // a busy machine: wait for the button a while before calling it missing.
    QAbstractButton *b = nullptr;
    if (!QTest::qWaitFor([&] { return (b = find<QAbstractButton>(name)) && b->isVisible(); }, 5000)) {
        qWarning().noquote() << "No visible button" << name;
        return false;
    }
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

void DialogWindow::tapOutside() const { QTest::mouseClick(topBarrier(nav()), Qt::LeftButton, {}, QPoint(3, 3)); }

void DialogWindow::setDark(bool dark) const { runTask(Get::find<GlobalStateController>()->setTheme(dark)); }

void DialogWindow::shoot(const QString &name) const { ::shoot(m_window.get(), name); }

void addThemeRows()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark") << true;
    QTest::newRow("light") << false;
}

NavigatorBarrier *topBarrier(Navigator *nav)
{
    NavigatorBarrier *top = nullptr;
    for (auto *b : nav->findChildren<NavigatorBarrier *>(QString(), Qt::FindDirectChildrenOnly))
        if (b->isVisible()) top = b;
    return top;
}

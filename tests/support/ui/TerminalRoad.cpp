#include "support/ui/TerminalRoad.h"

#include "app/Startup.h"
#include "platform/Get.h"
#include "platform/SingleInstance.h"
#include "platform/ui/Navigator.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

TerminalRoad::TerminalRoad() = default;
TerminalRoad::~TerminalRoad() = default;

bool TerminalRoad::launch()
{
    Get::reset();
    m_guard = std::make_unique<SingleInstance>();
    runTask(launchPrecheck(m_guard.get()));
    return window() != nullptr;
}

void TerminalRoad::shutDown()
{
    delete window();
    Get::reset();
    m_guard.reset();
}

QWidget *TerminalRoad::window()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("mainWindow")) return w;
    return nullptr;
}

Navigator *TerminalRoad::nav() { return Navigator::root(); }

QString TerminalRoad::current() { return nav() ? nav()->currentRouteName() : QString(); }

QString TerminalRoad::state()
{
    QStringList texts;
    for (QWidget *top : QApplication::topLevelWidgets())
        for (QLabel *label : top->findChildren<QLabel *>())
            if (label->isVisible() && !label->text().isEmpty()) texts << label->text().left(40);
    return QStringLiteral("routes %1; shown: %2").arg(nav() ? nav()->routeNames().join(u',') : QString(), texts.join(u'|'));
}

bool TerminalRoad::shown(const QString &name)
{
    QWidget *w = find(name);
    return w && w->isVisible();
}

bool TerminalRoad::tap(const QString &name, int ms)
{
    if (!QTest::qWaitFor([&] { return shown(name); }, ms)) {
        qWarning().noquote() << "not shown:" << name << "on" << state();
        return false;
    }
    QWidget *w = find(name);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    return true;
}

QLabel *TerminalRoad::labelWithText(const QString &text)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        for (QLabel *label : top->findChildren<QLabel *>())
            if (label->text() == text && label->isVisible()) return label;
    return nullptr;
}

void TerminalRoad::tapOutside() { QTest::mouseClick(topBarrier(nav()), Qt::LeftButton, {}, QPoint(3, 3)); }

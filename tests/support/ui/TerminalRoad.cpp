#include "support/ui/TerminalRoad.h"

#include "app/Startup.h"
#include "platform/Get.h"
#include "platform/SingleInstance.h"
#include "platform/ui/Navigator.h"
#include "shell/Pref.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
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

bool TerminalRoad::reached(const QString &route, int ms)
{
    if (QTest::qWaitFor([&] { return current() == route; }, ms)) return true;
    qWarning().noquote() << "not reached:" << route << "on" << state();
    return false;
}

bool TerminalRoad::signIn(const QString &first, const QString &email, const QString &password, int terminal,
    const QString &pin)
{
    if (!reached(QStringLiteral("/login"), 10'000) || !tap(QStringLiteral("login.toEmail"))) return false;
    QTest::keyClicks(find<QLineEdit>(QStringLiteral("login.email")), email);
    QTest::keyClicks(find<QLineEdit>(QStringLiteral("login.password")), password);
    if (!tap(QStringLiteral("login.submit")) || !reached(QStringLiteral("/terminal"), 10'000)) return false;
    if (!tap(QStringLiteral("terminal.tile.%1").arg(terminal)) || !tap(QStringLiteral("terminal.register"))) return false;
    if (!QTest::qWaitFor([] { return Pref::getPrefBool(QStringLiteral("TERMINAL_LOGGED")); }, 10'000)) {
        qWarning().noquote() << "not registered on" << state();
        return false;
    }
    if (!enterPin(pin)) return false;
    if (QTest::qWaitFor([&] { return nav() && nav()->routeNames().contains(first); }, 20'000)) return true;
    qWarning().noquote() << "not reached:" << first << "on" << state();
    return false;
}

bool TerminalRoad::enterPin(const QString &pin)
{
    if (!reached(QStringLiteral("/LockScreen"))) return false;
    for (const QChar digit : pin)
        if (!tap(QStringLiteral("lock.key.") + digit)) return false;
    return true;
}

void TerminalRoad::tapOutside() { QTest::mouseClick(topBarrier(nav()), Qt::LeftButton, {}, QPoint(3, 3)); }

QLabel *TerminalRoad::labelWithText(const QString &text)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        for (QLabel *label : top->findChildren<QLabel *>())
            if (label->text() == text && label->isVisible()) return label;
    return nullptr;
}

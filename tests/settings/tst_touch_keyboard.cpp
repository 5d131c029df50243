// The touch keyboard of a terminal whose system has none: opened from the
// tool strip's icon over the login form, it types into the focused field
// without taking the focus, in both themes; it docks away from the field and
// its own key closes it.
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/ui/OnScreenKeyboard.h"
#include "state/GlobalStateController.h"
#include "shell/Pref.h"
#include "app/Kovra.h"
#include "shell/ui/KeyPad.h"
#include "shell/ui/Page.h"
#include "shell/ui/UiUtil.h"
#include "shifts/ui/LoginWidget.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QVBoxLayout>

namespace {
// A page with one field at `where` (top, middle or bottom of the window).
class FieldPage : public QWidget {
public:
    explicit FieldPage(Qt::Alignment where)
    {
        setObjectName(QStringLiteral("page"));
        auto *column = new QVBoxLayout(this);
        field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("page.field"));
        field->setMinimumHeight(60);
        column->addWidget(field, 0, where | Qt::AlignHCenter);
    }
    QLineEdit *field;
};

// An address on loopback where nothing listens: the login page's code way tries it and gives up.
QString nobodyListening()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}
}  // namespace

class TestTouchKeyboard : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<Kovra> root;
    OnScreenTouchKeyboard *keyboard = nullptr;

    void openRoot(bool dark)
    {
        runTask(Get::find<GlobalStateController>()->setTheme(dark));
        root = std::make_unique<Kovra>();
        root->resize(1280, 800);
        root->show();
        root->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(root.get()));
    }
    void push(QWidget *page)
    {
        ::spawn(root->navigator()->push(page, RouteOptions{"/" + page->objectName()}), QStringLiteral("test"));
        QCoreApplication::processEvents();
    }
    template <class W>
    W *find(const QString &name) const
    {
        W *w = root->findChild<W *>(name);
        if (!w) qWarning().noquote() << "no" << name;
        return w;
    }
    void tap(const QString &key) { QTest::mouseClick(find<TouchButton>("touchKeyboard.key." + key), Qt::LeftButton); }
    void focus(QLineEdit *field)
    {
        QTest::mouseClick(field, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field));
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        Get::putReplaceable<DialogHost>(new ScriptedDialogHost());
        runTask(Pref::setPref("HOST_EVENT_SERVER", nobodyListening()));
        keyboard = static_cast<OnScreenTouchKeyboard *>(Get::put<TouchKeyboard>(new OnScreenTouchKeyboard()));
    }
    void cleanup()
    {
        root.reset();
        env.reset();
    }

    void theIconTypesAnAddressIntoTheLoginForm_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void theIconTypesAnAddressIntoTheLoginForm()
    {
        QFETCH(bool, dark);
        openRoot(dark);
        push(new LoginWidget());
        QTest::mouseClick(find<TouchButton>("login.toEmail"), Qt::LeftButton);
        auto *email = find<QLineEdit>("login.email");
        QTRY_VERIFY(email->isVisible());
        focus(email);

        QTest::mouseClick(find<TouchButton>("kovra.keyboard"), Qt::LeftButton);
        OnScreenKeyboard *shown = keyboard->keyboard();
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->parentWidget(), static_cast<QWidget *>(root.get()));
        QCOMPARE(shown->geometry().bottom(), root->rect().bottom());  // docked along the bottom
        QVERIFY(!shown->geometry().intersects(QRect(email->mapTo(root.get(), QPoint(0, 0)), email->size())));

        for (const QString &key : QStringList{"shift", "o", "w", "n", "e", "r", "@", "e", "x", "a", "m", "p", "l", "e", ".",
                 "c", "o", "m", "m", "back"})
            tap(key);
        QCOMPARE(email->text(), QString("Owner@example.com"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(email));  // the keys never took it
        QVERIFY(root->isActiveWindow());
        shoot(root.get(), QStringLiteral("touch-keyboard-login-") + (dark ? "dark" : "light"));
        tap("symbols");
        QVERIFY(shown->showsSymbols());
        shoot(root.get(), QStringLiteral("touch-keyboard-symbols-") + (dark ? "dark" : "light"));

        tap("close");
        QTRY_VERIFY(!keyboard->keyboard());
        QCOMPARE(email->text(), QString("Owner@example.com"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(email));
    }

    // A tap on a text field calls the keyboard up as the system's own would
    // on a touch terminal: no icon needed. Not for a field that cannot be
    // typed into, nor on a screen with keys of its own.
    void aTapOnAFieldCallsTheKeyboardUp_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("shown");
        QTest::newRow("login e-mail") << "login.email" << true;
        QTest::newRow("login password") << "login.password" << true;
        QTest::newRow("a plain field") << "page.field" << true;
        QTest::newRow("read only") << "readOnly" << false;
        QTest::newRow("beside a keypad") << "keypad" << false;
    }
    void aTapOnAFieldCallsTheKeyboardUp()
    {
        QFETCH(QString, field);
        QFETCH(bool, shown);
        openRoot(false);
        QLineEdit *target = nullptr;
        if (field.startsWith("login.")) {
            push(new LoginWidget());
            QTest::mouseClick(find<TouchButton>("login.toEmail"), Qt::LeftButton);
            target = find<QLineEdit>(field);
        } else {
            auto *page = new FieldPage(Qt::AlignTop);
            if (field == "readOnly") page->field->setReadOnly(true);
            if (field == "keypad") page->layout()->addWidget(new KeyPad([](const QString &) {}, page));
            push(page);
            target = page->field;
        }
        QTRY_VERIFY(target && target->isVisible());
        QVERIFY(!keyboard->keyboard());
        QTest::mouseClick(target, Qt::LeftButton);
        if (shown) {
            QTRY_VERIFY(keyboard->keyboard() && keyboard->keyboard()->isVisible());
            tap("a");
            QCOMPARE(target->text(), QString("a"));
        } else {
            QTest::qWait(50);
            QVERIFY(!keyboard->keyboard());
        }
    }

    // The tool strip floats over the top left of the window: a page's title,
    // with its way back or without, starts clear of the strip's icons.
    void theToolStripLeavesTheTitleClear_data()
    {
        QTest::addColumn<bool>("back");
        QTest::newRow("with the way back") << true;
        QTest::newRow("without") << false;
    }
    void theToolStripLeavesTheTitleClear()
    {
        QFETCH(bool, back);
        openRoot(false);
        auto *page = new Page(QStringLiteral("titled"));
        page->setTitle(QStringLiteral("Pending Online Orders"));
        page->setBackVisible(back);
        push(page);
        auto *title = find<QLabel>("titled.title.text");
        auto *icon = find<TouchButton>("kovra.keyboard");
        QTRY_VERIFY(title && title->isVisible() && icon && icon->isVisible());
        const QRect iconAt(icon->mapTo(root.get(), QPoint()), icon->size());
        const QRect titleAt(title->mapTo(root.get(), QPoint()), title->size());
        QVERIFY2(titleAt.left() > iconAt.right(), qPrintable(QString("title from %1, icon to %2").arg(titleAt.left()).arg(iconAt.right())));
        if (back) {
            auto *arrow = find<QWidget>("titled.back");
            QVERIFY(arrow->isVisible());
        }
    }

    // Every key reaches the field as a hardware keyboard's would: symbols,
    // capitals once per shift, the blank, and Enter.
    void keysReachTheFieldAsKeyPresses()
    {
        openRoot(false);
        auto *page = new FieldPage(Qt::AlignTop);
        push(page);
        focus(page->field);
        QSignalSpy entered(page->field, &QLineEdit::returnPressed);
        keyboard->show();
        for (const QString &key : QStringList{"shift", "a", "b", "space", "1", "symbols", "#", "_", "\\", "\"", "`", "symbols", "c"})
            tap(key);
        QCOMPARE(page->field->text(), QString("Ab 1#_\\\"`c"));
        QVERIFY(!keyboard->keyboard()->shifted());
        tap("enter");
        QCOMPARE(int(entered.size()), 1);
        // Asked again while it is shown: still the one keyboard.
        OnScreenKeyboard *first = keyboard->keyboard();
        keyboard->show();
        QCOMPARE(keyboard->keyboard(), first);
        QCOMPARE(int(root->findChildren<OnScreenKeyboard *>().size()), 1);
    }

    // Along the bottom, unless the field it types into stands there.
    void itDocksAwayFromTheField_data()
    {
        QTest::addColumn<int>("where");
        QTest::addColumn<bool>("atTop");
        QTest::newRow("field at the top") << int(Qt::AlignTop) << false;
        QTest::newRow("field in the middle") << int(Qt::AlignVCenter) << false;
        QTest::newRow("field at the bottom") << int(Qt::AlignBottom) << true;
    }
    void itDocksAwayFromTheField()
    {
        QFETCH(int, where);
        QFETCH(bool, atTop);
        openRoot(true);
        auto *page = new FieldPage(Qt::Alignment(where));
        push(page);
        focus(page->field);
        keyboard->show();
        const QRect at = keyboard->keyboard()->geometry();
        QCOMPARE(at.top() == 0, atTop);
        QCOMPARE(at.bottom() == root->rect().bottom(), !atTop);
        QVERIFY(!at.intersects(QRect(page->field->mapTo(root.get(), QPoint(0, 0)), page->field->size())));
        QCOMPARE(at.width(), OnScreenKeyboard::kMaxWidth);
        QVERIFY(at.height() <= OnScreenKeyboard::kMaxHeight);
        keyboard->close();
        QTRY_VERIFY(root->findChildren<OnScreenKeyboard *>().isEmpty());
    }
};

QTEST_MAIN(TestTouchKeyboard)
#include "tst_touch_keyboard.moc"

#include "app/MainWindow.h"
#include "app/WidgetDialogHost.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/CardDialog.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/AlertBox.h"
#include "shell/AlertBoxAsks.h"
#include "shell/ChoiceAsks.h"
#include "shell/Pref.h"
#include "shell/Toast.h"
#include "shell/ToastAsk.h"
#include "shell/UiSeams.h"
#include "shell/dialogs.h"
#include "shell/ui/NavigatorRoutes.h"
#include "shell/ui/UiUtil.h"
#include "state/GlobalStateController.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

class BasePage : public QWidget {
    Q_OBJECT
};
// In a namespace of its own: the terminal's home screen is also named Home.
namespace pages {
class Home : public QWidget {
    Q_OBJECT
};
}  // namespace pages
using pages::Home;

namespace {
QCoro::Task<QVariant> toVariant(QCoro::Task<std::optional<bool>> t)
{
    const auto v = co_await std::move(t);
    co_return v ? QVariant(*v) : QVariant();
}
QCoro::Task<QVariant> toVariant(QCoro::Task<std::optional<QString>> t)
{
    const auto v = co_await std::move(t);
    co_return v ? QVariant(*v) : QVariant();
}
QCoro::Task<QVariant> toVariant(QCoro::Task<std::optional<int>> t)
{
    const auto v = co_await std::move(t);
    co_return v ? QVariant(*v) : QVariant();
}
QCoro::Task<QVariant> toVariant(QCoro::Task<bool> t) { co_return QVariant(co_await std::move(t)); }
QCoro::Task<QVariant> toVariant(QCoro::Task<void> t)
{
    co_await std::move(t);
    co_return QVariant();
}

// Opens the dialog of `op` from `context`; the task completes with its answer.
QCoro::Task<QVariant> open(const QString &op, QWidget *context)
{
    const DisplayText message(QStringLiteral("Do you want to Clockout"), 30);
    if (op == "confirm") return toVariant(AlertBox::confirmAlert(context, message));
    if (op == "notify") return toVariant(AlertBox::notify(context, message));
    if (op == "confirmThree") return toVariant(AlertBox::confirmAlertThree(context, message));
    if (op == "payment")
        return toVariant(AlertBox::paymentAlert(DisplayText("Can't get response from Eftpos . Please check the machine", 40),
                                                context, DisplayText("Alert..")));
    if (op == "paymentUpdate") return toVariant(AlertBox::queryLastPrintStatus(context));
    if (op == "break") return toVariant(AlertBox::breakAlert(context, DisplayText("Choose Option")));
    if (op == "breakOptions") return toVariant(AlertBox::breakOptions(context, DisplayText("Would you like Paid/Unpaid Break")));
    if (op == "breakEnd") return toVariant(AlertBox::breakEndAlert(context, DisplayText("Would you like to end Break")));
    if (op == "validate") return toVariant(utils::validateClick(QStringLiteral("Dark Theme")));
    if (op == "showAlert") return toVariant(AlertBox::showAlert(DisplayText("Table saved"), DisplayText("Success")));
    if (op == "alert") return toVariant(utils::alertAlert(QStringLiteral("Select a table first")));
    if (op == "loadingAlert") return toVariant(AlertBox::loadingAlert(context));
    if (op == "paymentStatus")
        return toVariant(AlertBox::paymentAlertWithoutConfirm(DisplayText("Transaction declined", 40), DisplayText("Status..")));
    if (op == "choice") {
        const ChoiceAsk ask{.title = DisplayText("Sign Out"),
            .message = DisplayText("Are you sure you want to Sign Out?"),
            .buttons = {QStringLiteral("Confirm"), QStringLiteral("Cancel")}};
        return toVariant(DialogHost::current().ask(ask, DialogPlace(context)));
    }
    if (op == "toast") {
        const ToastAsk ask{.message = DisplayText("Saved")};
        return toVariant(DialogHost::current().ask(ask));
    }
    qFatal("unknown op");
}

QString dialogName(const QString &op)
{
    static const QHash<QString, QString> names = {
        {"confirm", "dlg.confirm"},       {"notify", "dlg.notify"},         {"confirmThree", "dlg.confirmThree"},
        {"payment", "dlg.payment"},       {"paymentUpdate", "dlg.paymentUpdate"}, {"break", "dlg.break"},
        {"breakOptions", "dlg.breakOptions"}, {"breakEnd", "dlg.breakEnd"}, {"validate", "dlg.validate"},
        {"showAlert", "dlg.showAlert"},   {"alert", "dlg.alert"},           {"loadingAlert", "dlg.loadingAlert"},
        {"paymentStatus", "dlg.paymentStatus"}, {"choice", "dlg.choice"}, {"toast", "dlg.toast"},
    };
    return names.value(op);
}

NavigatorBarrier *topBarrier(Navigator *nav)
{
    NavigatorBarrier *top = nullptr;
    for (auto *b : nav->findChildren<NavigatorBarrier *>(QString(), Qt::FindDirectChildrenOnly))
        if (b->isVisible()) top = b;
    return top;
}

class FakeSound : public AlertSound {
public:
    int played = 0;
    QCoro::Task<void> successAlert() override
    {
        ++played;
        co_return;
    }
};
}  // namespace

class TestUiDialogs : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<MainWindow> window;
    QPointer<QWidget> base;

    Navigator *nav() { return window->navigator(); }
    void setDark(bool dark) { runTask(Get::find<GlobalStateController>()->setTheme(dark)); }

    template <class T = QWidget>
    T *find(const QString &name) { return window->findChild<T *>(name); }

    // "outside", "escape" or the object name of a button to tap.
    void act(const QString &action)
    {
        QWidget *dialog = nav()->topRoute();
        if (action == "outside") {
            QTest::mouseClick(topBarrier(nav()), Qt::LeftButton, {}, QPoint(3, 3));
        } else if (action == "escape") {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            auto *button = dialog->findChild<QAbstractButton *>(action);
            QVERIFY2(button, qPrintable(action));
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }

    void shoot(const QString &name) { ::shoot(window.get(), name); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        // The real dialogs, as the terminal registers them; a case may replace the host.
        Get::putReplaceable<DialogHost>(new WidgetDialogHost());
        Get::put<WindowRoutes>(new NavigatorRoutes());
        setDark(false);
        window = std::make_unique<MainWindow>();
        window->resize(1280, 800);
        window->show();
        base = new BasePage();
        nav()->push(base);
    }
    void cleanup()
    {
        window.reset();
        env.reset();
    }

    void answers_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QVariant>("expected");
        const QVariant none;
        QTest::newRow("confirm: Confirm") << "confirm" << "dlg.confirm.ok" << true << QVariant(true);
        QTest::newRow("confirm: Cancel") << "confirm" << "dlg.confirm.cancel" << true << QVariant(false);
        QTest::newRow("confirm: the cross") << "confirm" << "dlg.confirm.close" << true << none;
        QTest::newRow("confirm: tap outside") << "confirm" << "outside" << false << none;
        QTest::newRow("notify: Ok") << "notify" << "dlg.notify.ok" << true << QVariant(true);
        QTest::newRow("notify: tap outside") << "notify" << "outside" << false << none;
        QTest::newRow("notify: escape") << "notify" << "escape" << false << none;
        QTest::newRow("three: Save") << "confirmThree" << "dlg.confirmThree.save" << true << QVariant("SAVE");
        QTest::newRow("three: Print") << "confirmThree" << "dlg.confirmThree.print" << true << QVariant("SAVE_AND_PRINT");
        QTest::newRow("three: tap outside") << "confirmThree" << "outside" << false << none;
        QTest::newRow("three: escape") << "confirmThree" << "escape" << false << none;
        QTest::newRow("payment: Accept") << "payment" << "dlg.payment.accept" << true << QVariant(true);
        QTest::newRow("payment: Decline") << "payment" << "dlg.payment.decline" << true << QVariant(false);
        QTest::newRow("payment: tap outside") << "payment" << "outside" << false << none;
        QTest::newRow("payment update: Ok") << "paymentUpdate" << "dlg.paymentUpdate.ok" << true << QVariant(true);
        QTest::newRow("payment update: Cancel") << "paymentUpdate" << "dlg.paymentUpdate.cancel" << true << QVariant(false);
        QTest::newRow("payment update: tap outside") << "paymentUpdate" << "outside" << false << none;
        QTest::newRow("break: Break") << "break" << "dlg.break.break" << true << QVariant("break");
        QTest::newRow("break: Clock Out") << "break" << "dlg.break.clockout" << true << QVariant("clockout");
        QTest::newRow("break: Cancel") << "break" << "dlg.break.cancel" << true << QVariant("cancel");
        QTest::newRow("break: tap outside") << "break" << "outside" << false << none;
        QTest::newRow("options: Paid") << "breakOptions" << "dlg.breakOptions.paid" << true << QVariant("paid");
        QTest::newRow("options: Unpaid") << "breakOptions" << "dlg.breakOptions.unpaid" << true << QVariant("unpaid");
        QTest::newRow("options: Cancel") << "breakOptions" << "dlg.breakOptions.cancel" << true << QVariant("cancel");
        QTest::newRow("options: tap outside") << "breakOptions" << "outside" << false << none;
        QTest::newRow("end: End Break") << "breakEnd" << "dlg.breakEnd.break" << true << QVariant("break");
        QTest::newRow("end: Cancel") << "breakEnd" << "dlg.breakEnd.cancel" << true << QVariant("cancel");
        QTest::newRow("end: tap outside") << "breakEnd" << "outside" << false << none;
        QTest::newRow("validate: Ok") << "validate" << "dlg.validate.ok" << true << QVariant(true);
        QTest::newRow("validate: Cancel") << "validate" << "dlg.validate.cancel" << true << QVariant(false);
        QTest::newRow("validate: tap outside") << "validate" << "outside" << true << QVariant(false);
        QTest::newRow("showAlert: Close") << "showAlert" << "dlg.showAlert.close" << true << none;
        QTest::newRow("showAlert: tap outside") << "showAlert" << "outside" << true << none;
        QTest::newRow("alert: tap outside") << "alert" << "outside" << true << none;
        QTest::newRow("loading alert: tap outside") << "loadingAlert" << "outside" << false << none;
        QTest::newRow("payment status: OK") << "paymentStatus" << "dlg.paymentStatus.ok" << true << none;
        QTest::newRow("payment status: tap outside") << "paymentStatus" << "outside" << true << none;
    }
    void answers()
    {
        QFETCH(QString, op);
        QFETCH(QString, action);
        QFETCH(bool, closes);
        QFETCH(QVariant, expected);
        auto task = open(op, base);
        QVERIFY(nav()->isDialogOpen());
        QPointer<QWidget> dialog = nav()->topRoute();
        QCOMPARE(dialog->objectName(), dialogName(op));
        act(action);
        if (closes) {
            QTRY_VERIFY(task.isReady());
            QCOMPARE(runTask(std::move(task)), expected);
            QVERIFY(!nav()->isDialogOpen());
            QCOMPARE(nav()->routeNames(), QStringList{"/BasePage"});
        } else {
            QTest::qWait(30);  // an answer would have come by now
            QVERIFY(!task.isReady());
            QCOMPARE(nav()->topRoute(), dialog.data());
            nav()->pop();  // a caller closing it: no answer
            QCOMPARE(runTask(std::move(task)), QVariant());
        }
    }

    void oneAnswerEach()
    {
        // Stacked dialogs answer their own callers.
        auto lower = open("confirm", base);
        auto upper = open("break", base);
        act("dlg.break.clockout");
        act("dlg.confirm.cancel");
        QCOMPARE(runTask(std::move(upper)), QVariant("clockout"));
        QCOMPARE(runTask(std::move(lower)), QVariant(false));
    }

    void colours_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("element");  // object name, "card" or "barrier"
        QTest::addColumn<QString>("what");     // "label" or "background"
        QTest::addColumn<QColor>("expected");
        using namespace UiUtil;
        const QColor yellow = color(Colors::yellow), black = color(Colors::black), white = color(Colors::white);
        QTest::newRow("dark: Cancel label yellow") << true << "confirm" << "dlg.confirm.cancel" << "label" << yellow;
        QTest::newRow("light: Cancel label black") << false << "confirm" << "dlg.confirm.cancel" << "label" << black;
        QTest::newRow("dark: Confirm green 50%") << true << "confirm" << "dlg.confirm.ok" << "background" << withOpacity(Colors::green, 0.5);
        QTest::newRow("dark: Cancel red 50%") << true << "confirm" << "dlg.confirm.cancel" << "background" << withOpacity(Colors::red, 0.5);
        QTest::newRow("light: Confirm grey 100") << false << "confirm" << "dlg.confirm.ok" << "background" << color(Colors::grey100);
        QTest::newRow("dark: confirm on grey 800") << true << "confirm" << "card" << "background" << color(Colors::grey800);
        QTest::newRow("light: confirm on white") << false << "confirm" << "card" << "background" << white;
        QTest::newRow("confirm hides the screen") << false << "confirm" << "barrier" << "background" << withOpacity(Colors::black, 0.9);
        QTest::newRow("dark: Save label yellow") << true << "confirmThree" << "dlg.confirmThree.save" << "label" << yellow;
        QTest::newRow("light: Print label black") << false << "confirmThree" << "dlg.confirmThree.print" << "label" << black;
        QTest::newRow("dark: Save black 26%") << true << "confirmThree" << "dlg.confirmThree.save" << "background" << withOpacity(Colors::black, 0.26);
        QTest::newRow("light: Save F5F5F6") << false << "confirmThree" << "dlg.confirmThree.save" << "background" << color(0xFFF5F5F6);
        QTest::newRow("dark: three on 44464B") << true << "confirmThree" << "card" << "background" << color(0xFF44464B);
        QTest::newRow("dark: break Cancel yellow") << true << "break" << "dlg.break.cancel" << "label" << yellow;
        QTest::newRow("light: end Cancel black") << false << "breakEnd" << "dlg.breakEnd.cancel" << "label" << black;
        QTest::newRow("dark: break buttons flat") << true << "break" << "dlg.break.break" << "background" << withOpacity(Colors::black, 0.26);
        QTest::newRow("dark: options shared style") << true << "breakOptions" << "dlg.breakOptions.paid" << "background" << color(Colors::grey800);
        QTest::newRow("light: options shared style") << false << "breakOptions" << "dlg.breakOptions.paid" << "background" << color(Colors::grey100);
        QTest::newRow("light: break on white") << false << "break" << "card" << "background" << white;
        QTest::newRow("notify Ok dark red") << false << "notify" << "dlg.notify.ok" << "background" << color(0xFFB71C1C);
        QTest::newRow("payment Accept dark red") << true << "payment" << "dlg.payment.accept" << "background" << color(0xFFB71C1C);
        QTest::newRow("payment update Ok green") << false << "paymentUpdate" << "dlg.paymentUpdate.ok" << "background" << color(Colors::green);
        QTest::newRow("payment update Cancel red") << true << "paymentUpdate" << "dlg.paymentUpdate.cancel" << "background" << color(Colors::red);
        QTest::newRow("Close green 50%") << true << "showAlert" << "dlg.showAlert.close" << "background" << withOpacity(Colors::green, 0.5);
        QTest::newRow("Close label black by default") << true << "showAlert" << "dlg.showAlert.close" << "label" << black;
        QTest::newRow("dark: showAlert on grey 800") << true << "showAlert" << "card" << "background" << color(Colors::grey800);
        QTest::newRow("dark: alert on 212121") << true << "validate" << "card" << "background" << color(0xFF212121);
        QTest::newRow("dark: message white") << true << "validate" << "dlg.validate.message" << "label" << white;
        QTest::newRow("light: message black") << false << "validate" << "dlg.validate.message" << "label" << black;
    }
    void colours()
    {
        QFETCH(bool, dark);
        QFETCH(QString, op);
        QFETCH(QString, element);
        QFETCH(QString, what);
        QFETCH(QColor, expected);
        setDark(dark);
        auto task = open(op, base);
        QWidget *dialog = nav()->topRoute();
        QColor actual;
        if (element == "card") {
            actual = qobject_cast<CardDialog *>(dialog)->cardColor();
        } else if (element == "barrier") {
            actual = topBarrier(nav())->color();
        } else if (auto *button = dialog->findChild<TouchButton *>(element)) {
            actual = what == "label" ? button->labelColor() : button->background();
        } else if (auto *label = dialog->findChild<QLabel *>(element)) {
            actual = label->palette().color(QPalette::WindowText);
        }
        QCOMPARE(actual, expected);
        nav()->pop();
        runTask(std::move(task));
    }

    void textsAsGiven()
    {
        auto validate = open("validate", base);
        auto *message = find<QLabel>("dlg.validate.message");
        QCOMPARE(message->text(), QStringLiteral("Are you sure to change Dark Theme ?"));
        QCOMPARE(message->font().pixelSize(), 25);
        QCOMPARE(find<QLabel>("dlg.validate.title")->text(), QStringLiteral("Alert"));
        nav()->pop();
        runTask(std::move(validate));

        auto options = open("breakOptions", base);
        QCOMPARE(find<QAbstractButton>("dlg.breakOptions.paid")->text(), QStringLiteral("Paid \n Break"));
        QCOMPARE(find<QAbstractButton>("dlg.breakOptions.unpaid")->text(), QStringLiteral("Unpaid \n Break"));
        nav()->pop();
        runTask(std::move(options));

        auto update = open("paymentUpdate", base);
        QCOMPARE(find<QLabel>("dlg.paymentUpdate.title")->text(), QStringLiteral("Payment Update"));
        QCOMPARE(find<QLabel>("dlg.paymentUpdate.message")->text(), QStringLiteral("Query Last Incomplete payment status"));
        nav()->pop();
        runTask(std::move(update));

        // The caller's style is kept.
        auto payment = open("payment", base);
        QCOMPARE(find<QLabel>("dlg.payment.message")->font().pixelSize(), 40);
        QCOMPARE(find<QAbstractButton>("dlg.payment.accept")->text(), QStringLiteral("Accept Payment"));
        nav()->pop();
        runTask(std::move(payment));
    }

    void showAlertIsARouteNamedAlertBox()
    {
        auto task = AlertBox::showAlert(DisplayText("Order placed"), DisplayText("Success"), Qt::white);
        QCOMPARE(nav()->currentRouteName(), QStringLiteral("AlertBox"));
        QCOMPARE(find<TouchButton>("dlg.showAlert.close")->labelColor(), QColor(Qt::white));
        QCOMPARE(find<TouchButton>("dlg.showAlert.close")->size(), QSize(300, 50));
        act("dlg.showAlert.close");
        QTRY_VERIFY(task.isReady());
    }

    void errorAlertReturnsBeforeTheDialogCloses()
    {
        AlertBox::errorAlert(QStringLiteral("Printer not connected"));
        // Back already, with the message still showing.
        QVERIFY(nav()->isDialogOpen());
        QCOMPARE(nav()->topRoute()->objectName(), QStringLiteral("dlg.error"));
        QCOMPARE(find<QLabel>("dlg.error.message")->text(), QStringLiteral("Printer not connected"));
        act("outside");
        QVERIFY(!nav()->isDialogOpen());
    }

    void toastClosesItselfOnly_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("alone") << "";
        QTest::newRow("closed early, another dialog opened") << "close then open";
        QTest::newRow("another dialog over it") << "open";
    }
    void toastClosesItselfOnly()
    {
        QFETCH(QString, meanwhile);
        Timing::setScale(0.02);  // 3 s become 60 ms
        Toast::show(QStringLiteral("Saved"));
        QPointer<QWidget> toast = nav()->topRoute();
        QCOMPARE(toast->objectName(), QStringLiteral("dlg.toast"));
        QCOMPARE(find<QLabel>("dlg.toast.message")->text(), QStringLiteral("Saved"));
        std::optional<QCoro::Task<QVariant>> other;
        if (meanwhile.startsWith("close")) act("outside");
        if (meanwhile.endsWith("open")) other = open("confirm", base);
        QTRY_VERIFY(!nav()->contains(toast));
        QTest::qWait(200);  // more than three times the toast's time
        if (other) {
            QVERIFY(nav()->isDialogOpen());
            QCOMPARE(nav()->topRoute()->objectName(), QStringLiteral("dlg.confirm"));
            QVERIFY(!other->isReady());
            act("dlg.confirm.ok");
            QCOMPARE(runTask(std::move(*other)), QVariant(true));
        }
        QCOMPARE(nav()->routeNames(), QStringList{"/BasePage"});
    }

    void toastWaitsThreeSeconds()
    {
        Toast::show(QStringLiteral("Saved"));
        auto *timer = find<QTimer>("dlg.toast.timer.close");
        QVERIFY(timer && timer->isActive() && timer->isSingleShot());
        QCOMPARE(timer->interval(), 3000);
        QCOMPARE(Toast::kDefaultSeconds, 3);
        nav()->pop();
    }

    void paymentStatusTimers_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("customerFacing");
        QTest::addColumn<QStringList>("timers");  // "<id>=<ms>"
        QTest::newRow("approved, customer facing") << "Payment APPROVED" << true << QStringList{"customerFacing=1000", "approve=3000"};
        QTest::newRow("approve in any case") << "Card Approved" << false << QStringList{"approve=3000"};
        QTest::newRow("success, customer facing") << "Payment Successful" << true << QStringList{"customerFacing=1000"};
        QTest::newRow("success stays") << "Payment Successful" << false << QStringList{};
        QTest::newRow("declined stays") << "Transaction declined" << false << QStringList{};
        QTest::newRow("host unavailable stays") << "Host Unavailable" << false << QStringList{};
    }
    void paymentStatusTimers()
    {
        QFETCH(QString, message);
        QFETCH(bool, customerFacing);
        QFETCH(QStringList, timers);
        auto task = AlertBox::paymentAlertWithoutConfirm(DisplayText(message, 40), DisplayText("Status.."), customerFacing);
        QStringList armed;
        for (auto *t : nav()->topRoute()->findChildren<QTimer *>())
            if (t->objectName().startsWith("dlg.paymentStatus.timer.") && t->isActive())
                armed << t->objectName().mid(QStringLiteral("dlg.paymentStatus.timer.").size()) + "=" + QString::number(t->interval());
        armed.sort();
        timers.sort();
        QCOMPARE(armed, timers);
        nav()->pop();
        runTask(std::move(task));
    }

    void paymentStatusTimersCloseOnlyTheirDialog()
    {
        Timing::setScale(0.05);  // 1 s -> 50 ms, 3 s -> 150 ms
        auto status = AlertBox::paymentAlertWithoutConfirm(DisplayText("Approved", 40), DisplayText("Status.."), true);
        QPointer<QWidget> dialog = nav()->topRoute();
        QTRY_VERIFY_WITH_TIMEOUT(!nav()->contains(dialog), 2000);
        QTRY_VERIFY(status.isReady());
        // The 3 s timer is still to come: it must not close this one.
        auto other = open("confirm", base);
        QTest::qWait(400);  // past the 3 s timer
        QCOMPARE(nav()->topRoute()->objectName(), QStringLiteral("dlg.confirm"));
        act("dlg.confirm.ok");
        QCOMPARE(runTask(std::move(other)), QVariant(true));
    }

    void paymentStatusOverHome()
    {
        nav()->push(new Home());
        auto task = AlertBox::paymentAlertWithoutConfirm(DisplayText("Payment Successful", 40), DisplayText("Status.."));
        act("dlg.paymentStatus.ok");  // "OK" closes nothing directly over the home screen
        QVERIFY(nav()->isDialogOpen());
        act("outside");
        QVERIFY(!nav()->isDialogOpen());
        QTRY_VERIFY(task.isReady());
    }

    void closeHelpers()
    {
        auto a = open("alert", base);
        auto b = open("confirm", base);
        auto c = open("notify", base);
        QVERIFY(utils::closeGetDialog());
        QCOMPARE(nav()->routeNames(), QStringList{"/BasePage"});
        for (auto *t : {&a, &b, &c}) QCOMPARE(runTask(std::move(*t)), QVariant());

        utils::closeOnce();  // the last page stays
        QCOMPARE(nav()->depth(), 1);

        nav()->push(new Home());
        auto lower = open("alert", base);
        auto upper = open("alert", base);
        QVERIFY(utils::closeGetDialog());
        QCOMPARE(nav()->routeNames(), (QStringList{"/BasePage", "/Home", ""}));  // stops directly over "/Home"
        utils::closeOnce();
        QCOMPARE(nav()->depth(), 3);
        QTRY_VERIFY(upper.isReady());
        QVERIFY(!lower.isReady());
        nav()->pop();
        runTask(std::move(lower));

        nav()->push(new BasePage());
        utils::closeOnce();  // a page pushed over "/Home" stays too
        QCOMPARE(nav()->currentRouteName(), QStringLiteral("/BasePage"));
        QCOMPARE(nav()->depth(), 3);
    }

    void loadingDialogs_data()
    {
        QTest::addColumn<bool>("withText");
        QTest::newRow("indicator only") << false;
        QTest::newRow("with text") << true;
    }
    void loadingDialogs()
    {
        QFETCH(bool, withText);
        if (withText) utils::showLoadingDialog(DisplayText("Syncing"));
        else utils::showLoadingDialog();
        QWidget *dialog = nav()->topRoute();
        QCOMPARE(dialog->objectName(), QStringLiteral("dlg.loadingDialog"));
        QVERIFY(dialog->findChild<BusyIndicator *>());
        auto *text = dialog->findChild<QLabel *>("dlg.loadingDialog.text");
        QCOMPARE(text != nullptr, withText);
        if (text) QCOMPARE(text->text(), QStringLiteral("Syncing"));
        act("outside");
        QVERIFY(!nav()->isDialogOpen());
    }

    void loadingAlertStaysUntilTheScreenIsReplaced()
    {
        auto task = AlertBox::loadingAlert(base);
        QCOMPARE(find<QLabel>("dlg.loadingAlert.text")->text(), QStringLiteral("Loading"));
        act("outside");
        act("escape");
        QVERIFY(nav()->isDialogOpen());
        nav()->removeAllAndPush(new Home());
        QTRY_VERIFY(task.isReady());
        QCOMPARE(nav()->routeNames(), QStringList{"/Home"});
    }

    void customLoadingWidget()
    {
        auto *element = new QLabel(QStringLiteral("Please wait"));
        element->setObjectName("custom");
        utils::showCustomLoadingWidget(element);
        QCOMPARE(nav()->topRoute()->objectName(), QStringLiteral("dlg.customLoading"));
        QVERIFY(nav()->topRoute()->isAncestorOf(element));
        QVERIFY(element->isVisible());
        utils::closeOnce();
        QVERIFY(!nav()->isDialogOpen());
    }

    void fastCashConfirmation_data()
    {
        QTest::addColumn<bool>("setting");
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("expected");
        QTest::newRow("off: no question") << false << std::optional<bool>() << false << true;
        QTest::newRow("on: Confirm") << true << std::optional<bool>(true) << true << true;
        QTest::newRow("on: Cancel") << true << std::optional<bool>(false) << true << false;
        QTest::newRow("on: closed") << true << std::optional<bool>() << true << false;
    }
    void fastCashConfirmation()
    {
        QFETCH(bool, setting);
        QFETCH(std::optional<bool>, answer);
        QFETCH(bool, asked);
        QFETCH(bool, expected);
        auto *host = Get::put<DialogHost>(new ScriptedDialogHost());
        auto &script = static_cast<ScriptedDialogHost &>(*host);
        if (answer) script.answer<ConfirmAlertAsk>(*answer);
        runTask(Pref::setPrefBool("ALERT_ON_FASTCASH", setting));
        QCOMPARE(runTask(UiUtil::confirmationAlertOnFastcash(QStringLiteral("Pay 10.00 in cash?"), base)), expected);
        QCOMPARE(script.asked.size(), size_t(asked ? 1 : 0));
        if (asked) {
            const DialogAsking &a = script.asked.front();
            QVERIFY(a.is<ConfirmAlertAsk>());
            const ConfirmAlertAsk &r = *a.as<ConfirmAlertAsk>();
            QCOMPARE(r.message.text, QStringLiteral("Pay 10.00 in cash?"));
            QCOMPARE(r.message.fontSize, 25);
            QCOMPARE(a.place.context.data(), base.data());
        }
        QVERIFY(!nav()->isDialogOpen());  // the scripted host shows nothing
    }

    void scriptedHostAnswersForTheUser()
    {
        auto *script = static_cast<ScriptedDialogHost *>(Get::put<DialogHost>(new ScriptedDialogHost()));
        script->answer<ConfirmAlertThreeAsk>(ConfirmAlertThreeAsk::Choice::SaveAndPrint);
        script->answer<NotifyAsk>(true);
        QCOMPARE(runTask(AlertBox::confirmAlertThree(base, DisplayText("Unsent items"))), std::optional<QString>("SAVE_AND_PRINT"));
        Toast::show(QStringLiteral("Saved"));  // takes no answer from the script
        QCOMPARE(runTask(AlertBox::notify(base, DisplayText("Done"))), std::optional<bool>(true));
        QCOMPARE(runTask(AlertBox::confirmAlert(base, DisplayText("Sure?"))), std::optional<bool>());
        QCOMPARE(script->asked.size(), size_t(4));
        QVERIFY(script->asked[1].is<ToastAsk>());
        QCOMPARE(script->asked[1].as<ToastAsk>()->durationSeconds, 3);
    }

    void successSound_data()
    {
        QTest::addColumn<bool>("setting");
        QTest::addColumn<bool>("player");
        QTest::addColumn<int>("played");
        QTest::newRow("on") << true << true << 1;
        QTest::newRow("off") << false << true << 0;
        QTest::newRow("on, no player") << true << false << 0;
    }
    void successSound()
    {
        QFETCH(bool, setting);
        QFETCH(bool, player);
        QFETCH(int, played);
        FakeSound *sound = player ? static_cast<FakeSound *>(Get::put<AlertSound>(new FakeSound())) : nullptr;
        runTask(Pref::setPrefBool("AlertOnSuccessfullPayments", setting));
        runTask(UiUtil::successAlert());
        QCOMPARE(sound ? sound->played : 0, played);
    }

    // Every dialog fits the window in both themes (and shows itself for review).
    void everyDialogFitsTheWindow_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void everyDialogFitsTheWindow()
    {
        QFETCH(bool, dark);
        setDark(dark);
        window->applyTheme();
        for (const QString op : {"confirm", "notify", "confirmThree", "payment", "paymentUpdate", "break", "breakOptions",
                                 "breakEnd", "validate", "showAlert", "alert", "loadingAlert", "paymentStatus", "choice", "toast"}) {
            auto task = open(op, base);
            QWidget *dialog = nav()->topRoute();
            QCoreApplication::processEvents();
            QVERIFY2(nav()->rect().contains(dialog->geometry()), qPrintable(op));
            QVERIFY2(dialog->width() >= dialog->minimumSizeHint().width(), qPrintable(op));
            QVERIFY2(dialog->height() >= dialog->minimumSizeHint().height(), qPrintable(op));
            for (auto *b : dialog->findChildren<TouchButton *>())
                QVERIFY2(b->height() >= 48 && dialog->rect().contains(b->geometry().translated(b->parentWidget()->mapTo(dialog, QPoint()))),
                         qPrintable(b->objectName()));
            shoot(QStringLiteral("dialog-%1-%2").arg(op, dark ? "dark" : "light"));
            nav()->pop();
            runTask(std::move(task));
        }
    }
};

QTEST_MAIN(TestUiDialogs)
#include "tst_ui_dialogs.moc"

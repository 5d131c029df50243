#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/UiSeams.h"
#include "shell/ui/BlockButtonWidget.h"
#include "shell/ui/ButtonMaker.h"
#include "shell/ui/ButtonText.h"
#include "shell/ui/CustomButtons.h"
#include "shell/ui/CustomKeyBoardFixTextField.h"
#include "shell/ui/KeyPad.h"
#include "shell/ui/OnlineWidget.h"
#include "shell/ui/UiUtil.h"
#include "shell/ui/UnavailableWidget.h"
#include "state/GlobalStateController.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QDir>
#include <QIntValidator>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

Q_DECLARE_METATYPE(std::optional<bool>)

namespace {
class FakeConnection : public ConnectionStatus {
public:
    bool connected = false;
    bool isConnected() const override { return connected; }
    void set(bool c)
    {
        connected = c;
        emit isConnectedChanged(c);
    }
};

}  // namespace

class TestUiControls : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    void setDark(bool dark) { runTask(Get::find<GlobalStateController>()->setTheme(dark)); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
    }
    void cleanup() { env.reset(); }

    void keypadReportsEachKeyAsLabelled()
    {
        QStringList pressed;
        KeyPad pad([&](const QString &label) { pressed << label; });
        pad.resize(330, 300);
        pad.show();
        const QStringList all = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "00", "0", ".", "<", "Clear", "Save"};
        QStringList layout;
        for (const QStringList &row : KeyPad::rows()) layout << row;
        QCOMPARE(layout, all);
        for (const QString &label : all) {
            auto *key = pad.findChild<QAbstractButton *>("dlg.keypad." + KeyPad::keyId(label));
            QVERIFY2(key, qPrintable(label));
            QCOMPARE(key->text(), label);
            QTest::mouseClick(key, Qt::LeftButton);
        }
        QCOMPARE(pressed, all);  // "00" is one press, "<" is "<"
        QVERIFY(pad.findChild<QObject *>("dlg.keypad.7"));
        QVERIFY(pad.findChild<QObject *>("dlg.keypad.dot"));
    }

    void keypadLayout()
    {
        KeyPad pad([](const QString &) {});
        pad.resize(330, 290);
        pad.show();
        QCoreApplication::processEvents();
        const QRect one = pad.key("1")->geometry(), two = pad.key("2")->geometry(), four = pad.key("4")->geometry();
        QCOMPARE(two.left() - one.right() - 1, 10);  // 10 between keys
        QCOMPARE(four.top() - one.bottom() - 1, 10);  // and between rows
        QCOMPARE(one.size(), pad.key("Save")->size());  // keys share the pad equally
        QVERIFY(qAbs(one.width() * 3 + 20 - 330) <= 2);  // the whole width, give or take rounding
        QVERIFY(qAbs(one.height() * 5 + 40 - 290) <= 4);
    }

    void keyColours_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("ink");
        using namespace UiUtil;
        QTest::newRow("dark digit") << true << "7" << color(0xFF56585B) << color(Colors::white);
        QTest::newRow("dark Clear red") << true << "Clear" << color(0xFFD93C3C) << color(Colors::white);
        QTest::newRow("dark Save green") << true << "Save" << color(0xFF23BB97) << color(Colors::white);
        QTest::newRow("dark delete") << true << "<" << color(0xFF56585B) << color(Colors::white);
        QTest::newRow("light digit") << false << "7" << color(Colors::grey100) << color(Colors::grey700);
        QTest::newRow("light Clear") << false << "Clear" << color(Colors::grey100) << color(Colors::grey700);
        QTest::newRow("light Save") << false << "Save" << color(Colors::grey100) << color(Colors::grey700);
    }
    void keyColours()
    {
        QFETCH(bool, dark);
        QFETCH(QString, label);
        QFETCH(QColor, background);
        QFETCH(QColor, ink);
        setDark(dark);
        KeyPad pad([](const QString &) {});
        QCOMPARE(pad.key(label)->background(), background);
        QCOMPARE(pad.key(label)->labelColor(), ink);
        QCOMPARE(pad.key(label)->fontPixelSize(), 24);
        shoot(&pad, QStringLiteral("keypad-%1").arg(dark ? "dark" : "light"));
    }

    void themeSwitchRecoloursTheNextBuild()
    {
        setDark(false);
        KeyPad before([](const QString &) {});
        setDark(true);
        KeyPad after([](const QString &) {});
        QCOMPARE(before.key("Clear")->background(), UiUtil::color(UiUtil::Colors::grey100));
        QCOMPARE(after.key("Clear")->background(), UiUtil::color(0xFFD93C3C));
    }

    void onlineMark()
    {
        auto make = [] { return new OnlineWidget(new QLabel(" Online"), new QLabel(" Offline")); };
        std::unique_ptr<OnlineWidget> unregistered(make());
        QVERIFY(!unregistered->isShowingConnected());  // nothing to ask: offline

        auto *status = static_cast<FakeConnection *>(Get::put<ConnectionStatus>(new FakeConnection()));
        status->connected = true;
        std::unique_ptr<OnlineWidget> mark(make());
        QVERIFY(mark->isShowingConnected());
        status->set(false);  // switches by itself, nothing around it rebuilt
        QVERIFY(!mark->isShowingConnected());
        status->set(true);
        QVERIFY(mark->isShowingConnected());
    }

    void unavailableMark_data()
    {
        QTest::addColumn<std::optional<bool>>("available");
        QTest::addColumn<bool>("marked");
        QTest::newRow("available") << std::optional<bool>(true) << false;
        QTest::newRow("not available") << std::optional<bool>(false) << true;
        QTest::newRow("unset") << std::optional<bool>() << true;
    }
    void unavailableMark()
    {
        QFETCH(std::optional<bool>, available);
        QFETCH(bool, marked);
        auto *item = new QPushButton(QStringLiteral("Flat White"));
        item->setMinimumSize(160, 120);
        int taps = 0;
        connect(item, &QPushButton::clicked, this, [&] { ++taps; });
        UnavailableWidget widget(item, available);
        widget.show();
        QCoreApplication::processEvents();
        QCOMPARE(widget.mark() != nullptr, marked);
        // A tap where the item is.
        QWidget *hit = widget.childAt(widget.rect().center());
        QVERIFY(hit);
        QTest::mouseClick(hit, Qt::LeftButton);
        QCOMPARE(taps, marked ? 0 : 1);
        if (marked) QCOMPARE(widget.mark()->geometry(), item->geometry());
        if (marked) shoot(&widget, "unavailable");
    }

    void buttonMakerFollowsTheWindow_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("fontSize");
        QTest::newRow("square is portrait") << QSize(800, 800) << false << 0;
        QTest::newRow("portrait") << QSize(700, 1000) << false << 0;
        QTest::newRow("landscape 999") << QSize(999, 700) << true << 15;
        QTest::newRow("landscape 1000") << QSize(1000, 700) << true << 20;
    }
    void buttonMakerFollowsTheWindow()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, landscape);
        QFETCH(int, fontSize);
        Timing::setScale(0.1);
        int taps = 0, longPresses = 0;
        QWidget window;
        window.resize(screen);
        auto *layout = new QVBoxLayout(&window);
        auto *button = new ButtonMaker(QIcon(), QStringLiteral("Orders"), [&] { ++taps; }, [&] { ++longPresses; });
        layout->addWidget(button);
        window.show();
        QCoreApplication::processEvents();
        QCOMPARE(button->isLandscape(), landscape);
        QCOMPARE(button->text(), landscape ? QStringLiteral("Orders") : QString());
        if (landscape) QCOMPARE(button->fontPixelSize(), fontSize);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(taps, 1);
        QTest::mousePress(button, Qt::LeftButton);
        // Held until the long press comes; without one, past the scaled long-press time.
        if (landscape)
            QTRY_COMPARE(longPresses, 1);
        else
            QTest::qWait(TouchButton::kLongPressMs * 0.1 * 4);
        QTest::mouseRelease(button, Qt::LeftButton);
        QCOMPARE(longPresses, landscape ? 1 : 0);
        QCOMPARE(taps, landscape ? 1 : 2);  // a long press is not also a tap
        // Turning the window over rebuilds it.
        window.resize(screen.height(), screen.width());
        QCoreApplication::processEvents();
        QCOMPARE(button->isLandscape(), screen.height() > screen.width());
    }

    void quickButtonLabelContrasts_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("label");
        QTest::newRow("dark background") << "FF1A237E" << QColor::fromRgba(0xFF1A237E) << QColor(Qt::white);
        QTest::newRow("light background") << "FFFFF59D" << QColor::fromRgba(0xFFFFF59D) << QColor(Qt::black);
        QTest::newRow("alpha kept") << "801A237E" << QColor::fromRgba(0x801A237E) << QColor(Qt::white);
        QTest::newRow("not a colour") << "zz" << UiUtil::color(UiUtil::Colors::grey100) << QColor(Qt::black);
    }
    void quickButtonLabelContrasts()
    {
        QFETCH(QString, colour);
        QFETCH(QColor, background);
        QFETCH(QColor, label);
        QString type;
        qint64 id = -1;
        const nlohmann::ordered_json entry = {{"title", "Coffee"}, {"width", 120}, {"height", "80.5"},
                                              {"color", colour.toStdString()}, {"type", "product"}, {"id", 42}};
        CustomButtons button(entry, [&](const QString &t, qint64 i) {
            type = t;
            id = i;
        });
        QCOMPARE(button.text(), QStringLiteral("Coffee"));
        QCOMPARE(button.background(), background);
        QCOMPARE(button.labelColor(), label);
        QCOMPARE(button.minimumSize(), QSize(120, 81));
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(type, QStringLiteral("product"));
        QCOMPARE(id, qint64(42));
    }

    void smallControls()
    {
        int taps = 0;
        BlockButtonWidget login(UiUtil::color(UiUtil::Colors::green), DisplayText("Login", 22, Qt::white, true), [&] { ++taps; });
        login.show();
        QTest::mouseClick(&login, Qt::LeftButton);
        QCOMPARE(taps, 1);
        QVERIFY(login.radius() < 0);  // fully rounded ends
        QCOMPARE(login.labelColor(), QColor(Qt::white));
        QVERIFY(login.sizeHint().width() >= 132 + QFontMetrics(login.font()).horizontalAdvance("Login"));

        ButtonText digit(QStringLiteral("4"));
        QCOMPARE(digit.font().pixelSize(), 20);
        QVERIFY(digit.font().bold());
        QCOMPARE(digit.margin(), 8);

        // The wrappers show their field unchanged.
        auto *field = new QLineEdit(QStringLiteral("12.50"));
        field->setReadOnly(true);
        CustomKeyBoardFixTextField wrapper(field);
        QCOMPARE(wrapper.field(), field);
        QCOMPARE(field->parentWidget(), &wrapper);
        QVERIFY(field->isReadOnly());
        auto *formField = new QLineEdit();
        formField->setValidator(new QIntValidator(formField));
        CustomKeyBoardFixTextField2 formWrapper(formField);
        QCOMPARE(formWrapper.sizeHint(), formField->sizeHint());
        QCOMPARE(formWrapper.sizePolicy(), formField->sizePolicy());
        formWrapper.resize(formWrapper.sizeHint());
        formWrapper.show();
        QCOMPARE(formField->geometry(), formWrapper.rect());
    }
};

QTEST_MAIN(TestUiControls)
#include "tst_ui_controls.moc"

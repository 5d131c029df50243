#include "LineEditorTestSupport.h"
#include "support/TestBoxes.h"

#include "cart/CartAsks.h"
#include "cart/ui/LineEditor.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/Page.h"
#include "state/GlobalStateController.h"
#include "support/ui/Screenshots.h"

#include <QLabel>
#include <QVBoxLayout>

// The line editor's panel offscreen, in a bare host page: what it shows of
// the selected line and where its taps go.
class TestLineEditorScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorWorld> w;
    std::unique_ptr<Page> host;
    LineEditor *panel = nullptr;

    CartController &cart() { return *w->cartController; }

    void show(QSizeF screen = {1280, 800})
    {
        host = std::make_unique<Page>(QStringLiteral("host"));
        auto *column = new QVBoxLayout(host->content());
        column->setContentsMargins(0, 0, 0, 0);
        panel = new LineEditor(*w->editor, host->content());
        panel->setScreenSize(screen);
        column->addWidget(panel);
        host->resize(screen.toSize());
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    }
    template <class T = QWidget>
    T *find(const QString &name) const { return host->findChild<T *>(name); }
    void tap(const QString &name)
    {
        QWidget *target = find(name);
        QVERIFY2(target, qPrintable(name));
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        QTest::qWait(5);  // the redraw comes on the next turn
    }
    void setDark(bool dark) { runTask(Get::find<GlobalStateController>()->setTheme(dark)); }

    // A coffee with two groups, milk chosen, one tile with a colour of its own.
    void coffee()
    {
        w->catalogue->modifierGroup(31, 11, "Milk", 0, 3, false, 1);
        w->catalogue->modifierGroup(32, 11, "Syrup and other very sweet things", 0, 3, false, 2);
        w->catalogue->modifier(301, 31, "Oat", 0.5);
        ModifiersObject soy = w->catalogue->modifier(302, 31, "Soy", 2);
        w->catalogue->modifier(303, 31, "Lactose free milk, warmed gently and frothed twice for a fuller taste", 0.8);
        soy.color = QStringLiteral("#2E7D32");
        testBoxes(w->db).modifiers->put(soy);
        w->catalogue->modifier(321, 32, "Vanilla", 0.6);
        w->select(11);
        w->editor->addModifier(*testBoxes(w->db).modifiers->get(soy.id));
    }

private Q_SLOTS:
    void init()
    {
        w = std::make_unique<EditorWorld>();
        Get::put(new GlobalStateController());
        w->catalogue->product(11, 5.0);
        w->open();
    }
    void cleanup()
    {
        host.reset();
        w.reset();
        Timing::setScale(0);
    }

    // Both arrangements in both themes, and the retail flavours without "Change Size".
    void arrangements_data()
    {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("retail");
        QTest::addColumn<int>("confirmHeight");
        QTest::newRow("wide dark") << QSizeF(1280, 800) << true << false << 110;
        QTest::newRow("wide light") << QSizeF(1280, 800) << false << false << 110;
        QTest::newRow("narrow dark") << QSizeF(560, 900) << true << false << 100;
        QTest::newRow("narrow light") << QSizeF(560, 900) << false << false << 100;
        QTest::newRow("wide retail") << QSizeF(1280, 800) << false << true << 110;
        QTest::newRow("narrow retail") << QSizeF(560, 900) << true << true << 100;
        QTest::newRow("600 is wide") << QSizeF(600, 900) << false << false << 110;
    }
    void arrangements()
    {
        QFETCH(QSizeF, screen);
        QFETCH(bool, dark);
        QFETCH(bool, retail);
        QFETCH(int, confirmHeight);

        if (retail) Config::appFlavor = Flavor::KOVRA_RETAIL;
        setDark(dark);
        coffee();
        show(screen);
        for (const char *name : {"editor.discount", "editor.changePrice", "editor.priceTag", "editor.changeQty", "editor.notes"})
            QVERIFY2(find(name), name);
        QCOMPARE(find("editor.changeSize") != nullptr, !retail);
        QCOMPARE(find("editor.confirm")->height(), confirmHeight);
        QCOMPARE(find("editor.bar")->height(), screen.width() >= 600 ? 120 : 100);
        // The tile without a colour shows the dark picture in the dark theme only.
        QCOMPARE(find<ModifierTile>("editor.modifier.301")->hasPicture(), dark);
        QCOMPARE(find<ModifierTile>("editor.modifier.302")->fill(), std::optional<QColor>(QColor(0x2E, 0x7D, 0x32)));
        QCOMPARE(find<QLabel>("editor.modifier.301.price")->text(), QString(" $0.5"));
        QCOMPARE(find<QLabel>("editor.modifier.302.quantity")->text(), QString("1"));
        shoot(host.get(), QStringLiteral("line-editor-") + QTest::currentDataTag());
        Config::appFlavor = Flavor::KOVRA;
    }

    // Tile, plus and minus: 1, 2, 1, then the price label again.
    void tileTapsAndMinus()
    {
        coffee();
        show();
        QStringList seen;
        auto shown = [&] {
            if (auto *q = find<QLabel>("editor.modifier.301.quantity")) return q->text();
            return find<QLabel>("editor.modifier.301.price")->text();
        };
        seen << shown();
        tap("editor.modifier.301");
        seen << shown();
        // The plus has no action of its own: a tap on it lands on the tile.
        QWidget *tile = find("editor.modifier.301");
        QWidget *plus = find("editor.modifier.301.plus");
        QVERIFY(plus->testAttribute(Qt::WA_TransparentForMouseEvents));
        QTRY_VERIFY(tile->width() > 100 && tile->height() > 80);  // laid out again after the redraw
        QCOMPARE(tile->childAt(plus->geometry().center()), nullptr);
        QTest::mouseClick(tile, Qt::LeftButton, {}, plus->geometry().center());
        QTest::qWait(5);
        seen << shown();
        tap("editor.modifier.301.minus");
        seen << shown();
        tap("editor.modifier.301.minus");
        seen << shown();
        QCOMPARE(seen, (QStringList{" $0.5", "1", "2", "1", " $0.5"}));
    }

    // A tab shows its group's tiles; the tab on show is marked.
    void tabsSwitchGroups()
    {
        coffee();
        show();
        QVERIFY(find("editor.modifier.301"));
        QVERIFY(!find("editor.modifier.321"));
        tap("editor.tab.32");
        QVERIFY(find("editor.modifier.321"));
        QVERIFY(!find("editor.modifier.301"));
        QVERIFY(find<TouchButton>("editor.tab.32")->background().alpha() > 0);
        QCOMPARE(find<TouchButton>("editor.tab.31")->background().alpha(), 0);
    }

    void withoutModifiers()
    {
        w->select(11);
        show();
        QCOMPARE(find<QLabel>("editor.empty")->text(), QString("No modifiers for this product"));
        QVERIFY(host->findChildren<TouchButton *>(QRegularExpression("^editor\\.tab\\.")).isEmpty());
        shoot(host.get(), QStringLiteral("line-editor-no-modifiers"));
    }

    // "Confirm" closes the editor of an unsent line; "Notes" opens the note dialog.
    void buttonsReachTheirActions()
    {
        coffee();
        show();
        w->dialogs->answer<KitchenNoteAsk>(NoteAnswer{QStringLiteral("Extra hot"), QString()});
        tap("editor.notes");
        QTRY_COMPARE(cart().selectedOrder->kitchenNote.value_or(""), QString("Extra hot"));
        tap("editor.confirm");
        QTRY_COMPARE(cart().selectedOrder, nullptr);
    }
};

QTEST_MAIN(TestLineEditorScreen)
#include "tst_line_editor_screen.moc"

#include "LineEditorTestSupport.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"

#include "cart/CartAsks.h"
#include "platform/Clock.h"
#include "platform/IdSource.h"

// The line editor's operations on a real store, dialogs and the PIN gate
// scripted: what each button does to the selected line, and Confirm's two paths.
namespace {
enum class Action {
    Discount,
    ChangePrice,
    ChangeQty
};

QCoro::Task<void> run(LineEditorController &editor, Action action)
{
    switch (action) {
    case Action::Discount: co_await editor.discount(); break;
    case Action::ChangePrice: co_await editor.selectChangePrice(); break;
    case Action::ChangeQty: co_await editor.selectChangeQuanity(); break;
    }
}

// How many times the action's dialog was asked.
int dialogsOf(const ScriptedDialogHost &dialogs, Action action)
{
    switch (action) {
    case Action::Discount: return dialogs.countOf<DiscountAsk>();
    case Action::ChangePrice: return dialogs.countOf<ChangePriceAsk>();
    case Action::ChangeQty: return dialogs.countOf<ChangeQuantityAsk>();
    }
    return 0;
}

// The next price or quantity dialog answers `typed`.
void answerTyped(ScriptedDialogHost &dialogs, Action action, const QString &typed)
{
    if (action == Action::ChangePrice) dialogs.answer<ChangePriceAsk>(typed);
    else dialogs.answer<ChangeQuantityAsk>(typed);
}

DiscountAnswer discountAnswer(const QString &percent, const QString &reason)
{
    return DiscountAnswer{percent, reason, nlohmann::ordered_json::object()};
}
}  // namespace
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(std::optional<double>)

class TestLineEditor : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorWorld> w;

    CartController &cart() { return *w->cartController; }
    LineEditorController &editor() { return *w->editor; }

private Q_SLOTS:
    void init()
    {
        w = std::make_unique<EditorWorld>();
        w->catalogue->product(11, 5.0);
        w->open();
    }
    void cleanup()
    {
        w.reset();
        Clock::reset();
        IdSource::reset();
        Timing::setScale(0);
    }

    // The three gated buttons: which permission each asks for, and that a
    // refused gate opens nothing; with autoLogout off no PIN is asked.
    void gatedButtons_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("autoLogout");
        QTest::addColumn<bool>("pinAnswer");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("opened");

        QTest::newRow("Discount asks Discount") << Action::Discount << true << true << QStringList{"Discount"} << true;
        QTest::newRow("Change Price asks Change Price") << Action::ChangePrice << true << true << QStringList{"Change Price"} << true;
        QTest::newRow("Change Qty asks Discount") << Action::ChangeQty << true << true << QStringList{"Discount"} << true;
        QTest::newRow("refused: no dialog") << Action::ChangePrice << true << false << QStringList{"Change Price"} << false;
        QTest::newRow("autoLogout off: Discount without PIN") << Action::Discount << false << false << QStringList{} << true;
        QTest::newRow("autoLogout off: Change Price without PIN") << Action::ChangePrice << false << false << QStringList{} << true;
        QTest::newRow("autoLogout off: Change Qty without PIN") << Action::ChangeQty << false << false << QStringList{} << true;
    }
    void gatedButtons()
    {
        QFETCH(Action, action);
        QFETCH(bool, autoLogout);
        QFETCH(bool, pinAnswer);
        QFETCH(QStringList, asked);
        QFETCH(bool, opened);

        w->open(QStringLiteral("dining"), std::nullopt, autoLogout);
        w->select(11);
        w->pin->answer = pinAnswer;
        runTask(run(editor(), action));
        QCOMPARE(w->pin->asked, asked);
        QCOMPARE(dialogsOf(*w->dialogs, action) == 1, opened);
    }

    // Typed texts: a number of 0 or more is taken over as it stands; a text
    // that does not read, or a negative number, changes nothing.
    void typedPriceAndQuantity_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("expected");

        for (const Action a : {Action::ChangePrice, Action::ChangeQty}) {
            const double unchanged = a == Action::ChangePrice ? 5.0 : 2.0;
            const char *what = a == Action::ChangePrice ? "price" : "quantity";
            QTest::addRow("%s 0 is taken over", what) << a << "0" << 0.0;
            QTest::addRow("%s 2.5", what) << a << "2.5" << 2.5;
            QTest::addRow("%s -1 changes nothing", what) << a << "-1" << unchanged;
            QTest::addRow("%s abc changes nothing", what) << a << "abc" << unchanged;
            QTest::addRow("%s 1..5 changes nothing", what) << a << "1..5" << unchanged;
            QTest::addRow("%s empty changes nothing", what) << a << "" << unchanged;
        }
    }
    void typedPriceAndQuantity()
    {
        QFETCH(Action, action);
        QFETCH(QString, typed);
        QFETCH(double, expected);

        const auto line = w->select(11, 2);
        answerTyped(*w->dialogs, action, typed);
        runTask(run(editor(), action));
        QCOMPARE(action == Action::ChangePrice ? line->tempRate : line->count, expected);
        QCOMPARE(action == Action::ChangePrice ? line->count : line->tempRate, action == Action::ChangePrice ? 2.0 : 5.0);
    }

    // The discount dialog's percent, clamped to 0..100; a text that is not a
    // number leaves percent and reason as they were.
    void discount_data()
    {
        QTest::addColumn<std::optional<DiscountAnswer>>("answer");  // none: closed
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("reason");

        using A = std::optional<DiscountAnswer>;
        QTest::newRow("12.5 with a reason") << A(discountAnswer("12.5", "Staff")) << 12.5 << "Staff";
        QTest::newRow("150 gives 100") << A(discountAnswer("150", "Too much")) << 100.0 << "Too much";
        QTest::newRow("-5 gives 0") << A(discountAnswer("-5", "")) << 0.0 << "";
        QTest::newRow("x changes nothing") << A(discountAnswer("x", "Ignored")) << 7.0 << "Before";
        QTest::newRow("closed changes nothing") << A() << 7.0 << "Before";
    }
    void discount()
    {
        QFETCH(std::optional<DiscountAnswer>, answer);
        QFETCH(double, percent);
        QFETCH(QString, reason);

        const auto line = w->select(11, 2);
        line->rateOfDiscount = 7.0;
        line->discountReason = QStringLiteral("Before");
        if (answer) w->dialogs->answer<DiscountAsk>(*answer);
        runTask(editor().discount());
        QCOMPARE(line->rateOfDiscount.value_or(-1), percent);
        QCOMPARE(line->discountReason.value_or("none"), reason);
        // The dialog opened on the line's amount at its percent.
        QVERIFY(!w->dialogs->asked.empty());
        const DiscountAsk *asked = w->dialogs->asked.front().as<DiscountAsk>();
        QVERIFY(asked);
        QCOMPARE(asked->base, 10.0);
        QCOMPARE(asked->percent, 7.0);
    }

    // Tapped twice, then minus twice: 1, 2, 1, then the price label again.
    void modifierUpAndDown()
    {
        w->catalogue->modifierGroup(31, 11, "Milk", 0, 2);
        const ModifiersObject oat = w->catalogue->modifier(301, 31, "Oat", 0.5);
        const auto line = w->select(11);
        QCOMPARE(editor().getQuantity(301), QString(""));
        QStringList seen;
        editor().addModifier(oat);
        seen << *editor().getQuantity(301);
        editor().addModifier(oat);
        seen << *editor().getQuantity(301);
        editor().reduceModifier(oat);
        seen << *editor().getQuantity(301);
        editor().reduceModifier(oat);
        seen << *editor().getQuantity(301);
        QCOMPARE(seen, (QStringList{"1", "2", "1", ""}));
        QVERIFY(line->modifiers.isEmpty());
        cart().selectedOrder = nullptr;
        QCOMPARE(editor().getQuantity(301), std::nullopt);
    }

    // A tile's price: the currency and the price as a plain number.
    void priceLabel_data()
    {
        QTest::addColumn<std::optional<double>>("price");
        QTest::addColumn<QString>("label");
        QTest::newRow("whole") << std::optional<double>(2) << " $2.0";
        QTest::newRow("cents") << std::optional<double>(0.5) << " $0.5";
        QTest::newRow("none") << std::optional<double>() << " $";
    }
    void priceLabel()
    {
        QFETCH(std::optional<double>, price);
        QFETCH(QString, label);
        QCOMPARE(LineEditorController::priceLabel(price), label);
    }

    // Closing the quantity dialog without a number still matches the line's promotions.
    void cancelledQuantityStillMatchesPromotion()
    {
        w->catalogue->promotion(1, "PERCENTAGE_DISCOUNT", "10");
        w->catalogue->promotionRule(1, 1, 11, 1);
        const auto line = w->select(11);
        w->dialogs->dismiss<ChangeQuantityAsk>();  // quantity closed, the promotion picked
        w->dialogs->answer<PromoPickerAsk>(0);
        runTask(editor().selectChangeQuanity());
        QCOMPARE(line->count, 1.0);
        QCOMPARE(w->dialogs->countOf<PromoPickerAsk>(), 1);
        QCOMPARE(line->promoId.value_or(""), QString("1"));
    }

    // A price typed after a price tag stays when the cart's tag is reset;
    // without one, the reset gives back the price from before the tag.
    void manualPriceAfterTag_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("afterReset");
        QTest::newRow("typed 7 survives the reset") << "7" << 7.0;
        QTest::newRow("nothing typed: the price before the tag") << "" << 5.0;
    }
    void manualPriceAfterTag()
    {
        QFETCH(QString, typed);
        QFETCH(double, afterReset);

        w->catalogue->priceTag(1, "Happy hour");
        w->catalogue->tagPrice(1, 11, 9.0);
        const auto line = w->select(11);
        w->dialogs->answer<PriceTagAsk>(PriceTagPick{PriceTagPick::Kind::Chosen, 1});
        runTask(cart().openPriceTag());
        QCOMPARE(line->tempRate, 9.0);
        if (!typed.isEmpty()) {
            w->dialogs->answer<ChangePriceAsk>(typed);
            runTask(editor().selectChangePrice());
        }
        w->dialogs->answer<PriceTagAsk>(PriceTagPick{PriceTagPick::Kind::Reset, 0});
        runTask(cart().openPriceTag());
        QCOMPARE(line->tempRate, afterReset);
    }

    // The size dialog's answer, taken whole or not at all; a product without
    // sizes opens no dialog.
    void changeSize_data()
    {
        QTest::addColumn<std::optional<SizeChoice>>("answer");  // none: closed
        QTest::addColumn<QString>("size");
        QTest::addColumn<double>("rate");
        using A = std::optional<SizeChoice>;
        QTest::newRow("chosen") << A(SizeChoice{6.5, 2, "Large"}) << "Large" << 6.5;
        // An answer of another form is taken as none before it reaches the cart.
        QTest::newRow("an id that is not an integer") << A() << "Small" << 5.0;
        QTest::newRow("closed") << A() << "Small" << 5.0;
    }
    void changeSize()
    {
        QFETCH(std::optional<SizeChoice>, answer);
        QFETCH(QString, size);
        QFETCH(double, rate);

        w->catalogue->size(1, 11, "Small", 5.0);
        w->catalogue->size(2, 11, "Large", 6.5);
        const auto line = w->select(11);
        line->size = QStringLiteral("Small");
        line->sizeId = 1;
        if (answer) w->dialogs->answer<SizeAsk>(*answer);
        runTask(editor().sizeButton());
        QCOMPARE(line->size.value_or(""), size);
        QCOMPARE(line->tempRate, rate);
    }
    void changeSizeWithoutSizesOpensNothing()
    {
        w->select(11);
        runTask(editor().sizeButton());
        QCOMPARE(w->dialogs->countOf<SizeAsk>(), 0);
    }

    // The kitchen note and its price; a note with nobody selected is refused.
    void kitchenNote_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("note");
        QTest::addColumn<double>("notePrice");
        QTest::addColumn<QStringList>("snacks");
        QTest::newRow("note at 1.5") << true << "1.5" << "No ice" << 1.5 << QStringList{};
        QTest::newRow("empty price gives 0") << true << "" << "No ice" << 0.0 << QStringList{};
        QTest::newRow("price not a number gives 0") << true << "a" << "No ice" << 0.0 << QStringList{};
        QTest::newRow("no line selected") << false << "1" << "" << -1.0
                                          << QStringList{"Alert / Please Select an Order to continue"};
    }
    void kitchenNote()
    {
        QFETCH(bool, selected);
        QFETCH(QString, price);
        QFETCH(QString, note);
        QFETCH(double, notePrice);
        QFETCH(QStringList, snacks);

        const auto line = w->select(11);
        if (!selected) cart().selectedOrder = nullptr;
        w->dialogs->answer<KitchenNoteAsk>(NoteAnswer{QStringLiteral("No ice"), price});
        runTask(editor().selectKitchenNote());
        QCOMPARE(line->kitchenNote.value_or(""), note);
        QCOMPARE(line->notePrice.value_or(-1), notePrice);
        QCOMPARE(snackBars(*w->dialogs), snacks);
    }

    // Confirm on an unsent line with "MODIFIER_FORCE_SELECTION" on steps
    // through the mandatory groups in their order, then closes the editor.
    void confirmStepsThroughMandatoryGroups_data()
    {
        QTest::addColumn<bool>("force");
        QTest::addColumn<qint64>("showing");
        QTest::addColumn<qint64>("next");  // 0: the editor closed
        QTest::newRow("first mandatory to the next") << true << qint64(41) << qint64(43);
        QTest::newRow("last mandatory closes") << true << qint64(43) << qint64(0);
        QTest::newRow("an optional group goes to the first mandatory") << true << qint64(42) << qint64(41);
        QTest::newRow("off: closes at once") << false << qint64(41) << qint64(0);
    }
    void confirmStepsThroughMandatoryGroups()
    {
        QFETCH(bool, force);
        QFETCH(qint64, showing);
        QFETCH(qint64, next);

        w->set("MODIFIER_FORCE_SELECTION", force ? "true" : "false");
        w->catalogue->modifierGroup(41, 11, "Bread", 1, 1, true, 1);
        w->catalogue->modifierGroup(42, 11, "Extras", 0, 3, false, 2);
        w->catalogue->modifierGroup(43, 11, "Sauce", 1, 1, true, 3);
        for (const qint64 group : {41, 42, 43}) w->catalogue->modifier(group * 10, group, "Choice", 0);
        const auto line = w->select(11);
        QCOMPARE(cart().modifierGroups.size(), size_t(3));
        editor().selectGroup(showing);
        runTask(editor()._confirmClick());
        if (next == 0) {
            QCOMPARE(cart().selectedOrder, nullptr);
        } else {
            QCOMPARE(cart().selectedOrder, line);
            QVERIFY(cart().selectedModifierGroup);
            QCOMPARE(cart().selectedModifierGroup->category.modicatId, next);
        }
    }

    // A submitted line edited and confirmed is stored under "edit" + its id,
    // with its edits and its modifiers; the editor closes.
    void confirmSubmittedLine()
    {
        w->set("TERMINAL_ID", "7");
        w->set("USER_ID", "40");
        w->catalogue->modifierGroup(31, 11, "Milk", 0, 5);
        const ModifiersObject oat = w->catalogue->modifier(301, 31, "Oat", 0.5);
        const ModifiersObject soy = w->catalogue->modifier(302, 31, "Soy", 0.7);
        w->storedTicket("T1");
        w->storedLine("T1", "71", 11, 5.0, 1);
        w->open(QStringLiteral("dining"), QStringLiteral("T1"));
        cart().submittedOrderEditable = true;
        QCOMPARE(cart().orderedList.size(), 1);
        const auto line = cart().orderedList.front();
        cart().onOrderSelect(line);
        QCOMPARE(cart().selectedOrder, line);
        QTRY_VERIFY(!cart().modifierGroups.empty());
        editor().addModifier(oat);
        editor().addModifier(oat);
        editor().addModifier(soy);
        w->dialogs->answer<ChangeQuantityAsk>("3");
        w->dialogs->answer<ChangePriceAsk>("4.5");
        w->dialogs->answer<DiscountAsk>(discountAnswer("10", "Regular"));
        runTask(editor().selectChangeQuanity());
        runTask(editor().selectChangePrice());
        runTask(editor().discount());
        Clock::setFixedMs(1700000000123);

        runTask(editor()._confirmClick());
        QTest::qWait(5);  // the line's write is not waited for

        QCOMPARE(cart().selectedOrder, nullptr);
        QCOMPARE(line->id.value_or(""), QString("edit71"));
        const std::optional<OrderObject> stored = runTask(w->db->tickets().getOrderByIdOrder("edit71"));
        QVERIFY(stored);
        QCOMPARE(stored->productCount, 3.0);
        QCOMPARE(stored->tempRate, 4.5);
        QCOMPARE(stored->rateOfDiscount, 10.0);
        QCOMPARE(stored->discount_reason.value_or(""), QString("Regular"));
        QVERIFY(!runTask(w->db->tickets().getOrderByIdOrder("71")));
        QStringList rows;
        for (const OrderModifierObject &m : w->modifiersOf("edit71"))
            rows << QStringLiteral("%1 %2 %3x%4 @%5 p%6 u%7 s%8")
                        .arg(m.ordermodifierId, m.modifier)
                        .arg(m.modifierId)
                        .arg(m.modifierCount)
                        .arg(m.price)
                        .arg(m.productId)
                        .arg(m.userId)
                        .arg(m.isSync);
        rows.sort();
        QCOMPARE(rows, (QStringList{"717000000001230 Oat 301x2 @0.5 p11 u40 s0", "717000000001231 Soy 302x1 @0.7 p11 u40 s0"}));
    }

    // Two confirms in one millisecond still give every modifier its own id.
    void confirmsInOneMillisecondKeepIdsApart()
    {
        w->set("TERMINAL_ID", "7");
        w->catalogue->modifierGroup(31, 11, "Milk", 0, 5);
        const ModifiersObject oat = w->catalogue->modifier(301, 31, "Oat", 0.5);
        w->storedTicket("T1");
        w->storedLine("T1", "71", 11, 5.0, 1);
        w->storedLine("T1", "72", 11, 5.0, 1);
        w->open(QStringLiteral("dining"), QStringLiteral("T1"));
        Clock::setFixedMs(1700000000123);
        for (const auto &line : QList(cart().orderedList)) {
            cart().selectedOrder = line;
            runTask(cart().loadModifier());
            editor().addModifier(oat);
            runTask(editor()._confirmClick());
        }
        QTest::qWait(5);
        const auto first = w->modifiersOf("edit71");
        const auto second = w->modifiersOf("edit72");
        QCOMPARE(first.size(), size_t(1));
        QCOMPARE(second.size(), size_t(1));
        QVERIFY(first.front().ordermodifierId != second.front().ordermodifierId);
    }

    // A submitted line gone from the store (voided or moved elsewhere) writes
    // nothing; the editor closes and the submitted lines reload.
    void confirmLineGoneFromStore()
    {
        w->catalogue->modifierGroup(31, 11, "Milk", 0, 5);
        const ModifiersObject oat = w->catalogue->modifier(301, 31, "Oat", 0.5);
        w->storedTicket("T1");
        w->storedLine("T1", "71", 11, 5.0, 1);
        w->open(QStringLiteral("dining"), QStringLiteral("T1"));
        const auto line = cart().orderedList.front();
        cart().selectedOrder = line;
        runTask(cart().loadModifier());
        editor().addModifier(oat);
        testBoxes(w->db).orders->query(OrderObject_::orderId.equals("71")).build().remove();

        runTask(editor()._confirmClick());
        QTest::qWait(5);
        QCOMPARE(cart().selectedOrder, nullptr);
        QCOMPARE(testBoxes(w->db).orderModifier->count(), qint64(0));
        QCOMPARE(testBoxes(w->db).orders->count(), qint64(0));
        QVERIFY(cart().orderedList.isEmpty());
    }
};

QTEST_MAIN(TestLineEditor)
#include "tst_line_editor.moc"

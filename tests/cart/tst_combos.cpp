#include "CartTestSupport.h"
#include "data/MenuStore.h"
#include "support/TestBoxes.h"

#include "cart/combo_helper.h"
#include "platform/Clock.h"
#include "sales/ProcessedOrderModel.h"

// Combos on a real store: the lines a combo makes and their prices, the
// builder's choices and check, the quick pick, editing a combo of the cart,
// and the combined price of a combo's lines.
namespace {
using Entries = QList<QPair<qint64, qint64>>;
}

class TestCombos : public QObject {
    Q_OBJECT
    std::unique_ptr<CartWorld> w;

    QStringList snackBars() const { return ::snackBars(*w->dialogs); }

    static QString describe(const QList<CartController::Line> &lines)
    {
        QStringList out;
        for (const auto &l : lines) out << QStringLiteral("%1*%2@%3").arg(l->menu.id).arg(l->count).arg(l->tempRate);
        return out.join(", ");
    }

private Q_SLOTS:
    void init() { w = std::make_unique<CartWorld>(); }
    void cleanup() { w.reset(); }

    // --- the lines of a combo ------------------------------------------------

    void loadComboHelper_data()
    {
        QTest::addColumn<double>("comboPrice");
        QTest::addColumn<double>("extra");
        QTest::addColumn<Entries>("chosen");  // product (1: at 4, 2: at 6, 3 and 4: at 0, 9: not stored) x quantity
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("total");
        QTest::newRow("A x1, B x1 at 8: in proportion") << 8.0 << 0.0 << Entries{{1, 1}, {2, 1}} << "1*1@3.2, 2*1@4.8" << "8.00";
        QTest::newRow("B x2: 2 and 3 per unit") << 8.0 << 0.0 << Entries{{1, 1}, {2, 2}} << "1*1@2, 2*2@3" << "8.00";
        QTest::newRow("the extra joins the price") << 8.0 << 2.0 << Entries{{1, 1}, {2, 1}} << "1*1@4, 2*1@6" << "10.00";
        QTest::newRow("a product not stored: no line, not in the sum") << 8.0 << 0.0 << Entries{{9, 1}, {1, 1}, {2, 1}}
                                                                       << "1*1@3.2, 2*1@4.8" << "8.00";
        QTest::newRow("quantity 0: no line") << 8.0 << 0.0 << Entries{{1, 0}, {2, 2}} << "2*2@4" << "8.00";
        QTest::newRow("every product at 0: shared per unit") << 8.0 << 0.0 << Entries{{3, 1}, {4, 3}} << "3*1@2, 4*3@2" << "8.00";
    }
    void loadComboHelper()
    {
        QFETCH(double, comboPrice);
        QFETCH(double, extra);
        QFETCH(Entries, chosen);
        QFETCH(QString, lines);
        QFETCH(QString, total);
        w->catalogue->product(1, 4.0);
        w->catalogue->product(2, 6.0);
        w->catalogue->product(3, 0.0);
        w->catalogue->product(4, 0.0);
        w->set("STAFF_ID", "7");
        const ComboObject combo = w->catalogue->combo(30, comboPrice);
        const auto made = combo_helper::loadComboHelper(ProductQuantities::of(chosen), combo, extra, *w->port);
        QCOMPARE(describe(made), lines);
        QCOMPARE(utils::getTotalSum(values(made), {}), total);

        QSet<QString> ids, batches;
        for (const auto &l : made) {
            QCOMPARE(l->comboBatch, made.front()->comboBatch);
            QCOMPARE(*l->comboId, QString("30"));
            QCOMPARE(l->createBy, 7LL);
            QVERIFY(l->modifiers.isEmpty() && !l->isFreeProduct && l->rateOfDiscount == 0.0);
            ids.insert(*l->id);
            batches.insert(l->batch);
        }
        QCOMPARE(ids.size(), made.size());
        QCOMPARE(batches.size(), made.size());
    }

    // Two calls on a stopped clock: every id and both combo batches differ.
    void idsOnAStoppedClock()
    {
        w->catalogue->product(1, 4.0);
        w->catalogue->product(2, 6.0);
        const ComboObject combo = w->catalogue->combo(30, 8.0);
        Clock::setFixedMs(1700000000000);
        const auto first = combo_helper::loadComboHelper(ProductQuantities::of({{1, 1}, {2, 1}}), combo, 0, *w->port);
        const auto second = combo_helper::loadComboHelper(ProductQuantities::of({{1, 1}, {2, 1}}), combo, 0, *w->port);
        Clock::reset();
        QVERIFY(first.front()->comboBatch != second.front()->comboBatch);
        QSet<QString> ids;
        for (const auto &l : first + second) {
            QVERIFY(l->id->startsWith("1700000000000"));
            ids.insert(*l->id);
        }
        QCOMPARE(ids.size(), 4);
    }

    // --- the builder -----------------------------------------------------------

    // "A B A" taps A, B, A; "B=3" sets B's stepper to 3.
    void trim_data()
    {
        QTest::addColumn<qint64>("max");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<Entries>("held");
        QTest::newRow("max 1 holding A: B leaves only B") << 1LL << "A B" << Entries{{2, 1}};
        QTest::newRow("max 2, A then B: A's earlier unit gives way") << 2LL << "A B A" << Entries{{1, 1}, {2, 1}};
        QTest::newRow("max 2, B then A: A again gives A 2") << 2LL << "B A A" << Entries{{1, 2}};
        QTest::newRow("max 0: every tap empties it") << 0LL << "A B" << Entries{};
        QTest::newRow("stepper over the max keeps the last units") << 2LL << "A B B=3" << Entries{{2, 2}};
        QTest::newRow("stepper on a product not held starts it at 1") << 3LL << "A B=3" << Entries{{1, 1}, {2, 1}};
        QTest::newRow("stepper to 0 removes it") << 3LL << "A B A=0" << Entries{{2, 1}};
        QTest::newRow("a product held at 0 stops the trim") << 1LL << "A A=-1 B B" << Entries{{1, 0}, {2, 2}};
    }
    void trim()
    {
        QFETCH(qint64, max);
        QFETCH(QString, steps);
        QFETCH(Entries, held);
        w->catalogue->product(1, 4.0);
        w->catalogue->product(2, 6.0);
        const ComboObject combo = w->catalogue->combo(30, 8.0);
        w->catalogue->comboGroup(40, 30, "Mains", 0, max);
        w->catalogue->groupProduct(40, 1);
        w->catalogue->groupProduct(40, 2);
        ComboCustomisationState builder(*w->port, combo, {});
        builder.loadData();
        const QHash<QString, qint64> ids{{"A", 1}, {"B", 2}};
        for (const QString &step : steps.split(' ')) {
            if (step.contains('=')) builder.stepperChanged(40, ids.value(step.section('=', 0, 0)), step.section('=', 1).toLongLong());
            else builder.tapProduct(40, ids.value(step));
        }
        QCOMPARE(builder.selection.value(40).entries(), held);
    }

    void loadDataTakesDefaultsAtTheMinimumOrTheEditAsItIs()
    {
        for (qint64 id : {1, 2, 3}) w->catalogue->product(id, 4.0);
        const ComboObject combo = w->catalogue->combo(30, 8.0);
        w->catalogue->comboGroup(40, 30, "Mains", 2, 3);
        w->catalogue->comboGroup(41, 30, "Drinks", 1, 1);
        w->catalogue->groupProduct(40, 1, true);
        w->catalogue->groupProduct(40, 2);
        w->catalogue->groupProduct(41, 3, true);
        ComboCustomisationState fresh(*w->port, combo, {});
        fresh.loadData();
        QCOMPARE(fresh.selection, ComboChoices::of({{40, ProductQuantities::of({{1, 2}})}, {41, ProductQuantities::of({{3, 1}})}}));

        const ComboChoices edited = ComboChoices::of({{40, ProductQuantities::of({{2, 1}})}});
        ComboCustomisationState editing(*w->port, combo, {}, edited);
        editing.loadData();
        QCOMPARE(editing.selection, edited);
    }

    void productValidation_data()
    {
        QTest::addColumn<Entries>("mains");   // group 40: min 1, max 2; product 1 costs 1.5 extra
        QTest::addColumn<Entries>("drinks");  // group 41: min 1, max 1
        QTest::addColumn<bool>("dropDrinksRecord");
        QTest::addColumn<QString>("snackBar");
        QTest::addColumn<double>("extra");  // < 0: nothing handed over
        QTest::newRow("both met; 1.5 chosen twice adds 3") << Entries{{1, 2}} << Entries{{3, 1}} << false << "" << 3.0;
        QTest::newRow("an empty first group fails its own minimum")
            << Entries{} << Entries{{3, 1}} << false << "Alert / Select at least 1 Products from Mains category" << -1.0;
        QTest::newRow("a later group's minimum is checked") << Entries{{2, 1}} << Entries{} << false
                                                            << "Alert / Select at least 1 Products from Drinks category" << -1.0;
        QTest::newRow("over the maximum") << Entries{{2, 1}} << Entries{{3, 1}, {4, 1}} << false
                                          << "Alert / only 1 Products from Drinks category" << -1.0;
        QTest::newRow("a group no longer stored is named null") << Entries{{2, 1}} << Entries{} << true
                                                                << "Alert / Select at least 1 Products from null category" << -1.0;
    }
    void productValidation()
    {
        QFETCH(Entries, mains);
        QFETCH(Entries, drinks);
        QFETCH(bool, dropDrinksRecord);
        QFETCH(QString, snackBar);
        QFETCH(double, extra);
        for (qint64 id : {1, 2, 3, 4}) w->catalogue->product(id, 4.0);
        const ComboObject combo = w->catalogue->combo(30, 8.0);
        w->catalogue->comboGroup(40, 30, "Mains", 1, 2);
        w->catalogue->comboGroup(41, 30, "Drinks", 1, 1);
        w->catalogue->groupProduct(40, 1, false, 1.5);
        w->catalogue->groupProduct(40, 2);
        w->catalogue->groupProduct(41, 3, false, 0.0);
        w->catalogue->groupProduct(41, 4);
        std::optional<ComboResult> handed;
        bool called = false;
        ComboCustomisationState builder(*w->port, combo, [&](std::optional<ComboResult> r) {
            called = true;
            handed = std::move(r);
        });
        builder.loadData();
        if (!mains.isEmpty()) builder.selection.insert(40, ProductQuantities::of(mains));
        if (!drinks.isEmpty()) builder.selection.insert(41, ProductQuantities::of(drinks));
        if (dropDrinksRecord) testBoxes(w->db).comboGroup->remove(41);
        runTask(builder.productValidation());
        QCOMPARE(snackBars(), snackBar.isEmpty() ? QStringList() : QStringList{snackBar});
        QCOMPARE(called, extra >= 0);
        if (extra < 0) return;
        QVERIFY(handed);
        QCOMPARE(handed->extra, extra);
        QCOMPARE(handed->returnMap.entries(), mains + drinks);
        QCOMPARE(handed->edit, builder.selection);
    }

    // --- the combo list --------------------------------------------------------

    void openingShowsTheFirstAvailableGroupingAndSearchesAll()
    {
        w->catalogue->comboGrouping(1, "Retired", 0);
        w->catalogue->comboGrouping(2, "Lunch");
        w->catalogue->comboGrouping(3, "Dinner");
        w->catalogue->combo(30, 8.0, 2, QStringLiteral("Lunch box"));
        w->catalogue->combo(31, 9.0, 3, QStringLiteral("Dinner box"));
        auto cart = w->cart();
        auto list = cart->comboList();
        runTask(list->open());
        QCOMPARE(list->combos.size(), 1u);
        QCOMPARE(list->combos.front().comboId, 30);
        QVERIFY(!list->selectedGroupingId);
        QCOMPARE(list->groupings->size(), 3u);  // the inactive one keeps its chip
        list->setSearch("BOX");
        QCOMPARE(list->combos.size(), 2u);
        list->tapChip(list->groupings->at(2));
        QCOMPARE(list->combos.size(), 1u);
        QCOMPARE(list->combos.front().comboId, 31);
    }

    void quickPick_data()
    {
        QTest::addColumn<qint64>("min");  // of the one group; < 0: the combo has no groups
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("total");
        QTest::newRow("at the minimum, extra once") << 2LL << "1*2@4.75" << "9.50";
        QTest::newRow("a minimum of 0 gives no line") << 0LL << "" << "";
        QTest::newRow("a combo without groups adds nothing") << -1LL << "" << "";
    }
    void quickPick()
    {
        QFETCH(qint64, min);
        QFETCH(QString, lines);
        QFETCH(QString, total);
        w->catalogue->product(1, 4.0);
        const ComboObject combo = w->catalogue->combo(30, 8.0);
        if (min >= 0) {
            w->catalogue->comboGroup(40, 30, "Mains", min, 3);
            w->catalogue->groupProduct(40, 1, true, 1.5);
        }
        auto cart = w->cart();
        cart->openCombo();
        auto list = cart->comboList();
        list->tapCombo(combo);
        QCOMPARE(describe(cart->unorderedList), lines);
        QCOMPARE(cart->comboView, lines.isEmpty());  // the list stays when nothing was added
        if (!total.isEmpty()) QCOMPARE(utils::getTotalSum(values(cart->unorderedList), {}), total);
    }

    void aProductInTwoGroupsKeepsTheLaterQuantity()
    {
        w->catalogue->product(1, 4.0);
        w->catalogue->product(2, 6.0);
        const ComboObject combo = w->catalogue->combo(30, 8.0);
        w->catalogue->comboGroup(40, 30, "Mains", 1, 3);
        w->catalogue->comboGroup(41, 30, "Sides", 2, 3);
        w->catalogue->groupProduct(40, 1, true);
        w->catalogue->groupProduct(40, 2, true);
        w->catalogue->groupProduct(41, 1, true);
        auto cart = w->cart();
        const auto pick = cart->comboList()->quickPick(combo);
        QCOMPARE(pick.chosen.entries(), (Entries{{1, 2}, {2, 1}}));
    }

    // --- editing a combo of the cart -------------------------------------------

    void editReplacesTheBatchOnlyWhenConfirmed()
    {
        w->catalogue->product(1, 4.0);
        w->catalogue->product(2, 6.0);
        w->catalogue->product(3, 5.0);
        const ComboObject combo = w->catalogue->combo(30, 8.0);
        w->catalogue->comboGroup(40, 30, "Mains", 1, 2);
        w->catalogue->groupProduct(40, 1, true);
        w->catalogue->groupProduct(40, 2, true);
        w->catalogue->groupProduct(40, 3);
        auto cart = w->cart();
        const ProductObject plain = *w->db->menu().getFoodById(3);
        const auto plainLine = runTask(cart->addNewOrder(plain));

        // A new combo from the list, set up and added.
        cart->openCombo();
        cart->comboList()->editCombo(combo);
        auto builder = cart->comboBuilder();
        runTask(builder->productValidation());
        QCOMPARE(describe(cart->unorderedList), QString("3*1@5, 1*1@3.2, 2*1@4.8"));
        QVERIFY(!cart->comboView && !cart->selectedCombo);
        const auto first = cart->unorderedList.at(1);
        const auto second = cart->unorderedList.at(2);
        const QString batch = *first->comboBatch;
        const ComboChoices recorded = *first->selectedComboCore;
        QCOMPARE(recorded, ComboChoices::of({{40, ProductQuantities::of({{1, 1}, {2, 1}})}}));
        ModifierModel ketchup;
        ketchup.id = 501;
        ketchup.quantity = 1;
        second->modifiers = {ketchup};
        second->kitchenNote = QStringLiteral("no ice");

        // Re-opened, changed and closed: nothing of it stays.
        cart->comboCustomisation(first);
        QCOMPARE(*cart->editComboBatch, batch);
        builder = cart->comboBuilder();
        builder->tapProduct(40, 3);
        builder->close();
        QCOMPARE(*first->selectedComboCore, recorded);
        QCOMPARE(*second->selectedComboCore, recorded);
        QCOMPARE(cart->unorderedList.size(), 3);
        QVERIFY(!cart->editComboBatch && !cart->selectedCombo);

        // Re-opened and confirmed: the batch is replaced, B keeps its modifiers and note.
        cart->comboCustomisation(first);
        builder = cart->comboBuilder();
        builder->tapProduct(40, 3);  // A gives way
        runTask(builder->productValidation());
        QCOMPARE(describe(cart->unorderedList), QString("3*1@5, 2*1@4.36364, 3*1@3.63636"));
        QCOMPARE(cart->unorderedList.front(), plainLine);
        const auto newB = cart->unorderedList.at(1);
        QVERIFY(*newB->comboBatch != batch);
        QCOMPARE(newB->modifiers.size(), 1);
        QCOMPARE(newB->kitchenNote, std::optional<QString>("no ice"));
        QVERIFY(cart->unorderedList.at(2)->modifiers.isEmpty());
        QCOMPARE(*newB->selectedComboCore, ComboChoices::of({{40, ProductQuantities::of({{2, 1}, {3, 1}})}}));
        QVERIFY(!cart->editComboBatch && !cart->editComboCore && !cart->comboView);
    }

    // --- the combined price ------------------------------------------------------

    void combinedPrice()
    {
        auto line = [](const char *batch, double rate, double count, double discount = 0, qint64 voided = 0, const char *comboId = "30") {
            OrderModel l;
            if (batch) l.comboBatch = QString(batch);
            l.comboId = QString(comboId);
            l.tempRate = rate;
            l.count = count;
            l.rateOfDiscount = discount;
            l.voidItem = voided;
            l.notePrice = 9;  // not part of it
            return l;
        };
        // Batch "1": 2 x 3 less 10 %, 4, and a voided 5: 5.4 + 4 + 5. Batch "2" interleaved: 1.5 x 2.
        QList<OrderModel> lines{line("1", 3, 2, 10), line("2", 1.5, 2), line("1", 4, 1), line(nullptr, 7, 1),
            line("1", 5, 1, 0, 1), line("2", 1, 1, 0, 0, "31")};
        ProcessedOrderModel::setComboCombinedPrice(lines);
        const QList<double> expected{14.4, 4.0, 14.4, -1, 14.4, 4.0};  // -1: left unset
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines.at(i).comboCombinedPrice.has_value(), expected.at(i) >= 0);
            if (expected.at(i) >= 0) QCOMPARE(*lines.at(i).comboCombinedPrice, expected.at(i));
        }

        // The bill keys by combo id and batch: the two combos of batch "2" part.
        ProcessedOrderModel::setComboCombinedPrice(lines, ProcessedOrderModel::ComboKey::IdAndBatch);
        QCOMPARE(*lines.at(1).comboCombinedPrice, 3.0);
        QCOMPARE(*lines.at(5).comboCombinedPrice, 1.0);
    }
};

QTEST_GUILESS_MAIN(TestCombos)
#include "tst_combos.moc"

// The cart's prompt dialogs on the real window, tapped by object name, with
// their answers read as the cart reads them (cart/CartPrompts): ask price,
// the note dialog in both uses, the price tags, the promotion picker, the
// delete question and the size picker. A real temporary store holds the quick notes.
#include "cart/CartController.h"
#include "cart/CartPrompts.h"
#include "catalogue/QuickNoteRoot.h"
#include "data/DatabaseController.h"
#include "data/DownloadStore.h"
#include "data/StoreCatalogPort.h"
#include "events/EventController.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/ScaleBridge.h"
#include "shell/DialogHost.h"
#include "shell/Pref.h"
#include "shell/UiSeams.h"
#include "support/CatalogueFixture.h"
#include "support/RecordingPlatform.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
class CountingKeyboard : public TouchKeyboard {
public:
    int shown = 0;
    int closed = 0;
    void show() override { ++shown; }
    void close() override { ++closed; }
};

qint64 localMs(int hour, int minute) { return QDateTime(QDate(2026, 3, 2), QTime(hour, minute)).toMSecsSinceEpoch(); }

ProductObject flagged(qint64 askprice, qint64 askqty, qint64 weight)
{
    ProductObject p;
    p.id = 1;
    p.askprice = askprice;
    p.askqty = askqty;
    p.weight = weight;
    return p;
}
}  // namespace

class TestCartPromptDialogs : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DialogWindow> ui;
    DatabaseController *db = nullptr;
    CountingKeyboard *keyboard = nullptr;

    template <class T = QWidget>
    T *find(const QString &name) { return ui->find<T>(name); }
    void tap(const QString &name) { QVERIFY(ui->tap(name)); }
    void tapOutside() { ui->tapOutside(); }
    void waitFor(const QString &dialog) { QTRY_VERIFY2(find(dialog) && find(dialog)->isVisible(), qPrintable(dialog)); }
    void set(const QString &key, bool on) { runTask(Pref::setPrefBool(key, on)); }
    void addQuickNotes(const QStringList &notes)
    {
        std::vector<QuickNoteRoot> rows;
        for (const QString &n : notes) {
            QuickNoteRoot r;
            r.id = qint64(rows.size()) + 1;
            r.note = n;
            r.isDelete = 0;
            rows.push_back(r);
        }
        QuickNoteRoot gone;
        gone.id = qint64(rows.size()) + 1;
        gone.note = QStringLiteral("Deleted");
        gone.isDelete = 1;
        rows.push_back(gone);
        runTask(db->downloads().insertquickNote(rows));
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        keyboard = static_cast<CountingKeyboard *>(Get::put<TouchKeyboard>(new CountingKeyboard()));
        db = new DatabaseController();
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        Get::putReplaceable<DatabaseController>(db);
        ui = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        ui.reset();
        Clock::reset();
        env.reset();
    }

    // --- ask price -------------------------------------------------------

    void askPriceShowsTheFlagsFieldsAndReturnsTheTexts_data()
    {
        QTest::addColumn<qint64>("askprice");
        QTest::addColumn<qint64>("askqty");
        QTest::addColumn<qint64>("weight");
        QTest::addColumn<QStringList>("shown");   // the fields and the keypad that show
        QTest::addColumn<QStringList>("actions");  // key:<id>, type:<field>=<text>, done, close
        QTest::addColumn<QStringList>("answer");   // price, quantity, weight; empty: no answer
        const QStringList all{"price", "keypad", "quantity", "weight"};
        QTest::newRow("price only: keypad") << 2LL << 0LL << 0LL << QStringList{"price", "keypad"}
                                            << QStringList{"key:1", "key:2", "key:dot", "key:5", "key:ok"}
                                            << QStringList{"12.5", "", ""};
        QTest::newRow("points unchecked") << 2LL << 0LL << 0LL << QStringList{"price", "keypad"}
                                          << QStringList{"key:1", "key:dot", "key:dot", "key:5", "done"}
                                          << QStringList{"1..5", "", ""};
        QTest::newRow("back on an empty field") << 2LL << 0LL << 0LL << QStringList{"price", "keypad"}
                                                << QStringList{"key:back", "key:0", "key:7", "key:back", "key:ok"}
                                                << QStringList{"0", "", ""};
        QTest::newRow("price and quantity: no keypad") << 2LL << 2LL << 0LL << QStringList{"price", "quantity"}
                                                       << QStringList{"type:price=3.5", "type:quantity=2", "done"}
                                                       << QStringList{"3.5", "2", ""};
        QTest::newRow("quantity only") << 0LL << 2LL << 0LL << QStringList{"quantity"}
                                       << QStringList{"type:quantity=4", "done"} << QStringList{"", "4", ""};
        QTest::newRow("flag 1 is off") << 1LL << 0LL << 2LL << QStringList{"weight"}
                                       << QStringList{"type:weight=0.75", "done"} << QStringList{"", "", "0.75"};
        QTest::newRow("close gives nothing") << 2LL << 0LL << 0LL << QStringList{"price", "keypad"}
                                             << QStringList{"key:9", "close"} << QStringList{};
    }
    void askPriceShowsTheFlagsFieldsAndReturnsTheTexts()
    {
        QFETCH(qint64, askprice);
        QFETCH(qint64, askqty);
        QFETCH(qint64, weight);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, answer);
        auto pending = startPending(CartPrompts::askPrice(flagged(askprice, askqty, weight)));
        waitFor("dlg.askPrice");
        for (const QString &part : QStringList{"price", "keypad", "quantity", "weight"}) {
            QWidget *w = find("dlg.askPrice." + part);
            QCOMPARE(w && w->isVisible(), shown.contains(part));
        }
        QVERIFY(!find("dlg.askPrice.readWeight"));  // "SCALE" off
        for (const QString &action : actions) {
            if (action.startsWith("key:")) tap("dlg.askPrice.key." + action.mid(4));
            else if (action.startsWith("type:")) {
                const QStringList kv = action.mid(5).split('=');
                QTest::keyClicks(find<QLineEdit>("dlg.askPrice." + kv[0]), kv[1]);
            } else tap("dlg.askPrice." + action);
        }
        QTRY_VERIFY(pending->done);
        QVERIFY(!find("dlg.askPrice"));
        QCOMPARE(pending->value.has_value(), !answer.isEmpty());
        if (!answer.isEmpty()) {
            QCOMPARE(pending->value->price, answer[0]);
            QCOMPARE(pending->value->quantity, answer[1]);
            QCOMPARE(pending->value->weight, answer[2]);
        }
    }

    void askPriceIsNotClosedByATapOutside()
    {
        auto pending = startPending(CartPrompts::askPrice(flagged(2, 0, 0)));
        waitFor("dlg.askPrice");
        tapOutside();
        QTest::qWait(30);
        QVERIFY(find("dlg.askPrice"));
        QVERIFY(!pending->done);
        tap("dlg.askPrice.close");
        QTRY_VERIFY(pending->done);
    }

    void readWeightFillsTheWeightFieldFromTheScaleBridge_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QVariant>("reading");
        QTest::addColumn<QString>("weight");
        QTest::newRow("a number") << true << QVariant(1.25) << "1.25";
        QTest::newRow("a text") << true << QVariant("0.500") << "0.500";
        QTest::newRow("nothing") << true << QVariant() << "null";
        QTest::newRow("no scale channel") << false << QVariant() << "null";
    }
    void readWeightFillsTheWeightFieldFromTheScaleBridge()
    {
        QFETCH(bool, answered);
        QFETCH(QVariant, reading);
        QFETCH(QString, weight);
        set("SCALE", true);
        auto *bridge = static_cast<RecordingScaleBridge *>(Get::put<ScaleBridge>(new RecordingScaleBridge()));
        bridge->reply = ScaleBridge::Reply{answered, reading, answered ? QString() : QString("no channel")};
        // A price-only product: the weight field is hidden and still filled.
        auto pending = startPending(CartPrompts::askPrice(flagged(2, 0, 0)));
        waitFor("dlg.askPrice");
        ui->shoot("askPrice-scale");
        tap("dlg.askPrice.readWeight");
        QTRY_COMPARE(bridge->calls.size(), 1);
        QCOMPARE(bridge->calls.first().first, QString("GET_WEIGHT"));
        QTRY_COMPARE(find<QLineEdit>("dlg.askPrice.weight")->text(), weight);
        tap("dlg.askPrice.key.ok");
        QTRY_VERIFY(pending->done);
        QCOMPARE(pending->value->weight, weight);
        QCOMPARE(pending->value->price, QString());
    }

    // --- note ------------------------------------------------------------

    void pickUpDelaysWriteOneMarkAtTheEnd_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QStringList>("picks");  // "<minutes>@<hh:mm>"
        QTest::addColumn<QString>("note");
        QTest::newRow("10 at 14:05") << "" << QStringList{"10@14:05"} << "| Pick-Up in 10 min - 02 : 15 PM|";
        QTest::newRow("then 20 at 14:06 replaces it")
            << "No onion" << QStringList{"10@14:05", "20@14:06"} << "No onion| Pick-Up in 20 min - 02 : 26 PM|";
        QTest::newRow("the empty entry still marks") << "" << QStringList{"@14:05"} << "| Pick-Up in  min - 02 : 05 PM|";
        QTest::newRow("a single bar goes") << "a|b" << QStringList{"30@11:40"} << "ab| Pick-Up in 30 min - 12 : 10 PM|";
        QTest::newRow("text between the bars goes, past midnight")
            << "x|old mark|y" << QStringList{"60@23:30"} << "xy| Pick-Up in 60 min - 12 : 30 AM|";
    }
    void pickUpDelaysWriteOneMarkAtTheEnd()
    {
        QFETCH(QString, initial);
        QFETCH(QStringList, picks);
        QFETCH(QString, note);
        auto pending = startPending(CartPrompts::kitchenNote(initial, std::nullopt));
        waitFor("dlg.note");
        auto *pickup = find<QComboBox>("dlg.note.pickup");
        for (const QString &pick : picks) {
            const QStringList parts = pick.split('@');
            const QTime at = QTime::fromString(parts[1], "hh:mm");
            Clock::setFixedMs(localMs(at.hour(), at.minute()));
            pickup->setCurrentIndex(pickup->findText(parts[0]));
            emit pickup->textActivated(parts[0]);  // the cashier's choice in the drop-down
        }
        QCOMPARE(find<QLineEdit>("dlg.note.text")->text(), note);
        tap("dlg.note.done");
        QTRY_VERIFY(pending->done);
        QCOMPARE(pending->value->note, std::optional<QString>(note));
        QCOMPARE(pending->value->price, QString());
    }

    void kitchenNoteStartsFromTheLinesNoteAndPrice_data()
    {
        QTest::addColumn<QVariant>("price");  // invalid: none
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::newRow("2.5") << QVariant(2.5) << "2.5" << "" << "2.5";
        QTest::newRow("3 as a decimal") << QVariant(3.0) << "3.0" << "" << "3.0";
        QTest::newRow("0 starts empty") << QVariant(0.0) << "" << "1x" << "1x";
        QTest::newRow("none starts empty") << QVariant() << "" << "" << "";
    }
    void kitchenNoteStartsFromTheLinesNoteAndPrice()
    {
        QFETCH(QVariant, price);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        const std::optional<double> initial = price.isValid() ? std::optional<double>(price.toDouble()) : std::nullopt;
        auto pending = startPending(CartPrompts::kitchenNote(QString("Well done"), initial));
        waitFor("dlg.note");
        QCOMPARE(find<QLineEdit>("dlg.note.text")->text(), QString("Well done"));
        auto *field = find<QLineEdit>("dlg.note.price");
        QVERIFY(field && field->isVisible());
        QCOMPARE(field->text(), shown);
        QTest::keyClicks(field, typed);
        tap("dlg.note.done");
        QTRY_VERIFY(pending->done);
        QVERIFY(pending->value);
        QCOMPARE(pending->value->price, answer);  // as typed: the line editor reads it
    }

    void quickNotesFollowTheUseAndTheSetting_data()
    {
        QTest::addColumn<bool>("lineNote");
        QTest::addColumn<bool>("showQuickNote");
        QTest::addColumn<int>("offered");
        QTest::newRow("line note, setting off: only Clear") << true << false << 0;
        QTest::newRow("line note, setting on") << true << true << 2;
        QTest::newRow("ticket note, setting off") << false << false << 2;
    }
    void quickNotesFollowTheUseAndTheSetting()
    {
        QFETCH(bool, lineNote);
        QFETCH(bool, showQuickNote);
        QFETCH(int, offered);
        addQuickNotes({"Rare", "<b>Hot</b>"});
        set("ShowQuickNote", showQuickNote);
        std::shared_ptr<Pending<std::optional<NoteAnswer>>> pending;
        if (lineNote) {
            auto kitchen = startPending(CartPrompts::kitchenNote(std::nullopt, std::nullopt));
            Q_UNUSED(kitchen);
        } else {
            const TicketNoteAsk ask{.initialNote = QString()};
            pending = startPending(DialogHost::current().ask(ask));
        }
        waitFor("dlg.note");
        QVERIFY(find("dlg.note.clear"));
        QCOMPARE(find("dlg.note.quickNotes")->findChildren<QAbstractButton *>().size(), 1 + offered);
        QCOMPARE(find<QLineEdit>("dlg.note.price") != nullptr, lineNote);
        ui->shoot(QString("note-%1").arg(lineNote ? "line" : "ticket"));
        if (!offered) return;
        // A quick note appends ", " and its text, also on an empty field; names stay plain text.
        tap("dlg.note.quick.1");
        tap("dlg.note.quick.1");
        QCOMPARE(find<QLineEdit>("dlg.note.text")->text(), QString(", <b>Hot</b>, <b>Hot</b>"));
        tap("dlg.note.quick.0");
        QCOMPARE(find<QLineEdit>("dlg.note.text")->text(), QString(", <b>Hot</b>, <b>Hot</b>, Rare"));
        tap("dlg.note.clear");
        QCOMPARE(find<QLineEdit>("dlg.note.text")->text(), QString());
        if (lineNote) return;
        QTest::keyClicks(find<QLineEdit>("dlg.note.text"), "Table by the door");
        tap("dlg.note.done");
        QTRY_VERIFY(pending->done);
        QVERIFY(pending->value);
        QCOMPARE(pending->value->note.value_or(QString()), QString("Table by the door"));
        QCOMPARE(pending->value->price, QString());
    }

    void noteClosesWithNothingAndTheTouchKeyboardFollowsIt_data()
    {
        QTest::addColumn<bool>("outside");
        QTest::newRow("close icon") << false;
        QTest::newRow("tap outside") << true;
    }
    void noteClosesWithNothingAndTheTouchKeyboardFollowsIt()
    {
        QFETCH(bool, outside);
        auto pending = startPending(CartPrompts::kitchenNote(QString("x"), 2.0));
        waitFor("dlg.note");
        // The note field takes the focus after the first frame, which opens the keyboard.
        QTRY_VERIFY(find<QLineEdit>("dlg.note.text")->hasFocus());
        QCOMPARE(keyboard->shown, 1);
        QCOMPARE(keyboard->closed, 0);
        if (outside) tapOutside();
        else tap("dlg.note.close");
        QTRY_VERIFY(pending->done);
        QVERIFY(!pending->value);
        QTRY_COMPARE(keyboard->closed, 1);
    }

    // --- price tags, promotions, the delete question, sizes -----------------

    void priceTagDialogGivesItsThreeAnswers_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("tag");
        QTest::newRow("a tag") << "dlg.priceTag.tag.7" << int(PriceTagAnswer::Kind::Chosen) << 7LL;
        QTest::newRow("Reset") << "dlg.priceTag.reset" << int(PriceTagAnswer::Kind::Reset) << 0LL;
        QTest::newRow("Cancel") << "dlg.priceTag.cancel" << int(PriceTagAnswer::Kind::Nothing) << 0LL;
        QTest::newRow("outside") << "outside" << int(PriceTagAnswer::Kind::Nothing) << 0LL;
    }
    void priceTagDialogGivesItsThreeAnswers()
    {
        QFETCH(QString, action);
        QFETCH(int, kind);
        QFETCH(qint64, tag);
        std::vector<PriceTagObject> tags(2);
        tags[0].id = 3;
        tags[0].tagName = "Happy Hour";
        tags[1].id = 7;
        tags[1].tagName = "Staff";
        auto pending = startPending(CartPrompts::pickPriceTag(tags));
        waitFor("dlg.priceTag");
        QCOMPARE(find<QLabel>("dlg.priceTag.title")->text(), QString("Price Tag"));
        QCOMPARE(find<QAbstractButton>("dlg.priceTag.tag.3")->text(), QString("Happy Hour"));
        if (action == "outside") tapOutside();
        else tap(action);
        QTRY_VERIFY(pending->done);
        QCOMPARE(int(pending->value.kind), kind);
        QCOMPARE(pending->value.tag.id, tag);
        if (tag) QCOMPARE(pending->value.tag.tagName, QString("Staff"));
    }

    void promoPickerOffersEachCandidate_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<qint64>("picked");  // 0: dismissed
        QTest::newRow("the second") << "dlg.promoPicker.1" << 22LL;
        QTest::newRow("the first") << "dlg.promoPicker.0" << 21LL;
        QTest::newRow("dismissed by a tap outside") << "outside" << 0LL;
    }
    void promoPickerOffersEachCandidate()
    {
        QFETCH(QString, action);
        QFETCH(qint64, picked);
        std::vector<PromotionsObject> candidates(2);
        candidates[0].id = 21;
        candidates[0].promoName = "2 for 1";
        candidates[1].id = 22;
        candidates[1].promoName = "<i>Lunch</i> deal";
        auto pending = startPending(CartPrompts::pickPromotion(candidates));
        waitFor("dlg.promoPicker");
        QCOMPARE(find<QLabel>("dlg.promoPicker.message")->text(), QString("Please Select Promo To Apply"));
        QCOMPARE(find<QAbstractButton>("dlg.promoPicker.1")->text(), QString("<i>Lunch</i> deal"));
        if (action == "outside") tapOutside();
        else tap(action);
        QTRY_VERIFY(pending->done);
        QCOMPARE(pending->value.has_value(), picked != 0);
        if (picked) QCOMPARE(pending->value->id, picked);
    }

    void deleteQuestionAsksRemoveProductOrPromo_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("choice");
        QTest::newRow("Remove Product") << "dlg.removePromo.0" << int(CartPrompts::DeleteChoice::RemoveProduct);
        QTest::newRow("Remove Promo") << "dlg.removePromo.1" << int(CartPrompts::DeleteChoice::RemovePromo);
        QTest::newRow("the cross goes on as Remove Product") << "dlg.removePromo.close" << int(CartPrompts::DeleteChoice::RemoveProduct);
    }
    void deleteQuestionAsksRemoveProductOrPromo()
    {
        QFETCH(QString, button);
        QFETCH(int, choice);
        auto pending = startPending(CartPrompts::askRemoveProductOrPromo());
        waitFor("dlg.removePromo");
        QCOMPARE(find<QLabel>("dlg.removePromo.message")->text(), QString("Would you like to Remove the product or Remove promo"));
        QCOMPARE(find<QAbstractButton>("dlg.removePromo.0")->text(), QString("Remove Product"));
        QCOMPARE(find<QAbstractButton>("dlg.removePromo.1")->text(), QString("Remove Promo"));
        tapOutside();
        QTest::qWait(30);
        QVERIFY(!pending->done);  // a tap outside does not close it
        tap(button);
        QTRY_VERIFY(pending->done);
        QCOMPARE(int(pending->value), choice);
    }

    void sizeDialogAnswersTheThreeKeys_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<qint64>("id");  // 0: nothing
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("name");
        QTest::newRow("Large") << "dlg.size.5" << 5LL << 4.5 << "Large";
        QTest::newRow("a whole amount") << "dlg.size.6" << 6LL << 12.0 << "Family <br> size";
        QTest::newRow("outside") << "outside" << 0LL << 0.0 << "";
    }
    void sizeDialogAnswersTheThreeKeys()
    {
        QFETCH(QString, action);
        QFETCH(qint64, id);
        QFETCH(double, amount);
        QFETCH(QString, name);
        std::vector<SizesObject> sizes(2);
        sizes[0].id = 5;
        sizes[0].sizeName = "Large";
        sizes[0].sizeAmount = 4.5;
        sizes[1].id = 6;
        sizes[1].sizeName = "Family <br> size";
        sizes[1].sizeAmount = 12;
        auto pending = startPending(CartPrompts::showSize(sizes));
        waitFor("dlg.size");
        // The amount as a plain decimal after the currency sign.
        QVERIFY(find<QLabel>("dlg.size.5.price")->text().endsWith("4.5"));
        QVERIFY(find<QLabel>("dlg.size.6.price")->text().endsWith("12.0"));
        QCOMPARE(find<QLabel>("dlg.size.6.name")->textFormat(), Qt::PlainText);
        if (action == "outside") tapOutside();
        else tap(action);
        QTRY_VERIFY(pending->done);
        QCOMPARE(pending->value.has_value(), id != 0);
        if (id) {
            QCOMPARE(pending->value->id, id);
            QCOMPARE(pending->value->amount, amount);
            QCOMPARE(pending->value->name, name);
        }
    }

    // --- the cart on the real dialogs ------------------------------------------

    void aTillTapRunsTheDialogsTheProductAsksFor()
    {
        CatalogueFixture catalogue(*db);
        StoreCatalogPort port(*db);
        const ProductObject sized = catalogue.product(1, 5.0);
        catalogue.size(1, 1, "Large", 7.5);
        const ProductObject priced = catalogue.product(2, 5.0, ProductFlags{2, 0, 0, 0});
        const ProductObject weighed = catalogue.product(3, 12.0, ProductFlags{0, 0, 2, 0});
        set("SCALE", true);
        EventController::registerInLocator()->setWeight(0.5);
        CartController cart(port, "retail");
        runTask(cart.loadTicket());

        auto first = startPending(cart.addToUnorderedList(sized));
        waitFor("dlg.size");
        tap("dlg.size.1");
        QTRY_VERIFY(first->done);
        auto second = startPending(cart.addToUnorderedList(priced));
        waitFor("dlg.askPrice");
        for (const QString &key : QStringList{"1", "2", "dot", "5", "ok"}) tap("dlg.askPrice.key." + key);
        QTRY_VERIFY(second->done);
        auto third = startPending(cart.addToUnorderedList(weighed));
        waitFor("dlg.weight");
        QCOMPARE(find<QLabel>("dlg.weight.price")->text(), QString("$6.000"));
        tap("dlg.weight.ok");
        QTRY_VERIFY(third->done);

        QCOMPARE(cart.unorderedList.size(), 3);
        QCOMPARE(cart.unorderedList[0]->tempRate, 7.5);
        QCOMPARE(cart.unorderedList[0]->size, std::optional<QString>("Large"));
        QCOMPARE(cart.unorderedList[1]->tempRate, 12.5);
        QCOMPARE(cart.unorderedList[2]->count, 0.5);
        QCOMPARE(cart.unorderedList[2]->tempRate, 12.0);
        QCOMPARE(Get::find<EventController>()->weight(), 0.0);
    }

    // --- what a cashier sees ------------------------------------------------

    void eachDialogInBothThemes_data() { addThemeRows(); }
    void eachDialogInBothThemes()
    {
        QFETCH(bool, dark);
        if (qEnvironmentVariableIsEmpty("KOVRA_SCREENSHOTS")) QSKIP("KOVRA_SCREENSHOTS is not set");
        ui->setDark(dark);
        set("SCALE", true);
        set("ShowQuickNote", true);
        addQuickNotes({"No onion", "Extra cheese", "Well done", "Gluten free"});
        const QString theme = dark ? "dark" : "light";
        const auto shootAndClose = [&](const QString &dialog, const QString &closer) {
            waitFor(dialog);
            ui->shoot(dialog.mid(4) + "-" + theme);
            if (closer == "outside") tapOutside();
            else tap(closer);
            QTRY_VERIFY(!find(dialog));
        };
        startPending(CartPrompts::askPrice(flagged(2, 0, 0)));
        shootAndClose("dlg.askPrice", "dlg.askPrice.close");
        startPending(CartPrompts::askPrice(flagged(2, 2, 2)));
        waitFor("dlg.askPrice");
        ui->shoot("askPrice-fields-" + theme);
        tap("dlg.askPrice.close");
        startPending(CartPrompts::kitchenNote(QString("No onion"), 2.5));
        shootAndClose("dlg.note", "dlg.note.close");
        std::vector<PriceTagObject> tags(4);
        const QStringList names{"Happy Hour", "Staff", "Delivery", "Members"};
        for (int i = 0; i < 4; ++i) {
            tags[i].id = i + 1;
            tags[i].tagName = names[i];
        }
        startPending(CartPrompts::pickPriceTag(tags));
        shootAndClose("dlg.priceTag", "dlg.priceTag.cancel");
        std::vector<PromotionsObject> promos(2);
        promos[0].promoName = "2 for 1";
        promos[1].promoName = "Lunch deal";
        startPending(CartPrompts::pickPromotion(promos));
        shootAndClose("dlg.promoPicker", "outside");
        startPending(CartPrompts::askRemoveProductOrPromo());
        shootAndClose("dlg.removePromo", "dlg.removePromo.close");
        std::vector<SizesObject> sizes(4);
        const QStringList sizeNames{"Small", "Regular", "Large", "Extra large family size with a long name"};
        for (int i = 0; i < 4; ++i) {
            sizes[i].id = i + 1;
            sizes[i].sizeName = sizeNames[i];
            sizes[i].sizeAmount = 3.5 + i * 2;
        }
        startPending(CartPrompts::showSize(sizes));
        shootAndClose("dlg.size", "outside");
    }
};

QTEST_MAIN(TestCartPromptDialogs)
#include "tst_cart_prompt_dialogs.moc"

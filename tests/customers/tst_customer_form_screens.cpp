// The customer screens offscreen, opened by their routes and dialog requests
// and tapped by object name: the form in its three layouts, the form as the
// payment screen's picker, the list page, the picker dialog, the details
// dialog of an e-mailed receipt and the support page; pictures of each.
#include "customers/CustomerFormPicker.h"
#include "data/PeopleStore.h"
#include "support/TestBoxes.h"
#include "customers/CustomerTexts.h"
#include "customers/CustomersAsks.h"
#include "customers/ui/AddEditCustomer.h"
#include "customers/ui/CustomerScreen.h"
#include "data/DataTestSupport.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/UiSeams.h"
#include "state/KovraController.h"
#include "state/UiUtilEmail.h"
#include "support/RecordingUrlLauncher.h"
#include "support/ui/DialogWindow.h"
#include "support/ui/WindowNavigation.h"
#include "support/ui/Screenshots.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace texts = CustomerTexts;

class TestCustomerFormScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;
    std::unique_ptr<DialogWindow> w;

    void store(const QString &id, const QString &name, const QString &tel, const QString &email)
    {
        CustomerObject c;
        c.customerId = id;
        c.customerCode = id;
        c.name = name;
        c.tel = tel;
        c.email = email;
        c.addressLine1 = QString("12 Harbour Rd");
        c.customerWalletPoints = 120;
        testBoxes(db).customer->put(c);
    }
    template <class T = QWidget>
    T *visible(const QString &name) const
    {
        T *found = nullptr;
        if (!QTest::qWaitFor([&] { return (found = w->find<T>(name)) && found->isVisible(); }, 5000)) return nullptr;
        return found && found->isVisible() ? found : nullptr;
    }
    void type(const QString &name, const QString &text) const
    {
        auto *field = visible<QLineEdit>(name);
        QVERIFY2(field, qPrintable(name));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Get::put<SlaveRelay>(new RecordingRelay);
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        w = std::make_unique<DialogWindow>();
        auto *routes = new WindowNavigation;
        routes->nav = w->nav();
        Get::putReplaceable<RootNavigation>(routes);
        store("C1", "Ana Lima", "021 555 0101", "ana@example.com");
        store("C2", "Bea Cole", "022 555 0102", "bea@example.com");
        store("C3", "Cy", "023 555 0103", "");
    }
    void cleanup()
    {
        w.reset();
        env.reset();
    }

    // Landscape rows of three with the header and the cards; portrait rows
    // of two, or one a line below 600, without them.
    void formLayouts_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("withCustomer");
        for (bool dark : {false, true})
            for (bool customer : {false, true}) {
                const QString tail = QString(dark ? " dark" : " light") + (customer ? ", customer" : ", new");
                QTest::newRow(qPrintable("landscape" + tail)) << dark << QSize(1280, 800) << int(AddEditCustomer::Layout::Landscape) << customer;
                QTest::newRow(qPrintable("portrait" + tail)) << dark << QSize(800, 1280) << int(AddEditCustomer::Layout::PortraitWide) << customer;
                QTest::newRow(qPrintable("narrow" + tail)) << dark << QSize(480, 900) << int(AddEditCustomer::Layout::PortraitNarrow) << customer;
            }
    }
    void formLayouts()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QFETCH(int, layout);
        QFETCH(bool, withCustomer);
        w->setDark(dark);
        w->window()->resize(size);
        QJsonObject args;
        if (withCustomer) args.insert("customerId", "C1");
        auto result = startPending(w->nav()->pushNamed(CustomerRoutes::form, args));
        auto *page = qobject_cast<AddEditCustomer *>(w->nav()->topRoute());
        QVERIFY(page);
        QTRY_COMPARE(int(page->currentLayout()), layout);
        QTRY_COMPARE(page->controller()->loadedCustomer().has_value(), withCustomer);
        settle();
        const bool landscape = layout == int(AddEditCustomer::Layout::Landscape);
        QCOMPARE(w->find<QWidget>("addEditCustomer.header")->isVisible(), landscape && withCustomer);
        QCOMPARE(w->find<QWidget>("addEditCustomer.cards")->isVisible(), landscape && withCustomer);
        // The vouchers page and the transactions screen are built: their
        // actions show with a customer loaded.
        QCOMPARE(w->find<QWidget>("addEditCustomer.vouchers")->isVisible(), withCustomer);
        QCOMPARE(w->find<QWidget>("addEditCustomer.transactions")->isVisible(), withCustomer);
        // The account page is built: the balance card opens it.
        QVERIFY(w->find<QWidget>("addEditCustomer.card.balance")->isEnabled());
        QCOMPARE(w->find<QAbstractButton>("addEditCustomer.button")->text(), withCustomer ? texts::update : texts::add);
        if (withCustomer) QCOMPARE(w->find<QLineEdit>("addEditCustomer.name")->text(), QString("Ana Lima"));
        const QRect code = w->find<QWidget>("addEditCustomer.code")->geometry();
        const QRect phone = w->find<QWidget>("addEditCustomer.phone")->geometry();
        QCOMPARE(code.top() < phone.top(), layout == int(AddEditCustomer::Layout::PortraitNarrow));
        w->shoot(QString("customer-form-%1-%2-%3")
                     .arg(landscape ? "landscape" : (layout == int(AddEditCustomer::Layout::PortraitWide) ? "portrait" : "narrow"),
                         withCustomer ? "customer" : "new", dark ? "dark" : "light"));
        QVERIFY(Navigator::close(page));
        QTRY_VERIFY(result->done);
    }

    // After the first frame the scanner's field or the name takes the focus and
    // the touch keyboard opens; closing the form puts the keyboard away.
    void focusAndKeyboard_data()
    {
        QTest::addColumn<bool>("scanner");
        QTest::newRow("scanner: the code") << true;
        QTest::newRow("the name") << false;
    }
    void focusAndKeyboard()
    {
        QFETCH(bool, scanner);
        struct Keyboard : TouchKeyboard {
            int shown = 0;
            int closed = 0;
            void show() override { ++shown; }
            void close() override { ++closed; }
        };
        auto *keyboard = new Keyboard;
        Get::put<TouchKeyboard>(keyboard);
        runTask(Pref::setPrefBool("customerSearchWithScanner", scanner));
        w->window()->activateWindow();
        auto result = startPending(w->nav()->pushNamed(CustomerRoutes::add, {}));
        QTRY_COMPARE(keyboard->shown, 1);
        auto *page = w->nav()->topRoute();
        QTRY_VERIFY(page->findChild<QWidget *>(scanner ? "addEditCustomer.code" : "addEditCustomer.name")->hasFocus());
        QCOMPARE(keyboard->closed, 0);
        QVERIFY(Navigator::close(page));
        QTRY_COMPARE(keyboard->closed, 1);
    }

    // Suggestions under Name: a tap fills the form with that customer.
    void aSuggestionFillsTheForm()
    {
        auto result = startPending(w->nav()->pushNamed(CustomerRoutes::add, {}));
        type("addEditCustomer.name", "bea");
        auto *suggestion = visible<QAbstractButton>("addEditCustomer.suggestion.C2");
        QVERIFY(suggestion);
        w->shoot("customer-form-suggestions-light");
        QTest::mouseClick(suggestion, Qt::LeftButton);
        QTRY_COMPARE(w->find<QLineEdit>("addEditCustomer.phone")->text(), QString("022 555 0102"));
        QVERIFY(visible("addEditCustomer.header"));
        QVERIFY(w->tap("addEditCustomer.reset"));
        QTRY_VERIFY(!w->find<QWidget>("addEditCustomer.header")->isVisible());
        QVERIFY(w->find<QLineEdit>("addEditCustomer.phone")->text().isEmpty());
        QVERIFY(Navigator::close(w->nav()->topRoute()));
    }

    // The payment screen's picker: "Proceed" gives the customer, an emptied name removes it.
    void thePaymentScreensPicker_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("proceed") << "Ana L" << int(CustomerPicker::Choice::Kind::Chosen);
        QTest::newRow("empty name") << "" << int(CustomerPicker::Choice::Kind::Removed);
    }
    void thePaymentScreensPicker()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        CustomerFormPicker picker;
        auto choice = startPending(picker.pickForPayment(QString("C1")));
        QTRY_COMPARE(w->nav()->currentRouteName(), CustomerRoutes::form);
        auto *form = qobject_cast<AddEditCustomer *>(w->nav()->topRoute());
        QVERIFY(form);
        QTRY_VERIFY(form->controller()->loadedCustomer());
        auto *button = form->findChild<QAbstractButton *>("addEditCustomer.button");
        QCOMPARE(button->text(), texts::proceed);
        auto *field = form->findChild<QLineEdit *>("addEditCustomer.name");
        QTRY_COMPARE(field->text(), QString("Ana Lima"));
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, name);
        QTRY_COMPARE(form->controller()->text(AddEditCustomerController::Name), name);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(choice->done);
        QCOMPARE(int(choice->value.kind), kind);
        if (kind == int(CustomerPicker::Choice::Kind::Chosen)) QCOMPARE(choice->value.customer->name, name);
        QCOMPARE(db->people().getCustomerByIdSync("C1")->name, name.isEmpty() ? QString("Ana Lima") : name);
    }

    // The list: typing narrows it, a line opens the form on its customer, "+" a new one.
    void theListPage_data() { addThemeRows(); }
    void theListPage()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        auto page = startPending(w->nav()->pushNamed(CustomerRoutes::list, {}));
        QVERIFY(visible("customer.line.C3"));
        w->shoot(QString("customer-list-%1").arg(dark ? "dark" : "light"));
        type("customer.search", "bea");
        QTRY_VERIFY(!w->find<QWidget>("customer.line.C1"));
        QVERIFY(w->tap("customer.line.C2"));
        QTRY_COMPARE(w->nav()->currentRouteName(), CustomerRoutes::form);
        auto *form = qobject_cast<AddEditCustomer *>(w->nav()->topRoute());
        QTRY_COMPARE(form->controller()->loadedCustomer()->customerId, QString("C2"));
        QVERIFY(Navigator::close(form));
        // Back on the list: everyone again, the search text kept.
        QTRY_VERIFY(w->find<QWidget>("customer.line.C1"));
        QCOMPARE(w->find<QLineEdit>("customer.search")->text(), QString("bea"));
        QVERIFY(w->tap("customer.add"));
        QTRY_COMPARE(w->nav()->currentRouteName(), CustomerRoutes::form);
        QVERIFY(!qobject_cast<AddEditCustomer *>(w->nav()->topRoute())->controller()->loadedCustomer());
    }

    void deleteFromTheList()
    {
        auto page = startPending(w->nav()->pushNamed(CustomerRoutes::list, {}));
        QVERIFY(w->tap("customer.delete.C2"));
        QVERIFY(w->tap("dlg.choice.1"));  // "Ok"
        QTRY_VERIFY(!w->find<QWidget>("customer.line.C2"));
        QCOMPARE(db->people().getCustomerByIdSync("C2")->isDelete, qint64(1));
    }

    // The picker dialog: the badge rule, a tap chooses (and hides "+"), the check answers.
    void thePickerDialog_data() { addThemeRows(); }
    void thePickerDialog()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        const CustomerSelectAsk ask;
        auto answer = startPending(DialogHost::current().ask(ask));
        QVERIFY(visible("dlg.customerSelect.line.C1"));
        QVERIFY(w->find<QLabel>("dlg.customerSelect.badge.C1"));
        QVERIFY(!w->find<QLabel>("dlg.customerSelect.badge.C3") || w->find<QLabel>("dlg.customerSelect.badge.C3")->text() == "C");
        QVERIFY(w->find<QAbstractButton>("dlg.customerSelect.add")->isVisible());
        w->shoot(QString("customer-picker-%1").arg(dark ? "dark" : "light"));
        QVERIFY(w->tap("dlg.customerSelect.line.C2"));
        QTRY_COMPARE(w->find<QLineEdit>("dlg.customerSelect.search")->text(), QString("Bea Cole"));
        QTRY_VERIFY(!w->find<QWidget>("dlg.customerSelect.line.C1"));
        QVERIFY(!w->find<QAbstractButton>("dlg.customerSelect.add")->isVisible());
        w->shoot(QString("customer-picker-chosen-%1").arg(dark ? "dark" : "light"));
        QVERIFY(w->tap("dlg.customerSelect.tick"));
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value->customerId, QString("C2"));
    }

    // The details dialog checks on "Share" only; "Skip" answers nothing, whatever is typed.
    void theDetailsDialog_data() { addThemeRows(); }
    void theDetailsDialog()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        const CustomerDataFetchAsk ask;
        auto answer = startPending(DialogHost::current().ask(ask));
        QVERIFY(visible("dlg.customerDetails.share"));
        QVERIFY(w->tap("dlg.customerDetails.share"));
        QVERIFY(visible<QLabel>("dlg.customerDetails.name.error"));
        QCOMPARE(w->find<QLabel>("dlg.customerDetails.name.error")->text(), texts::enterName);
        type("dlg.customerDetails.name", "Walk In");
        type("dlg.customerDetails.email", "walk@localhost");
        QVERIFY(w->tap("dlg.customerDetails.share"));
        QCOMPARE(w->find<QLabel>("dlg.customerDetails.email.error")->text(), texts::enterEmail);
        QVERIFY(!w->find<QLabel>("dlg.customerDetails.name.error")->isVisible());
        QVERIFY(!answer->done);
        w->shoot(QString("customer-details-%1").arg(dark ? "dark" : "light"));
        type("dlg.customerDetails.email", "walk@example.co");
        QVERIFY(w->tap("dlg.customerDetails.share"));
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value->name, QString("Walk In"));
        QCOMPARE(answer->value->email, QString("walk@example.co"));

        auto skipped = startPending(DialogHost::current().ask(ask));
        type("dlg.customerDetails.name", "Walk In");
        type("dlg.customerDetails.email", "walk@example.co");
        QVERIFY(w->tap("dlg.customerDetails.skip"));
        QTRY_VERIFY(skipped->done);
        QVERIFY(!skipped->value);
    }

    // The code and the chat button only for an https link.
    void theSupportPage_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("shown");
        QTest::newRow("https, light") << false << "https://chat.example.com/kovra?venue=1" << true;
        QTest::newRow("https, dark") << true << "https://chat.example.com/kovra?venue=1" << true;
        QTest::newRow("http") << false << "http://chat.example.com/kovra" << false;
        QTest::newRow("javascript") << false << "javascript:alert(1)" << false;
        QTest::newRow("unset") << false << "" << false;
    }
    void theSupportPage()
    {
        QFETCH(bool, dark);
        QFETCH(QString, link);
        QFETCH(bool, shown);
        auto *browser = new RecordingUrlLauncher;
        Get::put<UrlLauncher>(browser);
        runTask(Pref::setPref(texts::supportUrlKey, link));
        w->setDark(dark);
        auto page = startPending(w->nav()->pushNamed(CustomerRoutes::support, {}));
        QVERIFY(visible("customerSupport.scan"));
        QCOMPARE(w->find<QLabel>("customerSupport.code")->isVisible(), shown);
        QCOMPARE(w->find<QWidget>("customerSupport.chat")->isVisible(), shown);
        if (!shown) return;
        QVERIFY(!w->find<QLabel>("customerSupport.code")->pixmap().isNull());
        w->shoot(QString("customer-support-%1").arg(dark ? "dark" : "light"));
        QVERIFY(w->tap("customerSupport.chat"));
        QCOMPARE(browser->opened, QList<QUrl>{QUrl(link)});
    }
};

QTEST_MAIN(TestCustomerFormScreens)
#include "tst_customer_form_screens.moc"

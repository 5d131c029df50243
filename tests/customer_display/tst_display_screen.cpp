// The display's screen offscreen, in a wide and a tall window: which face
// shows for which data, what the cart rows and totals say, the payment and QR
// faces, the logo's hidden switch and long press, and the relay-address
// dialog. Saves each face when KOVRA_SCREENSHOTS names a folder.
#include "customer_display/Customer.h"
#include "customer_display/DisplayConnection.h"
#include "customer_display/DisplayModel.h"
#include "customer_display/DisplaySettings.h"
#include "customer_display/HostBridge.h"
#include "customer_display/ui/IpDialog.h"
#include "customer_display/ui/OrderList.h"
#include "customer_display/ui/PaymentScreen.h"
#include "customer_display/ui/ProductScreenCustomer.h"
#include "DisplayFixture.h"
#include "platform/Assets.h"
#include "platform/QrCode.h"
#include "platform/RelayKey.h"
#include "platform/ui/Carousel.h"
#include "platform/Timing.h"
#include "support/FakeBackend.h"
#include "support/ui/Screenshots.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace customer_display;
using displaytest::Json;
using displaytest::line;
using displaytest::modifier;

namespace {
QString labelText(QWidget *root, const char *name)
{
    auto *label = root->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<none>");
}

// Three lines of one combo, one outside it, a weighed line, a voided one with
// its reason, a note and modifiers.
Json fullCart()
{
    Json lines = Json::array();
    for (const char *name : {"Burger", "Fries", "Cola"}) {
        Json l = line(name, 0, 2);
        l["combo_name"] = "Meal deal";
        l["combo_batch_id"] = "B1";
        l["combo_combined_price"] = 12.5;
        lines.push_back(l);
    }
    lines.push_back(line("Flat white", 4.5, 1, 10, Json::array({modifier("Oat milk", 0.75, 2), modifier("Shot", 2, 1), modifier("Syrup", 0.1, 3)})));
    lines.push_back(line("Cheddar", 20, 0.75));
    Json voided = line("Soup of the day with a very long name that wraps over several lines of the narrow panel", 6, 1);
    voided["voidItem"] = 2;
    voided["voidReason"] = "Customer changed mind";
    lines.push_back(voided);
    Json noted = line("Tea", 3, 1);
    noted["kitchenNote"] = "extra hot";
    noted["notePrice"] = 0.5;
    noted["size"] = "Large";
    noted["paidcount"] = 1;
    lines.push_back(noted);
    return lines;
}
}  // namespace

class TestDisplayScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<displaytest::DisplayEnv> env;
    std::unique_ptr<Customer> holder;
    std::unique_ptr<DisplayModel> model;
    std::unique_ptr<DisplayConnection> connection;
    std::unique_ptr<ProductScreenCustomer> screen;

    void open(QSize size)
    {
        screen = std::make_unique<ProductScreenCustomer>(*model, *env->settings, connection.get());
        screen->resize(size);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    }
    QString shape() const { return screen->landscape() ? QStringLiteral("wide") : QStringLiteral("tall"); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<displaytest::DisplayEnv>();
        Assets::setLookup([](const QString &relative) {
            return QDir(qEnvironmentVariable("KOVRA_SOURCE_DIR")).filePath(relative);
        });
        holder = std::make_unique<Customer>();
        model = std::make_unique<DisplayModel>(*holder);
        connection = std::make_unique<DisplayConnection>(*model, *env->settings, HostBridge::system(*env->settings));
        // Never the machine's own network: no address, no search.
        DisplayConnection::Search search;
        search.localAddress = [] { return QString(); };
        connection->setSearch(search);
    }
    void cleanup()
    {
        Assets::setLookup({});
        screen.reset();
        connection.reset();
        model.reset();
        holder.reset();
        env.reset();
    }

    void shapes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide") << QSize(1280, 720);
        QTest::newRow("tall") << QSize(720, 1280);
    }

    void idleFace_data() { shapes_data(); }
    void idleFace()
    {
        QFETCH(QSize, size);
        open(size);
        QCOMPARE(screen->face(), ProductScreenCustomer::Face::Idle);
        QCOMPARE(labelText(screen.get(), "customerDisplay.idle.footer"), QStringLiteral("Welcome "));
        QVERIFY(screen->findChild<QWidget *>("customerDisplay.logo"));
        shoot(screen.get(), "customer-display-idle-" + shape());
    }

    // The venue's pictures behind the idle face, with its footer and phone.
    void idleFaceWithPictures_data() { shapes_data(); }
    void idleFaceWithPictures()
    {
        QFETCH(QSize, size);
        FakeBackend backend;
        QImage picture(1600, 900, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, 1600, 900);
        gradient.setColorAt(0, QColor(0xFF, 0xB3, 0x47));
        gradient.setColorAt(1, QColor(0x8E, 0x24, 0xAA));
        painter.fillRect(picture.rect(), gradient);
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        backend.serveRaw(QStringLiteral("/pic.png"), png, "image/png");
        const Json answer{{"datas", {{"customerdisplayImages", Json::array({Json{{"image", (backend.baseUrl() + "/pic.png").toStdString()}}})},
                                        {"restaurant", Json::object()},
                                        {"meta", {{"footer_information", "Thank you for visiting"}, {"mobile", "+1 555 0100"}}}}}};
        backend.serveRaw(QStringLiteral("/customer/getcustomerdisplayimage/12"), QByteArray::fromStdString(answer.dump()), "application/json");
        env->settings->setText(Keys::kNode, backend.baseUrl());
        Timing::setScale(0.01);
        open(size);
        model->setAccountId(QStringLiteral("12"));
        model->startGetImages();
        QTRY_COMPARE(screen->carousel()->count(), 1);
        QCOMPARE(labelText(screen.get(), "customerDisplay.idle.footer"), QStringLiteral("Thank you for visiting"));
        QCOMPARE(labelText(screen.get(), "customerDisplay.idle.phone"), QStringLiteral("+1 555 0100"));
        shoot(screen.get(), "customer-display-idle-pictures-" + shape());
        model->customerDisplayEvent(Json{{"orders", Json::array({line("Flat white", 4.5, 2)})}});
        shoot(screen.get(), "customer-display-cart-pictures-" + shape());
    }

    void cartFace_data() { shapes_data(); }
    void cartFace()
    {
        QFETCH(QSize, size);
        open(size);
        model->customerDisplayEvent(Json{{"orders", fullCart()}, {"discount", 2}});
        QCOMPARE(screen->face(), ProductScreenCustomer::Face::Cart);
        const bool wide = screen->landscape();
        // The logo half only in the wide window.
        QCOMPARE(screen->findChild<QWidget *>("customerDisplay.logo") != nullptr, wide);
        QCOMPARE(labelText(screen.get(), "customerDisplay.cart.subtotal"), "$" + model->getTotalSum());
        QCOMPARE(labelText(screen.get(), "customerDisplay.cart.tax"), "$" + model->getTax());
        QCOMPARE(labelText(screen.get(), "customerDisplay.cart.discount"), QStringLiteral("-$2"));
        QCOMPARE(labelText(screen.get(), "customerDisplay.cart.total"), QStringLiteral("$%1").arg(model->getTotalSum().toDouble() - 2, 0, 'f', 2));

        QList<OrderList *> rows;
        for (int i = 0; i < 7; ++i) rows << screen->findChild<OrderList *>(QStringLiteral("customerDisplay.cart.row.%1").arg(i));
        QVERIFY(!rows.contains(nullptr));
        // One combo header, on the first of its rows; combo rows show no amount.
        QCOMPARE(rows[0]->hasComboHeader(), true);
        QCOMPARE(rows[1]->hasComboHeader(), false);
        QCOMPARE(rows[3]->hasComboHeader(), false);
        QVERIFY(rows[0]->texts().contains(QStringLiteral("12.50")));
        QCOMPARE(rows[1]->texts().contains(QStringLiteral("@  X  2")), wide);
        QVERIFY(!rows[1]->texts().join('|').contains(QStringLiteral(" $")));
        // Modifiers in their shortest form, the discount badge on its line.
        QVERIFY(rows[3]->texts().contains(QStringLiteral("$1.5")));
        QVERIFY(rows[3]->texts().contains(QStringLiteral("$2.0")));
        // 0.1 x 3 is 0.30000000000000004 as a double: the customer sees cents.
        QVERIFY2(rows[3]->texts().contains(QStringLiteral("$0.3")), qPrintable(rows[3]->texts().join('|')));
        QVERIFY(rows[3]->texts().contains(QStringLiteral("- $0.45  ")));
        QCOMPARE(rows[4]->texts().contains(QStringLiteral("$ 20.00  X  0.750")), wide);
        QVERIFY(rows[5]->struck() && rows[5]->showsCross());
        QVERIFY(rows[5]->texts().contains(QStringLiteral("Customer changed mind")));
        QVERIFY(rows[6]->texts().contains(QStringLiteral("extra hot")));
        QVERIFY(rows[6]->texts().contains(QStringLiteral("0.50")));
        QVERIFY(rows[6]->texts().contains(QStringLiteral("Large")));
        QCOMPARE(rows[6]->texts().contains(QStringLiteral("(1)")), wide);

        // The newest line comes into view a moment after the build.
        QScrollArea *list = screen->cartList();
        QVERIFY(list);
        QTRY_VERIFY(list->verticalScrollBar()->maximum() == 0 || list->verticalScrollBar()->value() == list->verticalScrollBar()->maximum());
        shoot(screen.get(), "customer-display-cart-" + shape());
    }

    void voidedLine()
    {
        Json struck = line("Wine", 8, 1);
        struck["voidItem"] = 1;
        struck["voidReason"] = "hidden";
        QString marker;
        OrderList row(TicketObject::fromJson(struck), 0, marker, true);
        QVERIFY(row.struck());
        QVERIFY(!row.showsCross());
        QVERIFY(!row.texts().contains(QStringLiteral("hidden")));
    }

    void countText_data()
    {
        QTest::addColumn<double>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 2.0 << "2";
        QTest::newRow("weighed") << 0.75 << "0.750";
        QTest::newRow("a half") << 1.5 << "1.500";
    }
    void countText()
    {
        QFETCH(double, count);
        QTEST(OrderList::countText(count), "text");
    }

    void paymentFace_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Json>("message");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<QString>("name");
        const Json failed{{"status", "Payment failed"}, {"tittle", "Payment Status...."}, {"type", "EFTPOS"}};
        const Json change{{"alert", "Change Due: $5.00 <b>now</b>"}, {"tittle", "Payment Status...."}, {"type", "Cash"}};
        QTest::newRow("failed wide") << QSize(1280, 720) << failed << "Transaction Failed" << "<none>" << "failed-wide";
        QTest::newRow("failed tall") << QSize(720, 1280) << failed << "Transaction Failed" << "<none>" << "failed-tall";
        QTest::newRow("change due wide") << QSize(1280, 720) << change << "Transaction Successful" << "Change Due: $5.00 <b>now</b>" << "change-wide";
        QTest::newRow("change due tall") << QSize(720, 1280) << change << "Transaction Successful" << "Change Due: $5.00 <b>now</b>" << "change-tall";
    }
    void paymentFace()
    {
        QFETCH(QSize, size);
        QFETCH(Json, message);
        QFETCH(QString, name);
        open(size);
        model->customerDisplayEvent(Json{{"orders", Json::array({line("Lunch", 23, 1)})}, {"discount", 2}});
        model->customerDisplayEvent(message);
        QCOMPARE(screen->face(), ProductScreenCustomer::Face::Payment);
        QTEST(labelText(screen.get(), "customerDisplay.payment.outcome"), "outcome");
        QTEST(labelText(screen.get(), "customerDisplay.payment.alert"), "alert");
        QCOMPARE(labelText(screen.get(), "customerDisplay.payment.type"), QString::fromStdString(message["type"].get<std::string>()));
        if (auto *alert = screen->findChild<QLabel *>("customerDisplay.payment.alert")) QCOMPARE(alert->textFormat(), Qt::PlainText);
        QCOMPARE(labelText(screen.get(), "customerDisplay.payment.subtotal"), QStringLiteral("$23.00"));
        QCOMPARE(labelText(screen.get(), "customerDisplay.payment.total"), QStringLiteral("$21.00"));
        QCOMPARE(labelText(screen.get(), "customerDisplay.payment.tax"), QStringLiteral("$3.00"));
        // A cart update during the view keeps it and its outcome.
        model->customerDisplayEvent(Json{{"orders", Json::array({line("Lunch", 23, 1)})}});
        QTEST(labelText(screen.get(), "customerDisplay.payment.outcome"), "outcome");
        shoot(screen.get(), "customer-display-payment-" + name);
    }

    void qrFace_data() { shapes_data(); }
    void qrFace()
    {
        QFETCH(QSize, size);
        open(size);
        // 0.1 + 0.2 in a double: the face rounds to cents before its short form.
        model->customerDisplayEvent(Json{{"orders", Json::array({line("A", 0.1, 1), line("B", 0.2, 1)})}});
        const QString qr = QrCode::pngDataUrl(QrCode::image("pay-it-now:123", 350));
        model->customerDisplayEvent(Json{{"PAY_IT_NOW_QR", qr.toStdString()}});
        QCOMPARE(screen->face(), ProductScreenCustomer::Face::Payment);
        QCOMPARE(labelText(screen.get(), "customerDisplay.payment.qrTitle"), QStringLiteral("Pay with Crypto"));
        QCOMPARE(labelText(screen.get(), "customerDisplay.payment.subtotal"), QStringLiteral("$0.3"));
        QCOMPARE(labelText(screen.get(), "customerDisplay.payment.total"), QStringLiteral("$0.3"));
        QCOMPARE(labelText(screen.get(), "customerDisplay.payment.tax"), QStringLiteral("$0.04"));
        auto *picture = screen->findChild<QLabel *>("customerDisplay.payment.qr");
        QVERIFY(picture);
        QVERIFY(!picture->pixmap().isNull());
        QTest::qWait(400);  // the fade
        shoot(screen.get(), "customer-display-qr-" + shape());
        model->customerDisplayEvent(Json{{"PAY_IT_NOW_QR_CLOSE", true}});
        QCOMPARE(screen->face(), ProductScreenCustomer::Face::Cart);
    }

    // Only a picture address or an inline PNG is shown; the rest leaves the place empty.
    void qrSources_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("a file") << "file:///etc/hostname";
        QTest::newRow("inline, not a PNG") << "data:text/html;base64,PGI+";
        QTest::newRow("inline PNG, broken") << "data:image/png;base64,@@@@";
        QTest::newRow("a bare text") << "pay me";
    }
    void qrSources()
    {
        QFETCH(QString, address);
        PaymentScreen::Figures figures;
        figures.type = QStringLiteral("crypto");
        figures.qr = address;
        PaymentScreen face(figures);
        auto *picture = face.findChild<QLabel *>("customerDisplay.payment.qr");
        QVERIFY(picture);
        QTest::qWait(50);
        QVERIFY(picture->pixmap().isNull());
    }

    void logoSwitchAndDialog()
    {
        open(QSize(1280, 720));
        QWidget *logo = screen->findChild<QWidget *>("customerDisplay.logo");
        QVERIFY(logo);
        QTest::qWait(350);  // the screen's creation counts as the last tap
        for (int i = 0; i < 3; ++i) QTest::mouseClick(screen->findChild<QWidget *>("customerDisplay.logo"), Qt::LeftButton);
        QVERIFY(!screen->logoVisible());
        // The face is rebuilt once the tap is over: a new logo box, still there while hidden.
        const QPointer<QWidget> tapped(logo);
        QTRY_VERIFY(tapped.isNull());
        QVERIFY(screen->findChild<QWidget *>("customerDisplay.logo"));
        shoot(screen.get(), "customer-display-idle-logo-hidden");

        // Held, also while hidden: the relay-address dialog with the code.
        env->settings->setText(Keys::kCode, QStringLiteral("4242"));
        connection->setDraw([] { return 0u; });
        connection->initSocket();
        logo = screen->findChild<QWidget *>("customerDisplay.logo");
        QTest::mousePress(logo, Qt::LeftButton);
        QTRY_VERIFY(screen->ipDialog());
        QTest::mouseRelease(logo, Qt::LeftButton);
        IpDialog *dialog = screen->ipDialog();
        QCOMPARE(labelText(dialog, "dlg.ipDialog.key"), QStringLiteral("4242"));
        QVERIFY(dialog->addressField()->text().isEmpty());
        QCOMPARE(dialog->keyField()->echoMode(), QLineEdit::Password);
        shoot(screen.get(), "customer-display-ip-dialog");

        // Closed empty: nothing stored, nothing joined.
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!screen->ipDialog());
        QVERIFY(env->settings->text(Keys::kAddress).isEmpty());
        QVERIFY(!connection->relay());

        // Typed: stored, joined, and offered again next time.
        screen->openIpDialog();
        dialog = screen->ipDialog();
        QTest::keyClicks(dialog->addressField(), QStringLiteral("127.0.0.1"));
        QTest::keyClicks(dialog->keyField(), QStringLiteral("not a key"));
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!screen->ipDialog());
        QCOMPARE(env->settings->text(Keys::kAddress), QStringLiteral("127.0.0.1"));
        QVERIFY(env->settings->text(Keys::kRelayKey).isEmpty());
        QVERIFY(connection->relay());
        // A key typed as it is read out is kept in its normal form.
        screen->openIpDialog();
        dialog = screen->ipDialog();
        QCOMPARE(dialog->addressField()->text(), QStringLiteral("127.0.0.1"));
        const QString key = RelayKey::generate();
        QTest::keyClicks(dialog->keyField(), RelayKey::grouped(key).toLower());
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!screen->ipDialog());
        QCOMPARE(env->settings->text(Keys::kRelayKey), key);
        screen->openIpDialog();

        // "clear" closes it.
        model->customerDisplayEvent(Json{{"clear", true}});
        QTRY_VERIFY(!screen->ipDialog());
    }
};

QTEST_MAIN(TestDisplayScreen)
#include "tst_display_screen.moc"

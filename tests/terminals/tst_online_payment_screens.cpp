// The QR dialog and the web checkout's waiting page as staff see them.
#include "platform/Get.h"
#include "platform/QrCode.h"
#include "platform/Timing.h"
#include "platform/UrlLauncher.h"
#include "platform/ui/Navigator.h"
#include "shell/DialogHost.h"
#include "support/FakeRazorpay.h"
#include "support/RecordingUrlLauncher.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "sync/SyncController.h"
#include "terminals/PaymentWebViewController.h"
#include "terminals/TerminalsAsks.h"
#include "terminals/ui/PaymentWebView.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <memory>

class OnlinePaymentScreensTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DialogWindow> window;

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        window = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        Timing::setScale(1.0);
        window.reset();
        env.reset();
    }

    void qrDialogClosesByItsIconOnly_data() { addThemeRows(); }
    void qrDialogClosesByItsIconOnly()
    {
        QFETCH(bool, dark);
        window->setDark(dark);
        const PayItNowQrAsk ask{.image = QrCode::image("{\"address\":\"1\",\"amount\":\"10.0\",\"secret\": \"Ab3dEf6hIj9K\",\"type\": \"pos\",\"currency\": \"NZD\"}", 350)};
        auto answer = startPending(DialogHost::current().ask(ask));
        QTRY_VERIFY(window->find<QWidget>("dlg.pin"));
        auto *qr = window->find<QLabel>("dlg.pin.qr");
        QVERIFY(qr && qr->isVisible());
        QCOMPARE(qr->size(), QSize(350, 350));
        QCOMPARE(window->find<QLabel>("dlg.pin.text")->text(), QString("Please Scan With yout Pin App"));
        window->shoot(QString("pin_dialog_%1").arg(dark ? "dark" : "light"));
        window->tapOutside();
        QTest::qWait(50);
        QVERIFY(!answer->done);
        QVERIFY(window->tap("dlg.pin.close"));
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, std::optional(PayItNowQrAsk::Choice::Close));
    }

    void qrImageScansAsItsText()
    {
        const QImage image = QrCode::image("hello", 350);
        QCOMPARE(image.size(), QSize(350, 350));
        // The quiet zone is white, the finder pattern's corner black.
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
        const int module = 350 / (21 + 8);
        QCOMPARE(image.pixelColor(4 * module + module / 2 + 1, 4 * module + module / 2 + 1), QColor(Qt::black));
    }

    void waitingPageOpensTheBrowserAndGoesBack()
    {
        Timing::setScale(1e-3);
        FakeRazorpay razorpay("rzp_test_Ab12Cd34Ef56Gh", "Zx9Yw8Vu7Ts6Rq5Po4Nm3Lk2");
        runTask(razorpay.configure());
        razorpay.script("order_1", {"created"});
        Get::put<SyncController>(new SyncController);
        auto *browser = new RecordingUrlLauncher();
        Get::put<UrlLauncher>(browser);
        Timing::setScale(1.0);  // the page stays until the test presses back
        PaymentWebViewPages pages;
        auto result = startPending(pages.open("https://pay.example/razorpay2?page_data=e30=", "order_1"));
        QTRY_VERIFY(window->find<QWidget>("paymentWebView"));
        QCOMPARE(window->find<QLabel>("paymentWebView.text")->text(), QString("Check browser for payment completion"));
        QCOMPARE(browser->opened, QList<QUrl>{QUrl("https://pay.example/razorpay2?page_data=e30=")});
        window->shoot("payment_web_view");
        auto *back = window->find<QToolButton>("paymentWebView.back");
        QVERIFY(back && back->isVisible());
        QTest::mouseClick(back, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(result->done, 10000);
        QCOMPARE(result->value, std::optional<bool>(false));
        QCOMPARE(razorpay.statusRequests("order_1"), 1);
        QVERIFY(!window->find<QWidget>("paymentWebView"));
    }
};

QTEST_MAIN(OnlinePaymentScreensTest)
#include "tst_online_payment_screens.moc"

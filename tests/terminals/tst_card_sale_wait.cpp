// What the card sale shows while the terminal works, on the real window: the
// customer-facing wait and the staff's, each closed by the sale that opened it
// and no other dialog with it.
#include "terminals/PaymentUtil.h"
#include "terminals/ui/CardChipWaiting.h"

#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/BusyIndicator.h"
#include "shell/dialogs.h"
#include "support/FakeCardTerminal.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"

#include <QLabel>
#include <QTest>

using Reply = FakeCardTerminal::Reply;

class TestCardSaleWait : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DialogWindow> ui;
    std::unique_ptr<FakeCardTerminal> terminal;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        ui = std::make_unique<DialogWindow>();
        Get::put<PaymentWaitingView>(new CardChipWaiting());
        terminal = std::make_unique<FakeCardTerminal>();
        Timing::setScale(0.05);
    }
    void cleanup()
    {
        terminal.reset();
        ui.reset();
        env.reset();
    }

    void waitingDialog_data()
    {
        addThemeRows();
    }
    void waitingDialog()
    {
        QFETCH(bool, dark);
        ui->setDark(dark);
        // Long enough to look at it: "??" for a while, then approved.
        QList<Reply> replies(8, Reply::pending());
        replies.append(Reply::code("00"));
        terminal->setOutcome("1234567", replies);
        for (const bool customerFacing : {true, false}) {
            terminals::PaymentUtil util;
            auto sale = startPending(util.triggerPayment("1050", FakeCardTerminal::host(),
                QString::number(terminal->port()), "1234567", std::nullopt, false, customerFacing));
            QTRY_VERIFY(terminal->received().size() >= 2);
            if (customerFacing) {
                auto *content = ui->find("payment.cardChipWait");
                QVERIFY(content && content->isVisible());
                auto *chip = content->findChild<BusyIndicator *>();
                QVERIFY(chip);
                QCOMPARE(chip->size(), QSize(400, 400));
                QCOMPARE(ui->find<QLabel>("payment.cardChipWait.text")->text(),
                    QString("Please follow the eftpos machine to finish the payment.."));
            } else {
                QVERIFY(ui->find("dlg.loadingDialog"));
            }
            ui->shoot(QStringLiteral("card-sale-wait-%1-%2")
                          .arg(customerFacing ? "customer" : "staff", dark ? "dark" : "light"));
            QTRY_VERIFY_WITH_TIMEOUT(sale->done, 10000);
            QCOMPARE(sale->value, PaymentStatus::PAYMENT_SUCCESS);
            QTRY_VERIFY(!ui->find("payment.cardChipWait") && !ui->find("dlg.loadingDialog"));
            terminal->setOutcome("1234567", replies);
        }
    }

    // A message that came on top while the sale ran stays when the sale ends.
    void closesOnlyItsOwnDialog()
    {
        QList<Reply> replies(3, Reply::pending());
        replies.append(Reply::code("00"));
        terminal->setOutcome("1234567", replies);
        terminals::PaymentUtil util;
        auto sale = startPending(util.triggerPayment("1050", FakeCardTerminal::host(), QString::number(terminal->port()),
            "1234567", std::nullopt));
        QTRY_VERIFY(ui->find("dlg.loadingDialog"));
        spawn(utils::alertAlert(QStringLiteral("Another message")), QStringLiteral("test"));
        QTRY_VERIFY(ui->find("dlg.alert"));
        QTRY_VERIFY_WITH_TIMEOUT(sale->done, 10000);
        QTRY_VERIFY(!ui->find("dlg.loadingDialog"));
        QVERIFY(ui->find("dlg.alert"));
    }
};

QTEST_MAIN(TestCardSaleWait)
#include "tst_card_sale_wait.moc"

// The void reason dialog tapped offscreen on a temporary store: typed and
// picked reasons, and the answer as the voids get it.
#include "DialogTestSupport.h"
#include "support/TestBoxes.h"
#include "cart/OrderEntryDialogs.h"
#include "cart/ui/VoidReasonDialog.h"
#include "sales/VoidReasonObject.h"

#include <QLineEdit>

class TestVoidReasonDialog : public QObject {
    Q_OBJECT
    std::unique_ptr<DialogFixture> f;

    void addReason(const QString &name, qint64 isDelete = 0)
    {
        VoidReasonObject r;
        r.name = name;
        r.isDelete = isDelete;
        testBoxes(f->db).voidReasons->put(r);
    }

private Q_SLOTS:
    void init() { f = std::make_unique<DialogFixture>(); }
    void cleanup() { f.reset(); }

    // Steps: "pick:<i>" taps stored reason i, "type:<text>" types into the field, "clear" empties it;
    // the last step closes ("confirm", "cancel", "outside").
    void answers_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no stored reasons, typed") << QStringList{} << QStringList{"type:Dropped <b>it</b>", "confirm"} << true
                                                  << "Dropped <b>it</b>";
        QTest::newRow("confirm on empty") << QStringList{"Wrong item"} << QStringList{"confirm"} << true << "";
        QTest::newRow("picked") << QStringList{"Wrong item", "Cold"} << QStringList{"pick:1", "confirm"} << true << "Cold";
        QTest::newRow("picked, then edited") << QStringList{"Wrong item", "Cold"}
                                             << QStringList{"pick:0", "type: twice", "confirm"} << true << "Wrong item twice";
        QTest::newRow("typed, then picked") << QStringList{"Cold"} << QStringList{"type:x", "pick:0", "confirm"} << true
                                            << "Cold";
        QTest::newRow("cancel") << QStringList{"Cold"} << QStringList{"pick:0", "cancel"} << false << "";
        QTest::newRow("a tap outside") << QStringList{"Cold"} << QStringList{"type:x", "outside"} << false << "";
    }
    void answers()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, steps);
        QFETCH(bool, answered);
        QFETCH(QString, reason);
        for (const QString &name : stored) addReason(name);
        addReason("Deleted one", 1);
        auto answer = f->ask(OrderEntryDialogs::voidReason());
        QTRY_VERIFY(f->open("dlg.voidReason"));
        QTest::qWait(5);
        // The deleted reason is not offered.
        QCOMPARE(f->nav->findChildren<QAbstractButton *>(QRegularExpression("^dlg\\.voidReason\\.reason\\.")).size(),
            stored.size());
        auto *field = f->find<QLineEdit>("dlg.voidReason.field");
        for (const QString &step : steps) {
            if (step.startsWith("pick:")) {
                QVERIFY(f->tap("dlg.voidReason.reason." + step.mid(5)));
            } else if (step.startsWith("type:")) {
                field->setFocus();
                field->end(false);
                QTest::keyClicks(field, step.mid(5));
            } else if (step == "outside") {
                f->tapOutside();
            } else {
                QVERIFY(f->tap("dlg.voidReason." + step));
            }
        }
        QTRY_VERIFY(answer->done);
        QTRY_VERIFY(!f->open("dlg.voidReason"));
        QCOMPARE(answer->value.has_value(), answered);
        if (answered) QCOMPARE(*answer->value, reason);
    }

    void screenshots_data() { themeRows(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        DialogFixture::renew(f, dark);
        for (const QString name : {"Wrong item", "Customer changed mind", "Cold", "Kitchen mistake"}) addReason(name);
        auto answer = f->ask(OrderEntryDialogs::voidReason());
        QTRY_VERIFY(f->find("dlg.voidReason.reason.3"));
        QVERIFY(f->tap("dlg.voidReason.reason.1"));
        f->shoot(QString("voidReason-") + (dark ? "dark" : "light"));
        QVERIFY(f->tap("dlg.voidReason.cancel"));
        QTRY_VERIFY(answer->done);
    }
};

QTEST_MAIN(TestVoidReasonDialog)
#include "tst_void_reason_dialog.moc"

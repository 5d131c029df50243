#include "terminals/PaymentStatusText.h"
#include "terminals/TerminalReceipt.h"
#include "terminals/VerifoneFrame.h"

#include "support/LogCapture.h"

#include <QTest>

using namespace VerifoneFrame;

Q_DECLARE_METATYPE(PaymentStatus)
Q_DECLARE_METATYPE(VerifoneFrame::Reply::Kind)

namespace {
QByteArray hex(const char *spaced) { return QByteArray::fromHex(QByteArray(spaced).replace(' ', "")); }
}  // namespace

class TestVerifoneFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void requestFrames_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("cashOut");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("purchase 10.50")
            << "PR" << "1050" << "" << "" << hex("56 32 00 11 50 52 2C 31 32 33 34 35 36 37 2C 30 2C 31 30 35 30 2A");
        QTest::newRow("status request") << "RS?" << "" << "" << "" << hex("56 32 00 0D 52 53 3F 2C 31 32 33 34 35 36 37 2C 30 3E");
        QTest::newRow("receipts on: LRC below 0x10 is one byte") << "CP" << "" << "" << "ON" << hex("56 32 00 06 43 50 3F 2C 4F 4E 01");
        QTest::newRow("receipts off") << "CP" << "" << "" << "OFF" << hex("56 32 00 07 43 50 3F 2C 4F 46 46 4F");
        QTest::newRow("RP acknowledgement") << "RP" << "" << "" << "" << hex("56 32 00 05 52 50 2C 4F 4B 2A");
        QTest::newRow("PT acknowledgement") << "PT" << "" << "" << "" << hex("56 32 00 05 50 54 2C 4F 4B 2C");
        // Texts are trimmed: "PC,1234567,0,2000,500".
        QTest::newRow("purchase with cash-out") << "PC" << " 2000 " << " 500" << ""
                                                << frame(QStringLiteral("PC,1234567,0,2000,500"));
        QTest::newRow("cash-out only") << "CO" << "2000" << "500" << "" << frame(QStringLiteral("CO,1234567,0,500"));
        QTest::newRow("log-on") << "LO?" << "" << "" << "" << frame(QStringLiteral("LO?,1234567,0"));
    }
    void requestFrames()
    {
        QFETCH(QString, command);
        QFETCH(QString, amount);
        QFETCH(QString, cashOut);
        QFETCH(QString, on);
        QFETCH(QByteArray, bytes);
        const std::optional<QByteArray> made = makeTransactionRequest(amount, QStringLiteral(" 1234567 "), command, cashOut, on);
        QVERIFY(made);
        QCOMPARE(made->toHex(' '), bytes.toHex(' '));
    }

    void unknownCommandMakesNoFrame() { QVERIFY(!makeTransactionRequest("1", "2", "XX")); }

    void lengthField_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("length");
        QTest::newRow("6 bytes") << 6 << hex("00 06");
        QTest::newRow("300 bytes") << 300 << hex("01 2C");
    }
    void lengthField()
    {
        QFETCH(int, size);
        QFETCH(QByteArray, length);
        const QByteArray f = frame(QString(size, u'A'));
        QCOMPARE(f.size(), size + 5);
        QCOMPARE(f.mid(2, 2), length);
        // 'A' xor 'A' ... : an even count cancels out.
        QCOMPARE(quint8(f.back()), quint8(size % 2 ? 'A' : 0));
    }

    void hexConversions()
    {
        QCOMPARE(asciitohex(QStringLiteral("RS?,1")), QStringLiteral("52533f2c31"));
        QCOMPARE(hextoascii(QStringLiteral("52533f2c31")), QStringLiteral("RS?,1"));
        QCOMPARE(convertedString(hex("56 32 00 0D")), QStringLiteral("5632000d"));
        QCOMPARE(findTwosComplement(QStringLiteral("d")), QStringLiteral("000d"));
        QCOMPARE(findTwosComplement(QStringLiteral("12c")), QStringLiteral("012c"));
        QCOMPARE(findTwosComplement(QStringLiteral("10000")), QStringLiteral("10000"));
    }

    void replies_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<VerifoneFrame::Reply::Kind>("kind");
        QTest::addColumn<QString>("detail");  // the code or the receipt text
        using K = Reply::Kind;
        QTest::newRow("in progress") << "RS,1234567,0,??" << K::InProgress << "??";
        QTest::newRow("approved") << "RS,1234567,0,00" << K::Result << "00";
        QTest::newRow("unknown letters") << "RS,1234567,0,ZQ" << K::Result << "ZQ";
        QTest::newRow("RP? wins over a code") << "RP?,1234567,0,00" << K::AskAck << "";
        QTest::newRow("PT? carries field 2") << "PT?,CARD ****1234 APPROVED,0" << K::Print << "CARD ****1234 APPROVED";
        QTest::newRow("three fields") << "RS,1234567,0" << K::Ignored << "";
        QTest::newRow("empty") << "" << K::Ignored << "";
    }
    void replies()
    {
        QFETCH(QString, payload);
        QFETCH(VerifoneFrame::Reply::Kind, kind);
        QFETCH(QString, detail);
        const Reply r = classify(payload);
        QCOMPARE(r.kind, kind);
        QCOMPARE(kind == Reply::Kind::Print ? r.receiptText : r.code, detail);
    }

    void recheckReadsFieldFourAlone()
    {
        QCOMPARE(classifyByCode(QStringLiteral("RP?,1234567,0,00")).kind, Reply::Kind::Result);
        QCOMPARE(classifyByCode(QStringLiteral("PT?,text,0")).kind, Reply::Kind::Ignored);
    }

    void resultCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<PaymentStatus>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("00") << "00" << PaymentStatus::PAYMENT_SUCCESS << "PaymentStatus.PAYMENT_SUCCESS";
        QTest::newRow("09") << "09" << PaymentStatus::APPROVED_WITH_SIGNATURE << "PaymentStatus.APPROVED_WITH_SIGNATURE";
        QTest::newRow("BB") << "BB" << PaymentStatus::TERMINAL_BUSY << "PaymentStatus.TERMINAL_BUSY";
        QTest::newRow("CC") << "CC" << PaymentStatus::TRANSACTION_CANCELLED << "PaymentStatus.TRANSACTION_CANCELLED";
        QTest::newRow("55") << "55" << PaymentStatus::TRANSACTION_DECLINED << "PaymentStatus.TRANSACTION_DECLINED";
        QTest::newRow("91") << "91" << PaymentStatus::HOST_UNAVAILABLE << "PaymentStatus.HOST_UNAVAILABLE";
        QTest::newRow("99") << "99" << PaymentStatus::SYSTEM_ERROR << "PaymentStatus.SYSTEM_ERROR";
        QTest::newRow("90") << "90" << PaymentStatus::SETTLEMENT_OK << "PaymentStatus.SETTLEMENT_OK";
        QTest::newRow("other letters") << "AB" << PaymentStatus::PAYMENT_FAILED << "PaymentStatus.PAYMENT_FAILED";
        QTest::newRow("lower case bb") << "bb" << PaymentStatus::PAYMENT_FAILED << "PaymentStatus.PAYMENT_FAILED";
        QTest::newRow("empty") << "" << PaymentStatus::PAYMENT_FAILED << "PaymentStatus.PAYMENT_FAILED";
    }
    void resultCodes()
    {
        QFETCH(QString, code);
        QFETCH(PaymentStatus, status);
        QFETCH(QString, text);
        QCOMPARE(paymentStatusForCode(code), status);
        QCOMPARE(paymentStatusText(status), text);
        QCOMPARE(paymentStatusFromText(text), std::optional<PaymentStatus>(status));
    }

    void statusOrderIsTheContract()
    {
        const QStringList names = {"TERMINAL_BUSY", "PAYMENT_SUCCESS", "PAYMENT_FAILED", "TRANSACTION_CANCELLED",
            "TRANSACTION_DECLINED", "HOST_UNAVAILABLE", "NO_RESPONSE", "SYSTEM_ERROR", "UNKNOWN_ERROR",
            "APPROVED_WITH_SIGNATURE", "SETTLEMENT_OK"};
        for (int i = 0; i < names.size(); ++i) QCOMPARE(paymentStatusName(PaymentStatus(i)), names.at(i));
        QCOMPARE(paymentStatusFromText(QStringLiteral("PaymentStatus.NOPE")), std::nullopt);
    }

    // A receipt is printed as text: no byte of it may become a printer command.
    void receiptText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("printed");
        QTest::newRow("plain lines") << "VISA\nAPPROVED" << "VISA\nAPPROVED";
        QTest::newRow("CR LF") << "A\r\nB" << "A\nB";
        QTest::newRow("ESC and GS") << "A\x1b@B\x1dV\x01" "C" << "A@BVC";
        QTest::newRow("tab, DEL, NUL") << QString("A\tB\x7f") + QChar(0) + "C" << "ABC";
        QTest::newRow("C1 control") << QString("A") + QChar(0x9b) + "B" << "AB";
        QTest::newRow("accents kept") << QString::fromUtf8("Caf\u00e9") << QString::fromUtf8("Caf\u00e9");
    }
    void receiptText()
    {
        QFETCH(QString, text);
        QFETCH(QString, printed);
        QCOMPARE(TerminalReceipt::printable(text), printed);
    }

    void reader_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QStringList>("payloads");
        QTest::addColumn<QString>("logged");  // a line the reader must write, or empty
        const QByteArray a = frame(QStringLiteral("RS,1234567,0,??"));
        const QByteArray b = frame(QStringLiteral("RS,1234567,0,00"));
        QByteArray badLrc = a;
        badLrc.back() = char(badLrc.back() ^ 0x40);
        // Only the payload's range is at fault: the LRC matches the bytes.
        QByteArray nonAscii = frame(QStringLiteral("RS,1234567,0,00"));
        nonAscii[6] = char(0xC3);
        char lrc = 0;
        for (char c : nonAscii.mid(4, nonAscii.size() - 5)) lrc = char(lrc ^ c);
        nonAscii.back() = lrc;
        const QStringList both = {"RS,1234567,0,??", "RS,1234567,0,00"};
        QTest::newRow("whole") << QList<QByteArray>{b} << QStringList{"RS,1234567,0,00"} << "";
        QTest::newRow("split over three chunks") << QList<QByteArray>{b.left(1), b.mid(1, 5), b.mid(6)}
                                                 << QStringList{"RS,1234567,0,00"} << "";
        QTest::newRow("two in one chunk") << QList<QByteArray>{a + b} << both << "";
        QTest::newRow("second split across") << QList<QByteArray>{a + b.left(3), b.mid(3)} << both << "";
        QTest::newRow("garbage before") << QList<QByteArray>{QByteArray("\x01\x56zz", 4) + b}
                                        << QStringList{"RS,1234567,0,00"} << "skipped 4 bytes";
        QTest::newRow("wrong LRC dropped, next kept") << QList<QByteArray>{badLrc, b}
                                                      << QStringList{"RS,1234567,0,00"} << "wrong LRC";
        QTest::newRow("not ASCII dropped") << QList<QByteArray>{nonAscii} << QStringList{} << "not ASCII";
        QTest::newRow("truncated waits") << QList<QByteArray>{b.left(b.size() - 1)} << QStringList{} << "";
        QTest::newRow("header alone") << QList<QByteArray>{b.left(3)} << QStringList{} << "";
    }
    void reader()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QStringList, payloads);
        QFETCH(QString, logged);
        LogCapture log;
        FrameReader reader(QStringLiteral("test"));
        QStringList got;
        for (const QByteArray &c : chunks) got += reader.feed(c);
        QCOMPARE(got, payloads);
        if (!logged.isEmpty()) QVERIFY2(log.contains(logged), qPrintable(log.dump()));
        // A dropped frame's payload never reaches the log.
        QVERIFY(!log.contains(QStringLiteral("1234567")));
    }
};

QTEST_GUILESS_MAIN(TestVerifoneFrame)
#include "tst_verifone_frame.moc"

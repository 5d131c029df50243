#include "print/FontSize.h"
#include "print/LogoCache.h"
#include "print/PaperWidth.h"
#include "print/ReceiptFormat.h"
#include "print/SlipBuilder.h"
#include "sales/Totals.h"
#include "shell/Pref.h"
#include "store/PrinterObject.h"
#include "support/EscPosDecoder.h"
#include "support/TestEnv.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

using escpos::Align;
using escpos::Column;
using escpos::TextStyle;

namespace {
PrinterObject printerWith(const std::optional<QString> &metaData)
{
    PrinterObject printer;
    printer.meta_data = metaData;
    return printer;
}

// A row of two halves: the second starts at half the width.
void halves(SlipBuilder &slip) { slip.row({{6, QStringLiteral("Item"), {}}, {6, QStringLiteral("Price"), {}}}); }

int secondHalfDot(const QByteArray &bytes, int width)
{
    const DecodedSlip slip = decodeEscPos(bytes, width);
    for (const DecodedLine &line : slip.lines)
        if (line.spans.size() == 2 && line.spans[0].text == QLatin1String("Item")) return line.spans[1].dot;
    return -1;
}

QString imageBase64(const QImage &image, const char *format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return QString::fromLatin1(data.toBase64());
}

// Left half transparent, right half black.
QImage halfBlack(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(width / 2, 0, width - width / 2, height, Qt::black);
    return image;
}

// JPEG has no transparency: the same picture on white.
QImage onWhite(const QImage &image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    return flat;
}

QList<DecodedEvent> imagesOf(const QByteArray &bytes)
{
    const DecodedSlip slip = decodeEscPos(bytes, 558);
    return slip.error.isEmpty() ? slip.eventsOf(DecodedEvent::Image) : QList<DecodedEvent>{};
}
}  // namespace

class TestSlipConventions : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        PaperWidth::resetForTest();
        LogoCache::clearForTest();
    }
    void cleanup() { env.reset(); }

    void setUpStartsEverySlip()
    {
        SlipBuilder slip;
        QCOMPARE(slip.take(), QByteArray("\x1b\x40\x1b\x4d\x00", 5));
    }

    void metaData_data()
    {
        QTest::addColumn<QString>("before");  // "pw" of a slip printed first; null: none
        QTest::addColumn<QString>("metaData");  // null: no meta_data
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("rule");
        QTest::newRow("{} in a fresh process") << QString() << "{}" << 558 << 48;
        QTest::newRow("{} keeps the last width") << "600" << "{}" << 600 << 48;
        QTest::newRow("empty pw and hr") << "600" << R"({"pw": "", "hr": ""})" << 558 << 48;
        QTest::newRow("pw 512, hr 42") << QString() << R"({"pw": "512", "hr": "42"})" << 512 << 42;
        QTest::newRow("pw a number") << "600" << R"({"pw": 512, "hr": "42"})" << 600 << 48;
        QTest::newRow("hr a number") << QString() << R"({"pw": "512", "hr": 42})" << 512 << 48;
        QTest::newRow("hr not a number") << QString() << R"({"pw": "512", "hr": "wide"})" << 512 << 48;
        QTest::newRow("not JSON") << "600" << "{pw: 512" << 600 << 48;
        QTest::newRow("JSON null") << "600" << "null" << 600 << 48;
        QTest::newRow("no meta_data") << "600" << QString() << 600 << 48;
        QTest::newRow("a list") << "600" << R"(["512"])" << 600 << 48;
        QTest::newRow("pw 0: no width, 558") << "600" << R"({"pw": "0", "hr": "40"})" << 558 << 40;
        QTest::newRow("pw negative") << "600" << R"({"pw": "-512"})" << 558 << 48;
        QTest::newRow("pw not a number") << "600" << R"({"pw": "wide"})" << 558 << 48;
    }
    void metaData()
    {
        QFETCH(QString, before);
        QFETCH(QString, metaData);
        QFETCH(int, width);
        QFETCH(int, rule);
        if (!before.isNull()) {
            SlipBuilder earlier(printerWith(QStringLiteral(R"({"pw": "%1"})").arg(before)));
        }
        if (metaData == QLatin1String("{pw: 512")) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not JSON"));
        SlipBuilder slip(printerWith(metaData.isNull() ? std::nullopt : std::optional<QString>(metaData)));
        QCOMPARE(slip.width(), width);
        halves(slip);
        slip.rule();
        const QByteArray bytes = slip.take();
        QCOMPARE(secondHalfDot(bytes, width), width / 2);
        KOVRA_DECODE(decoded, bytes, width);
        QCOMPARE(decoded.grids().constLast(), QString(rule, u'-'));
    }

    void slipWithoutPrinterTakesTheLastWidth()
    {
        // A voucher after a kitchen ticket on a 512-dot printer is on 512 dots too.
        SlipBuilder kitchen(printerWith(QStringLiteral(R"({"pw": "512", "hr": "42"})")), escpos::EscPosBuilder::kKitchenGap);
        SlipBuilder voucher;
        QCOMPARE(voucher.width(), 512);
        halves(voucher);
        QCOMPARE(secondHalfDot(voucher.take(), 512), 256);
    }

    void interleavedBuildsKeepTheirWidths()
    {
        SlipBuilder first(printerWith(QStringLiteral(R"({"pw": "512"})")));
        SlipBuilder second(printerWith(QStringLiteral(R"({"pw": "640"})")));
        SlipBuilder plain;  // made after both: the last set width
        halves(first);
        halves(second);
        halves(plain);
        QCOMPARE(secondHalfDot(first.take(), 512), 256);
        QCOMPARE(secondHalfDot(second.take(), 640), 320);
        QCOMPARE(secondHalfDot(plain.take(), 640), 320);
        QCOMPARE(PaperWidth::lastSet(), 640);
    }

    void plainSlipRuleFromHrLength_data()
    {
        QTest::addColumn<QString>("hrLength");  // null: not set
        QTest::addColumn<int>("rule");
        QTest::newRow("not set") << QString() << 48;
        QTest::newRow("30") << "30" << 30;
        QTest::newRow("not a number") << "long" << 48;
    }
    void plainSlipRuleFromHrLength()
    {
        QFETCH(QString, hrLength);
        QFETCH(int, rule);
        if (!hrLength.isNull()) runTask(Pref::setPref(QStringLiteral("HR_LENGTH"), hrLength));
        SlipBuilder slip;
        slip.rule();
        KOVRA_DECODE(decoded, slip.take(), 558);
        QCOMPARE(decoded.grids().constLast(), QString(rule, u'-'));
    }

    void categoryRuleCharacter()
    {
        runTask(Pref::setPref(QStringLiteral("HR_CHARACHTER"), QStringLiteral("=*")));
        SlipBuilder slip(printerWith(QStringLiteral(R"({"pw": "558", "hr": "20"})")));
        slip.categoryRule();
        KOVRA_DECODE(decoded, slip.take(), 558);
        QCOMPARE(decoded.grids().constLast(), QString(20, u'='));
    }

    void chineseFlagReadAtEveryRow()
    {
        SlipBuilder slip;
        slip.row({{12, QString::fromUtf8("中文"), {}}});
        runTask(Pref::setPrefBool(QStringLiteral("CONTAINS_CHINEESE"), true));
        slip.row({{12, QString::fromUtf8("中文"), {}}});
        slip.text(QString::fromUtf8("中文 ok"));
        KOVRA_DECODE(decoded, slip.take(), 558);
        QCOMPARE(decoded.lines[0].texts(), QStringLiteral("  "));
        QCOMPARE(decoded.lines[1].texts(), QString::fromUtf8("中文"));
        QCOMPARE(decoded.lines[2].texts(), QString::fromUtf8("中文| ok"));
    }

    void kotSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");  // 0: none
        for (int i = 1; i <= 8; ++i) QTest::newRow(qPrintable(QString::number(i))) << QString::number(i) << i;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("9") << "9" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("10") << "10" << 0;
        QTest::newRow("blank-padded") << " 2" << 0;
    }
    void kotSize()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QCOMPARE(FontSize::getKOTSize(text).value_or(0), size);
    }

    void sizeOutsideTheTablePrintsAtOneLoggedOnce()
    {
        SlipBuilder slip;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("size field.*12"));
        QCOMPARE(slip.kotSize(QStringLiteral("12")), 1);
        QTest::failOnWarning(QRegularExpression("size field"));
        QCOMPARE(slip.kotSize(QStringLiteral("x")), 1);
        QCOMPARE(slip.kotSize(QStringLiteral("3")), 3);
    }

    void getSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::newRow("7") << "7" << 2;
        QTest::newRow("6") << "6" << 1;
        QTest::newRow("5") << "5" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("8") << "8" << 1;
    }
    void getSize()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QCOMPARE(FontSize::getSize(text), size);
    }

    void countText_data()
    {
        QTest::addColumn<double>("count");
        QTest::addColumn<QString>("mark");  // null: not set
        QTest::addColumn<QString>("expected");
        QTest::newRow("2") << 2.0 << QString() << "2X";
        QTest::newRow("0.5") << 0.5 << QString() << "0.50X";
        QTest::newRow("1.5") << 1.5 << QString() << "1.50X";
        QTest::newRow("lower-case x") << 2.0 << "x" << "2x";
        QTest::newRow("negative") << -3.0 << QString() << "-3X";
    }
    void countText()
    {
        QFETCH(double, count);
        QFETCH(QString, mark);
        QFETCH(QString, expected);
        if (!mark.isNull()) runTask(Pref::setPref(QStringLiteral("ITEM_COUNT_CHARACHTER"), mark));
        QCOMPARE(ReceiptFormat::countText(count), expected);
    }

    void money_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0.125") << 0.125 << "$0.13";
        QTest::newRow("1.005, held below") << 1.005 << "$1.00";
        QTest::newRow("-0.125") << -0.125 << "$-0.12";
        QTest::newRow("12.5") << 12.5 << "$12.50";
    }
    void money()
    {
        QFETCH(double, amount);
        QFETCH(QString, expected);
        QCOMPARE(ReceiptFormat::money(amount), expected);
    }

    void gst_data()
    {
        QTest::addColumn<bool>("variable");
        QTest::addColumn<QString>("rate");  // null: not set
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("discount");
        QTest::addColumn<QString>("expected");  // empty: no value
        QTest::newRow("fixed 15 %") << false << QString() << 115.0 << 0.0 << "15.00";
        QTest::newRow("variable 15 %") << true << "15" << 115.0 << 0.0 << "15.00";
        QTest::newRow("variable 10 %") << true << "10" << 115.0 << 0.0 << "10.45";
        QTest::newRow("fixed, 10 % discount") << false << QString() << 200.0 << 10.0 << "23.48";
        QTest::newRow("rate abc") << true << "abc" << 115.0 << 0.0 << "";
        QTest::newRow("rate -100") << true << "-100" << 115.0 << 0.0 << "";
    }
    void gst()
    {
        QFETCH(bool, variable);
        QFETCH(QString, rate);
        QFETCH(double, subtotal);
        QFETCH(double, discount);
        QFETCH(QString, expected);
        runTask(Pref::setPrefBool(QStringLiteral("VARIABLE_TAX"), variable));
        if (!rate.isNull()) runTask(Pref::setPref(QStringLiteral("TAX_PERCENT"), rate));
        const std::optional<double> value = ReceiptFormat::printedGst(subtotal, discount);
        QCOMPARE(value ? utils::fixed2(*value) : QString(), expected);
    }

    void logos_data()
    {
        QTest::addColumn<QString>("base64");
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("width");  // 0: left out
        QTest::addColumn<int>("height");
        const QString png = imageBase64(halfBlack(600, 200), "PNG");
        const QString jpeg = imageBase64(onWhite(halfBlack(600, 200)), "JPEG");
        QTest::newRow("PNG on the bill: 300 wide") << png << int(LogoForm::Bill) << 304 << 100;
        QTest::newRow("PNG in the kitchen: 150") << png << int(LogoForm::Kitchen) << 152 << 50;
        QTest::newRow("banner 150 x 25") << png << int(LogoForm::KitchenBanner) << 152 << 25;
        QString wrapped = png;
        for (qsizetype at = 76; at < wrapped.size(); at += 78) wrapped.insert(at, QStringLiteral("\r\n"));
        QTest::newRow("base64 wrapped in lines") << wrapped << int(LogoForm::Bill) << 304 << 100;
        QTest::newRow("JPEG in the kitchen") << jpeg << int(LogoForm::Kitchen) << 152 << 50;
        QTest::newRow("JPEG not on the bill") << jpeg << int(LogoForm::Bill) << 0 << 0;
        QTest::newRow("bad base64") << "@@not base64@@" << int(LogoForm::Kitchen) << 0 << 0;
        QTest::newRow("not an image") << QString::fromLatin1(QByteArray("just some text").toBase64()) << int(LogoForm::Kitchen) << 0 << 0;
        QTest::newRow("empty") << "" << int(LogoForm::Bill) << 0 << 0;
    }
    void logos()
    {
        QFETCH(QString, base64);
        QFETCH(int, form);
        QFETCH(int, width);
        QFETCH(int, height);
        if (!base64.isEmpty() && width == 0) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("logo is not"));
        SlipBuilder slip;
        slip.logo(base64, LogoForm(form));
        slip.text(u"after the logo");
        const QByteArray bytes = slip.take();
        const QList<DecodedEvent> images = imagesOf(bytes);
        KOVRA_DECODE(decoded, bytes, 558);
        QCOMPARE(decoded.grids().constLast(), QStringLiteral("after the logo"));  // the slip goes on
        if (width == 0) {
            QVERIFY(images.isEmpty());
            return;
        }
        QCOMPARE(images.size(), 1);
        QCOMPARE(images[0].a, width);
        QCOMPARE(images[0].b, height);
        QCOMPARE(images[0].align, 1);
        const QImage &printed = images[0].image;
        QCOMPARE(printed.pixelIndex(2, height / 2), 0);              // transparent: white
        QCOMPARE(printed.pixelIndex(width - 10, height / 2), 1);     // black
    }

    void logoDecodedOnce()
    {
        const QString png = imageBase64(halfBlack(600, 200), "PNG");
        const escpos::RasterImage first = LogoCache::raster(png, LogoForm::Bill);
        const escpos::RasterImage again = LogoCache::raster(png, LogoForm::Bill);
        QCOMPARE(LogoCache::decodes(), 1);
        QCOMPARE(again.bits, first.bits);
        LogoCache::raster(png, LogoForm::Kitchen);  // another size: decoded for it
        QCOMPARE(LogoCache::decodes(), 2);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not base64"));
        LogoCache::raster(QStringLiteral("@@"), LogoForm::Bill);
        LogoCache::raster(QStringLiteral("@@"), LogoForm::Bill);  // a bad logo is not read again either
        QCOMPARE(LogoCache::decodes(), 3);
    }

    // The widest module (5 down to 2) at which the symbol fits the paper, with
    // "A" at both ends of an id without start and stop letters; none fits:
    // only the centring.
    void ticketBarcode_data()
    {
        QTest::addColumn<QString>("ticketId");
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("symbol");  // empty: left out
        QTest::addColumn<int>("module");
        const QString real = "121709612345678";  // terminal 12, then epoch milliseconds
        QTest::newRow("15 digits, 80 mm") << real << 576 << "A" + real + "A" << 2;
        QTest::newRow("15 digits, 58 mm") << real << 384 << "A" + real + "A" << 2;
        QTest::newRow("13 digits, 558 dots") << "1709612345678" << 558 << "A1709612345678A" << 3;
        QTest::newRow("short, module 5") << "12-3456" << 558 << "A12-3456A" << 5;
        QTest::newRow("start and stop given") << "a1234a" << 558 << "a1234a" << 5;
        QTest::newRow("one character") << "7" << 384 << "A7A" << 5;
        QTest::newRow("too wide at 2") << QString(18, u'9') << 384 << "" << 0;
        QTest::newRow("Codabar refuses") << "T12_3" << 558 << "" << 0;
        QTest::newRow("empty") << "" << 558 << "" << 0;
    }
    void ticketBarcode()
    {
        QFETCH(QString, ticketId);
        QFETCH(int, paper);
        QFETCH(QString, symbol);
        QFETCH(int, module);
        SlipBuilder slip(printerWith(QStringLiteral(R"({"pw": "%1"})").arg(paper)));
        slip.ticketBarcode(ticketId);
        const QByteArray bytes = slip.take();
        const QByteArray centring("\x1c\x2e\x1b\x61\x01", 5);
        QVERIFY(bytes.mid(5).startsWith(centring));
        if (symbol.isEmpty()) {
            QCOMPARE(bytes.mid(5), centring);  // only the centring
            return;
        }
        KOVRA_DECODE(decoded, bytes, paper);
        const QList<DecodedEvent> codes = decoded.eventsOf(DecodedEvent::Barcode);
        QCOMPARE(codes.size(), 1);
        QCOMPARE(codes[0].a, 71);  // Codabar
        QCOMPARE(codes[0].text, symbol);
        QCOMPARE(codes[0].b, module);
        QVERIFY2(codes[0].dots > 0 && codes[0].dots <= paper, qPrintable(QString::number(codes[0].dots)));
        QCOMPARE(codes[0].c, 80);
        QCOMPARE(codes[0].hri, 2);
        QCOMPARE(codes[0].align, 1);
    }

    void endsWithTheCutCommand()
    {
        runTask(Pref::setPref(QStringLiteral("PAPER_CUT_COMMAND"), QStringLiteral("STAR")));
        SlipBuilder slip;
        slip.text(u"last line");
        slip.end();
        QVERIFY(slip.take().endsWith(QByteArray("last line\n\x1b\x64\x00", 13)));
    }

    // A small bill through every convention, saved as a picture to look at.
    void sampleBill()
    {
        PrinterObject printer = printerWith(QStringLiteral(R"({"pw": "558", "hr": ""})"));
        SlipBuilder slip(printer);
        slip.logo(imageBase64(halfBlack(600, 120), "PNG"), LogoForm::Bill);
        TextStyle head;
        head.bold = true;
        head.align = Align::Center;
        head.width = head.height = 2;
        slip.text(u"Harbour Cafe", head);
        TextStyle centred;
        centred.align = Align::Center;
        slip.text(u"12 Wharf Road, Pier Town\nTel 555 0102", centred);
        slip.rule();
        slip.row({{2, ReceiptFormat::countText(2), {}}, {7, QStringLiteral("Flat White"), {}}, {3, ReceiptFormat::money(9), {false, false, false, Align::Right}}});
        slip.row({{2, ReceiptFormat::countText(1), {}}, {7, QStringLiteral("Chicken Parmigiana with Garlic Fries and Salad"), {}}, {3, ReceiptFormat::money(24.5), {false, false, false, Align::Right}}});
        slip.row({{2, QString(), {}}, {7, QStringLiteral("+ extra cheese"), {}}, {3, ReceiptFormat::money(1.5), {false, false, false, Align::Right}}});
        slip.rule();
        TextStyle bold;
        bold.bold = true;
        slip.row({{6, QStringLiteral("Total"), bold}, {6, ReceiptFormat::money(35), {true, false, false, Align::Right}}});
        slip.row({{6, QStringLiteral("GST"), {}}, {6, ReceiptFormat::money(*ReceiptFormat::printedGst(35, 0)), {false, false, false, Align::Right}}});
        TextStyle reverse;
        reverse.reverse = true;
        reverse.align = Align::Center;
        slip.text(u" PAID ", reverse);
        slip.ticketBarcode(QStringLiteral("1709612345678"));
        slip.end();
        const QByteArray bytes = slip.take();
        KOVRA_DECODE(decoded, bytes, 558);
        QCOMPARE(decoded.eventsOf(DecodedEvent::Image).size(), 1);
        QCOMPARE(decoded.eventsOf(DecodedEvent::Barcode).size(), 1);
        QCOMPARE(decoded.eventsOf(DecodedEvent::Cut).size(), 1);
        const QString item = QStringLiteral("1X") + QString(6, u' ') + QStringLiteral("Chicken Parmigiana with") + QString(11, u' ') + QStringLiteral("$24.50");
        QVERIFY2(decoded.grids().contains(item), qPrintable(decoded.grids().join(u'\n')));
        saveSlip(bytes, decoded, QStringLiteral("tst_slip_conventions-sampleBill"));
    }
};

QTEST_MAIN(TestSlipConventions)
#include "tst_slip_conventions.moc"

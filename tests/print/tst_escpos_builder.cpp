#include "print/PrintError.h"
#include "print/escpos/EscPosBuilder.h"
#include "print/escpos/EscPosText.h"
#include "support/EscPosDecoder.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace escpos;

namespace {
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values) out.append(static_cast<char>(v));
    return out;
}

// "units:text" items separated by "/", every column left and plain.
QList<Column> columns(const QString &spec)
{
    QList<Column> out;
    for (const QString &item : spec.split(u'/')) {
        const qsizetype colon = item.indexOf(u':');
        out.append({item.left(colon).toInt(), item.mid(colon + 1), {}});
    }
    return out;
}

QList<int> dotsOf(const DecodedLine &line)
{
    QList<int> out;
    for (const DecodedSpan &s : line.spans) out << s.dot;
    return out;
}
QList<int> cellsOf(const DecodedLine &line)
{
    QList<int> out;
    for (const DecodedSpan &s : line.spans) out << s.cell;
    return out;
}
}  // namespace

class TestEscPosBuilder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pinnedBytes_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("reset, font A") << 0 << bytes({27, 64, 27, 77, 0});
        QTest::newRow("feed 2") << 1 << bytes({27, 100, 2});
        QTest::newRow("empty lines 3") << 2 << bytes({10, 10, 10});
        QTest::newRow("full cut") << 3 << bytes({10, 10, 10, 10, 10, 29, 86, 48});
        QTest::newRow("partial cut") << 4 << bytes({10, 10, 10, 10, 10, 29, 86, 49});
        QTest::newRow("raw centring") << 5 << bytes({28, 46, 27, 97, 1});
        QTest::newRow("beep 3") << 6 << bytes({27, 66, 3, 9});
        QTest::newRow("beep 15 capped at 9") << 7 << bytes({27, 66, 9, 9});
        QTest::newRow("beep 0: nothing") << 8 << QByteArray();
        QTest::newRow("drawer pulse") << 9 << bytes({27, 112, 48, 51, 48});
    }
    void pinnedBytes()
    {
        QFETCH(int, operation);
        QFETCH(QByteArray, expected);
        EscPosBuilder b;
        switch (operation) {
        case 0: b.reset(); b.fontA(); break;
        case 1: b.feed(2); break;
        case 2: b.emptyLines(3); break;
        case 3: b.cut(CutMode::Full); break;
        case 4: b.cut(CutMode::Partial); break;
        case 5: b.raw(bytes({27, 97, 1})); break;
        case 6: b.beep(3); break;
        case 7: b.beep(15); break;
        case 8: b.beep(0); break;
        case 9: b.drawerPulse(); break;
        }
        QCOMPARE(b.bytes(), expected);
    }

    void chineseColumnIsGbkInsideChineseMode()
    {
        QVERIFY(gbkAvailable());
        EscPosBuilder b;
        const Column c{12, QString::fromUtf8("中文"), {}};
        b.row({&c, 1}, true);
        QVERIFY2(b.bytes().contains(bytes({28, 38, 0xd6, 0xd0, 0xce, 0xc4, 28, 46})), b.bytes().toHex(' ').constData());
        KOVRA_DECODE(slip, b.bytes(), 558);
        QCOMPARE(slip.lines.size(), 1);
        QCOMPARE(slip.lines[0].texts(), QString::fromUtf8("中文"));
        QVERIFY(slip.lines[0].spans[0].chinese);
    }

    // The decoder the other tests lean on refuses what it cannot read, naming where.
    void decoderNamesBadBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("truncated feed") << bytes({'a', 10, 27, 100}) << "truncated ESC d at offset 2";
        QTest::newRow("unknown ESC") << bytes({27, 64, 27, 0x07}) << "unknown command ESC 0x07 at offset 2";
        QTest::newRow("stray control byte") << bytes({'a', 0x10, 0x04}) << "unknown control byte 0x10 at offset 1";
        QTest::newRow("truncated raster") << bytes({29, 118, 48, 0, 1, 0, 2, 0, 0xff}) << "truncated GS v 0 data at offset 0";
        QTest::newRow("GBK lead at the end") << bytes({28, 38, 0xd6}) << "truncated GBK character at offset 2";
    }
    void decoderNamesBadBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QCOMPARE(decodeEscPos(bytes).error, error);
    }

    void rowsOnTheGrid_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QList<int>>("dots");
        QTest::addColumn<QList<int>>("cells");
        QTest::newRow("558, 2/7/3") << 558 << "2:1/7:Flat White/3:$4.50" << QList<int>{0, 93, 419} << QList<int>{0, 8, 36};
        QTest::newRow("512, 2/7/3") << 512 << "2:1/7:Flat White/3:$4.50" << QList<int>{0, 85, 384} << QList<int>{0, 8, 36};
        QTest::newRow("558, 6/2/4") << 558 << "6:Code/2:Value/4:Date" << QList<int>{0, 279, 372} << QList<int>{0, 24, 32};
        QTest::newRow("640, twelve 1s") << 640 << "1:a/1:b/1:c/1:d/1:e/1:f/1:g/1:h/1:i/1:j/1:k/1:l"
                                        << QList<int>{0, 53, 107, 160, 213, 267, 320, 373, 427, 480, 533, 587}
                                        << QList<int>{0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44};
    }
    void rowsOnTheGrid()
    {
        QFETCH(int, width);
        QFETCH(QString, spec);
        QFETCH(QList<int>, dots);
        QFETCH(QList<int>, cells);
        EscPosBuilder b(EscPosBuilder::kDefaultGap, width);
        b.row(columns(spec));
        KOVRA_DECODE(slip, b.bytes(), width);
        QCOMPARE(slip.lines.size(), 1);
        QCOMPARE(dotsOf(slip.lines[0]), dots);
        QCOMPARE(cellsOf(slip.lines[0]), cells);
    }

    void textWrapsAt48CellsOnAnyWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("558") << 558;
        QTest::newRow("512") << 512;
    }
    void textWrapsAt48CellsOnAnyWidth()
    {
        QFETCH(int, width);
        EscPosBuilder b(EscPosBuilder::kDefaultGap, width);
        const QString words = QStringLiteral("Thank you for dining with us tonight, please come again soon");
        b.text(words);
        KOVRA_DECODE(slip, b.bytes(), width);
        QCOMPARE(slip.grids(), (QStringList{"Thank you for dining with us tonight, please", "come again soon"}));
    }

    void alignedTextsOnTheWholeLine_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cell");
        QTest::newRow("centred") << int(Align::Center) << 1 << "TOTAL" << 22;  // (48 - 5) / 2, rounded
        QTest::newRow("right") << int(Align::Right) << 1 << "TOTAL" << 43;
        QTest::newRow("centred, double width") << int(Align::Center) << 2 << "Voucher" << 17;
        QTest::newRow("centred GBK: two cells each") << int(Align::Center) << 1 << QString::fromUtf8("中文") << 22;
        QTest::newRow("right GBK") << int(Align::Right) << 1 << QString::fromUtf8("中文abc") << 41;
    }
    void alignedTextsOnTheWholeLine()
    {
        QFETCH(int, align);
        QFETCH(int, size);
        QFETCH(QString, text);
        QFETCH(int, cell);
        EscPosBuilder b;
        TextStyle style;
        style.align = Align(align);
        style.width = style.height = size;
        b.text(text, style, true);
        KOVRA_DECODE(slip, b.bytes(), 558);
        QCOMPARE(slip.lines.size(), 1);
        QCOMPARE(slip.lines[0].grid().trimmed(), text);
        QCOMPARE(slip.lines[0].spans[0].cell, cell);
        QCOMPARE(slip.lines[0].spans.constLast().width, size);
    }

    void longNameWrapsInItsColumn_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("pieces");
        // 7 units hold 28 cells at size 1, 14 at size 2.
        QTest::newRow("size 1") << 1 << QStringList{"Chicken Parmigiana with", "Garlic Fries and Salad"};
        QTest::newRow("size 2") << 2 << QStringList{"Chicken", "Parmigiana", "with Garlic", "Fries and", "Salad"};
    }
    void longNameWrapsInItsColumn()
    {
        QFETCH(int, size);
        QFETCH(QStringList, pieces);
        EscPosBuilder b;
        TextStyle big;
        big.width = big.height = size;
        const QList<Column> row{{2, QStringLiteral("2X"), big}, {7, QStringLiteral("Chicken Parmigiana with Garlic Fries and Salad"), big}, {3, QStringLiteral("$24.50"), big}};
        b.row(row);
        KOVRA_DECODE(slip, b.bytes(), 558);
        QCOMPARE(slip.lines.size(), pieces.size());
        for (int i = 0; i < pieces.size(); ++i) {
            const DecodedLine &line = slip.lines[i];
            const DecodedSpan &name = line.spans[i == 0 ? 1 : 0];
            QCOMPARE(name.text, pieces[i]);
            QCOMPARE(name.cell, 8);
            QCOMPARE(line.spans.size(), i == 0 ? 3 : 1);  // count and price on the first line only
        }
        // A word longer than the column is cut at the cell count.
        EscPosBuilder c;
        c.row(columns(QStringLiteral("2:1/7:Supercalifragilisticexpialidocious/3:x")));
        KOVRA_DECODE(cut, c.bytes(), 558);
        QCOMPARE(cut.lines[0].spans[1].text, QStringLiteral("Supercalifragilisticexpialid"));
        QCOMPARE(cut.lines[1].spans[0].text, QStringLiteral("ocious"));
    }

    void refusedRows_data()
    {
        QTest::addColumn<QList<int>>("units");
        QTest::newRow("adds to 11") << QList<int>{6, 5};
        QTest::newRow("adds to 13") << QList<int>{6, 7};
        QTest::newRow("a column of 0") << QList<int>{0, 12};
        QTest::newRow("a column of 13") << QList<int>{13, -1};
        QTest::newRow("no columns") << QList<int>{};
    }
    void refusedRows()
    {
        QFETCH(QList<int>, units);
        QList<Column> row;
        for (int u : units) row.append({u, QStringLiteral("x"), {}});
        EscPosBuilder b;
        QVERIFY_THROWS_EXCEPTION(PrintError, b.row(row));
        QVERIFY(b.bytes().isEmpty());  // nothing half-written
    }

    void sizesOutOfRangeAreRefused()
    {
        EscPosBuilder b;
        TextStyle style;
        style.width = 9;
        QVERIFY_THROWS_EXCEPTION(PrintError, b.text(u"x", style));
        style.width = 1;
        style.height = 0;
        QVERIFY_THROWS_EXCEPTION(PrintError, b.row(QList<Column>{{12, QStringLiteral("x"), style}}));
    }

    void plainModeTextBecomesSpaces_data()
    {
        QTest::addColumn<bool>("asRow");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("printed");
        QTest::newRow("accents, text") << false << QString::fromUtf8("Crème brûlée") << "Cr me br l e";
        QTest::newRow("accents, row") << true << QString::fromUtf8("Crème brûlée") << "Cr me br l e";
        QTest::newRow("row quotes and bullet") << true << QString::fromUtf8("Chef’s ´best´ »x« • ok") << "Chef's 'best' \"x  . ok";
        QTest::newRow("text keeps no substitutes") << false << QString::fromUtf8("Chef’s") << "Chef s";
        QTest::newRow("Chinese text outside plain") << false << QString::fromUtf8("中a") << " a";
    }
    void plainModeTextBecomesSpaces()
    {
        QFETCH(bool, asRow);
        QFETCH(QString, text);
        QFETCH(QString, printed);
        EscPosBuilder b;
        if (asRow)
            b.row(QList<Column>{{12, text, {}}});
        else
            b.text(text);
        KOVRA_DECODE(slip, b.bytes(), 558);
        QCOMPARE(slip.lines.size(), 1);
        QCOMPARE(slip.lines[0].texts(), printed);
    }

    // An ESC, GS, FS or DLE inside a name must not reach the printer as a command.
    void controlCharactersPrintAsSpaces_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<bool>("asRow");
        QTest::newRow("plain text") << false << false;
        QTest::newRow("plain row") << false << true;
        QTest::newRow("Chinese text") << true << false;
        QTest::newRow("Chinese row") << true << true;
    }
    void controlCharactersPrintAsSpaces()
    {
        QFETCH(bool, chinese);
        QFETCH(bool, asRow);
        const QString name = QStringLiteral("A\x1bi" "B\x1dV0C\x1c" "&D\x10\x04" "E\x7f" "F") + QChar(0x9b) + QStringLiteral("G\x1bp0");
        EscPosBuilder b;
        if (asRow)
            b.row(QList<Column>{{12, name, {}}}, chinese);
        else
            b.text(name, {}, chinese);
        KOVRA_DECODE(slip, b.bytes(), 558);
        QVERIFY(slip.eventsOf(DecodedEvent::RawCut).isEmpty());
        QVERIFY(slip.eventsOf(DecodedEvent::Cut).isEmpty());
        QVERIFY(slip.eventsOf(DecodedEvent::Pulse).isEmpty());
        QCOMPARE(slip.lines.size(), 1);
        QCOMPARE(slip.lines[0].grid(), QStringLiteral("A iB V0C &D  E F G p0"));
    }

    void lineBreaksStartNewLines()
    {
        EscPosBuilder b;
        b.text(u"Header\n\nSecond");
        KOVRA_DECODE(slip, b.bytes(), 558);
        QCOMPARE(slip.grids(), (QStringList{"Header", "", "Second"}));
    }

    void stylesEndPlain()
    {
        EscPosBuilder b;
        TextStyle loud;
        loud.bold = loud.underline = loud.reverse = true;
        loud.width = 3;
        loud.height = 2;
        b.text(u"LOUD", loud);
        b.text(u"quiet");
        KOVRA_DECODE(slip, b.bytes(), 558);
        const DecodedSpan &l = slip.lines[0].spans[0];
        QVERIFY(l.bold && l.underline && l.reverse);
        QCOMPARE(l.width, 3);
        QCOMPARE(l.height, 2);
        const DecodedSpan &q = slip.lines[1].spans[0];
        QVERIFY(!q.bold && !q.underline && !q.reverse);
        QCOMPARE(q.width, 1);
        // And after raw bytes that may have set anything, the next text sets every style again.
        EscPosBuilder r;
        r.raw(bytes({27, 69, 1, 27, 97, 2}));
        r.text(u"after raw");
        KOVRA_DECODE(after, r.bytes(), 558);
        QVERIFY(!after.lines[0].spans[0].bold);
        QCOMPARE(after.eventsOf(DecodedEvent::Align).constLast().a, 0);
    }

    void ruleLine()
    {
        EscPosBuilder b;
        b.rule();
        b.rule(42);
        b.rule(10, u'=');
        KOVRA_DECODE(slip, b.bytes(), 558);
        QCOMPARE(slip.grids(), (QStringList{QString(48, u'-'), QString(42, u'-'), QString(10, u'=')}));
    }

    void barcodeAcceptance_data()
    {
        QTest::addColumn<int>("symbology");
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("accepted");
        const int c39 = int(Symbology::Code39), bar = int(Symbology::Codabar), c128 = int(Symbology::Code128), upc = int(Symbology::UpcA);
        QTest::newRow("39 digits") << c39 << "12345" << true;
        QTest::newRow("39 one character") << c39 << "A" << true;
        QTest::newRow("39 every mark") << c39 << "AZ 09$%*+-./" << true;
        QTest::newRow("39 empty") << c39 << "" << false;
        QTest::newRow("39 lower case") << c39 << "abc" << false;
        QTest::newRow("codabar digits") << bar << "12" << true;
        QTest::newRow("codabar one character") << bar << "1" << false;
        QTest::newRow("codabar A..B") << bar << "A123B" << true;
        QTest::newRow("codabar a..d") << bar << "a123d" << true;
        QTest::newRow("codabar A..1") << bar << "A1231" << false;
        QTest::newRow("codabar a..D") << bar << "a123D" << false;
        QTest::newRow("codabar marks") << bar << "1$+-./:2" << true;
        QTest::newRow("codabar E") << bar << "1E2" << false;
        QTest::newRow("128 {B") << c128 << "{BAbc-123" << true;
        QTest::newRow("128 {A only") << c128 << "{A" << true;
        QTest::newRow("128 no set") << c128 << "Abc" << false;
        QTest::newRow("128 {D") << c128 << "{D12" << false;
        QTest::newRow("128 not ASCII") << c128 << QString::fromUtf8("{Bé") << false;
        QTest::newRow("UPC-A 11") << upc << "03600029145" << true;
        QTest::newRow("UPC-A 12") << upc << "036000291452" << true;
        QTest::newRow("UPC-A 10") << upc << "0360002914" << false;
        QTest::newRow("UPC-A 13") << upc << "0360002914521" << false;
        QTest::newRow("UPC-A letter") << upc << "0360002914A" << false;
    }
    void barcodeAcceptance()
    {
        QFETCH(int, symbology);
        QFETCH(QString, data);
        QFETCH(bool, accepted);
        QCOMPARE(EscPosBuilder::accepts(Symbology(symbology), data), accepted);
        EscPosBuilder b;
        if (!accepted) {
            QVERIFY_THROWS_EXCEPTION(PrintError, b.barcode(Symbology(symbology), data, 5, 50));
            QVERIFY(b.bytes().isEmpty());
            return;
        }
        b.barcode(Symbology(symbology), data, 5, 50);
        KOVRA_DECODE(slip, b.bytes(), 558);
        const QList<DecodedEvent> codes = slip.eventsOf(DecodedEvent::Barcode);
        QCOMPARE(codes.size(), 1);
        static const int systems[] = {65, 69, 71, 73};
        QCOMPARE(codes[0].a, systems[symbology]);
        QCOMPARE(codes[0].text, data);  // sent as given
        QCOMPARE(codes[0].b, 5);
        QCOMPARE(codes[0].c, 50);
        QCOMPARE(codes[0].hri, 2);  // text below
        QCOMPARE(codes[0].align, 1);
        QCOMPARE(slip.events.constLast().kind, DecodedEvent::Align);  // back to the left
    }

    void qrCode()
    {
        EscPosBuilder b;
        b.qr(u"https://example.invalid/r/12", 6);
        KOVRA_DECODE(slip, b.bytes(), 558);
        const QList<DecodedEvent> qr = slip.eventsOf(DecodedEvent::Qr);
        QCOMPARE(qr.size(), 1);
        QCOMPARE(qr[0].text, QStringLiteral("https://example.invalid/r/12"));
        QCOMPARE(qr[0].a, 6);
        QCOMPARE(qr[0].align, 1);
        QVERIFY_THROWS_EXCEPTION(PrintError, b.qr(u"", 6));
    }

    void rasterImageInBands()
    {
        QImage picture(300, 600, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.fillRect(0, 0, 150, 600, QColor(100, 100, 100));  // darker than grey 128: black
        p.fillRect(150, 0, 75, 600, QColor(200, 200, 200));  // lighter: white
        p.end();
        const RasterImage raster = RasterImage::fromImage(picture);
        EscPosBuilder b;
        b.image(raster);
        QCOMPARE(b.bytes().count(QByteArrayView("\x1dv0")), 3);  // 256 + 256 + 88 rows
        KOVRA_DECODE(slip, b.bytes(), 558);
        const QList<DecodedEvent> images = slip.eventsOf(DecodedEvent::Image);
        QCOMPARE(images.size(), 1);
        QCOMPARE(images[0].a, 304);
        QCOMPARE(images[0].b, 600);
        QCOMPARE(images[0].align, 1);
        const QImage &printed = images[0].image;
        QCOMPARE(printed.pixelIndex(0, 0), 1);
        QCOMPARE(printed.pixelIndex(149, 599), 1);
        QCOMPARE(printed.pixelIndex(150, 300), 0);
        QCOMPARE(printed.pixelIndex(260, 10), 0);  // transparent
    }
};

QTEST_GUILESS_MAIN(TestEscPosBuilder)
#include "tst_escpos_builder.moc"

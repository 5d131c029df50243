// A 50-line bill through the slip builder (budget 110 us a slip): the header,
// four fact lines, 50 item rows of 2/7/3 units with a modifier row under every
// fifth, six totals rows, the cached 300-dot logo, a Codabar barcode and the
// cut. Beside it, the floor: the same texts encoded to Latin-1 into one byte
// array; and the same bill with Chinese text on (GBK in Chinese mode).
#include "print/ReceiptFormat.h"
#include "print/SlipBuilder.h"
#include "shell/Pref.h"
#include "store/PrinterObject.h"
#include "support/TestEnv.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>

using escpos::Align;
using escpos::TextStyle;

namespace {
constexpr int kItems = 50;
constexpr int kRuns = 2001;

struct Bill {
    QString logo;
    QStringList facts;
    QStringList counts, names, prices, modifiers, modifierPrices;
    QStringList totalLabels, totalValues;
};

Bill makeBill()
{
    Bill bill;
    QImage logo(600, 160, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.fillRect(40, 20, 520, 120, Qt::black);
    p.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    bill.logo = QString::fromLatin1(png.toBase64());
    bill.facts = {QStringLiteral("Invoice No: 1709612345678"), QStringLiteral("Date: 05 Mar, 2024 07:30 PM"),
        QStringLiteral("Table: 12   Guests: 4"), QStringLiteral("Served by: Alexandra")};
    for (int i = 0; i < kItems; ++i) {
        bill.counts << ReceiptFormat::countText(1 + i % 3);
        bill.names << QStringLiteral("Item number %1 with a longer name").arg(i);
        bill.prices << ReceiptFormat::money(4.5 + i);
        bill.modifiers << QStringLiteral("+ extra cheese");
        bill.modifierPrices << ReceiptFormat::money(1.5);
    }
    bill.totalLabels = {QStringLiteral("Subtotal"), QStringLiteral("Discount"), QStringLiteral("Surcharge"),
        QStringLiteral("GST"), QStringLiteral("Total"), QStringLiteral("Paid")};
    for (int i = 0; i < 6; ++i) bill.totalValues << ReceiptFormat::money(100 + i * 7.25);
    return bill;
}

QByteArray build(const Bill &bill, const PrinterObject &printer)
{
    SlipBuilder slip(printer);
    slip.logo(bill.logo, LogoForm::Bill);
    TextStyle head;
    head.bold = true;
    head.align = Align::Center;
    head.width = head.height = 2;
    slip.text(u"Harbour Cafe", head);
    for (const QString &fact : bill.facts) slip.text(fact);
    slip.rule();
    TextStyle right;
    right.align = Align::Right;
    for (int i = 0; i < kItems; ++i) {
        slip.row({{2, bill.counts[i], {}}, {7, bill.names[i], {}}, {3, bill.prices[i], right}});
        if (i % 5 == 4) slip.row({{2, QString(), {}}, {7, bill.modifiers[i], {}}, {3, bill.modifierPrices[i], right}});
    }
    slip.rule();
    for (int i = 0; i < 6; ++i) slip.row({{6, bill.totalLabels[i], {}}, {6, bill.totalValues[i], right}});
    slip.ticketBarcode(QStringLiteral("1709612345678"));
    slip.end();
    return slip.take();
}

QByteArray floor(const Bill &bill)
{
    QByteArray out;
    out.reserve(8192);
    const auto add = [&out](const QString &text) {
        out += text.toLatin1();
        out += '\n';
    };
    add(QStringLiteral("Harbour Cafe"));
    for (const QString &fact : bill.facts) add(fact);
    for (int i = 0; i < kItems; ++i) {
        add(bill.counts[i]);
        add(bill.names[i]);
        add(bill.prices[i]);
        if (i % 5 == 4) {
            add(bill.modifiers[i]);
            add(bill.modifierPrices[i]);
        }
    }
    for (int i = 0; i < 6; ++i) {
        add(bill.totalLabels[i]);
        add(bill.totalValues[i]);
    }
    return out;
}

template <class F>
double medianUs(F &&f)
{
    std::vector<double> us;
    us.reserve(kRuns);
    qsizetype sink = 0;
    for (int i = 0; i < 50; ++i) sink += f().size();  // warm caches and the logo
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        sink += f().size();
        us.push_back(t.nsecsElapsed() / 1e3);
    }
    std::nth_element(us.begin(), us.begin() + kRuns / 2, us.end());
    if (sink == 0) std::puts("");
    return us[kRuns / 2];
}
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEnv env;
    const Bill bill = makeBill();
    PrinterObject printer;
    printer.meta_data = QStringLiteral(R"({"pw": "558", "hr": "", "beep_count": 0})");

    const QByteArray sample = build(bill, printer);
    const double slip = medianUs([&] { return build(bill, printer); });
    const double latin1 = medianUs([&] { return floor(bill); });
    QCoro::waitFor(Pref::setPrefBool(QStringLiteral("CONTAINS_CHINEESE"), true));
    const double chinese = medianUs([&] { return build(bill, printer); });

    std::printf("50-line bill (%lld bytes): %.1f us a slip (median of %d); floor, its texts to Latin-1: %.1f us "
                "(%.1fx); Chinese mode: %.1f us; budget 110 us\n",
        static_cast<long long>(sample.size()), slip, kRuns, latin1, slip / latin1, chinese);
    return 0;
}

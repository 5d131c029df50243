#include "cart/ui/ProductSizeDialog.h"

#include "cart/ui/CartDialogParts.h"
#include "platform/ui/CardDialog.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "sales/Totals.h"
#include "shell/Constants.h"
#include "shell/ui/UiUtil.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace UiUtil;
using namespace CartDialogParts;

namespace {
constexpr int kProductSizeWidth = 600;
constexpr int kHeight = 300;
constexpr int kMargin = 20;
constexpr int kSpacing = 10;
constexpr int kColumns = 3;
constexpr double kCellRatio = 1.9;  // width to height

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
}  // namespace

namespace ProductSizeDialog {

QString amountText(double amount) { return Constants::CURRENCY() + utils::shortestDecimal(amount); }

CardDialog *build(const DialogRequest &r, RouteOptions *options)
{
    CardDialog *dialog = card(QStringLiteral("dlg.size"), color(Colors::grey200));
    dialog->setEdge(QColor(), 0);
    dialog->setFixedSize(kProductSizeWidth, kHeight);
    QVBoxLayout *layout = column(dialog);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    auto *grid = new QGridLayout();
    grid->setSpacing(kSpacing);
    grid->setAlignment(Qt::AlignTop);
    const int cellWidth = (kProductSizeWidth - 2 * kMargin - (kColumns - 1) * kSpacing) / kColumns;
    const int cellHeight = int(cellWidth / kCellRatio);
    const QVariantList sizes = r.arguments.value(QStringLiteral("sizes")).toList();
    for (int i = 0; i < sizes.size(); ++i) {
        const QVariantMap size = sizes.at(i).toMap();
        QVariantMap choice;
        choice.insert(QStringLiteral("amount"), size.value(QStringLiteral("sizeAmount")).toDouble());
        choice.insert(QStringLiteral("id"), size.value(QStringLiteral("id")).toLongLong());
        choice.insert(QStringLiteral("name"), size.value(QStringLiteral("sizeName")).toString());
        TouchButton *b = answerButton(dialog, QString::number(choice.value("id").toLongLong()), QString(), choice);
        b->setBackground(color(Colors::white));
        b->setBorder(color(Colors::grey), 1);
        b->setFixedSize(cellWidth, cellHeight);
        auto *inner = new QVBoxLayout(b);
        inner->setContentsMargins(6, 6, 6, 4);
        inner->setSpacing(0);
        QLabel *name = plainLabel(choice.value("name").toString(), b);
        name->setObjectName(b->objectName() + QStringLiteral(".name"));
        name->setAlignment(Qt::AlignCenter);
        name->setWordWrap(true);
        name->setStyleSheet(QStringLiteral("font-size:15px;color:black;"));
        name->setMaximumHeight(3 * name->fontMetrics().lineSpacing() + 4);  // at most 3 lines
        inner->addWidget(name, 1);
        QLabel *price = plainLabel(amountText(choice.value("amount").toDouble()), b);
        price->setObjectName(b->objectName() + QStringLiteral(".price"));
        price->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        price->setStyleSheet(QStringLiteral("font-size:15px;font-weight:bold;color:black;"));
        inner->addWidget(price);
        grid->addWidget(b, i / kColumns, i % kColumns);
    }
    layout->addLayout(grid);
    layout->addStretch(1);
    options->barrierDismissible = true;
    return dialog;
}

}  // namespace ProductSizeDialog

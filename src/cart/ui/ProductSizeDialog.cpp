#include "cart/ui/ProductSizeDialog.h"

#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "sales/Totals.h"
#include "shell/Constants.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/UiUtil.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace UiUtil;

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

CardDialog *build(const SizeAsk &ask, RouteOptions *options)
{
    auto *dialog = new DialogCard(QStringLiteral("dlg.size"));
    const ThemeColors light = lightTheme();  // the sizes stay light in both themes
    dialog->setCardColor(light.outlinedBackground);
    dialog->setFixedSize(kProductSizeWidth, kHeight);
    dialog->setPadding(kMargin, kSpacing);
    QVBoxLayout *layout = dialog->column();
    auto *grid = new QGridLayout();
    grid->setSpacing(kSpacing);
    grid->setAlignment(Qt::AlignTop);
    const int cellWidth = (kProductSizeWidth - 2 * kMargin - (kColumns - 1) * kSpacing) / kColumns;
    const int cellHeight = int(cellWidth / kCellRatio);
    for (int i = 0; i < int(ask.sizes.size()); ++i) {
        const SizesObject &size = ask.sizes[std::size_t(i)];
        const SizeChoice choice{size.sizeAmount, size.id, size.sizeName};
        TouchButton *b = dialog->answerButton(QString::number(choice.id), QString(), QVariant::fromValue(choice));
        b->setBackground(light.surface);
        b->setBorder(light.edge, 1);
        b->setFixedSize(cellWidth, cellHeight);
        auto *inner = new QVBoxLayout(b);
        inner->setContentsMargins(6, 6, 6, 4);
        inner->setSpacing(0);
        QLabel *name = plainLabel(choice.name, b);
        name->setObjectName(b->objectName() + QStringLiteral(".name"));
        name->setAlignment(Qt::AlignCenter);
        name->setWordWrap(true);
        name->setStyleSheet(QStringLiteral("font-size:15px;color:black;"));
        name->setMaximumHeight(3 * name->fontMetrics().lineSpacing() + 4);  // at most 3 lines
        inner->addWidget(name, 1);
        QLabel *price = plainLabel(amountText(choice.amount), b);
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

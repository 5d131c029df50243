#include "cart/ui/AskPrice.h"

#include "cart/AskPriceState.h"
#include "cart/CartDialogTexts.h"
#include "cart/ui/AskPriceButton.h"
#include "platform/ScaleBridge.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/UiUtil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kWidth = 420;

QString keyId(const QString &label)
{
    if (label == QLatin1String(".")) return QStringLiteral("dot");
    if (label == CartDialogTexts::backspace) return QStringLiteral("back");
    if (label == CartDialogTexts::ok) return QStringLiteral("ok");
    return label;
}

QCoro::Task<void> readWeight(QPointer<QLineEdit> weight)
{
    const ScaleBridge::Reply reply = co_await ScaleBridge::current().invoke(ScaleBridge::getWeight);
    if (weight) weight->setText(AskPriceState::weightText(reply.ok, reply.value));
}
}  // namespace

namespace AskPrice {

CardDialog *build(const AskPriceAsk &ask, RouteOptions *options)
{
    auto *dialog = new DialogCard(QStringLiteral("dlg.askPrice"));
    dialog->setEdged();
    dialog->setFixedWidth(kWidth);
    QVBoxLayout *layout = dialog->column();

    // Every field exists so that the answer always carries all three texts.
    QLineEdit *price = dialog->field(QStringLiteral("price"), CartDialogTexts::price, true);
    QLineEdit *quantity = dialog->field(QStringLiteral("quantity"), CartDialogTexts::quantity, true);
    QLineEdit *weight = dialog->field(QStringLiteral("weight"), CartDialogTexts::weight, true);
    const auto result = [price, quantity, weight] {
        return QVariant::fromValue(AskPriceAnswer{price->text(), quantity->text(), weight->text()});
    };

    auto *bar = new QHBoxLayout();
    bar->setSpacing(0);
    TouchButton *close = dialog->closeIcon(dialog->colors().danger, 40, withOpacity(dialog->colors().danger, 0.2));
    close->setMinimumHeight(56);
    bar->addWidget(close, 1);
    auto *right = new QHBoxLayout();
    right->setSpacing(0);
    TouchButton *done = dialog->iconButton(QStringLiteral("done"), DialogCard::tick(dialog->colors().success, 40),
        withOpacity(dialog->colors().success, 0.2), 40);
    done->setMinimumHeight(56);
    QObject::connect(done, &QPushButton::clicked, dialog, [dialog, result] { dialog->answer(result()); });
    right->addWidget(done, 1);
    if (ask.scale) {
        auto *read = new TouchButton(CartDialogTexts::readWeight, dialog);
        read->setObjectName(dialog->nameOf(QStringLiteral("readWeight")));
        read->setBackground(Qt::transparent);
        read->setLabelColor(dialog->colors().text);
        read->setMinimumHeight(56);
        QPointer<QLineEdit> target(weight);
        QObject::connect(read, &QPushButton::clicked, weight, [target] { spawn(readWeight(target), QStringLiteral("AskPrice.readWeight")); });
        right->addWidget(read);
    }
    bar->addLayout(right, 1);
    layout->addLayout(bar);

    QWidget *priceBox = DialogCard::labelled(price);
    priceBox->setVisible(ask.askprice);
    layout->addWidget(priceBox);
    if (AskPriceState::showsKeypad(ask)) {
        auto *keys = new QWidget(dialog);
        keys->setObjectName(dialog->nameOf(QStringLiteral("keypad")));
        auto *grid = new QGridLayout(keys);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(6);
        const auto onKey = [dialog, price, result](const QString &label) {
            if (label == CartDialogTexts::ok) dialog->answer(result());
            else price->setText(AskPriceState::applyKey(price->text(), label));
        };
        const QStringList rows[] = {{"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}, {"0", "."}};
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < rows[row].size(); ++col) {
                auto *key = new AskPriceButton(rows[row].at(col), onKey, keys);
                key->setObjectName(dialog->nameOf(QStringLiteral("key.") + keyId(rows[row].at(col))));
                grid->addWidget(key, row, col);
            }
        // "<" and "Ok" share the block's height in a column of their own.
        auto *side = new QVBoxLayout();
        side->setSpacing(6);
        for (const QString &label : {CartDialogTexts::backspace, CartDialogTexts::ok}) {
            auto *key = new AskPriceButton(label, onKey, keys);
            key->setObjectName(dialog->nameOf(QStringLiteral("key.") + keyId(label)));
            key->setMaximumHeight(QWIDGETSIZE_MAX);
            side->addWidget(key, 1);
        }
        grid->addLayout(side, 0, 3, 4, 1);
        layout->addWidget(keys);
    }
    QWidget *quantityBox = DialogCard::labelled(quantity);
    quantityBox->setVisible(ask.askqty);
    layout->addWidget(quantityBox);
    QWidget *weightBox = DialogCard::labelled(weight);
    weightBox->setVisible(ask.weight);
    layout->addWidget(weightBox);

    options->barrierDismissible = false;
    return dialog;
}

}  // namespace AskPrice

#include "terminals/ui/PinDialog.h"

#include "platform/ui/DisplayText.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/UiUtil.h"
#include "terminals/OnlinePaymentTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kWidth = 400;
constexpr int kQrSize = 350;
constexpr int kPinTextSize = 20;
}  // namespace

namespace PinDialog {

CardDialog *build(const PayItNowQrAsk &ask, RouteOptions *options)
{
    auto *dialog = new DialogCard(QStringLiteral("dlg.pin"));
    const ThemeColors &t = dialog->colors();
    dialog->setCornerRadius(8);
    dialog->setFixedWidth(kWidth);
    QVBoxLayout *column = dialog->column();
    column->setContentsMargins(0, 8, 0, 20);
    column->setSpacing(8);

    auto *bar = new QHBoxLayout();
    bar->setContentsMargins(0, 0, 8, 0);
    bar->addStretch(1);
    TouchButton *close = dialog->iconButton(QStringLiteral("close"), Icons::cross(t.closeIcon, 48), Qt::transparent, 32);
    close->setFixedSize(44, 44);
    QObject::connect(close, &QPushButton::clicked, dialog,
        [dialog] { dialog->answer(QVariant::fromValue(PayItNowQrAsk::Choice::Close)); });
    bar->addWidget(close);
    column->addLayout(bar);

    QLabel *text = dialog->text(QStringLiteral("text"), DisplayText(OnlinePaymentTexts::scanWithApp), kPinTextSize);
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);

    auto *qr = new QLabel(dialog);
    qr->setObjectName(dialog->nameOf(QStringLiteral("qr")));
    qr->setFixedSize(kQrSize, kQrSize);
    qr->setPixmap(QPixmap::fromImage(ask.image.scaled(kQrSize, kQrSize, Qt::KeepAspectRatio, Qt::FastTransformation)));
    column->addWidget(qr, 0, Qt::AlignHCenter);

    options->barrierDismissible = false;
    return dialog;
}

}  // namespace PinDialog

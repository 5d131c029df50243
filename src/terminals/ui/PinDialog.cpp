#include "terminals/ui/PinDialog.h"

#include "platform/ui/CardDialog.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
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
    const ThemeColors t = theme();
    auto *dialog = new CardDialog();
    dialog->setObjectName(QStringLiteral("dlg.pin"));
    dialog->setCardColor(t.dialogBackground);
    dialog->setCornerRadius(8);
    dialog->setFixedWidth(kWidth);
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(0, 8, 0, 20);
    column->setSpacing(8);

    auto *bar = new QHBoxLayout();
    bar->setContentsMargins(0, 0, 8, 0);
    bar->addStretch(1);
    auto *close = new TouchButton(QString(), dialog);
    close->setObjectName(QStringLiteral("dlg.pin.close"));
    close->setIcon(Icons::cross(t.closeIcon, 48));
    close->setIconSize(QSize(32, 32));
    close->setFixedSize(44, 44);
    close->setBackground(Qt::transparent);
    QObject::connect(close, &QPushButton::clicked, dialog, [dialog] {
        Navigator::close(dialog, QVariant::fromValue(PayItNowQrAsk::Choice::Close));
    });
    bar->addWidget(close);
    column->addLayout(bar);

    QLabel *text = createLabel(DisplayText(OnlinePaymentTexts::scanWithApp), kPinTextSize, t.text, dialog);
    text->setObjectName(QStringLiteral("dlg.pin.text"));
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);

    auto *qr = new QLabel(dialog);
    qr->setObjectName(QStringLiteral("dlg.pin.qr"));
    qr->setFixedSize(kQrSize, kQrSize);
    qr->setPixmap(QPixmap::fromImage(ask.image.scaled(kQrSize, kQrSize, Qt::KeepAspectRatio, Qt::FastTransformation)));
    column->addWidget(qr, 0, Qt::AlignHCenter);

    options->barrierDismissible = false;
    return dialog;
}

}  // namespace PinDialog

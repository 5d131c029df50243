#include "cart/ui/RemoveProductOrPromoDialog.h"

#include "platform/ui/Icons.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/UiUtil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace UiUtil;

namespace RemoveProductOrPromoDialog {

CardDialog *build(const RemoveProductOrPromoAsk &ask, RouteOptions *options)
{
    auto *dialog = new DialogCard(QStringLiteral("dlg.removePromo"));
    dialog->setCardColor(dialog->colors().alertDialogBackground);
    dialog->setEdged();
    QVBoxLayout *layout = dialog->column();
    layout->setContentsMargins(20, 8, 20, 20);

    auto *top = new QHBoxLayout();
    top->addStretch(1);
    TouchButton *cross = dialog->iconButton(QStringLiteral("close"), Icons::cross(dialog->colors().danger, 48), Qt::transparent, 32);
    cross->setFixedSize(48, 48);
    QObject::connect(cross, &QPushButton::clicked, dialog, [dialog] { dialog->answer(); });
    top->addWidget(cross);
    layout->addLayout(top);

    QLabel *message = dialog->text(QStringLiteral("message"), ask.message, 21);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setFixedWidth(420);
    layout->addWidget(message, 0, Qt::AlignHCenter);

    auto *row = new QHBoxLayout();
    row->setSpacing(20);
    for (int i = 0; i < ask.buttons.size(); ++i) {
        TouchButton *b = dialog->answerButton(QString::number(i), ask.buttons.at(i), i);
        getButtonStyle().applyTo(b);
        b->setFixedHeight(50);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        row->addWidget(b, 1);
    }
    layout->addLayout(row);
    options->barrierDismissible = false;
    return dialog;
}

}  // namespace RemoveProductOrPromoDialog

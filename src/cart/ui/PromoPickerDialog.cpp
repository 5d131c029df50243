#include "cart/ui/PromoPickerDialog.h"

#include "cart/ui/CartDialogParts.h"
#include "platform/ui/CardDialog.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace UiUtil;
using namespace CartDialogParts;

namespace {
constexpr int kPromoPickerPerRow = 3;
}

namespace PromoPickerDialog {

CardDialog *build(const PromoPickerAsk &ask, RouteOptions *options)
{
    const ThemeColors t = theme();
    CardDialog *dialog = card(QStringLiteral("dlg.promoPicker"), t.dialogBackground);
    QVBoxLayout *layout = column(dialog);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);
    QLabel *message = createLabel(ask.message, 22, t.text, dialog);
    message->setObjectName(QStringLiteral("dlg.promoPicker.message"));
    message->setAlignment(Qt::AlignCenter);
    layout->addWidget(message);
    auto *grid = new QGridLayout();
    grid->setSpacing(10);
    for (int i = 0; i < ask.buttons.size(); ++i) {
        // Promotion names come from the back office: drawn as plain text by the button.
        TouchButton *b = answerButton(dialog, QString::number(i), ask.buttons.at(i), i);
        b->setBackground(Qt::transparent);
        b->setBorder(t.text, 1);
        b->setLabelColor(t.text);
        b->setFontPixelSize(21);
        b->setMinimumSize(160, 56);
        grid->addWidget(b, i / kPromoPickerPerRow, i % kPromoPickerPerRow);
    }
    layout->addLayout(grid);
    options->barrierDismissible = true;
    return dialog;
}

}  // namespace PromoPickerDialog

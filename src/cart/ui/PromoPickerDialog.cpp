#include "cart/ui/PromoPickerDialog.h"

#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/UiUtil.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kPromoPickerPerRow = 3;
}

namespace PromoPickerDialog {

CardDialog *build(const PromoPickerAsk &ask, RouteOptions *options)
{
    auto *dialog = new DialogCard(QStringLiteral("dlg.promoPicker"));
    dialog->setEdged();
    dialog->setPadding(20, 16);
    const ThemeColors &t = dialog->colors();
    QVBoxLayout *layout = dialog->column();
    QLabel *message = dialog->text(QStringLiteral("message"), ask.message, 22);
    message->setAlignment(Qt::AlignCenter);
    layout->addWidget(message);
    auto *grid = new QGridLayout();
    grid->setSpacing(10);
    for (int i = 0; i < ask.buttons.size(); ++i) {
        // Promotion names come from the back office: drawn as plain text by the button.
        TouchButton *b = dialog->answerButton(QString::number(i), ask.buttons.at(i), i);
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

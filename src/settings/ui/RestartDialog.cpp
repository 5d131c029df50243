#include "settings/ui/RestartDialog.h"

#include "platform/DisplayText.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/DeviceToolTexts.h"
#include "shell/DialogHost.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/UiUtil.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace UiUtil;

namespace RestartDialog {

CardDialog *build(const RestartAsk &, RouteOptions *options)
{
    auto *dialog = new DialogCard(QStringLiteral("dlg.restart"));
    dialog->setCornerRadius(5);
    // Dark: its own grey; light: the theme's dialog colour.
    if (theme().dark) dialog->setCardColor(theme().alertDialogBackground);
    dialog->setEdged();
    auto *state = new RestartDialogState(dialog);
    QVBoxLayout *column = dialog->column();
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(16);
    column->addWidget(dialog->text(QStringLiteral("title"), DisplayText(DeviceToolTexts::restartTitle), 25));
    QLabel *countdown = dialog->text(QStringLiteral("countdown"), DisplayText(DeviceToolTexts::closesIn(state->countdown())), 25);
    column->addWidget(countdown);
    QObject::connect(state, &ScreenController::changed, countdown,
        [state, countdown] { countdown->setText(DeviceToolTexts::closesIn(state->countdown())); });

    auto *cancel = new TouchButton(DeviceToolTexts::cancel, dialog);
    cancel->setObjectName(dialog->nameOf(QStringLiteral("cancel")));
    cancel->setFixedSize(300, 50);
    cancel->setBackground(withOpacity(theme().success, 0.5));
    cancel->setLabelColor(theme().text);
    cancel->setFontPixelSize(20);
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog, state] {
        state->cancel();
        dialog->answer();
    });
    column->addWidget(cancel, 0, Qt::AlignHCenter);

    // However it closes, no tick after it ends the process.
    QObject::connect(dialog, &QDialog::finished, state, &RestartDialogState::cancel);
    // The countdown starts once the dialog has drawn its first frame.
    QTimer::singleShot(0, state, &RestartDialogState::start);
    options->barrierDismissible = true;
    return dialog;
}

}  // namespace RestartDialog

void RestartDialogTools::openRestartDialog()
{
    spawn(DialogHost::current().ask(RestartAsk{}), QStringLiteral("RestartDialogTools.openRestartDialog"));
}

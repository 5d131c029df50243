#include "print/ui/PrintFailedDialog.h"

#include "platform/ui/DisplayText.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "print/PrintTexts.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/UiUtil.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kMessageSize = 21;
constexpr int kButtonSize = 25;
constexpr int kHeadingSize = 20;
constexpr int kPrintFailedButtonHeight = 60;
constexpr int kWidth = 540;
constexpr int kPerRow = 3;

TouchButton *printFailedButton(DialogCard *dialog, const QString &id, const QString &label)
{
    TouchButton *b = dialog->greyButton(id, label, kButtonSize);
    b->setMinimumHeight(kPrintFailedButtonHeight);
    return b;
}
}  // namespace

namespace PrintFailedDialog {

CardDialog *build(const PrintFailedAsk &ask, RouteOptions *options)
{
    auto *dialog = new DialogCard(QStringLiteral("dlg.printFailed"));
    const ThemeColors &t = dialog->colors();
    dialog->setCornerRadius(8);
    QVBoxLayout *layout = dialog->column();
    layout->setContentsMargins(24, 12, 24, 24);
    layout->setSpacing(14);

    auto *top = new QHBoxLayout();
    top->addStretch(1);
    TouchButton *cross = dialog->iconButton(QStringLiteral("close"), Icons::cross(t.closeIcon, 48), Qt::transparent, 32);
    cross->setAccessibleName(PrintTexts::close);
    cross->setFixedSize(48, 48);
    QObject::connect(cross, &QPushButton::clicked, dialog, [dialog] { dialog->answer(); });
    top->addWidget(cross);
    layout->addLayout(top);

    QLabel *message = dialog->text(QStringLiteral("message"), ask.message, kMessageSize);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    layout->addWidget(message);

    // Without a ticket there is nothing to print again: the tap does nothing.
    const bool canRetry = ask.retry;
    TouchButton *retry = printFailedButton(dialog, QStringLiteral("retry"), PrintTexts::tryReprint);
    QObject::connect(retry, &QPushButton::clicked, dialog, [dialog, canRetry] {
        if (canRetry) dialog->answer(QVariant::fromValue(PrintFailedAsk::Answer(PrintFailedAsk::Choice::Retry)));
    });
    layout->addWidget(retry);

    auto *divider = new QFrame(dialog);
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background:%1;").arg(t.text.name()));
    layout->addWidget(divider);
    QLabel *heading = dialog->text(QStringLiteral("backups"), DisplayText(PrintTexts::viaBackup), kHeadingSize);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    auto *grid = new QGridLayout();
    grid->setSpacing(10);
    for (int i = 0; i < ask.backups.size(); ++i) {
        const qint64 id = ask.backups.at(i).id;
        TouchButton *b = printFailedButton(dialog, QStringLiteral("backup.") + QString::number(id), ask.backups.at(i).name);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        QObject::connect(b, &QPushButton::clicked, dialog,
            [dialog, id] { dialog->answer(QVariant::fromValue(PrintFailedAsk::Answer(id))); });
        grid->addWidget(b, i / kPerRow, i % kPerRow);
    }
    layout->addLayout(grid);
    dialog->setFixedWidth(kWidth);
    options->barrierDismissible = true;
    return dialog;
}

}  // namespace PrintFailedDialog

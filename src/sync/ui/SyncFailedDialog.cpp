#include "sync/ui/SyncFailedDialog.h"

#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/DialogCard.h"
#include "sync/SyncTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kSyncFailedWidth = 520;
constexpr int kSyncFailedMargin = 24;
constexpr int kSyncFailedTitleSize = 24;
constexpr int kSyncFailedTextSize = 20;
constexpr int kSyncFailedNoteSize = 16;
constexpr int kSyncFailedButtonHeight = 50;

QLabel *syncFailedText(DialogCard *dialog, const QString &part, const DisplayText &shown, int size)
{
    QLabel *label = dialog->text(part, shown, size);
    label->setWordWrap(true);
    // Its width, not a wrapped label's narrow hint, sets the dialog's: the navigator centres that.
    label->setFixedWidth(kSyncFailedWidth - 2 * kSyncFailedMargin);
    dialog->column()->addWidget(label);
    return label;
}

TouchButton *syncFailedButton(DialogCard *dialog, const QString &id, const QString &label, const QVariant &value)
{
    TouchButton *b = dialog->greyButton(id, label, kSyncFailedTextSize);
    b->setFixedHeight(kSyncFailedButtonHeight);
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);  // equal widths
    QObject::connect(b, &QPushButton::clicked, dialog, [dialog, value] { dialog->answer(value); });
    return b;
}
}  // namespace

namespace SyncFailedDialog {

CardDialog *build(const SyncFailedAsk &ask, RouteOptions *options)
{
    auto *dialog = new DialogCard(QStringLiteral("dlg.syncFailed"));
    dialog->setCornerRadius(8);
    QVBoxLayout *layout = dialog->column();
    layout->setContentsMargins(kSyncFailedMargin, 20, kSyncFailedMargin, 20);
    layout->setSpacing(12);

    syncFailedText(dialog, QStringLiteral("title"), ask.title, kSyncFailedTitleSize);
    syncFailedText(dialog, QStringLiteral("message"), ask.message, kSyncFailedTextSize);
    DisplayText steps(ask.steps.join(QStringLiteral(", ")));
    steps.bold = true;
    syncFailedText(dialog, QStringLiteral("steps"), steps, kSyncFailedTextSize);
    syncFailedText(dialog, QStringLiteral("note"), DisplayText(SyncTexts::failedNote), kSyncFailedNoteSize);

    TouchButton *close = syncFailedButton(dialog, QStringLiteral("close"), SyncTexts::close, QVariant());
    close->setLabelColor(dialog->colors().cancelLabel);
    TouchButton *retry = syncFailedButton(dialog, QStringLiteral("retry"), SyncTexts::retry,
        QVariant::fromValue(SyncFailedAsk::Choice::Retry));
    auto *row = new QHBoxLayout();
    row->setSpacing(20);
    row->addWidget(close, 1);
    row->addWidget(retry, 1);
    layout->addSpacing(8);
    layout->addLayout(row);

    dialog->setFixedWidth(kSyncFailedWidth);
    options->barrierDismissible = false;
    return dialog;
}

}  // namespace SyncFailedDialog

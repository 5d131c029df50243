#include "print/ui/PrintFailedDialog.h"

#include "platform/ui/CardDialog.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "print/PrintTexts.h"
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

void answer(QDialog *dialog, const QVariant &value)
{
    Navigator::close(dialog, value);
}

TouchButton *button(QDialog *dialog, const QString &id, const QString &label)
{
    auto *b = new TouchButton(label, dialog);
    b->setObjectName(QStringLiteral("dlg.printFailed.") + id);
    b->setMinimumHeight(kPrintFailedButtonHeight);
    b->setShrinkToFit(true);
    b->setFontPixelSize(kButtonSize);
    getButtonStyle().applyTo(b);
    return b;
}
}  // namespace

namespace PrintFailedDialog {

CardDialog *build(const PrintFailedAsk &ask, RouteOptions *options)
{
    const ThemeColors t = theme();
    auto *dialog = new CardDialog();
    dialog->setObjectName(QStringLiteral("dlg.printFailed"));
    dialog->setCardColor(t.dialogBackground);
    dialog->setCornerRadius(8);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 12, 24, 24);
    layout->setSpacing(14);

    auto *top = new QHBoxLayout();
    top->addStretch(1);
    auto *cross = new TouchButton(QString(), dialog);
    cross->setObjectName(QStringLiteral("dlg.printFailed.close"));
    cross->setAccessibleName(PrintTexts::close);
    cross->setIcon(Icons::cross(t.closeIcon, 48));
    cross->setIconSize(QSize(32, 32));
    cross->setBackground(Qt::transparent);
    cross->setFixedSize(48, 48);
    QObject::connect(cross, &QPushButton::clicked, dialog, [dialog] { answer(dialog, QVariant()); });
    top->addWidget(cross);
    layout->addLayout(top);

    QLabel *message = createLabel(ask.message, kMessageSize, t.text, dialog);
    message->setObjectName(QStringLiteral("dlg.printFailed.message"));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    layout->addWidget(message);

    // Without a ticket there is nothing to print again: the tap does nothing.
    const bool canRetry = ask.retry;
    TouchButton *retry = button(dialog, QStringLiteral("retry"), PrintTexts::tryReprint);
    QObject::connect(retry, &QPushButton::clicked, dialog, [dialog, canRetry] {
        if (canRetry) answer(dialog, QVariant::fromValue(PrintFailedAsk::Answer(PrintFailedAsk::Choice::Retry)));
    });
    layout->addWidget(retry);

    auto *divider = new QFrame(dialog);
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background:%1;").arg(t.text.name()));
    layout->addWidget(divider);
    QLabel *heading = createLabel(DisplayText(PrintTexts::viaBackup), kHeadingSize, t.text, dialog);
    heading->setObjectName(QStringLiteral("dlg.printFailed.backups"));
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    auto *grid = new QGridLayout();
    grid->setSpacing(10);
    for (int i = 0; i < ask.backups.size(); ++i) {
        const qint64 id = ask.backups.at(i).id;
        TouchButton *b = button(dialog, QStringLiteral("backup.") + QString::number(id), ask.backups.at(i).name);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        QObject::connect(b, &QPushButton::clicked, dialog,
            [dialog, id] { answer(dialog, QVariant::fromValue(PrintFailedAsk::Answer(id))); });
        grid->addWidget(b, i / kPerRow, i % kPerRow);
    }
    layout->addLayout(grid);
    dialog->setFixedWidth(kWidth);
    options->barrierDismissible = true;
    return dialog;
}

}  // namespace PrintFailedDialog

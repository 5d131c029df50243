#include "terminals/ui/WindcaveProgressDialog.h"

#include "platform/ui/BusyIndicator.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/DialogCard.h"
#include "terminals/WindcaveProgress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {
constexpr int kWidth = 460;
constexpr int kLineSize = 24;
constexpr int kButtonHeight = 56;

QLabel *windcaveLine(DialogCard *dialog, const QString &id)
{
    QLabel *label = dialog->text(id, DisplayText(QString(), kLineSize), kLineSize);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

TouchButton *windcaveButton(DialogCard *dialog, const QString &id)
{
    TouchButton *b = dialog->greyButton(id, QString());
    b->setMinimumHeight(kButtonHeight);
    // Equal halves of the row, whatever the labels; the dialog keeps its width.
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return b;
}
}  // namespace

namespace WindcaveProgressDialog {

CardDialog *build(const WindcaveProgressAsk &ask, RouteOptions *options)
{
    auto *dialog = new DialogCard(QStringLiteral("dlg.windcave"));
    dialog->setCornerRadius(8);
    dialog->setFixedWidth(kWidth);
    dialog->setPadding(24, 14);
    dialog->widthStrut(kWidth);
    QVBoxLayout *column = dialog->column();

    auto *busy = new BusyIndicator(dialog->colors().text, dialog);
    busy->setObjectName(dialog->nameOf(QStringLiteral("busy")));
    column->addWidget(busy, 0, Qt::AlignHCenter);
    QLabel *dl1 = windcaveLine(dialog, QStringLiteral("dl1"));
    QLabel *dl2 = windcaveLine(dialog, QStringLiteral("dl2"));
    column->addWidget(dl1);
    column->addWidget(dl2);

    auto *row = new QWidget(dialog);
    row->setObjectName(dialog->nameOf(QStringLiteral("buttons")));
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 8, 0, 0);
    h->setSpacing(20);
    TouchButton *b1 = windcaveButton(dialog, QStringLiteral("B1"));
    TouchButton *b2 = windcaveButton(dialog, QStringLiteral("B2"));
    h->addWidget(b1, 1);
    h->addWidget(b2, 1);
    column->addWidget(row);

    const QPointer<WindcaveProgress> progress = ask.controller;
    auto render = [=] {
        if (!progress) return;
        dl1->setText(progress->line1());
        dl2->setVisible(progress->line2().has_value());
        dl2->setText(progress->line2().value_or(QString()));
        b1->setVisible(progress->button1().has_value());
        b1->setText(progress->button1().value_or(QString()));
        b2->setVisible(progress->button2().has_value());
        b2->setText(progress->button2().value_or(QString()));
        row->setVisible(progress->hasButtons());
        dialog->adjustSize();
    };
    if (progress) {
        QObject::connect(progress, &WindcaveProgress::changed, dialog, render);
        // The polling ended and took its state with it: nothing is left to show.
        QObject::connect(progress, &QObject::destroyed, dialog, [dialog] { dialog->answer(); });
        QObject::connect(b1, &QPushButton::clicked, progress, [progress] { progress->press(QStringLiteral("B1")); });
        QObject::connect(b2, &QPushButton::clicked, progress, [progress] { progress->press(QStringLiteral("B2")); });
    }
    render();

    options->barrierDismissible = ask.dismissible;
    return dialog;
}

}  // namespace WindcaveProgressDialog

#include "terminals/ui/WindcaveProgressDialog.h"

#include "platform/ui/BusyIndicator.h"
#include "platform/ui/CardDialog.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/UiUtil.h"
#include "terminals/WindcaveProgress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kWidth = 460;
constexpr int kLineSize = 24;
constexpr int kButtonHeight = 56;

QLabel *line(const QString &name, QWidget *parent)
{
    QLabel *label = createLabel(DisplayText(QString(), kLineSize), kLineSize, theme().text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

TouchButton *button(const QString &name, QWidget *parent)
{
    auto *b = new TouchButton(QString(), parent);
    b->setObjectName(name);
    b->setMinimumHeight(kButtonHeight);
    // Equal halves of the row, whatever the labels; the dialog keeps its width.
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    b->setFontPixelSize(20);
    b->setShrinkToFit(true);
    getButtonStyle().applyTo(b);
    return b;
}
}  // namespace

namespace WindcaveProgressDialog {

CardDialog *build(const WindcaveProgressAsk &ask, RouteOptions *options)
{
    const ThemeColors t = theme();
    auto *dialog = new CardDialog();
    dialog->setObjectName(QStringLiteral("dlg.windcave"));
    dialog->setCardColor(t.dialogBackground);
    dialog->setCornerRadius(8);
    dialog->setFixedWidth(kWidth);
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(14);
    // The navigator places a dialog by its size hint: the strut makes it the dialog's width.
    column->addItem(new QSpacerItem(kWidth - 48, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));

    auto *busy = new BusyIndicator(t.text, dialog);
    busy->setObjectName(QStringLiteral("dlg.windcave.busy"));
    column->addWidget(busy, 0, Qt::AlignHCenter);
    QLabel *dl1 = line(QStringLiteral("dlg.windcave.dl1"), dialog);
    QLabel *dl2 = line(QStringLiteral("dlg.windcave.dl2"), dialog);
    column->addWidget(dl1);
    column->addWidget(dl2);

    auto *row = new QWidget(dialog);
    row->setObjectName(QStringLiteral("dlg.windcave.buttons"));
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 8, 0, 0);
    h->setSpacing(20);
    TouchButton *b1 = button(QStringLiteral("dlg.windcave.B1"), row);
    TouchButton *b2 = button(QStringLiteral("dlg.windcave.B2"), row);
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
        QObject::connect(progress, &QObject::destroyed, dialog, [dialog] { Navigator::close(dialog, QVariant()); });
        QObject::connect(b1, &QPushButton::clicked, progress, [progress] { progress->press(QStringLiteral("B1")); });
        QObject::connect(b2, &QPushButton::clicked, progress, [progress] { progress->press(QStringLiteral("B2")); });
    }
    render();

    options->barrierDismissible = ask.dismissible;
    return dialog;
}

}  // namespace WindcaveProgressDialog

#include "print/ui/PrintAlertDialog.h"

#include "platform/Spawn.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "print/PrintAlertController.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/UiUtil.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kTitleSize = 24;
constexpr int kContentSize = 20;
constexpr int kCashOutSize = 34;
constexpr int kButtonHeight = 50;
constexpr int kColumnWidth = 400;

TouchButton *printAlertButton(DialogCard *dialog, const QString &id, const QString &label)
{
    TouchButton *b = dialog->greyButton(id, label, kContentSize);
    b->setFixedSize(kColumnWidth, kButtonHeight);
    dialog->column()->addWidget(b, 0, Qt::AlignHCenter);
    return b;
}
}  // namespace

namespace PrintAlertDialog {

CardDialog *build(const PrintAlertAsk &ask, RouteOptions *options)
{
    const QPointer<PrintAlertController> controller = ask.controller;
    if (!controller) return nullptr;
    const ThemeColors t = controller->isDark() ? darkTheme() : lightTheme();
    auto *dialog = new DialogCard(QStringLiteral("dlg.printAlert"));
    dialog->setCardColor(t.dialogBackground);
    dialog->setCornerRadius(8);
    QVBoxLayout *layout = dialog->column();
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);

    // In the controller's theme, which the dialog's own may not be.
    QLabel *title = dialog->text(QStringLiteral("title"), controller->title(), kTitleSize, t.text);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    if (const std::optional<QString> cashOut = controller->cashOutText()) {
        QLabel *line = dialog->text(
            QStringLiteral("cashOut"), DisplayText(*cashOut, kCashOutSize, t.success, true), kCashOutSize, t.text);
        line->setAlignment(Qt::AlignCenter);
        layout->addWidget(line);
        layout->addSpacing(8);
    }
    QLabel *content = dialog->text(QStringLiteral("content"), controller->content(), kContentSize, t.text);
    content->setAlignment(controller->content().alignment);
    layout->addWidget(content);
    layout->addSpacing(8);

    if (controller->showsPrint()) {
        TouchButton *print = printAlertButton(dialog, QStringLiteral("print"), QStringLiteral("Print Receipt"));
        QObject::connect(print, &QPushButton::clicked, dialog, [controller] {
            if (controller) controller->printReceipt();
        });
    }
    if (controller->showsEmail()) {
        TouchButton *email = printAlertButton(dialog, QStringLiteral("email"), QStringLiteral("Email Receipt"));
        QObject::connect(email, &QPushButton::clicked, dialog, [controller] {
            if (controller) spawn(controller->emailReceipt(), QStringLiteral("PrintAlertDialog.email"));
        });
    }
    TouchButton *close = printAlertButton(dialog, QStringLiteral("close"), QStringLiteral("Close"));
    QObject::connect(close, &QPushButton::clicked, dialog, [controller] {
        if (controller) controller->close();
    });
    QObject::connect(controller, &PrintAlertController::finished, dialog,
        [dialog](bool result) { dialog->answer(QVariant::fromValue(result)); });
    // Only its buttons end it: a tap beside it would skip clearing the customer display.
    options->barrierDismissible = false;
    return dialog;
}

}  // namespace PrintAlertDialog

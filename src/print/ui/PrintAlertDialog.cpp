#include "print/ui/PrintAlertDialog.h"

#include "platform/Spawn.h"
#include "platform/ui/CardDialog.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "print/PrintAlertController.h"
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

TouchButton *button(QDialog *dialog, QVBoxLayout *column, const QString &id, const QString &label)
{
    auto *b = new TouchButton(label, dialog);
    b->setObjectName(QStringLiteral("dlg.printAlert.") + id);
    b->setFixedSize(kColumnWidth, kButtonHeight);
    b->setShrinkToFit(true);
    b->setFontPixelSize(kContentSize);
    getButtonStyle().applyTo(b);
    column->addWidget(b, 0, Qt::AlignHCenter);
    return b;
}
}  // namespace

namespace PrintAlertDialog {

CardDialog *build(const PrintAlertAsk &ask, RouteOptions *options)
{
    const QPointer<PrintAlertController> controller = ask.controller;
    if (!controller) return nullptr;
    const ThemeColors t = controller->isDark() ? darkTheme() : lightTheme();
    auto *dialog = new CardDialog();
    dialog->setObjectName(QStringLiteral("dlg.printAlert"));
    dialog->setCardColor(controller->isDark() ? t.dialogBackground : QColor(Qt::white));
    dialog->setCornerRadius(8);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);

    QLabel *title = createLabel(controller->title(), kTitleSize, t.text, dialog);
    title->setObjectName(QStringLiteral("dlg.printAlert.title"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    if (const std::optional<QString> cashOut = controller->cashOutText()) {
        QLabel *line = createLabel(DisplayText(*cashOut, kCashOutSize, color(Colors::green), true), kCashOutSize, t.text, dialog);
        line->setObjectName(QStringLiteral("dlg.printAlert.cashOut"));
        line->setAlignment(Qt::AlignCenter);
        layout->addWidget(line);
        layout->addSpacing(8);
    }
    QLabel *content = createLabel(controller->content(), kContentSize, t.text, dialog);
    content->setObjectName(QStringLiteral("dlg.printAlert.content"));
    content->setAlignment(controller->content().alignment);
    layout->addWidget(content);
    layout->addSpacing(8);

    if (controller->showsPrint()) {
        TouchButton *print = button(dialog, layout, QStringLiteral("print"), QStringLiteral("Print Receipt"));
        QObject::connect(print, &QPushButton::clicked, dialog, [controller] {
            if (controller) controller->printReceipt();
        });
    }
    if (controller->showsEmail()) {
        TouchButton *email = button(dialog, layout, QStringLiteral("email"), QStringLiteral("Email Receipt"));
        QObject::connect(email, &QPushButton::clicked, dialog, [controller] {
            if (controller) spawn(controller->emailReceipt(), QStringLiteral("PrintAlertDialog.email"));
        });
    }
    TouchButton *close = button(dialog, layout, QStringLiteral("close"), QStringLiteral("Close"));
    QObject::connect(close, &QPushButton::clicked, dialog, [controller] {
        if (controller) controller->close();
    });
    QObject::connect(controller, &PrintAlertController::finished, dialog, [dialog](bool result) {
        Navigator::close(dialog, QVariant::fromValue(result));
    });
    // Only its buttons end it: a tap beside it would skip clearing the customer display.
    options->barrierDismissible = false;
    return dialog;
}

}  // namespace PrintAlertDialog

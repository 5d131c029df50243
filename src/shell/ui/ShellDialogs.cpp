#include "shell/ui/ShellDialogs.h"

#include "platform/Timing.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/DialogHost.h"
#include "shell/ShellTexts.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/NavigatorRoutes.h"
#include "shell/ui/SnackBar.h"
#include "shell/ui/UiUtil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kTitleSize = 24;
constexpr int kMessageSize = 20;
constexpr int kButtonHeight = 50;
constexpr int kButtonGap = 20;

// The shell's cards: 24 and 20 around, 16 between.
DialogCard *alertCard(const QString &name, const QColor &background, qreal radius)
{
    auto *dialog = new DialogCard(name);
    dialog->setCardColor(background);
    dialog->setCornerRadius(radius);
    dialog->setPadding(QMargins(24, 20, 24, 20), 16);
    return dialog;
}

// The message centred in a box of the given size (taller when the text needs it), 20 from every side.
void addMessageBox(DialogCard *dialog, const DisplayText &message, int width, int height)
{
    dialog->messageBox(message, kMessageSize, width, height);
    dialog->column()->setContentsMargins(20, 20, 20, 20);
}

// One row of equal buttons `width` wide, 50 high and 20 apart, 20 from the sides and 10 from the foot.
void addButtonRow(DialogCard *dialog, const QList<TouchButton *> &buttons, int width)
{
    dialog->buttonRow(buttons, width, kButtonHeight, kButtonGap);
    const QMargins m = dialog->column()->contentsMargins();
    dialog->column()->setContentsMargins(20, m.top(), 20, 10);
}

void styleFilled(TouchButton *b, const QColor &background)
{
    b->setBackground(background);
    b->setLabelColor(theme().onColour);
    b->setBorder(QColor(), 0);
    b->setRadius(5);
}

// The title over the message.
void addTitled(DialogCard *dialog, const DisplayText &title, const DisplayText &message)
{
    dialog->title(title, kTitleSize);
    dialog->column()->addWidget(dialog->text(QStringLiteral("message"), message, kMessageSize));
}

// The standard alert dialog: "Alert", the message, optional "Ok" and "Cancel"; dismissible.
DialogCard *standardAlert(const QString &name, const DisplayText &message, RouteOptions *options)
{
    DialogCard *dialog = alertCard(name, theme().dialogBackground, 20);
    addTitled(dialog, DisplayText(ShellTexts::alertTitle), message);
    dialog->setMinimumWidth(320);
    options->barrierDismissible = true;
    return dialog;
}

DialogCard *choiceDialog(const QString &name, const DisplayText &message)
{
    DialogCard *dialog = alertCard(name, theme().choiceDialogBackground, 4);
    addMessageBox(dialog, message, 400, 100);
    return dialog;
}

void styleFlatChoice(TouchButton *b)
{
    const ThemeColors t = theme();
    b->setBackground(t.choiceButton);
    b->setBorder(t.keyEdge, t.keyEdge.isValid() ? 0.5 : 0);
    b->setRadius(5);
    b->setLabelColor(t.text);
}

DialogCard *transparentDialog(const QString &name, RouteOptions *options)
{
    DialogCard *dialog = alertCard(name, Qt::transparent, 0);
    dialog->column()->setAlignment(Qt::AlignCenter);
    dialog->column()->setSpacing(10);
    options->barrierDismissible = true;
    return dialog;
}

// A time-clock question: a button per choice (its id, label and answer), the last one "Cancel".
struct BreakButton {
    QString id, label;
    QVariant answer;
};

DialogCard *breakDialog(const QString &name, const DisplayText &message, const QList<BreakButton> &choices, bool flat,
    RouteOptions *options)
{
    DialogCard *dialog = choiceDialog(name, message);
    QList<TouchButton *> buttons;
    for (const BreakButton &c : choices) {
        TouchButton *b = dialog->answerButton(c.id, c.label, c.answer);
        if (flat) styleFlatChoice(b);
        else getButtonStyle().applyTo(b);
        buttons << b;
    }
    buttons.constLast()->setLabelColor(theme().cancelLabel);
    addButtonRow(dialog, buttons, 400);
    options->barrierDismissible = false;
    return dialog;
}
}  // namespace

namespace ShellDialogs {

DialogCard *toast(const ToastAsk &ask, RouteOptions *options)
{
    DialogCard *dialog = standardAlert(QStringLiteral("dlg.toast"), ask.message, options);
    dialog->closeAfter(Timing::scaled(qint64(ask.durationSeconds) * 1000), QStringLiteral("close"));
    return dialog;
}

DialogCard *alertAlert(const AlertAlertAsk &ask, RouteOptions *options)
{
    return standardAlert(QStringLiteral("dlg.alert"), ask.message, options);
}

DialogCard *errorAlert(const ErrorAlertAsk &ask, RouteOptions *options)
{
    return standardAlert(QStringLiteral("dlg.error"), ask.message, options);
}

DialogCard *validateClick(const ValidateClickAsk &ask, RouteOptions *options)
{
    DialogCard *dialog = standardAlert(QStringLiteral("dlg.validate"), ask.message, options);
    const ButtonStyle style = getButtonStyle();
    TouchButton *cancel = dialog->answerButton(QStringLiteral("cancel"), ShellTexts::cancel, false);
    TouchButton *ok = dialog->answerButton(QStringLiteral("ok"), ShellTexts::ok, true);
    style.applyTo(cancel);
    style.applyTo(ok);
    cancel->setLabelColor(theme().cancelLabel);
    addButtonRow(dialog, {cancel, ok}, 280);
    return dialog;
}

DialogCard *loadingDialog(const LoadingDialogAsk &ask, RouteOptions *options)
{
    DialogCard *dialog = transparentDialog(QStringLiteral("dlg.loadingDialog"), options);
    // Over the dimmed screen: white unless the caller chose otherwise.
    if (ask.loadingText)
        dialog->column()->addWidget(dialog->text(QStringLiteral("text"), *ask.loadingText, kMessageSize, theme().onColour));
    auto *busy = new BusyIndicator(theme().onColour, dialog);
    dialog->column()->addWidget(busy, 0, Qt::AlignCenter);
    return dialog;
}

DialogCard *customLoading(const CustomLoadingAsk &ask, RouteOptions *options)
{
    DialogCard *dialog = transparentDialog(QStringLiteral("dlg.customLoading"), options);
    if (auto *element = qobject_cast<QWidget *>(ask.content.data()))
        dialog->column()->addWidget(element, 0, Qt::AlignCenter);
    else
        ask.discard();
    return dialog;
}

DialogCard *showAlert(const ShowAlertAsk &ask, RouteOptions *options)
{
    DialogCard *dialog = alertCard(QStringLiteral("dlg.showAlert"), theme().alertDialogBackground, 5);
    dialog->setEdged();
    addTitled(dialog, ask.title, ask.message);
    TouchButton *close = dialog->answerButton(QStringLiteral("close"), ShellTexts::close, QVariant());
    getButtonStyle().withBackground(withOpacity(theme().success, 0.5)).applyTo(close);
    close->setLabelColor(ask.textColor.isValid() ? ask.textColor : theme().onLight);
    close->setFixedSize(300, kButtonHeight);
    dialog->column()->addWidget(close, 0, Qt::AlignCenter);
    options->name = ShellTexts::showAlertRoute;
    options->barrierDismissible = true;
    return dialog;
}

DialogCard *notify(const NotifyAsk &ask, RouteOptions *options)
{
    DialogCard *dialog = alertCard(QStringLiteral("dlg.notify"), theme().dialogBackground, 4);
    addMessageBox(dialog, ask.message, 320, 0);
    TouchButton *ok = dialog->answerButton(QStringLiteral("ok"), ShellTexts::ok, true);
    styleFilled(ok, theme().urgent);
    addButtonRow(dialog, {ok}, 320);
    options->barrierDismissible = false;
    return dialog;
}

DialogCard *confirmAlert(const ConfirmAlertAsk &ask, RouteOptions *options)
{
    const ThemeColors t = theme();
    DialogCard *dialog = alertCard(QStringLiteral("dlg.confirm"), t.alertDialogBackground, 4);
    auto *titleRow = new QHBoxLayout();
    titleRow->addStretch(1);
    // The cross drawn large and shown at 32 in a 48 square.
    TouchButton *cross = dialog->iconButton(QStringLiteral("close"), Icons::cross(t.closeIcon, 48), Qt::transparent, 32);
    cross->setFixedSize(48, 48);
    QObject::connect(cross, &QPushButton::clicked, dialog, [dialog] { dialog->answer(); });
    titleRow->addWidget(cross);
    dialog->column()->addLayout(titleRow);
    addMessageBox(dialog, ask.message, 400, 100);
    const ButtonStyle style = getButtonStyle();
    TouchButton *ok = dialog->answerButton(QStringLiteral("ok"), ShellTexts::confirm, true);
    TouchButton *cancel = dialog->answerButton(QStringLiteral("cancel"), ShellTexts::cancel, false);
    style.withBackground(t.successKey).applyTo(ok);
    style.withBackground(t.dangerKey).applyTo(cancel);
    cancel->setLabelColor(t.cancelLabel);
    addButtonRow(dialog, {ok, cancel}, 400);
    options->barrierColor = withOpacity(t.scrim, 0.9);
    options->barrierDismissible = false;
    return dialog;
}

DialogCard *confirmAlertThree(const ConfirmAlertThreeAsk &ask, RouteOptions *options)
{
    using Choice = ConfirmAlertThreeAsk::Choice;
    const ThemeColors t = theme();
    DialogCard *dialog = alertCard(QStringLiteral("dlg.confirmThree"), t.choiceDialogBackground, 4);
    addMessageBox(dialog, ask.message, 450, 200);
    TouchButton *save = dialog->answerButton(QStringLiteral("save"), ShellTexts::save, QVariant::fromValue(Choice::Save));
    TouchButton *print =
        dialog->answerButton(QStringLiteral("print"), ShellTexts::print, QVariant::fromValue(Choice::SaveAndPrint));
    for (TouchButton *b : {save, print}) {
        styleFlatChoice(b);
        b->setLabelColor(t.cancelLabel);
    }
    addButtonRow(dialog, {save, print}, 400);
    options->barrierDismissible = false;
    return dialog;
}

DialogCard *loadingAlert(const LoadingAlertAsk &, RouteOptions *options)
{
    const ThemeColors t = theme();
    DialogCard *dialog = alertCard(QStringLiteral("dlg.loadingAlert"), t.dialogBackground, 4);
    dialog->column()->setContentsMargins(20, 20, 20, 20);
    auto *row = new QHBoxLayout();
    row->setSpacing(40);
    row->addWidget(new BusyIndicator(t.text, dialog));
    row->addWidget(dialog->text(QStringLiteral("text"), DisplayText(ShellTexts::loading), kMessageSize));
    dialog->column()->addLayout(row);
    options->barrierDismissible = false;
    return dialog;
}

DialogCard *paymentAlert(const PaymentAlertAsk &ask, RouteOptions *options)
{
    DialogCard *dialog = alertCard(QStringLiteral("dlg.payment"), theme().dialogBackground, 4);
    addTitled(dialog, ask.title, ask.message);
    TouchButton *accept = dialog->answerButton(QStringLiteral("accept"), ShellTexts::acceptPayment, true);
    TouchButton *decline = dialog->answerButton(QStringLiteral("decline"), ShellTexts::decline, false);
    styleFilled(accept, theme().urgent);
    styleFilled(decline, theme().urgent);
    addButtonRow(dialog, {accept, decline}, 400);
    options->barrierDismissible = false;
    return dialog;
}

DialogCard *paymentAlertWithoutConfirm(const PaymentAlertWithoutConfirmAsk &ask, RouteOptions *options)
{
    DialogCard *dialog = alertCard(QStringLiteral("dlg.paymentStatus"), theme().dialogBackground, 20);
    if (ask.customerFacing) dialog->closeAfter(Timing::scaled(kCustomerFacingMs), QStringLiteral("customerFacing"));
    if (ask.message.text.toLower().contains(ShellTexts::approve))
        dialog->closeAfter(Timing::scaled(kApproveMs), QStringLiteral("approve"));
    addTitled(dialog, ask.title, ask.message);
    TouchButton *ok = dialog->button(QStringLiteral("ok"), ShellTexts::paymentStatusOk);
    getButtonStyle().applyTo(ok);
    QObject::connect(ok, &QPushButton::clicked, dialog, [] { NavigatorRoutes().closeOnce(); });
    addButtonRow(dialog, {ok}, 200);
    options->barrierDismissible = true;
    return dialog;
}

DialogCard *breakAlert(const BreakAlertAsk &ask, RouteOptions *options)
{
    using Choice = BreakAlertAsk::Choice;
    return breakDialog(QStringLiteral("dlg.break"), ask.message,
        {{QStringLiteral("break"), ShellTexts::breakLabel, QVariant::fromValue(Choice::Break)},
            {QStringLiteral("clockout"), ShellTexts::clockOut, QVariant::fromValue(Choice::ClockOut)},
            {QStringLiteral("cancel"), ShellTexts::cancel, QVariant::fromValue(Choice::Cancel)}},
        true, options);
}

DialogCard *breakOptions(const BreakOptionsAsk &ask, RouteOptions *options)
{
    using Choice = BreakOptionsAsk::Choice;
    return breakDialog(QStringLiteral("dlg.breakOptions"), ask.message,
        {{QStringLiteral("paid"), ShellTexts::paidBreak, QVariant::fromValue(Choice::Paid)},
            {QStringLiteral("unpaid"), ShellTexts::unpaidBreak, QVariant::fromValue(Choice::Unpaid)},
            {QStringLiteral("cancel"), ShellTexts::cancel, QVariant::fromValue(Choice::Cancel)}},
        false, options);
}

DialogCard *breakEndAlert(const BreakEndAlertAsk &ask, RouteOptions *options)
{
    using Choice = BreakEndAlertAsk::Choice;
    return breakDialog(QStringLiteral("dlg.breakEnd"), ask.message,
        {{QStringLiteral("break"), ShellTexts::endBreak, QVariant::fromValue(Choice::Break)},
            {QStringLiteral("cancel"), ShellTexts::cancel, QVariant::fromValue(Choice::Cancel)}},
        false, options);
}

DialogCard *queryLastPrintStatus(const QueryLastPrintStatusAsk &, RouteOptions *options)
{
    DialogCard *dialog = alertCard(QStringLiteral("dlg.paymentUpdate"), theme().dialogBackground, 20);
    addTitled(dialog, DisplayText(ShellTexts::paymentUpdateTitle), DisplayText(ShellTexts::paymentUpdateMessage));
    TouchButton *ok = dialog->answerButton(QStringLiteral("ok"), ShellTexts::ok, true);
    TouchButton *cancel = dialog->answerButton(QStringLiteral("cancel"), ShellTexts::cancel, false);
    styleFilled(ok, theme().success);
    styleFilled(cancel, theme().danger);
    addButtonRow(dialog, {ok, cancel}, 300);
    options->barrierDismissible = false;
    return dialog;
}

DialogCard *message(const MessageAsk &ask, RouteOptions *options)
{
    DialogCard *dialog = alertCard(QStringLiteral("dlg.message"), theme().dialogBackground, 4);
    if (!ask.title.text.isEmpty()) dialog->title(ask.title, kTitleSize);
    addMessageBox(dialog, ask.message, 400, 60);
    options->barrierDismissible = false;
    return dialog;
}

DialogCard *choice(const ChoiceAsk &ask, RouteOptions *options)
{
    DialogCard *dialog = alertCard(QStringLiteral("dlg.choice"), theme().dialogBackground, 4);
    dialog->title(ask.title, kTitleSize);
    addMessageBox(dialog, ask.message, 500, 60);
    QList<TouchButton *> buttons;
    for (int i = 0; i < ask.buttons.size(); ++i) {
        TouchButton *b = dialog->answerButton(QString::number(i), ask.buttons.at(i), i);
        getButtonStyle().applyTo(b);
        buttons << b;
    }
    if (!buttons.isEmpty()) addButtonRow(dialog, buttons, 500);
    options->barrierDismissible = false;
    return dialog;
}

QCoro::Task<QVariant> snackBar(const SnackBarAsk &ask, Navigator &nav, const DialogPlace &)
{
    DisplayText message = ask.message;
    if (!message.color.isValid()) message.color = ask.textColor;
    SnackBar::show(&nav, ask.title, message, ask.durationSeconds);
    co_return QVariant();
}

}  // namespace ShellDialogs

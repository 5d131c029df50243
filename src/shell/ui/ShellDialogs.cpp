#include "shell/ui/ShellDialogs.h"

#include "platform/Timing.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/CardDialog.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/DialogHost.h"
#include "shell/ShellTexts.h"
#include "shell/ui/NavigatorRoutes.h"
#include "shell/ui/SnackBar.h"
#include "shell/ui/UiUtil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kTitleSize = 24;
constexpr int kMessageSize = 20;
constexpr int kButtonHeight = 50;
constexpr int kButtonGap = 20;

CardDialog *card(const QString &name, const QColor &background, qreal radius)
{
    auto *dialog = new CardDialog();
    dialog->setObjectName(name);
    dialog->setCardColor(background);
    dialog->setCornerRadius(radius);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(16);
    return dialog;
}

QVBoxLayout *layoutOf(QDialog *dialog) { return static_cast<QVBoxLayout *>(dialog->layout()); }

QLabel *addText(QDialog *dialog, const QString &part, const DisplayText &text, int size, const QColor &ink = theme().text)
{
    QLabel *label = createLabel(text, size, ink, dialog);
    label->setObjectName(dialog->objectName() + QLatin1Char('.') + part);
    layoutOf(dialog)->addWidget(label);
    return label;
}

TouchButton *makeButton(QDialog *dialog, const QString &id, const QString &label)
{
    auto *b = new TouchButton(label, dialog);
    b->setObjectName(dialog->objectName() + QLatin1Char('.') + id);
    b->setMinimumHeight(kButtonHeight);
    b->setShrinkToFit(true);
    b->setFontPixelSize(kMessageSize);
    return b;
}

// Closes `dialog` with `value` (an invalid one: no answer) if it is still on its navigator.
TouchButton *answerButton(QDialog *dialog, const QString &id, const QString &label, const QVariant &value)
{
    TouchButton *b = makeButton(dialog, id, label);
    QObject::connect(b, &QPushButton::clicked, dialog, [dialog, value] { Navigator::close(dialog, value); });
    return b;
}

// One row of equal buttons `width` wide and 50 high, 20 apart (margins 20 left and right, 10 below).
void addButtonRow(QDialog *dialog, const QList<TouchButton *> &buttons, int width)
{
    auto *row = new QWidget(dialog);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(kButtonGap);
    for (TouchButton *b : buttons) {
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);  // equal widths, whatever the labels
        b->setFixedHeight(kButtonHeight);
        h->addWidget(b, 1);
    }
    row->setFixedSize(width, kButtonHeight);
    QVBoxLayout *layout = layoutOf(dialog);
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(20, m.top(), 20, 10);
    layout->addWidget(row, 0, Qt::AlignCenter);
}

// The message centred in a box of the given size; taller when the text needs it.
void addMessageBox(QDialog *dialog, const DisplayText &message, int width, int height, int margin)
{
    QLabel *label = addText(dialog, QStringLiteral("message"), message, kMessageSize);
    label->setFixedWidth(width);
    label->setMinimumHeight(height);
    label->setAlignment(message.alignment);
    layoutOf(dialog)->setAlignment(label, Qt::AlignHCenter);
    layoutOf(dialog)->setContentsMargins(margin, margin, margin, margin);
}

void styleFilled(TouchButton *b, QRgb background)
{
    b->setBackground(color(background));
    b->setLabelColor(color(Colors::white));
    b->setBorder(QColor(), 0);
    b->setRadius(5);
}

// Closes `dialog` after `ms` if it is still open; stops when the dialog closes first.
void closeAfter(QDialog *dialog, int ms, const QString &id)
{
    auto *timer = new QTimer(dialog);
    timer->setObjectName(dialog->objectName() + QStringLiteral(".timer.") + id);
    timer->setSingleShot(true);
    timer->setInterval(ms);
    QObject::connect(timer, &QTimer::timeout, dialog, [dialog] { Navigator::close(dialog); });
    QObject::connect(dialog, &QDialog::finished, timer, &QTimer::stop);
    timer->start();
}

// The standard alert dialog: "Alert", the message, optional "Ok" and "Cancel"; dismissible.
CardDialog *standardAlert(const QString &name, const DisplayText &message, RouteOptions *options)
{
    CardDialog *dialog = card(name, theme().dialogBackground, 20);
    addText(dialog, QStringLiteral("title"), DisplayText(ShellTexts::alertTitle), kTitleSize);
    addText(dialog, QStringLiteral("message"), message, kMessageSize);
    dialog->setMinimumWidth(320);
    options->barrierDismissible = true;
    return dialog;
}

CardDialog *choiceDialog(const QString &name, const DisplayText &message)
{
    CardDialog *dialog = card(name, theme().choiceDialogBackground, 4);
    addMessageBox(dialog, message, 400, 100, 20);
    return dialog;
}

void styleFlatChoice(TouchButton *b)
{
    if (isDarkTheme()) {
        b->setBackground(withOpacity(Colors::black, 0.26));
        b->setBorder(QColor(), 0);
    } else {
        b->setBackground(color(Colors::choiceLight));
        b->setBorder(color(Colors::grey), 0.5);
    }
    b->setRadius(5);
    b->setLabelColor(theme().text);
}

CardDialog *transparentDialog(const QString &name, RouteOptions *options)
{
    CardDialog *dialog = card(name, Qt::transparent, 0);
    layoutOf(dialog)->setAlignment(Qt::AlignCenter);
    layoutOf(dialog)->setSpacing(10);
    options->barrierDismissible = true;
    return dialog;
}

// A time-clock question: a button per choice (its id, label and answer), the last one "Cancel".
struct BreakButton {
    QString id, label;
    QVariant answer;
};

CardDialog *breakDialog(const QString &name, const DisplayText &message, const QList<BreakButton> &choices, bool flat,
    RouteOptions *options)
{
    CardDialog *dialog = choiceDialog(name, message);
    QList<TouchButton *> buttons;
    for (const BreakButton &c : choices) {
        TouchButton *b = answerButton(dialog, c.id, c.label, c.answer);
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

CardDialog *toast(const ToastAsk &ask, RouteOptions *options)
{
    CardDialog *dialog = standardAlert(QStringLiteral("dlg.toast"), ask.message, options);
    closeAfter(dialog, Timing::scaled(qint64(ask.durationSeconds) * 1000), QStringLiteral("close"));
    return dialog;
}

CardDialog *alertAlert(const AlertAlertAsk &ask, RouteOptions *options)
{
    return standardAlert(QStringLiteral("dlg.alert"), ask.message, options);
}

CardDialog *errorAlert(const ErrorAlertAsk &ask, RouteOptions *options)
{
    return standardAlert(QStringLiteral("dlg.error"), ask.message, options);
}

CardDialog *validateClick(const ValidateClickAsk &ask, RouteOptions *options)
{
    CardDialog *dialog = standardAlert(QStringLiteral("dlg.validate"), ask.message, options);
    const ButtonStyle style = getButtonStyle();
    TouchButton *cancel = answerButton(dialog, QStringLiteral("cancel"), ShellTexts::cancel, false);
    TouchButton *ok = answerButton(dialog, QStringLiteral("ok"), ShellTexts::ok, true);
    style.applyTo(cancel);
    style.applyTo(ok);
    cancel->setLabelColor(theme().cancelLabel);
    addButtonRow(dialog, {cancel, ok}, 280);
    return dialog;
}

CardDialog *loadingDialog(const LoadingDialogAsk &ask, RouteOptions *options)
{
    CardDialog *dialog = transparentDialog(QStringLiteral("dlg.loadingDialog"), options);
    // Over the dimmed screen: white unless the caller chose otherwise.
    if (ask.loadingText) addText(dialog, QStringLiteral("text"), *ask.loadingText, kMessageSize, color(Colors::white));
    auto *busy = new BusyIndicator(color(Colors::white), dialog);
    layoutOf(dialog)->addWidget(busy, 0, Qt::AlignCenter);
    return dialog;
}

CardDialog *customLoading(const CustomLoadingAsk &ask, RouteOptions *options)
{
    CardDialog *dialog = transparentDialog(QStringLiteral("dlg.customLoading"), options);
    if (auto *element = qobject_cast<QWidget *>(ask.content.data()))
        layoutOf(dialog)->addWidget(element, 0, Qt::AlignCenter);
    else
        ask.discard();
    return dialog;
}

CardDialog *showAlert(const ShowAlertAsk &ask, RouteOptions *options)
{
    CardDialog *dialog = card(QStringLiteral("dlg.showAlert"), theme().alertDialogBackground, 5);
    dialog->setEdge(color(Colors::grey), 1);
    addText(dialog, QStringLiteral("title"), ask.title, kTitleSize);
    addText(dialog, QStringLiteral("message"), ask.message, kMessageSize);
    TouchButton *close = answerButton(dialog, QStringLiteral("close"), ShellTexts::close, QVariant());
    getButtonStyle().withBackground(withOpacity(Colors::green, 0.5)).applyTo(close);
    close->setLabelColor(ask.textColor.isValid() ? ask.textColor : color(Colors::black));
    close->setFixedSize(300, kButtonHeight);
    layoutOf(dialog)->addWidget(close, 0, Qt::AlignCenter);
    options->name = ShellTexts::showAlertRoute;
    options->barrierDismissible = true;
    return dialog;
}

CardDialog *notify(const NotifyAsk &ask, RouteOptions *options)
{
    CardDialog *dialog = card(QStringLiteral("dlg.notify"), theme().dialogBackground, 4);
    addMessageBox(dialog, ask.message, 320, 0, 20);
    TouchButton *ok = answerButton(dialog, QStringLiteral("ok"), ShellTexts::ok, true);
    styleFilled(ok, Colors::darkRed);
    addButtonRow(dialog, {ok}, 320);
    options->barrierDismissible = false;
    return dialog;
}

CardDialog *confirmAlert(const ConfirmAlertAsk &ask, RouteOptions *options)
{
    const ThemeColors t = theme();
    CardDialog *dialog = card(QStringLiteral("dlg.confirm"), t.alertDialogBackground, 4);
    auto *titleRow = new QHBoxLayout();
    titleRow->addStretch(1);
    auto *cross = new TouchButton(QString(), dialog);
    cross->setObjectName(QStringLiteral("dlg.confirm.close"));
    cross->setIcon(Icons::cross(t.closeIcon, 48));
    cross->setIconSize(QSize(32, 32));
    cross->setBackground(Qt::transparent);
    cross->setFixedSize(48, 48);
    QObject::connect(cross, &QPushButton::clicked, dialog, [dialog] { Navigator::close(dialog); });
    titleRow->addWidget(cross);
    layoutOf(dialog)->addLayout(titleRow);
    addMessageBox(dialog, ask.message, 400, 100, 20);
    const ButtonStyle style = getButtonStyle();
    TouchButton *ok = answerButton(dialog, QStringLiteral("ok"), ShellTexts::confirm, true);
    TouchButton *cancel = answerButton(dialog, QStringLiteral("cancel"), ShellTexts::cancel, false);
    if (t.dark) {
        style.withBackground(withOpacity(Colors::green, 0.5)).applyTo(ok);
        style.withBackground(withOpacity(Colors::red, 0.5)).applyTo(cancel);
    } else {
        style.withBackground(color(Colors::grey100)).applyTo(ok);
        style.withBackground(color(Colors::grey100)).applyTo(cancel);
    }
    cancel->setLabelColor(t.cancelLabel);
    addButtonRow(dialog, {ok, cancel}, 400);
    options->barrierColor = withOpacity(Colors::black, 0.9);
    options->barrierDismissible = false;
    return dialog;
}

CardDialog *confirmAlertThree(const ConfirmAlertThreeAsk &ask, RouteOptions *options)
{
    using Choice = ConfirmAlertThreeAsk::Choice;
    const ThemeColors t = theme();
    CardDialog *dialog = card(QStringLiteral("dlg.confirmThree"), t.choiceDialogBackground, 4);
    addMessageBox(dialog, ask.message, 450, 200, 20);
    TouchButton *save = answerButton(dialog, QStringLiteral("save"), ShellTexts::save, QVariant::fromValue(Choice::Save));
    TouchButton *print =
        answerButton(dialog, QStringLiteral("print"), ShellTexts::print, QVariant::fromValue(Choice::SaveAndPrint));
    for (TouchButton *b : {save, print}) {
        styleFlatChoice(b);
        b->setLabelColor(t.cancelLabel);
    }
    addButtonRow(dialog, {save, print}, 400);
    options->barrierDismissible = false;
    return dialog;
}

CardDialog *loadingAlert(const LoadingAlertAsk &, RouteOptions *options)
{
    const ThemeColors t = theme();
    CardDialog *dialog = card(QStringLiteral("dlg.loadingAlert"), t.dialogBackground, 4);
    layoutOf(dialog)->setContentsMargins(20, 20, 20, 20);
    auto *row = new QHBoxLayout();
    row->setSpacing(40);
    row->addWidget(new BusyIndicator(t.text, dialog));
    auto *label = createLabel(DisplayText(ShellTexts::loading), kMessageSize, t.text, dialog);
    label->setObjectName(QStringLiteral("dlg.loadingAlert.text"));
    row->addWidget(label);
    layoutOf(dialog)->addLayout(row);
    options->barrierDismissible = false;
    return dialog;
}

CardDialog *paymentAlert(const PaymentAlertAsk &ask, RouteOptions *options)
{
    CardDialog *dialog = card(QStringLiteral("dlg.payment"), theme().dialogBackground, 4);
    addText(dialog, QStringLiteral("title"), ask.title, kTitleSize);
    addText(dialog, QStringLiteral("message"), ask.message, kMessageSize);
    TouchButton *accept = answerButton(dialog, QStringLiteral("accept"), ShellTexts::acceptPayment, true);
    TouchButton *decline = answerButton(dialog, QStringLiteral("decline"), ShellTexts::decline, false);
    styleFilled(accept, Colors::darkRed);
    styleFilled(decline, Colors::darkRed);
    addButtonRow(dialog, {accept, decline}, 400);
    options->barrierDismissible = false;
    return dialog;
}

CardDialog *paymentAlertWithoutConfirm(const PaymentAlertWithoutConfirmAsk &ask, RouteOptions *options)
{
    CardDialog *dialog = card(QStringLiteral("dlg.paymentStatus"), theme().dialogBackground, 20);
    if (ask.customerFacing) closeAfter(dialog, Timing::scaled(kCustomerFacingMs), QStringLiteral("customerFacing"));
    if (ask.message.text.toLower().contains(ShellTexts::approve))
        closeAfter(dialog, Timing::scaled(kApproveMs), QStringLiteral("approve"));
    addText(dialog, QStringLiteral("title"), ask.title, kTitleSize);
    addText(dialog, QStringLiteral("message"), ask.message, kMessageSize);
    TouchButton *ok = makeButton(dialog, QStringLiteral("ok"), ShellTexts::paymentStatusOk);
    getButtonStyle().applyTo(ok);
    QObject::connect(ok, &QPushButton::clicked, dialog, [] { NavigatorRoutes().closeOnce(); });
    addButtonRow(dialog, {ok}, 200);
    options->barrierDismissible = true;
    return dialog;
}

CardDialog *breakAlert(const BreakAlertAsk &ask, RouteOptions *options)
{
    using Choice = BreakAlertAsk::Choice;
    return breakDialog(QStringLiteral("dlg.break"), ask.message,
        {{QStringLiteral("break"), ShellTexts::breakLabel, QVariant::fromValue(Choice::Break)},
            {QStringLiteral("clockout"), ShellTexts::clockOut, QVariant::fromValue(Choice::ClockOut)},
            {QStringLiteral("cancel"), ShellTexts::cancel, QVariant::fromValue(Choice::Cancel)}},
        true, options);
}

CardDialog *breakOptions(const BreakOptionsAsk &ask, RouteOptions *options)
{
    using Choice = BreakOptionsAsk::Choice;
    return breakDialog(QStringLiteral("dlg.breakOptions"), ask.message,
        {{QStringLiteral("paid"), ShellTexts::paidBreak, QVariant::fromValue(Choice::Paid)},
            {QStringLiteral("unpaid"), ShellTexts::unpaidBreak, QVariant::fromValue(Choice::Unpaid)},
            {QStringLiteral("cancel"), ShellTexts::cancel, QVariant::fromValue(Choice::Cancel)}},
        false, options);
}

CardDialog *breakEndAlert(const BreakEndAlertAsk &ask, RouteOptions *options)
{
    using Choice = BreakEndAlertAsk::Choice;
    return breakDialog(QStringLiteral("dlg.breakEnd"), ask.message,
        {{QStringLiteral("break"), ShellTexts::endBreak, QVariant::fromValue(Choice::Break)},
            {QStringLiteral("cancel"), ShellTexts::cancel, QVariant::fromValue(Choice::Cancel)}},
        false, options);
}

CardDialog *queryLastPrintStatus(const QueryLastPrintStatusAsk &, RouteOptions *options)
{
    CardDialog *dialog = card(QStringLiteral("dlg.paymentUpdate"), theme().dialogBackground, 20);
    addText(dialog, QStringLiteral("title"), DisplayText(ShellTexts::paymentUpdateTitle), kTitleSize);
    addText(dialog, QStringLiteral("message"), DisplayText(ShellTexts::paymentUpdateMessage), kMessageSize);
    TouchButton *ok = answerButton(dialog, QStringLiteral("ok"), ShellTexts::ok, true);
    TouchButton *cancel = answerButton(dialog, QStringLiteral("cancel"), ShellTexts::cancel, false);
    styleFilled(ok, Colors::green);
    styleFilled(cancel, Colors::red);
    addButtonRow(dialog, {ok, cancel}, 300);
    options->barrierDismissible = false;
    return dialog;
}

CardDialog *message(const MessageAsk &ask, RouteOptions *options)
{
    CardDialog *dialog = card(QStringLiteral("dlg.message"), theme().dialogBackground, 4);
    if (!ask.title.text.isEmpty()) addText(dialog, QStringLiteral("title"), ask.title, kTitleSize);
    addMessageBox(dialog, ask.message, 400, 60, 20);
    options->barrierDismissible = false;
    return dialog;
}

CardDialog *choice(const ChoiceAsk &ask, RouteOptions *options)
{
    CardDialog *dialog = card(QStringLiteral("dlg.choice"), theme().dialogBackground, 4);
    addText(dialog, QStringLiteral("title"), ask.title, kTitleSize);
    addMessageBox(dialog, ask.message, 500, 60, 20);
    QList<TouchButton *> buttons;
    for (int i = 0; i < ask.buttons.size(); ++i) {
        TouchButton *b = answerButton(dialog, QString::number(i), ask.buttons.at(i), i);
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

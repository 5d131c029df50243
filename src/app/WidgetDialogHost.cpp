#include "app/WidgetDialogHost.h"

#include "app/AppScreens.h"
#include "platform/Timing.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/CardDialog.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/DialogLink.h"
#include "shell/ShellTexts.h"
#include "shell/ui/NavigatorRoutes.h"
#include "shell/ui/ScreenRegistry.h"
#include "shell/ui/SnackBar.h"
#include "shell/ui/UiUtil.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kDialogHostTitleSize = 24;
constexpr int kDialogHostMessageSize = 20;
constexpr int kButtonHeight = 50;
constexpr int kButtonGap = 20;

// Closes `dialog` with `answer` if it is still on its navigator.
void answer(QDialog *dialog, const QVariant &value)
{
    Navigator::close(dialog, value);
}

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
    b->setFontPixelSize(kDialogHostMessageSize);
    return b;
}

TouchButton *answerButton(QDialog *dialog, const QString &id, const QString &label, const QVariant &value)
{
    TouchButton *b = makeButton(dialog, id, label);
    QObject::connect(b, &QPushButton::clicked, dialog, [dialog, value] { answer(dialog, value); });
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
    QLabel *label = addText(dialog, QStringLiteral("message"), message, kDialogHostMessageSize);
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
    QObject::connect(timer, &QTimer::timeout, dialog, [dialog] { answer(dialog, QVariant()); });
    QObject::connect(dialog, &QDialog::finished, timer, &QTimer::stop);
    timer->start();
}

// The standard alert dialog: "Alert", the message, optional "Ok" and "Cancel"; dismissible.
CardDialog *standardAlert(const QString &name, const DisplayText &message)
{
    CardDialog *dialog = card(name, theme().dialogBackground, 20);
    addText(dialog, QStringLiteral("title"), DisplayText(ShellTexts::alertTitle), kDialogHostTitleSize);
    addText(dialog, QStringLiteral("message"), message, kDialogHostMessageSize);
    dialog->setMinimumWidth(320);
    return dialog;
}

void addStandardButtons(CardDialog *dialog, const QVariant &okAnswer, const QVariant &cancelAnswer)
{
    const ButtonStyle style = getButtonStyle();
    TouchButton *cancel = answerButton(dialog, QStringLiteral("cancel"), ShellTexts::cancel, cancelAnswer);
    TouchButton *ok = answerButton(dialog, QStringLiteral("ok"), ShellTexts::ok, okAnswer);
    style.applyTo(cancel);
    style.applyTo(ok);
    cancel->setLabelColor(theme().cancelLabel);
    addButtonRow(dialog, {cancel, ok}, 280);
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

CardDialog *transparentDialog(const QString &name)
{
    CardDialog *dialog = card(name, Qt::transparent, 0);
    layoutOf(dialog)->setAlignment(Qt::AlignCenter);
    layoutOf(dialog)->setSpacing(10);
    return dialog;
}

// The dialog for a request, and how the navigator shows it.
CardDialog *build(const DialogRequest &r, RouteOptions *options)
{
    const ThemeColors t = theme();
    options->barrierDismissible = false;
    CardDialog *dialog = nullptr;
    switch (r.kind) {
    case DialogKind::Toast: {
        dialog = standardAlert(QStringLiteral("dlg.toast"), r.message);
        closeAfter(dialog, Timing::scaled(qint64(r.durationSeconds) * 1000), QStringLiteral("close"));
        options->barrierDismissible = true;
        break;
    }
    case DialogKind::AlertAlert:
        dialog = standardAlert(QStringLiteral("dlg.alert"), r.message);
        options->barrierDismissible = true;
        break;
    case DialogKind::ErrorAlert:
        dialog = standardAlert(QStringLiteral("dlg.error"), r.message);
        options->barrierDismissible = true;
        break;
    case DialogKind::ValidateClick:
        dialog = standardAlert(QStringLiteral("dlg.validate"), r.message);
        addStandardButtons(dialog, true, false);
        options->barrierDismissible = true;
        break;
    case DialogKind::LoadingDialog: {
        dialog = transparentDialog(QStringLiteral("dlg.loadingDialog"));
        // Over the dimmed screen: white unless the caller chose otherwise.
        if (r.loadingText) addText(dialog, QStringLiteral("text"), *r.loadingText, kDialogHostMessageSize, color(Colors::white));
        auto *busy = new BusyIndicator(color(Colors::white), dialog);
        layoutOf(dialog)->addWidget(busy, 0, Qt::AlignCenter);
        options->barrierDismissible = true;
        break;
    }
    case DialogKind::CustomLoading:
        dialog = transparentDialog(QStringLiteral("dlg.customLoading"));
        if (auto *element = qobject_cast<QWidget *>(r.content.data()))
            layoutOf(dialog)->addWidget(element, 0, Qt::AlignCenter);
        else if (r.content)
            r.content->deleteLater();
        options->barrierDismissible = true;
        break;
    case DialogKind::ShowAlert: {
        dialog = card(QStringLiteral("dlg.showAlert"), t.alertDialogBackground, 5);
        dialog->setEdge(color(Colors::grey), 1);
        addText(dialog, QStringLiteral("title"), r.title, kDialogHostTitleSize);
        addText(dialog, QStringLiteral("message"), r.message, kDialogHostMessageSize);
        TouchButton *close = answerButton(dialog, QStringLiteral("close"), ShellTexts::close, QVariant());
        getButtonStyle().withBackground(withOpacity(Colors::green, 0.5)).applyTo(close);
        close->setLabelColor(r.textColor.isValid() ? r.textColor : color(Colors::black));
        close->setFixedSize(300, kButtonHeight);
        layoutOf(dialog)->addWidget(close, 0, Qt::AlignCenter);
        options->name = ShellTexts::showAlertRoute;
        options->barrierDismissible = true;
        break;
    }
    case DialogKind::Notify: {
        dialog = card(QStringLiteral("dlg.notify"), t.dialogBackground, 4);
        addMessageBox(dialog, r.message, 320, 0, 20);
        TouchButton *ok = answerButton(dialog, QStringLiteral("ok"), ShellTexts::ok, true);
        styleFilled(ok, Colors::darkRed);
        addButtonRow(dialog, {ok}, 320);
        break;
    }
    case DialogKind::ConfirmAlert: {
        dialog = card(QStringLiteral("dlg.confirm"), t.alertDialogBackground, 4);
        auto *titleRow = new QHBoxLayout();
        titleRow->addStretch(1);
        auto *cross = new TouchButton(QString(), dialog);
        cross->setObjectName(QStringLiteral("dlg.confirm.close"));
        cross->setIcon(Icons::cross(t.closeIcon, 48));
        cross->setIconSize(QSize(32, 32));
        cross->setBackground(Qt::transparent);
        cross->setFixedSize(48, 48);
        QObject::connect(cross, &QPushButton::clicked, dialog, [dialog] { answer(dialog, QVariant()); });
        titleRow->addWidget(cross);
        layoutOf(dialog)->addLayout(titleRow);
        addMessageBox(dialog, r.message, 400, 100, 20);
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
        break;
    }
    case DialogKind::ConfirmAlertThree: {
        dialog = card(QStringLiteral("dlg.confirmThree"), t.choiceDialogBackground, 4);
        addMessageBox(dialog, r.message, 450, 200, 20);
        TouchButton *save = answerButton(dialog, QStringLiteral("save"), ShellTexts::save, ShellTexts::answerSave);
        TouchButton *print = answerButton(dialog, QStringLiteral("print"), ShellTexts::print, ShellTexts::answerSaveAndPrint);
        for (TouchButton *b : {save, print}) {
            styleFlatChoice(b);
            b->setLabelColor(t.cancelLabel);
        }
        addButtonRow(dialog, {save, print}, 400);
        break;
    }
    case DialogKind::LoadingAlert: {
        dialog = card(QStringLiteral("dlg.loadingAlert"), t.dialogBackground, 4);
        layoutOf(dialog)->setContentsMargins(20, 20, 20, 20);
        auto *row = new QHBoxLayout();
        row->setSpacing(40);
        row->addWidget(new BusyIndicator(t.text, dialog));
        auto *label = createLabel(DisplayText(ShellTexts::loading), kDialogHostMessageSize, t.text, dialog);
        label->setObjectName(QStringLiteral("dlg.loadingAlert.text"));
        row->addWidget(label);
        layoutOf(dialog)->addLayout(row);
        break;
    }
    case DialogKind::PaymentAlert: {
        dialog = card(QStringLiteral("dlg.payment"), t.dialogBackground, 4);
        addText(dialog, QStringLiteral("title"), r.title, kDialogHostTitleSize);
        addText(dialog, QStringLiteral("message"), r.message, kDialogHostMessageSize);
        TouchButton *accept = answerButton(dialog, QStringLiteral("accept"), ShellTexts::acceptPayment, true);
        TouchButton *decline = answerButton(dialog, QStringLiteral("decline"), ShellTexts::decline, false);
        styleFilled(accept, Colors::darkRed);
        styleFilled(decline, Colors::darkRed);
        addButtonRow(dialog, {accept, decline}, 400);
        break;
    }
    case DialogKind::PaymentAlertWithoutConfirm: {
        dialog = card(QStringLiteral("dlg.paymentStatus"), t.dialogBackground, 20);
        if (r.customerFacing) closeAfter(dialog, Timing::scaled(WidgetDialogHost::kCustomerFacingMs), QStringLiteral("customerFacing"));
        if (r.message.text.toLower().contains(ShellTexts::approve))
            closeAfter(dialog, Timing::scaled(WidgetDialogHost::kApproveMs), QStringLiteral("approve"));
        addText(dialog, QStringLiteral("title"), r.title, kDialogHostTitleSize);
        addText(dialog, QStringLiteral("message"), r.message, kDialogHostMessageSize);
        TouchButton *ok = makeButton(dialog, QStringLiteral("ok"), ShellTexts::paymentStatusOk);
        getButtonStyle().applyTo(ok);
        QObject::connect(ok, &QPushButton::clicked, dialog, [] { NavigatorRoutes().closeOnce(); });
        addButtonRow(dialog, {ok}, 200);
        options->barrierDismissible = true;
        break;
    }
    case DialogKind::BreakAlert:
    case DialogKind::BreakOptions:
    case DialogKind::BreakEndAlert: {
        struct Choice {
            QString id, label, answer;
        };
        QList<Choice> choices;
        QString name;
        if (r.kind == DialogKind::BreakAlert) {
            name = QStringLiteral("dlg.break");
            choices = {{QStringLiteral("break"), ShellTexts::breakLabel, ShellTexts::answerBreak},
                {QStringLiteral("clockout"), ShellTexts::clockOut, ShellTexts::answerClockout}};
        } else if (r.kind == DialogKind::BreakOptions) {
            name = QStringLiteral("dlg.breakOptions");
            choices = {{QStringLiteral("paid"), ShellTexts::paidBreak, ShellTexts::answerPaid},
                {QStringLiteral("unpaid"), ShellTexts::unpaidBreak, ShellTexts::answerUnpaid}};
        } else {
            name = QStringLiteral("dlg.breakEnd");
            choices = {{QStringLiteral("break"), ShellTexts::endBreak, ShellTexts::answerBreak}};
        }
        choices.append({QStringLiteral("cancel"), ShellTexts::cancel, ShellTexts::answerCancel});
        dialog = choiceDialog(name, r.message);
        QList<TouchButton *> buttons;
        for (const Choice &c : choices) {
            TouchButton *b = answerButton(dialog, c.id, c.label, c.answer);
            if (r.kind == DialogKind::BreakAlert) styleFlatChoice(b);
            else getButtonStyle().applyTo(b);
            if (c.answer == ShellTexts::answerCancel) b->setLabelColor(t.cancelLabel);
            buttons << b;
        }
        addButtonRow(dialog, buttons, 400);
        break;
    }
    case DialogKind::QueryLastPrintStatus: {
        dialog = card(QStringLiteral("dlg.paymentUpdate"), t.dialogBackground, 20);
        addText(dialog, QStringLiteral("title"), DisplayText(ShellTexts::paymentUpdateTitle), kDialogHostTitleSize);
        addText(dialog, QStringLiteral("message"), DisplayText(ShellTexts::paymentUpdateMessage), kDialogHostMessageSize);
        TouchButton *ok = answerButton(dialog, QStringLiteral("ok"), ShellTexts::ok, true);
        TouchButton *cancel = answerButton(dialog, QStringLiteral("cancel"), ShellTexts::cancel, false);
        styleFilled(ok, Colors::green);
        styleFilled(cancel, Colors::red);
        addButtonRow(dialog, {ok, cancel}, 300);
        break;
    }
    case DialogKind::Message:
        dialog = card(QStringLiteral("dlg.message"), t.dialogBackground, 4);
        if (!r.title.text.isEmpty()) addText(dialog, QStringLiteral("title"), r.title, kDialogHostTitleSize);
        addMessageBox(dialog, r.message, 400, 60, 20);
        break;
    case DialogKind::Choice: {
        dialog = card(QStringLiteral("dlg.choice"), t.dialogBackground, 4);
        addText(dialog, QStringLiteral("title"), r.title, kDialogHostTitleSize);
        addMessageBox(dialog, r.message, 500, 60, 20);
        QList<TouchButton *> buttons;
        for (int i = 0; i < r.buttons.size(); ++i) {
            TouchButton *b = answerButton(dialog, QString::number(i), r.buttons.at(i), i);
            getButtonStyle().applyTo(b);
            buttons << b;
        }
        if (!buttons.isEmpty()) addButtonRow(dialog, buttons, 500);
        break;
    }
    // Not dialogs: show() puts them on the navigator.
    case DialogKind::SnackBar:
        break;
        break;
    }
    return dialog;
}
}  // namespace

WidgetDialogHost::WidgetDialogHost(const ScreenRegistry *screens) : m_screens(screens ? *screens : appScreens()) {}

QCoro::Task<std::any> WidgetDialogHost::open(DialogAsking asking)
{
    auto *context = qobject_cast<QWidget *>(asking.place.context.data());
    Navigator *nav = context ? Navigator::of(context) : Navigator::root();
    const auto drop = [&asking] {
        if (asking.discard) asking.discard();
    };
    if (!nav) {
        qWarning().noquote() << "No window to show the dialog" << asking.name << "on:" << asking.message;
        drop();
        co_return std::any();
    }
    if (asking.place.link && asking.place.link->isCloseRequested()) {
        drop();
        co_return std::any();
    }
    const ScreenRegistry::Opener *opener = m_screens.openerFor(asking.type);
    if (!opener) {
        qWarning().noquote() << "No dialog drawn for" << asking.name;
        drop();
        co_return std::any();
    }
    co_return co_await (*opener)(asking, *nav);
}

QCoro::Task<QVariant> WidgetDialogHost::show(DialogRequest request)
{
    auto *context = qobject_cast<QWidget *>(request.context.data());
    Navigator *nav = context ? Navigator::of(context) : Navigator::root();
    if (!nav) {
        qWarning().noquote() << "No window to show the dialog" << dialogKindName(request.kind) << "on:" << request.message.text;
        if (request.content) request.content->deleteLater();
        co_return QVariant();
    }
    if (request.kind == DialogKind::SnackBar) {
        DisplayText message = request.message;
        if (!message.color.isValid()) message.color = request.textColor;
        SnackBar::show(nav, request.title, message, request.durationSeconds);
        co_return QVariant();
    }
    const std::shared_ptr<DialogLink> link = request.link;
    if (link && link->isCloseRequested()) {
        if (request.content) request.content->deleteLater();
        co_return QVariant();
    }
    RouteOptions options;
    CardDialog *dialog = build(request, &options);
    if (!dialog) {
        qWarning().noquote() << "No dialog drawn for" << dialogKindName(request.kind);
        co_return QVariant();
    }
    if (!link) co_return co_await nav->showDialog(dialog, options);
    // Only this dialog leaves the stack, wherever it stands in it.
    QObject::connect(link.get(), &DialogLink::closeRequested, dialog, [dialog] { answer(dialog, QVariant()); });
    link->setOpen(true);
    const QVariant result = co_await nav->showDialog(dialog, options);
    link->setOpen(false);
    co_return result;
}

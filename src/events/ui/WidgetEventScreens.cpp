#include "events/ui/WidgetEventScreens.h"

#include "events/EventTexts.h"
#include "platform/Spawn.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ShellTexts.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/UiUtil.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace {
constexpr int kIconSize = 50;
constexpr int kNoNetworkTextSize = 30;
constexpr int kMessageSize = 20;
constexpr int kOuterMargin = 8;

// The Wi-Fi-off mark: three arcs and a slash.
QPixmap wifiOff(const QColor &ink, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(ink, size / 12.0, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    const QPointF centre(size / 2.0, size * 0.8);
    for (int i = 1; i <= 3; ++i) {
        const qreal r = size * 0.22 * i;
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
    }
    p.drawPoint(centre);
    p.drawLine(QPointF(size * 0.15, size * 0.1), QPointF(size * 0.85, size * 0.9));
    return pixmap;
}

// The event channel's cards, on the alert background.
DialogCard *eventCard(const QString &name)
{
    auto *dialog = new DialogCard(name);
    dialog->setCardColor(dialog->colors().alertDialogBackground);
    dialog->setCornerRadius(4);
    dialog->setPadding(QMargins(24, 20, 24, 20), 16);
    return dialog;
}

RouteOptions options(bool dismissible)
{
    RouteOptions o;
    o.barrierDismissible = dismissible;
    return o;
}

// Closes the dialog when its link asks to.
void follow(DialogCard *dialog, const std::shared_ptr<DialogLink> &link)
{
    QObject::connect(link.get(), &DialogLink::closeRequested, dialog, [dialog] { dialog->answer(); });
}
}  // namespace

bool WidgetEventScreens::isMounted() { return Navigator::root() != nullptr; }

QCoro::Task<bool> WidgetEventScreens::commandPrompt(QString message, std::shared_ptr<DialogLink> link)
{
    Navigator *nav = Navigator::root();
    if (!nav || link->isCloseRequested()) co_return false;
    DialogCard *dialog = eventCard(QStringLiteral("dlg.remoteCommand"));
    dialog->title(DisplayText(ShellTexts::alertTitle), 24);
    dialog->column()->addWidget(dialog->text(QStringLiteral("message"), DisplayText(message), kMessageSize));
    TouchButton *cancel = dialog->answerButton(QStringLiteral("cancel"), ShellTexts::cancel, true);
    cancel->setMinimumHeight(50);
    QPalette pal = cancel->palette();
    pal.setColor(QPalette::ButtonText, UiUtil::theme().cancelLabel);
    cancel->setPalette(pal);
    dialog->column()->addWidget(cancel);
    follow(dialog, link);
    link->setOpen(true);
    const QVariant answer = co_await nav->showDialog(dialog, options(false));
    link->setOpen(false);
    co_return answer.isValid() && answer.toBool();
}

QCoro::Task<void> WidgetEventScreens::noNetworkDialog(std::shared_ptr<DialogLink> link)
{
    Navigator *nav = Navigator::root();
    if (!nav || link->isCloseRequested()) co_return;
    DialogCard *dialog = eventCard(QStringLiteral("dlg.noNetwork"));
    dialog->column()->setContentsMargins(kOuterMargin + 16, kOuterMargin + 16, kOuterMargin + 16, kOuterMargin + 16);
    auto *icon = new QLabel(dialog);
    icon->setObjectName(dialog->nameOf(QStringLiteral("icon")));
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(wifiOff(dialog->colors().text, kIconSize));
    dialog->column()->addWidget(icon);
    dialog->column()->addWidget(dialog->text(QStringLiteral("message"), DisplayText(EventTexts::noNetwork), kNoNetworkTextSize));
    follow(dialog, link);
    link->setOpen(true);
    co_await nav->showDialog(dialog, options(true));
    link->setOpen(false);
}

void WidgetEventScreens::openLogin()
{
    if (Navigator *nav = Navigator::root())
        spawn(nav->removeAllAndPushNamed(EventTexts::loginRoute), QStringLiteral("EventScreens.openLogin"));
}

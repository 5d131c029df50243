#include "events/ui/WidgetEventScreens.h"

#include "events/EventTexts.h"
#include "platform/Spawn.h"
#include "platform/ui/CardDialog.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ShellTexts.h"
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

CardDialog *card(const QString &name)
{
    auto *dialog = new CardDialog();
    dialog->setObjectName(name);
    dialog->setCardColor(UiUtil::theme().alertDialogBackground);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(16);
    return dialog;
}

QLabel *text(QDialog *dialog, const QString &part, const QString &value, int size)
{
    auto *label = new QLabel(value, dialog);
    label->setObjectName(dialog->objectName() + QLatin1Char('.') + part);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont f = UiUtil::themeFont();
    f.setPixelSize(size);
    label->setFont(f);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, UiUtil::theme().text);
    label->setPalette(pal);
    dialog->layout()->addWidget(label);
    return label;
}

RouteOptions options(bool dismissible)
{
    RouteOptions o;
    o.barrierDismissible = dismissible;
    return o;
}

// Closes the dialog when its link asks to.
void follow(QDialog *dialog, const std::shared_ptr<DialogLink> &link)
{
    QObject::connect(link.get(), &DialogLink::closeRequested, dialog, [dialog] {
        Navigator::close(dialog);
    });
}
}  // namespace

bool WidgetEventScreens::isMounted() { return Navigator::root() != nullptr; }

QCoro::Task<bool> WidgetEventScreens::commandPrompt(QString message, std::shared_ptr<DialogLink> link)
{
    Navigator *nav = Navigator::root();
    if (!nav || link->isCloseRequested()) co_return false;
    CardDialog *dialog = card(QStringLiteral("dlg.remoteCommand"));
    text(dialog, QStringLiteral("title"), ShellTexts::alertTitle, 24);
    text(dialog, QStringLiteral("message"), message, kMessageSize);
    auto *cancel = new TouchButton(ShellTexts::cancel, dialog);
    cancel->setObjectName(QStringLiteral("dlg.remoteCommand.cancel"));
    cancel->setMinimumHeight(50);
    QPalette pal = cancel->palette();
    pal.setColor(QPalette::ButtonText, UiUtil::theme().cancelLabel);
    cancel->setPalette(pal);
    dialog->layout()->addWidget(cancel);
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] {
        Navigator::close(dialog, true);
    });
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
    CardDialog *dialog = card(QStringLiteral("dlg.noNetwork"));
    dialog->layout()->setContentsMargins(kOuterMargin + 16, kOuterMargin + 16, kOuterMargin + 16, kOuterMargin + 16);
    auto *icon = new QLabel(dialog);
    icon->setObjectName(QStringLiteral("dlg.noNetwork.icon"));
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(wifiOff(UiUtil::theme().text, kIconSize));
    dialog->layout()->addWidget(icon);
    text(dialog, QStringLiteral("message"), EventTexts::noNetwork, kNoNetworkTextSize);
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

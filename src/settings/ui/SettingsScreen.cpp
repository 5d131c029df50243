#include "settings/ui/SettingsScreen.h"

#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "settings/SettingsTexts.h"
#include "shifts/AdminCodeAsk.h"
#include "settings/ui/SettingsRowKit.h"
#include "settings/ui/SettingsTileLayouts.h"
#include "settings/ui/SettingsWidget.h"
#include "shell/PinGate.h"
#include "shifts/LockScreenController.h"
#include "shifts/PackageInfo.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QIcon magnifier(const QColor &ink)
{
    QPixmap pm(56, 56);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QRectF(8, 8, 28, 28));
    p.drawLine(QPointF(32, 32), QPointF(48, 48));
    return QIcon(pm);
}
}  // namespace

SettingsScreen::SettingsScreen(QWidget *parent) : Page(QStringLiteral("settings"), parent)
{
    setTitle(SettingsTexts::hubTitle);
    SettingsRowKit::darkPage(*this);
    auto *search = name(new QToolButton(titleBar()), QStringLiteral("search"));
    UiUtil::onTheme(search, [search](const UiUtil::ThemeColors &t) { search->setIcon(magnifier(t.text)); });
    search->setIconSize(QSize(28, 28));
    search->setToolTip(SettingsTexts::search);
    search->setFixedSize(kTouchHeight, kTouchHeight);
    search->setAutoRaise(true);
    addTrailing(search);
    QPointer<SettingsScreen> self(this);
    connect(search, &QToolButton::clicked, this, [self] {
        if (Navigator *nav = self ? Navigator::of(self) : nullptr)
            spawn(nav->pushNamed(QStringLiteral("/SearchScreen")), QStringLiteral("SettingsScreen.search"));
    });

    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 8, 0, 0);
    auto *flow = new SettingsTileFlow();
    for (const SettingsTile &tile : SettingsHub::tiles(Config::flavor(), registeredOn(Navigator::root()))) {
        auto *widget = new SettingsWidget(tile.image, tile.title, [self, tile] {
            if (self) open(self, tile);
        });
        widget->setObjectName(nameOf(QStringLiteral("tile.%1").arg(tile.number)));
        flow->addTile(widget);
    }
    auto *scroll = new QScrollArea(content());
    scroll->setObjectName(nameOf(QStringLiteral("tiles")));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(flow);
    scroll->viewport()->setAutoFillBackground(false);
    flow->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
    auto *rule = new QFrame(content());
    rule->setFrameShape(QFrame::HLine);
    column->addWidget(rule);
    m_footer = label(QString(), 14, QStringLiteral("footer"));
    QFont bold = m_footer->font();
    bold.setBold(true);
    m_footer->setFont(bold);
    m_footer->setContentsMargins(12, 6, 12, 8);
    column->addWidget(m_footer);
}

void SettingsScreen::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    // What the pages above changed shows when the hub is back on top.
    m_footer->setText(LockScreenController::statusLine(PackageInfo::buildNumber(), PackageInfo::version()));
}

SettingsHub::Registered SettingsScreen::registeredOn(Navigator *nav)
{
    QPointer<Navigator> held(nav);
    return [held](const QString &route) { return held && held->hasRoute(route); };
}

void SettingsScreen::open(QWidget *context, const SettingsTile &tile)
{
    Navigator *nav = Navigator::of(context);
    if (!nav) return;
    if (tile.adminCode) {
        // The right code opens the page from the dialog itself.
        spawn(DialogHost::current().ask(AdminCodeAsk{}), QStringLiteral("SettingsScreen.adminCode"));
        return;
    }
    spawn(nav->pushNamed(tile.route, tile.arguments), QStringLiteral("SettingsScreen.open"));
}

QCoro::Task<void> SettingsScreen::openBehindPin(QPointer<QWidget> context)
{
    const std::optional<QString> permission = QStringLiteral("Settings");
    if (!co_await PinGate::validate(permission) || !context) co_return;
    if (Navigator *nav = Navigator::of(context)) co_await nav->pushNamed(QStringLiteral("/settings"));
}

#include "shifts/ui/LockScreen.h"

#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/Config.h"
#include "shifts/LockKey.h"
#include "shifts/LockScreenController.h"
#include "shifts/PackageInfo.h"
#include "shifts/ShiftTexts.h"
#include "shifts/ui/LandscapeClock.h"
#include "shifts/ui/LockKeyPad.h"
#include "shifts/ui/SlideToStart.h"
#include "state/GlobalStateController.h"
#include "sync/Sync.h"
#include "sync/ui/SyncUI.h"

#include <QApplication>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// The page fades over black, not over what lies beneath it: the table plan's
// staff, tables and totals must never show through a locked terminal.
class DimOverBlack : public QGraphicsOpacityEffect {
public:
    using QGraphicsOpacityEffect::QGraphicsOpacityEffect;

protected:
    void draw(QPainter *painter) override
    {
        painter->fillRect(sourceBoundingRect(Qt::LogicalCoordinates), Qt::black);
        QGraphicsOpacityEffect::draw(painter);
    }
};
}  // namespace

LockScreen::LockScreen(std::optional<QString> permission, bool returnStaff, QWidget *parent)
    : Page(QStringLiteral("lock"), parent), m_permission(std::move(permission)), m_returnStaff(returnStaff)
{
    setBackVisible(false);
    m_pad = new LockKey(m_permission, m_returnStaff, this);
    m_controller = new LockScreenController(this);
    const UiUtil::ThemeColors &theme = colors();

    // Header: logo, space, clock, menu button.
    m_logo = label(Config::flavor() == Flavor::FENDO ? QStringLiteral("FENDO") : QStringLiteral("KOVRA"), 28, QStringLiteral("logo"), titleBar());
    QFont logoFont = m_logo->font();
    logoFont.setBold(true);
    logoFont.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    m_logo->setFont(logoFont);
    QPalette logoPal = m_logo->palette();
    logoPal.setColor(QPalette::WindowText, colors().brandLight);
    m_logo->setPalette(logoPal);
    m_logo->installEventFilter(this);
    auto *clock = new LandscapeClock(titleBar());
    m_menuButton = button(QStringLiteral("\u22EE"), QStringLiteral("menu"), titleBar());
    m_menuButton->setFixedSize(kTouchHeight, kTouchHeight);
    addTrailing(m_logo);
    auto *spacer = new QWidget(titleBar());
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addTrailing(spacer);
    addTrailing(clock);
    addTrailing(m_menuButton);
    titleBar()->setMinimumHeight(72);

    auto *column = new QVBoxLayout(content());
    column->addStretch();
    auto *padRow = new QHBoxLayout();
    padRow->addStretch();
    padRow->addWidget(new LockKeyPad(m_pad, content()));
    padRow->addStretch();
    column->addLayout(padRow);
    column->addStretch();
    m_status = label(LockScreenController::statusLine(PackageInfo::buildNumber(), PackageInfo::version()), 15, QStringLiteral("status"));
    QFont statusFont = m_status->font();
    statusFont.setBold(true);
    m_status->setFont(statusFont);
    m_status->setAlignment(Qt::AlignCenter);
    column->addWidget(m_status);

    // The menu: a panel under the menu button.
    m_menu = new QFrame(this);
    m_menu->setObjectName(QStringLiteral("lock.menu"));
    m_menu->setAutoFillBackground(true);
    QPalette menuPal = m_menu->palette();
    menuPal.setColor(QPalette::Window, theme.dialogBackground);
    m_menu->setPalette(menuPal);
    m_menu->setFrameShape(QFrame::StyledPanel);
    auto *menuColumn = new QVBoxLayout(m_menu);
    TouchButton *syncEntry = button(ShiftTexts::menuSync, QStringLiteral("menu.sync"), m_menu);
    TouchButton *updateEntry = button(ShiftTexts::menuUpdate, QStringLiteral("menu.update"), m_menu);
    m_localSync = button(ShiftTexts::menuLocalSync, QStringLiteral("menu.localSync"), m_menu);
    for (TouchButton *b : {syncEntry, updateEntry, m_localSync}) menuColumn->addWidget(b);
    m_menu->hide();
    connect(syncEntry, &QPushButton::clicked, this, [this] {
        m_menu->hide();
        if (auto *sync = Get::find<Sync>()) ::spawn(sync->sync(true), QStringLiteral("LockScreen.sync"));
    });
    connect(updateEntry, &QPushButton::clicked, this, [this] {
        m_menu->hide();
        if (auto *state = Get::find<GlobalStateController>()) ::spawn(state->checkUpdate(), QStringLiteral("LockScreen.update"));
    });
    connect(m_localSync, &QPushButton::clicked, this, [this] {
        m_menu->hide();
        Navigator *nav = Navigator::of(this);
        const auto route = LockScreenController::localSyncRoute([nav](const QString &r) { return nav && nav->hasRoute(r); });
        if (route && nav) ::spawn(nav->pushNamed(*route), QStringLiteral("LockScreen.localSync"));
    });

    // One tap opens the menu, a second one soon after asks for the logout.
    m_doubleTap.setSingleShot(true);
    connect(&m_doubleTap, &QTimer::timeout, this, &LockScreen::openMenu);
    connect(m_menuButton, &QPushButton::clicked, this, &LockScreen::menuTapped);

    // The idle overlay, drawn on the hand-held terminal only.
    m_overlay = new QWidget(this);
    m_overlay->setObjectName(QStringLiteral("lock.overlay"));
    m_overlay->setAutoFillBackground(true);
    QPalette overlayPal = m_overlay->palette();
    overlayPal.setColor(QPalette::Window, colors().cover);
    m_overlay->setPalette(overlayPal);
    m_slide = new SlideToStart(QString(), m_overlay);
    m_slide->setObjectName(QStringLiteral("lock.overlay.slide"));
    m_overlay->hide();
    connect(m_slide, &SlideToStart::completed, m_controller, &LockScreenController::overlaySlid);

    m_fade = new DimOverBlack(this);
    m_fade->setOpacity(1.0);
    setGraphicsEffect(m_fade);

    connect(m_controller, &ScreenController::changed, this, &LockScreen::refresh);
    connect(m_pad, &LockKey::closed, this, [this](const QVariant &result) {
        if (Navigator *nav = Navigator::of(this); nav && nav->contains(this)) nav->removeRoute(this, result);
    });
    qApp->installEventFilter(this);
}

LockScreen::~LockScreen() { qApp->removeEventFilter(this); }

void LockScreen::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    placeOverlays();
    if (m_firstFrame) return;
    m_firstFrame = true;
    QPointer<LockScreen> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self) self->m_controller->firstFrameShown();
    });
}

void LockScreen::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    placeOverlays();
}

void LockScreen::placeOverlays()
{
    m_overlay->setGeometry(rect());
    const int w = width() / 2;
    m_slide->setGeometry((width() - w) / 2, (height() - SlideToStart::kHeight) / 2, w, SlideToStart::kHeight);
    m_menu->adjustSize();
    const QPoint corner = m_menuButton->mapTo(this, QPoint(m_menuButton->width(), m_menuButton->height()));
    m_menu->move(std::max(0, corner.x() - m_menu->width()), corner.y());
}

bool LockScreen::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    auto *widget = qobject_cast<QWidget *>(watched);
    const bool mine = widget && (widget == this || isAncestorOf(widget));
    if (mine && (type == QEvent::MouseButtonPress || (type == QEvent::MouseMove && static_cast<QMouseEvent *>(event)->buttons())))
        m_controller->touched();
    if (watched == m_logo && type == QEvent::MouseButtonDblClick) {
        SyncUI::open(Navigator::of(this), true, false, Get::find<Sync>());
        return true;
    }
    return Page::eventFilter(watched, event);
}

void LockScreen::refresh()
{
    m_fade->setOpacity(m_controller->opacity());
    m_overlay->setVisible(m_controller->overlayVisible());
    if (m_overlay->isVisible()) m_overlay->raise();
}

void LockScreen::menuTapped()
{
    if (m_doubleTap.isActive()) {
        m_doubleTap.stop();
        ::spawn(confirmLogout(), QStringLiteral("LockScreen.logout"));
        return;
    }
    m_doubleTap.start(Timing::scaled(kDoubleTapMs));
}

void LockScreen::openMenu()
{
    Navigator *nav = Navigator::of(this);
    const auto route = LockScreenController::localSyncRoute([nav](const QString &r) { return nav && nav->hasRoute(r); });
    m_localSync->setVisible(route.has_value());
    placeOverlays();
    m_menu->setVisible(!m_menu->isVisible());
    m_menu->raise();
}

QCoro::Task<void> LockScreen::confirmLogout()
{
    QPointer<LockScreen> self(this);
    m_menu->hide();
    const bool loggedOut = co_await m_controller->logout();
    if (!self || !loggedOut) co_return;
    // From the event loop, not from inside the logout's chain of resumptions,
    // which this page's removal would cut short.
    QPointer<Navigator> nav = Navigator::of(self);
    QTimer::singleShot(0, nav, [nav] {
        if (nav) ::spawn(nav->removeAllAndPushNamed(QStringLiteral("/login")), QStringLiteral("LockScreen.login"));
    });
}

QCoro::Task<QVariant> LockScreenPages::open(LockScreenRequest request)
{
    Navigator *nav = Navigator::root();
    if (!nav) co_return QVariant();
    auto *page = new LockScreen(request.permission, request.returnStaff);
    RouteOptions options;
    options.name = QStringLiteral("/LockScreen");
    options.opaque = request.opaque;
    co_return co_await nav->push(page, options);
}

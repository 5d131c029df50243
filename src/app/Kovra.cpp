#include "app/Kovra.h"

#include "app/Route.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/TouchButton.h"
#include "shell/Pref.h"
#include "shell/ui/Splash.h"
#include "shell/ui/Page.h"
#include "shell/ui/UiUtil.h"
#include "state/GlobalStateController.h"
#include "state/KovraController.h"

#include <QApplication>
#include <QDebug>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>

namespace {
constexpr int kStripHeight = 40;
constexpr int kStripGap = 50;
constexpr int kStripRight = kStripGap + 2 * kStripHeight;  // after its two buttons
constexpr int kDotSize = 16;
constexpr int kDotSpace = 20;
constexpr std::chrono::milliseconds kLongPress{TouchButton::kLongPressMs};

QIcon drawnIcon(const std::function<void(QPainter &)> &draw)
{
    QPixmap pix(48, 48);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return QIcon(pix);
}

QIcon fullScreenIcon(const QColor &c)
{
    return drawnIcon([&](QPainter &p) {
        p.setPen(QPen(c, 4, Qt::SolidLine, Qt::SquareCap));
        for (const auto &[x, y, dx, dy] : {std::array{8, 8, 1, 1}, {40, 8, -1, 1}, {8, 40, 1, -1}, {40, 40, -1, -1}}) {
            p.drawLine(x, y, x + 10 * dx, y);
            p.drawLine(x, y, x, y + 10 * dy);
        }
    });
}

QIcon keyboardIcon(const QColor &c)
{
    return drawnIcon([&](QPainter &p) {
        p.setPen(QPen(c, 3));
        p.drawRoundedRect(QRectF(4, 12, 40, 24), 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 6; ++col) p.drawRect(9 + col * 6, 16 + row * 6, 3, 3);
        p.drawRect(14, 29, 20, 3);
    });
}

QPixmap wifiOff(const QColor &c, int size)
{
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c, size / 12.0, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre(size / 2.0, size * 0.8);
    for (double r : {0.7, 0.5, 0.3}) {
        const double rad = size * r;
        p.drawArc(QRectF(centre.x() - rad, centre.y() - rad, 2 * rad, 2 * rad), 45 * 16, 90 * 16);
    }
    p.drawLine(QPointF(size * 0.15, size * 0.15), QPointF(size * 0.85, size * 0.85));
    return pix;
}

QLabel *overlayLabel(QWidget *parent, const QString &name, const QColor &color, int pixelSize, bool bold)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = UiUtil::themeFont();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    label->setFont(f);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    return label;
}
}  // namespace

// The kiosk's notice of a lost relay: swallows every touch; a long press
// anywhere on it lets the customer see the screen again.
class KovraNotice : public QWidget {
public:
    KovraNotice(QWidget *parent, std::function<void()> onLongPress) : QWidget(parent), m_onLongPress(std::move(onLongPress))
    {
        setObjectName(QStringLiteral("kovra.kioskNotice"));
        m_press.setSingleShot(true);
        QObject::connect(&m_press, &QTimer::timeout, this, [this] { m_onLongPress(); });
        auto *column = new QVBoxLayout(this);
        column->setAlignment(Qt::AlignCenter);
        m_panel = new QWidget(this);
        m_panel->setObjectName(QStringLiteral("kovra.kioskNotice.panel"));
        m_panel->setAutoFillBackground(true);
        auto *inner = new QVBoxLayout(m_panel);
        inner->setContentsMargins(40, 30, 40, 30);
        m_icon = new QLabel(m_panel);
        m_icon->setAlignment(Qt::AlignCenter);
        m_icon->setPixmap(wifiOff(QColor(Qt::red), 50));
        inner->addWidget(m_icon);
        m_text = overlayLabel(m_panel, QStringLiteral("kovra.kioskNotice.text"), UiUtil::theme().text, 40, false);
        m_text->setText(KovraTexts::kioskLost);
        inner->addWidget(m_text);
        column->addWidget(m_panel, 0, Qt::AlignCenter);
    }
    void applyTheme()
    {
        const auto t = UiUtil::theme();
        QPalette pal = m_panel->palette();
        pal.setColor(QPalette::Window, t.dialogBackground);
        m_panel->setPalette(pal);
        QPalette text = m_text->palette();
        text.setColor(QPalette::WindowText, t.text);
        m_text->setPalette(text);
        m_panel->setMaximumWidth(qMax(400, width() * 3 / 4));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, 138));
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        m_press.start(Timing::scaled(kLongPress));
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        m_press.stop();
        e->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent *e) override { e->accept(); }
    void resizeEvent(QResizeEvent *) override { applyTheme(); }

private:
    std::function<void()> m_onLongPress;
    QTimer m_press;
    QWidget *m_panel;
    QLabel *m_icon;
    QLabel *m_text;
};

namespace {
// The window's pages for logic, by route name.
class KovraRoutes : public RootNavigation {
public:
    KovraRoutes(Kovra *root) : m_root(root) {}

    QCoro::Task<std::optional<QVariant>> push(QString name, QJsonObject arguments, bool opaque) override
    {
        QPointer<Kovra> root = m_root;
        QWidget *page = build(name, arguments);
        if (!page) co_return std::nullopt;
        RouteOptions options;
        options.name = name;
        options.opaque = opaque;
        QPointer<Navigator> nav = root->navigator();
        const QVariant result = co_await nav->push(page, options);
        co_return result;
    }
    void replace(QString name, QJsonObject arguments) override
    {
        QWidget *page = build(name, arguments);
        if (!page) return;
        RouteOptions options;
        options.name = name;
        spawn(m_root->navigator()->replace(page, options), QStringLiteral("Navigator.replace"));
    }
    bool isOpen(const QString &name) const override { return m_root && m_root->navigator()->routeNames().contains(name); }
    QString currentRouteName() const override { return m_root ? m_root->navigator()->currentRouteName() : QString(); }

private:
    QWidget *build(const QString &name, const QJsonObject &arguments)
    {
        if (!m_root) return nullptr;
        const auto it = m_root->routeTable().find(name);
        if (it == m_root->routeTable().end() || !it->second) {
            // The navigator records the name and its arguments; the root shows the line.
            spawn(m_root->navigator()->pushNamed(name, arguments), QStringLiteral("Navigator.pushNamed"));
            return nullptr;
        }
        return it->second(arguments);
    }
    QPointer<Kovra> m_root;
};
}  // namespace

Kovra::Kovra(AssetLookup assets, QWidget *parent)
    : MainWindow(parent), m_controller(new KovraController(this)), m_assets(std::move(assets)), m_table(Route::route()),
      m_observer(new RouteObserver(navigator()))
{
    RouteObserver::setCurrent(m_observer);
    Get::remove<RootNavigation>();
    Get::putReplaceable<RootNavigation>(new KovraRoutes(this));
    buildOverlays();
    Page::setToolStripRoom(m_controller->showToolButtons() ? kStripRight : 0);
    navigator()->installEventFilter(this);
    qApp->installEventFilter(this);
    connect(navigator(), &Navigator::routesChanged, this, [this] {
        m_controller->clearMissingRoute();
        raiseOverlays();
    });
    connect(navigator(), &Navigator::routeMissing, m_controller, &KovraController::routeMissing);
    connect(m_controller, &KovraController::changed, this, &Kovra::render);
    if (auto *state = Get::find<GlobalStateController>())
        connect(state, &GlobalStateController::isDarkChanged, this, [this] {
            UiUtil::applyToApplication();
            render();
        });
    UiUtil::applyToApplication();
    render();
}

Kovra::~Kovra()
{
    qApp->removeEventFilter(this);
    // Logic must not reach a navigator that is going.
    Get::remove<RootNavigation>();
}

void Kovra::setRouteTable(RouteTable table)
{
    navigator()->setRouteTable(table);
    m_table = std::move(table);
}

void Kovra::start()
{
    m_controller->start();
    openSplash();
    // The open-shift dot starts after the first frame is drawn.
    QTimer::singleShot(0, m_controller, &KovraController::startShiftTick);
}

void Kovra::openSplash()
{
    RouteOptions options;
    options.name = SplashTexts::route;
    spawn(navigator()->push(new Splash(m_assets), options), QStringLiteral("Splash"));
}

void Kovra::buildOverlays()
{
    Navigator *nav = navigator();
    m_fullScreen = new TouchButton(QString(), nav);
    m_fullScreen->setObjectName(QStringLiteral("kovra.fullScreen"));
    connect(m_fullScreen, &QPushButton::clicked, this, &MainWindow::toggleFullScreen);
    m_keyboard = new TouchButton(QString(), nav);
    m_keyboard->setObjectName(QStringLiteral("kovra.keyboard"));
    connect(m_keyboard, &QPushButton::clicked, this, [] { UiUtil::bringWindowsKeyboard(); });
    for (TouchButton *b : {m_fullScreen, m_keyboard}) {
        b->setFixedSize(kStripHeight, kStripHeight);
        b->setBackground(Qt::transparent);
        b->setBorder(Qt::transparent, 0);
        b->setIconSize(QSize(28, 28));
    }

    m_shiftDot = new QWidget(nav);
    m_shiftDot->setObjectName(QStringLiteral("kovra.shiftDot"));
    m_shiftDot->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_shiftDot->setFixedSize(kDotSize, kDotSize);
    m_shiftDot->setStyleSheet(QStringLiteral("background: rgba(76,175,80,204); border-radius: 8px;"));

    m_training = overlayLabel(nav, QStringLiteral("kovra.training"), UiUtil::withOpacity(UiUtil::Colors::red, 0.4), 55, false);
    m_training->setText(KovraTexts::trainingMark);

    m_relayNotice = new QWidget(nav);
    m_relayNotice->setObjectName(QStringLiteral("kovra.relayNotice"));
    m_relayNotice->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *column = new QVBoxLayout(m_relayNotice);
    column->setAlignment(Qt::AlignCenter);
    auto *line = overlayLabel(m_relayNotice, QStringLiteral("kovra.relayNotice.title"), UiUtil::withOpacity(UiUtil::Colors::red, 0.8), 75, true);
    line->setText(KovraTexts::disconnected);
    column->addWidget(line);
    m_relayAt = overlayLabel(m_relayNotice, QStringLiteral("kovra.relayNotice.at"), UiUtil::theme().text, 25, false);
    column->addWidget(m_relayAt);

    m_kioskPassive = overlayLabel(nav, QStringLiteral("kovra.kioskPassive"), UiUtil::withOpacity(UiUtil::Colors::red, 0.8), 75, true);
    m_kioskPassive->setText(KovraTexts::disconnected);

    m_kioskNotice = new KovraNotice(nav, [this] { m_controller->dismissKioskNotice(); });

    m_missing = overlayLabel(nav, QStringLiteral("kovra.missingRoute"), UiUtil::theme().text, 24, false);
}

void Kovra::render()
{
    const auto t = UiUtil::theme();
    const bool tools = m_controller->showToolButtons();
    Page::setToolStripRoom(tools ? kStripRight : 0);
    m_fullScreen->setIcon(fullScreenIcon(t.text));
    m_keyboard->setIcon(keyboardIcon(t.text));
    m_fullScreen->setVisible(tools);
    m_keyboard->setVisible(tools);
    m_shiftDot->setVisible(m_controller->openShift());
    m_training->setVisible(m_controller->trainingMode());

    const auto notice = m_controller->relayNotice();
    using N = KovraController::RelayNotice;
    m_relayNotice->setVisible(notice == N::Passive);
    if (notice == N::Passive) {
        m_relayAt->setText(m_controller->lastRefreshLine());
        QPalette pal = m_relayAt->palette();
        pal.setColor(QPalette::WindowText, t.text);
        m_relayAt->setPalette(pal);
    }
    m_kioskPassive->setVisible(notice == N::KioskPassive);
    m_kioskNotice->setVisible(notice == N::KioskBlocking);
    m_kioskNotice->applyTheme();

    const QString missing = m_controller->missingRouteLine();
    m_missing->setText(missing);
    QPalette pal = m_missing->palette();
    pal.setColor(QPalette::WindowText, t.text);
    m_missing->setPalette(pal);
    m_missing->setVisible(!missing.isEmpty());

    setResponsive(Pref::getPrefBool(QStringLiteral("FORCE_RESPONSIVE")));
    layoutOverlays();
    raiseOverlays();
}

void Kovra::layoutOverlays()
{
    const QRect area = navigator()->rect();
    m_fullScreen->move(kStripGap, 0);
    m_keyboard->move(kStripGap + kStripHeight, 0);
    m_shiftDot->move(area.width() - kDotSpace - kDotSize, (kStripHeight - kDotSize) / 2);
    m_training->setGeometry(area);
    m_relayNotice->setGeometry(area);
    m_kioskPassive->setGeometry(area);
    m_kioskNotice->setGeometry(area);
    m_missing->setGeometry(area.adjusted(20, area.height() * 2 / 3, -20, -20));
}

void Kovra::raiseOverlays()
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_missing, m_training, m_relayNotice, m_kioskPassive, m_fullScreen, m_keyboard, m_shiftDot,
             m_kioskNotice})
        w->raise();
}

bool Kovra::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        // Dialogs and the lock screen lie inside the window: touches on them count too.
        m_controller->initializeTimer();
        break;
    case QEvent::Resize:
        if (watched == navigator()) layoutOverlays();
        break;
    default:
        break;
    }
    return MainWindow::eventFilter(watched, event);
}

#include "shifts/ui/Shifts.h"

#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/ui/SettingsScreen.h"
#include "shell/Config.h"
#include "shifts/ShiftController.h"
#include "shifts/ShiftTexts.h"
#include "shifts/ShiftsState.h"
#include "shifts/ui/DigitalClock.h"
#include "shifts/ui/EndShiftDialogs.h"
#include "shifts/ui/TerminalCashUp.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {
const QString kTerminalReport = QStringLiteral("/TerminalReport");
}  // namespace

Shifts::Shifts(ShiftsState *state, QWidget *parent) : Page(QStringLiteral("shifts"), parent)
{
    m_state = state ? state : new ShiftsState(nullptr, this);
    if (state) state->setParent(this);
    setTitle(QString());

    m_report = tool(QStringLiteral("Report"), QStringLiteral("report"));
    TouchButton *history = tool(QStringLiteral("Cash-ups"), QStringLiteral("cashUps"));
    TouchButton *drawer = tool(QStringLiteral("Drawer"), QStringLiteral("drawer"));
    TouchButton *power = tool(ShiftTexts::signOut, QStringLiteral("signOut"));

    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(24, 8, 24, 24);
    auto *top = new QHBoxLayout();
    auto *logo = name(new QLabel(content()), QStringLiteral("logo"));
    logo->setFixedSize(70, 70);
    logo->setPixmap(QPixmap(Config::logo()).scaled(70, 70, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    top->addWidget(logo);
    top->addStretch(1);
    auto *clock = new DigitalClock(colors().text, content());
    clock->setObjectName(nameOf(QStringLiteral("clock")));
    top->addWidget(clock);
    top->addStretch(1);
    top->addSpacing(70);
    column->addLayout(top);

    m_busy = new BusyIndicator(colors().primary, content());
    m_busy->setObjectName(nameOf(QStringLiteral("loading")));
    column->addWidget(m_busy, 1, Qt::AlignCenter);

    m_body = new QWidget(content());
    auto *middle = new QVBoxLayout(m_body);
    middle->setSpacing(24);
    middle->addStretch(1);
    m_time = label(QString(), 34, QStringLiteral("time"), m_body);
    QFont light = m_time->font();
    light.setWeight(QFont::Light);
    m_time->setFont(light);
    m_wait = label(QString(), 24, QStringLiteral("wait"), m_body);
    for (QLabel *l : {m_time, m_wait}) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        middle->addWidget(l);
    }
    m_start = name(new TouchButton(ShiftTexts::startShift, m_body), QStringLiteral("start"));
    m_end = name(new TouchButton(ShiftTexts::endShift, m_body), QStringLiteral("end"));
    for (auto [b, c] : {std::pair{m_start, colors().successStrong}, std::pair{m_end, colors().dangerStrong}}) {
        b->setFixedSize(350, 80);
        b->setBackground(c);
        b->setLabelColor(colors().onColour);
        b->setFontPixelSize(24);
        b->setBold(true);
        b->setRadius(8);
        middle->addWidget(b, 0, Qt::AlignHCenter);
    }
    middle->addStretch(1);
    column->addWidget(m_body, 1);

    auto *bottom = new QHBoxLayout();
    bottom->addStretch(1);
    m_clockInOut = name(new TouchButton(ShiftTexts::clockInOut, content()), QStringLiteral("clockInOut"));
    TouchButton *refresh = name(new TouchButton(QStringLiteral("\u21BB"), content()), QStringLiteral("refresh"));
    for (TouchButton *b : {m_clockInOut, refresh}) {
        b->setBackground(colors().primary);
        // The light theme's primary is a pale grey: white would not read on it.
        b->setLabelColor(colors().text);
        b->setFontPixelSize(18);
        b->setRadius(28);
        b->setMinimumHeight(56);
        b->setPadding(QMargins(20, 0, 20, 0));
        bottom->addWidget(b);
    }
    refresh->setFixedWidth(56);
    column->addLayout(bottom);

    QPointer<Shifts> self(this);
    ShiftsState *s = m_state;
    connect(m_start, &QPushButton::clicked, this, [s, self] {
        s->spawn(s->startShift([self] {
            if (self) Navigator::close(self);
        }), QStringLiteral("startShift"));
    });
    connect(m_end, &QPushButton::clicked, this, [s] { s->spawn(s->endShift(), QStringLiteral("endShift")); });
    connect(m_report, &QPushButton::clicked, this, [s] { s->spawn(s->terminalReport(), QStringLiteral("terminalReport")); });
    connect(history, &QPushButton::clicked, this, [s] { s->spawn(s->cashUpHistory(), QStringLiteral("cashUpHistory")); });
    connect(drawer, &QPushButton::clicked, this, [s] { s->spawn(s->openDrawer(), QStringLiteral("openDrawer")); });
    connect(power, &QPushButton::clicked, this, [s] { s->spawn(s->signOut(), QStringLiteral("signOut")); });
    connect(m_clockInOut, &QPushButton::clicked, this, [s] { s->spawn(s->clockInOut(), QStringLiteral("clockInOut")); });
    connect(refresh, &QPushButton::clicked, this, [s] { s->spawn(s->refresh(), QStringLiteral("refresh")); });
    connect(clock, &DigitalClock::longPressed, this, [self] {
        if (self) spawn(SettingsScreen::openBehindPin(self.data()), QStringLiteral("Shifts.settings"));
    });
    connect(m_state, &ScreenController::changed, this, &Shifts::render);
    render();
    m_state->spawn(m_state->refresh(), QStringLiteral("refresh"));
}

TouchButton *Shifts::tool(const QString &text, const QString &element)
{
    auto *b = new TouchButton(text);
    b->setObjectName(nameOf(element));
    b->setMinimumHeight(kTouchHeight);
    b->setPadding(QMargins(12, 0, 12, 0));
    b->setFontPixelSize(16);
    addTrailing(b);
    return b;
}

void Shifts::render()
{
    const ShiftsState::Face f = m_state->face();
    m_busy->setVisible(f.loading);
    m_body->setVisible(!f.loading);
    setBackVisible(f.back);
    m_time->setText(f.timeLine);
    m_time->setVisible(!f.timeLine.isEmpty());
    m_wait->setText(f.waitLine);
    m_wait->setVisible(!f.waitLine.isEmpty());
    m_start->setVisible(f.startButton);
    m_end->setVisible(f.endButton);
    m_clockInOut->setVisible(f.clockButton);
    const Navigator *nav = Navigator::root();
    m_report->setVisible(nav && nav->hasRoute(kTerminalReport));
}

QCoro::Task<void> Shifts::checkCheckIn(ShiftController *shift)
{
    if (shift) co_await shift->checkCheckIn();
}

// --- the screens the lifecycle opens --------------------------------------------

void ShiftPages::openPanel()
{
    Navigator *nav = Navigator::root();
    // A read that comes back while the PIN gate covers the panel must not
    // put a second panel over it: that one would stay once the shift starts.
    if (!nav || nav->routeNames().contains(Shifts::route)) return;
    RouteOptions options;
    options.name = Shifts::route;
    spawn(nav->push(new Shifts(), options), QStringLiteral("Shifts.open"));
}

void ShiftPages::releasePanel()
{
    Navigator *nav = Navigator::root();
    if (!nav || nav->currentRouteName() != Shifts::route) return;
    if (nav->previousRouteName() == QLatin1String("/Home")) return;
    nav->pop();
}

QCoro::Task<bool> ShiftPages::terminalCashUp(ShiftType type, qint64 shiftStartUs, qint64 shiftEndUs)
{
    Navigator *nav = Navigator::root();
    if (!nav) co_return false;
    RouteOptions options;
    options.name = QStringLiteral("/TerminalCashUp");
    const QVariant result = co_await nav->push(new TerminalCashUp(type, shiftStartUs, shiftEndUs), options);
    co_return result.isValid() && result.toBool();
}

QCoro::Task<QVariant> ShiftPages::forceClockout(std::vector<AttendanceObject> open, QDateTime day)
{
    co_return co_await EndShiftDialogs::forceClockout(std::move(open), std::move(day));
}

QCoro::Task<std::optional<bool>> ShiftPages::voidUnpaid() { co_return co_await EndShiftDialogs::voidUnpaid(); }

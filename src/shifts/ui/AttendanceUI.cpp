#include "shifts/ui/AttendanceUI.h"

#include "platform/Clock.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/ui/SettingsScreen.h"
#include "shell/Config.h"
#include "shell/ui/DatePicker.h"
#include "shifts/AttendanceUIState.h"
#include "shifts/ShiftTexts.h"
#include "shifts/TimeSheetFigures.h"
#include "shifts/ui/SlideToStart.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kTileWidth = 300;
constexpr int kGap = 16;
constexpr int kLongPressMs = 600;

QLabel *text(QWidget *parent, int size, const QColor &colour, const QString &name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    UiUtil::setInk(l, colour, size);
    return l;
}

// A long press on `target` runs `action`.
void onLongPress(QObject *target, QObject *owner, std::function<void()> action)
{
    auto *timer = new QTimer(owner);
    timer->setSingleShot(true);
    timer->setInterval(kLongPressMs);
    QObject::connect(timer, &QTimer::timeout, owner, std::move(action));
    target->setProperty("kovraLongPress", QVariant::fromValue<QObject *>(timer));
    target->installEventFilter(owner);
}
}  // namespace

// --- tile ------------------------------------------------------------------------

ClassTime::ClassTime(qint64 staffId, const QString &name, const UiUtil::ThemeColors &colors, QWidget *parent)
    : QFrame(parent), m_staffId(staffId), m_textColor(colors.text), m_in(colors.success), m_out(colors.danger)
{
    setObjectName(QStringLiteral("timeClock.tile.%1").arg(staffId));
    UiUtil::setBoxStyle(this, colors.canvas, 10, {}, colors.edge);
    setFixedWidth(kTileWidth);
    setMinimumHeight(170);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    auto *icon = text(this, 40, colors.text, objectName() + ".icon");
    icon->setText(QStringLiteral("\u263A"));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    auto *row = new QHBoxLayout();
    auto *nameLabel = text(this, 20, colors.text, objectName() + ".name");
    nameLabel->setText(name);
    row->addWidget(nameLabel, 1);
    m_mark = text(this, 18, colors.text, objectName() + ".mark");
    m_state = text(this, 15, colors.text, objectName() + ".state");
    row->addWidget(m_mark);
    row->addWidget(m_state);
    column->addLayout(row);
    m_duration = text(this, 30, colors.text, objectName() + ".duration");
    m_duration->setAlignment(Qt::AlignCenter);
    column->addWidget(m_duration);
}

void ClassTime::setFigures(bool onBreak, bool paidBreak, bool in, qint64 seconds)
{
    if (onBreak) {
        m_mark->setText(QStringLiteral("\u275A\u275A"));
        UiUtil::setInk(m_mark, m_textColor);
    } else {
        m_mark->setText(QStringLiteral("\u25CF"));
        UiUtil::setInk(m_mark, in ? m_in : m_out);
    }
    m_state->setText(paidBreak ? ShiftTexts::paidBreak : onBreak ? ShiftTexts::unpaidBreak : QString());
    m_duration->setText(TimeSheetFigures::printDuration(seconds));
}

void ClassTime::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    if (rect().contains(event->position().toPoint())) Q_EMIT tapped(m_staffId);
}

// --- page ------------------------------------------------------------------------

AttendanceUI::AttendanceUI(bool fromShiftPanel, QWidget *parent)
    : Page(QStringLiteral("timeClock"), parent), m_state(new AttendanceUIState(fromShiftPanel, this))
{
    setTitle(ShiftTexts::timeSheetTitle);
    setBackVisible(Config::flavor() != Flavor::TIME_CLOCK);
    m_day = text(nullptr, 18, colors().text, nameOf(QStringLiteral("day")));
    addTrailing(m_day);
    m_calendar = name(new TouchButton(QStringLiteral("Calendar")), QStringLiteral("calendar"));
    auto *print = name(new TouchButton(QStringLiteral("Print")), QStringLiteral("print"));
    for (TouchButton *b : {m_calendar, print}) {
        b->setMinimumHeight(kTouchHeight);
        b->setPadding(QMargins(12, 0, 12, 0));
        addTrailing(b);
    }

    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(kGap, kGap, kGap, kGap);
    m_scroll = name(new QScrollArea(content()), QStringLiteral("tiles"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_grid = new QWidget(m_scroll);
    m_tiles = new QGridLayout(m_grid);
    // The page's own margins stand around the tiles: the column rule counts on it.
    m_tiles->setContentsMargins(0, 0, 0, 0);
    m_tiles->setSpacing(kGap);
    m_tiles->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_scroll->setWidget(m_grid);
    column->addWidget(m_scroll);

    m_overlay = name(new QWidget(content()), QStringLiteral("locked"));
    m_overlay->setAutoFillBackground(true);
    QPalette dim = m_overlay->palette();
    dim.setColor(QPalette::Window, UiUtil::withAlpha(colors().scrim, 150));
    m_overlay->setPalette(dim);
    m_slide = new SlideToStart(ShiftTexts::slideToUnlock, m_overlay);
    m_slide->setObjectName(nameOf(QStringLiteral("slide")));
    m_slide->setPrimary(colors().primary);
    m_overlay->hide();

    AttendanceUIState *s = m_state;
    connect(m_slide, &SlideToStart::completed, this, [s] { s->spawn(s->unlock(), QStringLiteral("unlock")); });
    connect(print, &QPushButton::clicked, this, [s] { s->spawn(s->printl(), QStringLiteral("printl")); });
    QPointer<AttendanceUI> self(this);
    onLongPress(m_calendar, this, [self] {
        if (!self) return;
        self->m_state->spawn([](QPointer<AttendanceUI> self) -> QCoro::Task<void> {
            const QDate today = QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).toLocalTime().date();
            // Up to today: a day not yet begun has nothing to record.
            const auto day = co_await DatePicker::pick(self, today, QDate(2000, 1, 1), today,
                QStringLiteral("timeClock.datePicker"));
            if (self && day) self->m_state->setSheetDate(QDateTime(*day, QTime(0, 0)));
        }(self), QStringLiteral("datePicker"));
    });
    if (auto *title = findChild<QLabel *>(nameOf(QStringLiteral("title.text"))))
        onLongPress(title, this, [self] {
            if (self) spawn(SettingsScreen::openBehindPin(self.data()), QStringLiteral("AttendanceUI.settings"));
        });
    content()->installEventFilter(this);
    connect(m_state, &ScreenController::changed, this, &AttendanceUI::render);
    render();
}

AttendanceUI *AttendanceUI::fromArguments(const QJsonObject &arguments)
{
    return new AttendanceUI(arguments.value(QStringLiteral("shiftPanel")).toBool(
        arguments.value(QStringLiteral("flag")).toBool(false)));
}

void AttendanceUI::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    if (m_opened) return;
    m_opened = true;
    QPointer<AttendanceUI> self(this);
    m_state->opened([self] {
        if (self) self->closeWithWhatIsOver();
    });
}

void AttendanceUI::closeWithWhatIsOver()
{
    Navigator *nav = Navigator::of(this);
    if (!nav || !nav->contains(this)) return;
    while (nav->topRoute() && nav->topRoute() != this)
        if (!nav->pop()) return;
    nav->removeRoute(this);
}

bool AttendanceUI::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == content() && event->type() == QEvent::Resize) placeOverlay();
    if (auto *timer = qobject_cast<QTimer *>(watched->property("kovraLongPress").value<QObject *>())) {
        if (event->type() == QEvent::MouseButtonPress) timer->start();
        if (event->type() == QEvent::MouseButtonRelease) timer->stop();
    }
    return Page::eventFilter(watched, event);
}

void AttendanceUI::placeOverlay()
{
    m_overlay->setGeometry(content()->rect());
    const int w = content()->width() * 3 / 4;
    m_slide->setGeometry((content()->width() - w) / 2, (content()->height() - SlideToStart::kHeight) / 2, w,
        SlideToStart::kHeight);
    const int columns = std::max(1, (content()->width() - kGap) / (kTileWidth + kGap));
    if (columns != m_columns) {
        m_columns = columns;
        rebuildTiles();
    }
}

void AttendanceUI::rebuildTiles()
{
    for (auto &[id, tile] : m_byStaff) tile->deleteLater();
    m_byStaff.clear();
    m_order.clear();
    const int columns = std::max(1, m_columns);
    int i = 0;
    for (const StaffObject &s : m_state->staff()) {
        auto *tile = new ClassTime(s.id, s.name, colors(), m_grid);
        m_tiles->addWidget(tile, i / columns, i % columns);
        connect(tile, &ClassTime::tapped, m_state, [this](qint64 id) { m_state->spawn(m_state->tap(id), QStringLiteral("tap")); });
        m_byStaff[s.id] = tile;
        m_order << s.id;
        ++i;
    }
}

void AttendanceUI::render()
{
    m_day->setText(m_state->sheetDate().toString(QStringLiteral("dd-MM-yyyy")));
    QList<qint64> order;
    for (const StaffObject &s : m_state->staff()) order << s.id;
    if (order != m_order) rebuildTiles();
    for (const AttendanceUIState::Tile &t : m_state->tiles())
        if (const auto it = m_byStaff.find(t.staffId); it != m_byStaff.end())
            it->second->setFigures(t.figures.onBreak, t.figures.paidBreak, t.figures.status == QLatin1String("In"), t.figures.totalDuration);
    m_overlay->setVisible(m_state->isLocked());
    if (m_state->isLocked()) m_overlay->raise();
}

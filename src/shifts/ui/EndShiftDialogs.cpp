#include "shifts/ui/EndShiftDialogs.h"

#include "platform/Clock.h"
#include "platform/Spawn.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/DatePicker.h"
#include "shell/ui/TimePicker.h"
#include "shell/ui/UiUtil.h"
#include "shifts/EndShiftStates.h"
#include "shifts/ShiftTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
// Lets the text wrap, drawn in the theme's text colour.
QLabel *inked(QLabel *l)
{
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color:%1;").arg(theme().text.name()));
    return l;
}

QLabel *shiftText(DialogCard *card, const QString &t, int size, bool bold, const QString &id)
{
    return inked(card->leftText(id, DisplayText(t, size, QColor(), bold), size));
}

TouchButton *coloured(DialogCard *card, const QString &t, const QColor &colour, const QString &id)
{
    TouchButton *b = card->button(id, t);
    getButtonStyle().withBackground(colour).applyTo(b);
    b->setLabelColor(card->colors().onColour);
    b->setFixedHeight(52);
    b->setMinimumWidth(160);
    b->setFontPixelSize(18);
    return b;
}

}  // namespace

// --- forced clock-out -------------------------------------------------------------

StaffForceClockout::StaffForceClockout(StaffForceClockoutState *state, QWidget *parent)
    : DialogCard(QStringLiteral("dlg.forceClockout"), parent), m_state(state)
{
    m_state->setParent(this);
    setCornerRadius(12);
    setEdged();
    setPadding(QMargins(24, 20, 24, 20), 16);
    QVBoxLayout *column = this->column();
    inked(heading(ShiftTexts::clockOutAll, 22));
    m_rows = new QGridLayout();
    m_rows->setHorizontalSpacing(24);
    m_rows->setVerticalSpacing(10);
    column->addLayout(m_rows);
    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    TouchButton *proceed = coloured(this, ShiftTexts::proceed, colors().success, QStringLiteral("proceed"));
    TouchButton *cancel = coloured(this, ShiftTexts::cancel, colors().danger, QStringLiteral("cancel"));
    buttons->addWidget(proceed);
    buttons->addWidget(cancel);
    column->addLayout(buttons);
    QPointer<StaffForceClockout> self(this);
    connect(proceed, &QPushButton::clicked, this, [self] {
        if (!self) return;
        self->m_state->spawn([](QPointer<StaffForceClockout> self) -> QCoro::Task<void> {
            const QVariant answer = co_await self->m_state->proceed();
            if (self) self->answer(answer);
        }(self), QStringLiteral("proceed"));
    });
    connect(cancel, &QPushButton::clicked, this, [this] { answer(false); });
    connect(m_state, &ScreenController::changed, this, &StaffForceClockout::render);
    setMinimumWidth(760);
    render();
}

void StaffForceClockout::render()
{
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        if (QWidget *w = item->widget()) w->deleteLater();
        delete item;
    }
    const QString heads[] = {ShiftTexts::staffName, ShiftTexts::clockInTime, ShiftTexts::clockOutTime};
    for (int c = 0; c < 3; ++c)
        m_rows->addWidget(shiftText(this, heads[c], 18, true, QStringLiteral("head.%1").arg(c)), 0, c);
    const auto rows = m_state->rows();
    for (int i = 0; i < int(rows.size()); ++i) {
        const auto &r = rows[std::size_t(i)];
        m_rows->addWidget(shiftText(this, r.name, 17, false, QStringLiteral("name.%1").arg(i)), i + 1, 0);
        m_rows->addWidget(shiftText(this, r.clockIn, 17, false, QStringLiteral("in.%1").arg(i)), i + 1, 1);
        if (r.clockOut) {
            m_rows->addWidget(shiftText(this, *r.clockOut, 17, false, QStringLiteral("out.%1").arg(i)), i + 1, 2);
            continue;
        }
        TouchButton *pick = button(QStringLiteral("select.%1").arg(i), ShiftTexts::selectClockOut);
        getButtonStyle().applyTo(pick);
        pick->setFixedHeight(44);
        m_rows->addWidget(pick, i + 1, 2);
        connect(pick, &QPushButton::clicked, this, [this, i] { m_state->spawn(selectClockOut(i), QStringLiteral("select")); });
    }
}

QCoro::Task<void> StaffForceClockout::selectClockOut(int row)
{
    QPointer<StaffForceClockout> self(this);
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).toLocalTime();
    // The range ends today: a clock-out cannot lie in the future.
    const auto date = co_await DatePicker::pick(this, now.date(), QDate(2000, 1, 1), now.date(), nameOf(QStringLiteral("date")));
    if (!self || !date) co_return;
    const auto time = co_await TimePicker::pick(this, QTime(now.time().hour(), now.time().minute()), nameOf(QStringLiteral("time")));
    if (!self || !time) co_return;
    (void)co_await m_state->clockOut(row, QDateTime(*date, QTime(time->hour(), time->minute())));
}

// --- open tickets -----------------------------------------------------------------

VoidUnpaidOnEndShift::VoidUnpaidOnEndShift(VoidUnpaidOnEndShiftState *state, QWidget *parent)
    : DialogCard(QStringLiteral("dlg.voidUnpaid"), parent), m_state(state ? state : new VoidUnpaidOnEndShiftState())
{
    m_state->setParent(this);
    setCornerRadius(12);
    setPadding(QMargins(24, 20, 24, 20), 16);
    QVBoxLayout *column = this->column();
    inked(heading(ShiftTexts::voidUnpaidTitle, 22));
    column->addWidget(shiftText(this, ShiftTexts::voidUnpaidText, 18, false, QStringLiteral("message")));
    m_switch = new QCheckBox(ShiftTexts::endWithUnpaid, this);
    m_switch->setObjectName(nameOf(QStringLiteral("switch")));
    m_switch->setStyleSheet(QStringLiteral("QCheckBox{color:%1;font-size:18px;} QCheckBox::indicator{width:28px;height:28px;}")
                                .arg(theme().text.name()));
    m_switch->setMinimumHeight(44);
    column->addWidget(m_switch);
    auto *buttons = new QHBoxLayout();
    m_left = coloured(this, QString(), colors().danger, QStringLiteral("left"));
    m_right = coloured(this, QString(), colors().success, QStringLiteral("right"));
    buttons->addWidget(m_left, 1);
    buttons->addWidget(m_right, 1);
    column->addLayout(buttons);
    connect(m_switch, &QCheckBox::toggled, m_state, &VoidUnpaidOnEndShiftState::setEndWithUnpaid);
    QPointer<VoidUnpaidOnEndShift> self(this);
    for (int i = 0; i < 2; ++i)
        connect(i == 0 ? m_left : m_right, &QPushButton::clicked, this, [self, i] {
            if (!self) return;
            self->m_state->spawn([](QPointer<VoidUnpaidOnEndShift> self, int i) -> QCoro::Task<void> {
                const bool stop = co_await self->m_state->press(i);
                if (self) self->answer(stop);
            }(self, i), QStringLiteral("press"));
        });
    connect(m_state, &ScreenController::changed, this, &VoidUnpaidOnEndShift::render);
    setFixedWidth(560);
    render();
}

void VoidUnpaidOnEndShift::render()
{
    const QStringList labels = m_state->buttons();
    m_left->setText(labels[0]);
    m_right->setText(labels[1]);
    m_left->setObjectName(nameOf(QLatin1String(m_state->endWithUnpaid() ? "proceed" : "yes")));
    m_right->setObjectName(nameOf(QLatin1String(m_state->endWithUnpaid() ? "cancel" : "no")));
}

// --- openers ----------------------------------------------------------------------

QCoro::Task<QVariant> EndShiftDialogs::forceClockout(std::vector<AttendanceObject> open, QDateTime day)
{
    Navigator *nav = Navigator::root();
    if (!nav) co_return QVariant();
    RouteOptions options;
    options.barrierDismissible = false;
    co_return co_await nav->showDialog(
        new StaffForceClockout(new StaffForceClockoutState(std::move(open), std::move(day))), options);
}

QCoro::Task<std::optional<bool>> EndShiftDialogs::voidUnpaid()
{
    Navigator *nav = Navigator::root();
    if (!nav) co_return std::nullopt;
    RouteOptions options;
    options.barrierDismissible = false;
    const QVariant answer = co_await nav->showDialog(new VoidUnpaidOnEndShift(), options);
    if (!answer.isValid()) co_return std::nullopt;
    co_return answer.toBool();
}

#include "reservations/ui/TableBookingMonth.h"

#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "reservations/TableBookingMonthController.h"
#include "reservations/ui/AddTableBookingOrder.h"
#include "reservations/ui/DateViewTableBooking.h"
#include "reservations/ui/MonthCalendar.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kMonthFadeMs = 300;
}

TableBookingMonth::TableBookingMonth(QWidget *parent)
    : Page(QStringLiteral("bookingMonth"), parent), m_controller(new TableBookingMonthController(this))
{
    auto *add = new TouchButton(QStringLiteral("+"), titleBar());
    add->setObjectName(nameOf(QStringLiteral("add")));
    add->setBackground(Qt::transparent);
    add->setLabelColor(colors().text);
    add->setFontPixelSize(32);
    add->setFixedSize(56, 48);
    addTrailing(add);

    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(8, 4, 8, 8);
    MonthCalendar::Style style;
    style.monthPattern = QStringLiteral("MMM-yyyy");
    style.weekdays = {QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"), QStringLiteral("Thru"),
        QStringLiteral("Fry"), QStringLiteral("Sat"), QStringLiteral("Sun")};
    style.eventPrefix = nameOf(QStringLiteral("event"));
    style.fadeMs = kMonthFadeMs;
    m_calendar = new MonthCalendar(&m_controller->calendar(), nameOf(QStringLiteral("day")), colors(), style, content());
    column->addWidget(m_calendar, 1);

    connect(add, &QPushButton::clicked, this, &TableBookingMonth::openForm);
    connect(m_calendar, &MonthCalendar::tileTapped, this, &TableBookingMonth::openTimeline);
    connect(m_controller, &ScreenController::changed, m_calendar, &MonthCalendar::refresh);
    connect(m_controller, &TableBookingMonthController::closeForm, this, [this] {
        if (m_form) Navigator::close(m_form);
    });
    // After the first frame.
    QTimer::singleShot(0, m_controller, [c = m_controller] { c->spawn(c->load(), QStringLiteral("open")); });
}

void TableBookingMonth::openTimeline(QDate day, int index)
{
    const auto &tiles = m_controller->calendar().tiles(day);
    if (index < 0 || index >= int(tiles.size())) return;
    const QString key = tiles[std::size_t(index)].name;
    auto group = TableBookingMonthController::Group::Rejected;
    for (auto g : TableBookingMonthController::kGroups)
        if (TableBookingMonthController::keyOf(g) == key) group = g;
    Navigator *nav = Navigator::of(this);
    if (!nav) return;
    auto *page = new DateViewTableBooking(m_controller->timelineBookings(day, group), QDateTime(day, QTime(0, 0)));
    RouteOptions options;
    options.name = QStringLiteral("/DateViewTableBooking");
    QPointer<TableBookingMonthController> controller = m_controller;
    spawn([](Navigator *n, QWidget *p, RouteOptions o, QPointer<TableBookingMonthController> c) -> QCoro::Task<void> {
        co_await n->push(p, std::move(o));
        if (c) co_await c->load();
    }(nav, page, std::move(options), controller), QStringLiteral("TableBookingMonth.openTimeline"));
}

void TableBookingMonth::openForm()
{
    if (m_form) return;
    QPointer<TableBookingMonthController> controller = m_controller;
    m_form = AddTableBookingOrder::openOver(this, m_controller->formDay(), [controller](bool result) {
        if (controller) controller->spawn(controller->added(result), QStringLiteral("added"));
    });
}

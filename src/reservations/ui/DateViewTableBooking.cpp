#include "reservations/ui/DateViewTableBooking.h"

#include "platform/Spawn.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "reservations/DateViewTableBookingController.h"
#include "reservations/ui/Timeline.h"
#include "shell/ui/DialogCard.h"

#include <QHBoxLayout>
#include <QJsonObject>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {
TouchButton *roundButton(const QString &text, const UiUtil::ThemeColors &t, QWidget *parent)
{
    auto *b = new TouchButton(text, parent);
    b->setBackground(t.brand);
    b->setLabelColor(t.onColour);
    b->setFontPixelSize(32);
    b->setRadius(-1);
    b->setFixedSize(60, 60);
    return b;
}
}  // namespace

DateViewTableBooking::DateViewTableBooking(std::vector<TableBookingObject> bookings, QDateTime date, QWidget *parent)
    : Page(QStringLiteral("bookingTimeline"), parent),
      m_controller(new DateViewTableBookingController(std::move(bookings), std::move(date), this))
{
    const UiUtil::ThemeColors &t = colors();
    m_list = new TouchButton(QStringLiteral("\u2630"), titleBar());
    m_list->setObjectName(nameOf(QStringLiteral("list")));
    m_list->setBackground(Qt::transparent);
    m_list->setLabelColor(t.text);
    m_list->setFontPixelSize(26);
    m_list->setFixedSize(56, 48);
    addTrailing(m_list);

    auto *outer = new QVBoxLayout(content());
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *bodyHost = new QWidget(content());
    m_body = new QStackedLayout(bodyHost);
    m_busy = new QWidget(bodyHost);
    auto *busyColumn = new QVBoxLayout(m_busy);
    busyColumn->addWidget(name(new BusyIndicator(t.text, m_busy), QStringLiteral("busy")), 0, Qt::AlignCenter);
    m_body->addWidget(m_busy);

    m_shown = new QWidget(bodyHost);
    auto *shownColumn = new QVBoxLayout(m_shown);
    shownColumn->setContentsMargins(0, 0, 0, 0);
    shownColumn->setSpacing(0);
    QScrollArea *area = nullptr;
    QWidget *rows = DialogCard::scrollerOn(m_shown, nameOf(QStringLiteral("rows")), &area);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *row = new QHBoxLayout(rows);
    row->setContentsMargins(0, 0, 0, 80);
    row->setSpacing(0);
    m_names = new GanttRowHeader(t, rows);
    m_timeline = new Timeline(QStringLiteral("bookingTimeline"), t, rows);
    row->addWidget(m_names, 0, Qt::AlignTop);
    row->addWidget(m_timeline, 1, Qt::AlignTop);
    shownColumn->addWidget(area, 1);
    m_scroll = new QScrollBar(Qt::Horizontal, m_shown);
    m_scroll->setObjectName(nameOf(QStringLiteral("scroll")));
    m_scroll->setFixedHeight(20);
    m_scroll->setStyleSheet(QStringLiteral("QScrollBar:horizontal{background:%1;height:20px;}"
                                           "QScrollBar::handle:horizontal{background:%2;min-width:48px;border-radius:6px;margin:4px 0;}"
                                           "QScrollBar::add-line:horizontal,QScrollBar::sub-line:horizontal{width:0;}"
                                           "QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal{background:none;}")
                                .arg(t.bottomBar.name(), t.secondaryText.name()));
    shownColumn->addWidget(m_scroll);
    m_body->addWidget(m_shown);
    outer->addWidget(bodyHost, 1);

    m_plus = roundButton(QStringLiteral("+"), t, content());
    m_plus->setObjectName(nameOf(QStringLiteral("plus")));
    m_minus = roundButton(QStringLiteral("\u2212"), t, content());
    m_minus->setObjectName(nameOf(QStringLiteral("minus")));

    connect(m_scroll, &QScrollBar::valueChanged, m_timeline, &Timeline::setOffset);
    connect(m_timeline, &Timeline::barTapped, this, &DateViewTableBooking::openBooking);
    connect(m_list, &QPushButton::clicked, this, &DateViewTableBooking::openDayList);
    connect(m_plus, &QPushButton::clicked, m_controller, &DateViewTableBookingController::plus);
    connect(m_minus, &QPushButton::clicked, m_controller, &DateViewTableBookingController::minus);
    connect(m_controller, &ScreenController::changed, this, &DateViewTableBooking::rebuild);
    rebuild();
    m_controller->spawn(m_controller->fetchHours(), QStringLiteral("hours"));
    // After the first frame: pending reservations are answered on the day list.
    QTimer::singleShot(0, this, [this] {
        if (m_controller->opensDayListAtOnce()) openDayList();
    });
}

void DateViewTableBooking::rebuild()
{
    m_list->setEnabled(m_controller->dayListDate().has_value());
    const bool known = m_controller->hours().has_value();
    m_plus->setVisible(known);
    m_minus->setVisible(known);
    m_list->setVisible(known);
    if (!known) {
        m_body->setCurrentWidget(m_busy);
        return;
    }
    const TimelineLayout layout = m_controller->layout();
    m_names->setLayoutOf(layout);
    m_timeline->setLayoutOf(layout);
    m_body->setCurrentWidget(m_shown);
    syncScroll();
    m_plus->raise();
    m_minus->raise();
}

void DateViewTableBooking::syncScroll()
{
    const int visible = m_timeline->width();
    m_scroll->setPageStep(std::max(1, visible));
    m_scroll->setSingleStep(TimelineLayout::kHourWidth / 6);
    m_scroll->setRange(0, std::max(0, m_timeline->contentWidth() - visible));
    m_timeline->setOffset(m_scroll->value());
}

void DateViewTableBooking::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    const int right = content()->width() - m_plus->width() - 24;
    const int bottom = content()->height() - 40;
    m_minus->move(right, bottom - m_minus->height());
    m_plus->move(right, bottom - m_minus->height() - 12 - m_plus->height());
    m_plus->raise();
    m_minus->raise();
    // The timeline's width follows the layout once it has settled.
    QTimer::singleShot(0, this, &DateViewTableBooking::syncScroll);
}

void DateViewTableBooking::openDayList()
{
    const std::optional<QDate> day = m_controller->dayListDate();
    Navigator *nav = Navigator::of(this);
    if (!day || !nav) return;
    const QJsonObject arguments{{QStringLiteral("date"), day->toString(QStringLiteral("yyyy-MM-dd"))}};
    spawn(nav->pushNamed(QStringLiteral("/TableBookingDayWise"), arguments), QStringLiteral("DateViewTableBooking.dayList"));
}

void DateViewTableBooking::openBooking(qint64 objectId)
{
    m_controller->spawn(m_controller->edit(objectId, this), QStringLiteral("edit"));
}

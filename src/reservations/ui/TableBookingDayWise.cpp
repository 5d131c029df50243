#include "reservations/ui/TableBookingDayWise.h"

#include "platform/Clock.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "reservations/ReservationTexts.h"
#include "reservations/TableBookingDayWiseController.h"
#include "reservations/ui/AddTableBookingOrder.h"
#include "reservations/ui/TableBookingGridTile.h"
#include "shell/ui/DatePicker.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/SearchWrapper.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kDayTileMinWidth = 450;
constexpr int kDayAcross = 16;
constexpr int kDayDown = 20;
constexpr int kDayMargin = 16;
}  // namespace

TableBookingDayWise *TableBookingDayWise::fromArguments(const QJsonObject &arguments)
{
    QDate day = QDate::fromString(arguments.value(QStringLiteral("date")).toString(), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid()) day = QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).date();
    return new TableBookingDayWise(day);
}

TableBookingDayWise::TableBookingDayWise(QDate day, QWidget *parent)
    : Page(QStringLiteral("bookingDay"), parent), m_controller(new TableBookingDayWiseController(day, this))
{
    const UiUtil::ThemeColors &t = colors();
    auto *switchBox = new QWidget(titleBar());
    auto *switchRow = new QHBoxLayout(switchBox);
    switchRow->setContentsMargins(0, 0, 8, 0);
    switchRow->addWidget(label(ReservationTexts::accepted, 18, QString(), switchBox));
    m_switch = name(new SettingsSwitch(switchBox), QStringLiteral("accepted"));
    switchRow->addWidget(m_switch);
    addTrailing(switchBox);
    m_date = button(ReservationTexts::selectDate, QStringLiteral("date"), titleBar());
    m_date->setMinimumWidth(140);
    addTrailing(m_date);
    TouchButton *print = button(ReservationTexts::printTodaysBookings, QStringLiteral("print"), titleBar());
    addTrailing(print);

    auto *outer = new QVBoxLayout(content());
    outer->setContentsMargins(0, 0, 0, 0);
    auto *bodyHost = new QWidget(content());
    m_body = new QStackedLayout(bodyHost);
    QScrollArea *area = nullptr;
    m_list = DialogCard::scrollerOn(bodyHost, nameOf(QStringLiteral("list")), &area);
    m_grid = new QGridLayout(m_list);
    m_grid->setContentsMargins(kDayMargin, kDayMargin, kDayMargin, 96);
    m_grid->setHorizontalSpacing(kDayAcross);
    m_grid->setVerticalSpacing(kDayDown);
    m_empty = label(ReservationTexts::noBookingForDay, 22, QStringLiteral("empty"), bodyHost);
    m_empty->setAlignment(Qt::AlignCenter);
    m_body->addWidget(area);
    m_body->addWidget(m_empty);
    outer->addWidget(bodyHost, 1);

    m_add = new TouchButton(QStringLiteral("+"), content());
    m_add->setObjectName(nameOf(QStringLiteral("add")));
    m_add->setBackground(t.brand);
    m_add->setLabelColor(t.onColour);
    m_add->setFontPixelSize(32);
    m_add->setRadius(-1);
    m_add->setFixedSize(64, 64);
    m_add->raise();

    connect(m_switch, &QAbstractButton::clicked, this, [this] { m_controller->setAccepted(!m_controller->accepted()); });
    connect(m_date, &QPushButton::clicked, this, [this] { spawn(pickDate(), QStringLiteral("TableBookingDayWise.date")); });
    connect(print, &QPushButton::clicked, this, [this] { m_controller->printAll(); });
    connect(m_add, &QPushButton::clicked, this, &TableBookingDayWise::openForm);
    connect(m_controller, &ScreenController::changed, this, &TableBookingDayWise::refresh);
    refresh();
    // Shown and loaded after the first frame.
    QTimer::singleShot(0, m_controller, &TableBookingDayWiseController::start);
}

int TableBookingDayWise::perRow() const
{
    return content()->width() - 2 * kDayMargin >= 2 * kDayTileMinWidth + kDayAcross ? 2 : 1;
}

void TableBookingDayWise::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    m_add->move(content()->width() - m_add->width() - 24, content()->height() - m_add->height() - 24);
    m_add->raise();
    if (perRow() != m_perRow) rebuild();
}

void TableBookingDayWise::refresh()
{
    m_switch->setOn(m_controller->accepted());
    m_date->setText(m_controller->dateText());
    rebuild();
}

void TableBookingDayWise::rebuild()
{
    // A tile's own tap may be what rebuilds: it goes once the tap is done.
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        if (QWidget *tile = item->widget()) {
            tile->hide();
            tile->setParent(nullptr);
            tile->deleteLater();
        }
        delete item;
    }
    m_perRow = perRow();
    const std::vector<TableBookingDayWiseController::Tile> tiles = m_controller->tiles();
    QPointer<TableBookingDayWiseController> controller = m_controller;
    int i = 0;
    for (const TableBookingDayWiseController::Tile &tile : tiles) {
        auto *widget = new TableBookingGridTile(tile.status, tile.name, tile.start, tile.end, tile.notes, tile.booking, [controller] {
            if (controller) controller->load();
        }, m_list);
        m_grid->addWidget(widget, i / m_perRow, i % m_perRow, Qt::AlignTop);
        ++i;
    }
    for (int c = 0; c < 2; ++c) m_grid->setColumnStretch(c, c < m_perRow ? 1 : 0);
    m_grid->setRowStretch(m_grid->rowCount(), 1);
    m_body->setCurrentIndex(tiles.empty() ? 1 : 0);
}

QCoro::Task<void> TableBookingDayWise::pickDate()
{
    QPointer<TableBookingDayWise> self(this);
    const QDate first = m_controller->firstDay();
    const QDate last = m_controller->lastDay();
    const QDate start = std::clamp(m_controller->shownDate().value_or(first), first, last);
    const QString name = nameOf(QStringLiteral("datePicker"));
    const std::optional<QDate> day = co_await DatePicker::pick(this, start, first, last, name);
    if (!self) co_return;
    m_controller->pickDate(day);
}

void TableBookingDayWise::openForm()
{
    Navigator *nav = Navigator::of(this);
    if (!nav) return;
    QPointer<TableBookingDayWise> self(this);
    auto *form = new AddTableBookingOrder(m_controller->formDayText(), [self](bool booked) {
        if (!booked || !self) return;
        // The form closes, then the new reservation comes down and the list loads again.
        if (Navigator *n = Navigator::of(self)) n->pop();
        self->m_controller->spawn(self->m_controller->booked(), QStringLiteral("booked"));
    });
    RouteOptions options;
    options.name = QStringLiteral("/AddTableBookingOrder");
    spawn(nav->push(form, std::move(options)), QStringLiteral("TableBookingDayWise.openForm"));
}

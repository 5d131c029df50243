#include "reservations/ui/TableBookingListing.h"

#include "platform/Spawn.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "reservations/TableBookingDayController.h"
#include "reservations/TableBookingListingController.h"
#include "reservations/ui/MonthCalendar.h"
#include "reservations/ui/TableBookingDay.h"

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
const QString kTabNames[] = {QStringLiteral("pending"), QStringLiteral("accepted"), QStringLiteral("rejected")};
const QString kTabLabels[] = {QStringLiteral("Pending"), QStringLiteral("Accepted"), QStringLiteral("Rejected")};
const QString kTabIcons[] = {QStringLiteral("\u23F3"), QStringLiteral("\u2713"), QStringLiteral("\u2715")};
}  // namespace

TableBookingListing::TableBookingListing(QWidget *parent)
    : Page(QStringLiteral("bookings"), parent), m_controller(new TableBookingListingController(this))
{
    setTitle(QStringLiteral("Table Bookings"));
    const UiUtil::ThemeColors &t = colors();
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(16, 8, 16, 0);

    auto *bodyHost = new QWidget(content());
    m_body = new QStackedLayout(bodyHost);
    m_busy = new QWidget(bodyHost);
    auto *busyColumn = new QVBoxLayout(m_busy);
    busyColumn->addWidget(name(new BusyIndicator(t.text, m_busy), QStringLiteral("busy")), 0, Qt::AlignCenter);
    m_empty = name(new QWidget(bodyHost), QStringLiteral("empty"));
    m_calendar = new MonthCalendar(&m_controller->calendar(), nameOf(QStringLiteral("day")), t, bodyHost);
    m_body->addWidget(m_busy);
    m_body->addWidget(m_empty);
    m_body->addWidget(m_calendar);
    column->addWidget(bodyHost, 1);

    auto *bar = name(new QWidget(content()), QStringLiteral("tabs"));
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, t.bottomBar);
    bar->setPalette(palette);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 4, 0, 4);
    for (int i = 0; i < TableBookingListingController::kTabs; ++i) {
        auto *tab = new TouchButton(kTabIcons[i] + QStringLiteral("\n") + kTabLabels[i], bar);
        tab->setObjectName(nameOf(QStringLiteral("tab.") + kTabNames[i]));
        tab->setBackground(Qt::transparent);
        tab->setFontPixelSize(16);
        tab->setMinimumHeight(60);
        connect(tab, &QPushButton::clicked, this, [this, i] { m_controller->selectTab(i); });
        row->addWidget(tab, 1);
        m_tabs << tab;
    }
    column->addWidget(bar);

    connect(m_controller, &ScreenController::changed, this, &TableBookingListing::refresh);
    connect(m_calendar, &MonthCalendar::dayTapped, this, &TableBookingListing::openDay);
    refresh();
    m_controller->spawn(m_controller->fetch(), QStringLiteral("open"));
}

void TableBookingListing::refresh()
{
    const UiUtil::ThemeColors &t = colors();
    for (int i = 0; i < m_tabs.size(); ++i) {
        const bool on = i == m_controller->tab();
        m_tabs[i]->setLabelColor(on ? t.brand : t.secondaryText);
        m_tabs[i]->setBold(on);
        m_tabs[i]->setProperty("selected", on);
    }
    if (m_controller->isLoading()) {
        m_body->setCurrentWidget(m_busy);
    } else if (!m_controller->hasList()) {
        m_body->setCurrentWidget(m_empty);
    } else {
        m_calendar->refresh();
        m_body->setCurrentWidget(m_calendar);
    }
}

void TableBookingListing::openDay(QDate day)
{
    std::vector<nlohmann::ordered_json> bookings = m_controller->selectDay(day);
    auto *page = new TableBookingDay(std::move(bookings), m_controller->status(), day.toString(QStringLiteral("dd/MM/yyyy")));
    // An answer on the day list shows in the listing's next fetch.
    connect(page->controller(), &TableBookingDayController::answered, m_controller,
        [controller = m_controller] { controller->spawn(controller->fetch(), QStringLiteral("answered")); });
    if (Navigator *nav = Navigator::of(this)) {
        RouteOptions options;
        options.name = QStringLiteral("/TableBookingDay");
        spawn(nav->push(page, std::move(options)), QStringLiteral("TableBookingListing.openDay"));
    } else {
        delete page;
    }
}

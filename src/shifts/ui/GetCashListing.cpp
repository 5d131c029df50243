#include "shifts/ui/GetCashListing.h"

#include "platform/Clock.h"
#include "platform/ui/TouchButton.h"
#include "shell/DatePattern.h"
#include "shell/ui/DatePicker.h"
#include "shell/ui/TimePicker.h"
#include "shifts/CashUpTexts.h"
#include "shifts/GetCashListingController.h"
#include "shifts/ui/CashFlowDialog.h"
#include "shifts/ui/ListRows.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kTextSize = 17;
// Column shares: record id, date and time, amount, reason, type.
constexpr int kStretch[] = {4, 3, 2, 4, 2};

}  // namespace

GetCashListing::GetCashListing(GetCashListingController *controller, QWidget *parent)
    : Page(QStringLiteral("getCash"), parent)
{
    m_controller = controller ? controller : new GetCashListingController(nullptr, this);
    setTitle(CashUpTexts::getCash);

    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(0);
    auto *buttons = new QHBoxLayout();
    buttons->setContentsMargins(16, 0, 16, 8);
    buttons->setSpacing(12);
    m_lower = button(QString(), QStringLiteral("lowerBound"));
    m_upper = button(QString(), QStringLiteral("upperBound"));
    TouchButton *drawer = button(CashUpTexts::openDrawer, QStringLiteral("openDrawer"));
    for (TouchButton *b : {m_lower, m_upper, drawer}) buttons->addWidget(b);
    buttons->addStretch(1);
    column->addLayout(buttons);

    const QStringList heads{CashUpTexts::recordId, CashUpTexts::dateTime, CashUpTexts::amount, CashUpTexts::reason, CashUpTexts::type};
    column->addWidget(ListRows::heading(*this, heads, kStretch, kTextSize + 1));

    auto *scroll = name(new QScrollArea(content()), QStringLiteral("list"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_rows = new QWidget(scroll);
    m_rowColumn = new QVBoxLayout(m_rows);
    m_rowColumn->setContentsMargins(0, 0, 0, 96);  // room under the floating buttons
    m_rowColumn->setSpacing(0);
    m_rowColumn->addStretch(1);
    scroll->setWidget(m_rows);
    column->addWidget(scroll, 1);

    // Floating at the bottom right, over the list.
    m_floating = new QWidget(content());
    auto *floatingRow = new QHBoxLayout(m_floating);
    floatingRow->setContentsMargins(0, 0, 0, 0);
    floatingRow->setSpacing(16);
    TouchButton *cashOut = button(CashUpTexts::cashOutButton, QStringLiteral("cashOut"), m_floating);
    TouchButton *cashIn = button(CashUpTexts::cashInButton, QStringLiteral("cashIn"), m_floating);
    for (TouchButton *b : {cashOut, cashIn}) {
        b->setMinimumSize(140, 56);
        floatingRow->addWidget(b);
    }
    m_floating->adjustSize();
    m_floating->raise();

    connect(m_lower, &QPushButton::clicked, this, [this] { pickBound(true); });
    connect(m_upper, &QPushButton::clicked, this, [this] { pickBound(false); });
    connect(drawer, &QPushButton::clicked, this, [this] {
        if (m_controller) m_controller->spawn(m_controller->openDrawer(), QStringLiteral("openDrawer"));
    });
    connect(cashOut, &QPushButton::clicked, this, [this] { enterCash(CashFlowState::kCashOut); });
    connect(cashIn, &QPushButton::clicked, this, [this] { enterCash(CashFlowState::kCashIn); });
    connect(m_controller, &ScreenController::changed, this, &GetCashListing::render);
    m_controller->loadData();
    render();
}

void GetCashListing::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    placeFloatingButtons();
}

void GetCashListing::placeFloatingButtons()
{
    const QSize size = m_floating->sizeHint();
    m_floating->setGeometry(content()->width() - size.width() - 24, content()->height() - size.height() - 24, size.width(), size.height());
    m_floating->raise();
}

GetCashListingController *GetCashListing::controller() const { return m_controller; }

void GetCashListing::render()
{
    if (!m_controller) return;
    m_lower->setText(DatePattern::format(m_controller->lowerBound(), CashUpTexts::boundPattern));
    m_upper->setText(DatePattern::format(m_controller->upperBound(), CashUpTexts::boundPattern));
    ListRows::clear(m_rowColumn);
    const auto &records = m_controller->records();
    for (int i = 0; i < int(records.size()); ++i) {
        const GetCashListingController::Row row = GetCashListingController::rowOf(records[std::size_t(i)]);
        auto *line = new QFrame(m_rows);
        line->setObjectName(nameOf(QStringLiteral("row.%1").arg(i)));
        line->setStyleSheet(QStringLiteral("QFrame[objectName=\"%1\"]{border:none;border-bottom:1px solid %2;}")
                                .arg(line->objectName(), colors().edge.name()));
        QHBoxLayout *cells = ListRows::columns(line);
        const QString texts[] = {row.recordId, row.date, row.amount, row.reason, row.type};
        const QString elements[] = {QStringLiteral("id"), QStringLiteral("date"), QStringLiteral("amount"), QStringLiteral("reason"),
            QStringLiteral("type")};
        for (int c = 0; c < 5; ++c) {
            QLabel *cell = label(texts[c], kTextSize, QStringLiteral("row.%1.").arg(i) + elements[c], line);
            cell->setWordWrap(true);
            cells->addWidget(cell, kStretch[c]);
        }
        m_rowColumn->insertWidget(i, line);
    }
    placeFloatingButtons();
}

void GetCashListing::pickBound(bool lower)
{
    spawn([](QPointer<GetCashListing> self, bool lower) -> QCoro::Task<void> {
        if (!self || !self->m_controller) co_return;
        const QDateTime bound = lower ? self->m_controller->lowerBound() : self->m_controller->upperBound();
        const QString picker = self->nameOf(lower ? QStringLiteral("lowerBound") : QStringLiteral("upperBound"));
        const QDate start = bound.date();
        const QString datePicker = picker + QStringLiteral(".date");
        const std::optional<QDate> day = co_await DatePicker::pick(self, start, firstSelectableDay(), lastSelectableDay(), datePicker);
        if (!self || !self->m_controller) co_return;
        if (!day) {
            self->m_controller->loadData();
            co_return;
        }
        const QTime now = QDateTime::fromMSecsSinceEpoch(Clock::nowMs(), Qt::LocalTime).time();
        const QString timePicker = picker + QStringLiteral(".time");
        const std::optional<QTime> time = co_await TimePicker::pick(self, now, timePicker);
        if (!self || !self->m_controller) co_return;
        const QDateTime picked = GetCashListingController::boundAt(*day, time);
        if (lower)
            self->m_controller->setLowerBound(picked);
        else
            self->m_controller->setUpperBound(picked);
    }(this, lower),
        QStringLiteral("GetCashListing.pickBound"));
}

void GetCashListing::enterCash(const QString &type)
{
    spawn([](QPointer<GetCashListing> self, QString type) -> QCoro::Task<void> {
        std::optional<CashFlowResult> result = co_await CashFlowDialog::open(self, type);
        if (!self || !self->m_controller || !result) co_return;
        co_await self->m_controller->addCash(std::move(*result));
    }(this, type),
        QStringLiteral("GetCashListing.enterCash"));
}

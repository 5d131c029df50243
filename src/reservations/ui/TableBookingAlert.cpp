#include "reservations/ui/TableBookingAlert.h"

#include "platform/DisplayText.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "reservations/ReservationTexts.h"
#include "reservations/TableBookingAlertController.h"
#include "shell/DialogLink.h"
#include "shell/ui/ScreenRegistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

using namespace UiUtil;

namespace {
const QString kName = QStringLiteral("bookingAlert");
const QString kHome = QStringLiteral("/Home");
constexpr int kLabelSize = 18;
constexpr int kValueSize = 20;
const QColor kBarrier(0, 0, 0, 115);  // 45 %

// The answer runs on a copy of the alert, so closing the card mid-answer is safe.
QCoro::Task<void> sendAnswer(std::shared_ptr<TableBookingAlertController> alert, bool accept)
{
    if (accept) {
        co_await alert->accept();
    } else {
        co_await alert->decline();
    }
}
}  // namespace

TableBookingAlert::TableBookingAlert(std::shared_ptr<TableBookingAlertController> alert, bool tapCloses, QWidget *parent)
    : DialogCard(kName, parent), m_alert(std::move(alert)), m_tapCloses(tapCloses)
{
    const ThemeColors &t = colors();
    setCornerRadius(12);
    setPadding(QMargins(28, 24, 28, 24), 14);
    setMinimumWidth(520);
    title(DisplayText(ReservationTexts::tableBooking), 24);

    auto *grid = new QGridLayout();
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    int line = 0;
    for (const TableBookingAlertController::Row &row : m_alert->rows()) {
        const QString id = QStringLiteral("row%1").arg(line);
        QLabel *label = leftText(id + QStringLiteral(".label"), DisplayText(row.label), kLabelSize);
        QLabel *value = leftText(id + QStringLiteral(".value"), DisplayText(row.value), kValueSize);
        value->setTextFormat(Qt::PlainText);
        value->setWordWrap(true);
        setInk(value, t.text, kValueSize, QFont::Bold);
        grid->addWidget(label, line, 0);
        grid->addWidget(value, line, 1);
        ++line;
    }
    grid->setColumnStretch(1, 1);
    column()->addLayout(grid);

    TouchButton *accept = button(QStringLiteral("accept"), ReservationTexts::accept);
    TouchButton *decline = button(QStringLiteral("decline"), ReservationTexts::decline);
    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(16);
    for (TouchButton *b : {accept, decline}) {
        b->setMinimumHeight(56);
        b->setFontPixelSize(20);
        b->setBold(true);
        buttons->addWidget(b, 1);
    }
    accept->setBackground(t.success);
    accept->setLabelColor(t.onColour);
    decline->setBackground(t.danger);
    decline->setLabelColor(t.onColour);
    column()->addLayout(buttons);

    connect(accept, &QPushButton::clicked, this, [this] { spawn(sendAnswer(m_alert, true), QStringLiteral("TableBookingAlert.accept")); });
    connect(decline, &QPushButton::clicked, this, [this] { spawn(sendAnswer(m_alert, false), QStringLiteral("TableBookingAlert.decline")); });
}

void TableBookingAlert::mouseReleaseEvent(QMouseEvent *event)
{
    // The card's own surface closes it as the dimmed ground beside it does.
    if (m_tapCloses && !m_alert->isAnswering()) m_alert->link()->close();
    DialogCard::mouseReleaseEvent(event);
}

QCoro::Task<QVariant> TableBookingAlert::open(const TableBookingAlertAsk &ask, Navigator &nav, const DialogPlace &place)
{
    if (!ask.alert) co_return QVariant();
    // Over the home dispatcher it must be answered.
    const bool tapCloses = nav.currentRouteName() != kHome;
    RouteOptions options;
    options.barrierDismissible = tapCloses;
    options.barrierColor = kBarrier;
    auto *card = new TableBookingAlert(ask.alert, tapCloses);
    co_return co_await ScreenRegistry::showLinked(nav, card, std::move(options), place.link);
}

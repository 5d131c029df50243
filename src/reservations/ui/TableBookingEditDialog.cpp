#include "reservations/ui/TableBookingEditDialog.h"

#include "platform/DisplayText.h"
#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "reservations/ReservationTexts.h"
#include "reservations/TableBookingEditController.h"
#include "shell/DialogLink.h"
#include "shell/ui/FutureTable.h"
#include "shell/ui/ScreenRegistry.h"
#include "shell/ui/TimePicker.h"
#include "tables/ui/TableSelector.h"

#include "reservations/ui/ReservationLabels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

using namespace UiUtil;

namespace {
const QString kEditName = QStringLiteral("bookingEdit");
constexpr int kEditWidth = 520;
constexpr int kEditNotesWidth = 350;
constexpr int kEditTextSize = 18;

}  // namespace

TableBookingEditDialog::TableBookingEditDialog(TableBookingObject booking, QWidget *parent)
    : DialogCard(kEditName, parent), m_controller(new TableBookingEditController(std::move(booking), this))
{
    const ThemeColors &t = colors();
    const TableBookingObject &b = m_controller->booking();
    setCornerRadius(12);
    setPadding(QMargins(24, 20, 24, 20), 12);
    title(DisplayText(ReservationTexts::editTitle), 22);

    auto *first = new QHBoxLayout();
    QLabel *name = ReservationLabels::plain(b.customerName.value_or(QString()), t.text, 20, this, QFont::Bold);
    name->setObjectName(nameOf(QStringLiteral("name")));
    QLabel *date = ReservationLabels::plain(b.reservationDate.value_or(QString()), t.text, kEditTextSize, this);
    date->setObjectName(nameOf(QStringLiteral("date")));
    first->addWidget(name, 1);
    first->addWidget(date);
    column()->addLayout(first);

    auto *second = new QHBoxLayout();
    QLabel *email = ReservationLabels::plain(b.customerEmail.value_or(QString()), t.secondaryText, kEditTextSize, this);
    QLabel *guests = ReservationLabels::plain(QStringLiteral("\U0001F465 ") + QString::number(b.personCount.value_or(0)), t.text, kEditTextSize, this, QFont::Bold);
    guests->setObjectName(nameOf(QStringLiteral("guests")));
    second->addWidget(email, 1);
    second->addWidget(guests);
    column()->addLayout(second);

    auto *times = new QHBoxLayout();
    TouchButton *start = greyButton(QStringLiteral("start"), TableBookingEditController::timeText(b.reservationFrom), kEditTextSize);
    TouchButton *end = greyButton(QStringLiteral("end"), TableBookingEditController::timeText(b.reservationUpto), kEditTextSize);
    for (TouchButton *button : {start, end}) button->setMinimumSize(150, 48);
    times->addStretch(1);
    times->addWidget(start);
    times->addWidget(ReservationLabels::plain(QStringLiteral(" - "), t.text, kEditTextSize, this));
    times->addWidget(end);
    times->addStretch(1);
    column()->addLayout(times);

    // One line, cut off at its end.
    const QString notesText = b.notes.value_or(QString());
    QLabel *notes = ReservationLabels::plain(QString(), t.text, 16, this);
    notes->setObjectName(nameOf(QStringLiteral("notes")));
    notes->setFixedWidth(kEditNotesWidth);
    notes->setText(notes->fontMetrics().elidedText(notesText, Qt::ElideRight, kEditNotesWidth - 12));
    notes->setToolTip(notesText);
    setBoxStyle(notes, t.buttonBackground, 4);
    notes->setContentsMargins(6, 4, 6, 4);
    column()->addWidget(notes, 0, Qt::AlignHCenter);

    if (m_controller->showsTable()) {
        TouchButton *table = button(QStringLiteral("table"), QString());
        table->setBackground(Qt::transparent);
        table->setBorder(t.edge, 1);
        table->setMinimumSize(200, 48);
        auto *inside = new QHBoxLayout(table);
        auto *tableName = new FutureTableName(b.tableId, true, kEditTextSize, table);
        tableName->setObjectName(nameOf(QStringLiteral("table.name")));
        tableName->setAttribute(Qt::WA_TransparentForMouseEvents);
        setInk(tableName, t.text, kEditTextSize, QFont::Bold);
        inside->addWidget(tableName, 0, Qt::AlignCenter);
        column()->addWidget(table, 0, Qt::AlignHCenter);
        connect(table, &QPushButton::clicked, this, [this] { spawn(pickTable(), QStringLiteral("TableBookingEditDialog.table")); });
    }

    QList<TouchButton *> row;
    if (m_controller->showsAnswers()) {
        TouchButton *accept = button(QStringLiteral("accept"), ReservationTexts::accept);
        accept->setBackground(t.success);
        accept->setLabelColor(t.onColour);
        TouchButton *reject = button(QStringLiteral("reject"), ReservationTexts::reject);
        reject->setBackground(t.danger);
        reject->setLabelColor(t.onColour);
        connect(accept, &QPushButton::clicked, this, [this] { spawn(answerWith(true), QStringLiteral("TableBookingEditDialog.accept")); });
        connect(reject, &QPushButton::clicked, this, [this] { spawn(answerWith(false), QStringLiteral("TableBookingEditDialog.reject")); });
        row << accept << reject;
    }
    TouchButton *cancel = answerButton(QStringLiteral("cancel"), ReservationTexts::cancel, QVariant());
    row << cancel;
    for (TouchButton *b2 : row) {
        b2->setFontPixelSize(kEditTextSize);
        b2->setBold(true);
    }
    buttonRow(row, kEditWidth - 48, 52, 12);
    widthStrut(kEditWidth);

    connect(start, &QPushButton::clicked, this, [this] { spawn(pickTimes(), QStringLiteral("TableBookingEditDialog.times")); });
}

void TableBookingEditDialog::closeWith(bool changed)
{
    answer(QVariant::fromValue(TableBookingEditAnswer{m_controller->booking(), changed}));
}

QCoro::Task<void> TableBookingEditDialog::answerWith(bool accept)
{
    QPointer<TableBookingEditDialog> self(this);
    if (accept)
        co_await m_controller->accept();
    else
        co_await m_controller->reject();
    if (self) closeWith(true);
}

QCoro::Task<void> TableBookingEditDialog::pickTimes()
{
    if (m_picking) co_return;
    m_picking = true;
    QPointer<TableBookingEditDialog> self(this);
    const QTime from = m_controller->startTime();
    const QString startName = nameOf(QStringLiteral("startPicker"));
    const std::optional<QTime> start = co_await TimePicker::pick(this, from, startName, ReservationTexts::selectStartingTime);
    if (!self) co_return;
    const QTime to = m_controller->endTime();
    const QString endName = nameOf(QStringLiteral("endPicker"));
    const std::optional<QTime> end = co_await TimePicker::pick(this, to, endName, ReservationTexts::selectEndingTime);
    if (!self) co_return;
    co_await m_controller->changeTimes(start, end);
    if (!self) co_return;
    m_picking = false;
    closeWith(false);
}

QCoro::Task<void> TableBookingEditDialog::pickTable()
{
    if (m_picking) co_return;
    m_picking = true;
    QPointer<TableBookingEditDialog> self(this);
    const std::optional<TableDataModel> picked = co_await TableSelector::pick(this, true);
    if (!self) co_return;
    m_picking = false;
    if (!picked) co_return;
    co_await m_controller->moveToTable(picked->table.id);
    if (self) closeWith(true);
}

QCoro::Task<QVariant> TableBookingEditDialog::open(const TableBookingEditAsk &ask, Navigator &nav, const DialogPlace &place)
{
    RouteOptions options;
    // "Cancel" closes it; a stray tap beside it must not lose a change on its way.
    options.barrierDismissible = false;
    auto *dialog = new TableBookingEditDialog(ask.booking);
    co_return co_await ScreenRegistry::showLinked(nav, dialog, std::move(options), place.link);
}

#include "reservations/ui/TableBookingGridTile.h"

#include "platform/Spawn.h"
#include "platform/ui/TouchButton.h"
#include "reservations/ReservationSlip.h"
#include "reservations/ReservationsAsks.h"
#include "reservations/TableBookingEditController.h"
#include "shell/DialogHost.h"
#include "shell/ui/FutureTable.h"
#include "shell/ui/UiUtil.h"
#include "tables/ui/TablePlanPictures.h"
#include "tables/ui/TableSelector.h"

#include "reservations/ui/ReservationLabels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <QVBoxLayout>

using namespace UiUtil;

namespace {
constexpr int kTileTextSize = 16;
const QColor kDotGreen(0x4C, 0xAF, 0x50);
const QColor kDotYellow(0xFF, 0xC1, 0x07);
const QColor kDotRed(0xF4, 0x43, 0x36);


// A small rounded box around one fact of the reservation.
QLabel *factBox(const QString &name, const QString &text, const ThemeColors &t, QWidget *parent)
{
    QLabel *l = ReservationLabels::plain(text, t.text, kTileTextSize, parent, QFont::DemiBold);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    // The page's own ground, which stands apart from the tile in both themes.
    setBoxStyle(l, t.pageBackground, 6, QColor(), t.edge);
    l->setContentsMargins(8, 4, 8, 4);
    l->setMinimumHeight(44);
    return l;
}

// The notes label shows its whole text on a tap, not only on hover.
class NotesLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (!toolTip().isEmpty()) QToolTip::showText(event->globalPosition().toPoint(), toolTip(), this);
        event->accept();
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        setText(fontMetrics().elidedText(toolTip(), Qt::ElideRight, std::max(0, width() - 4)));
    }
};
}  // namespace

TableBookingGridTile::TableBookingGridTile(QString status, QString name, QString start, QString end, QString notes,
    TableBookingObject booking, std::function<void()> onChange, QWidget *parent)
    : QWidget(parent), m_booking(std::move(booking)), m_onChange(std::move(onChange))
{
    const ThemeColors t = theme();
    m_fill = t.surface;
    m_prefix = QStringLiteral("bookingTile.") + m_booking.reservationId.value_or(QString::number(m_booking.id));
    setObjectName(m_prefix);
    setMinimumWidth(450);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 10, 14, 10);
    column->setSpacing(8);

    auto *first = new QHBoxLayout();
    first->setSpacing(8);
    auto *dot = new QWidget(this);
    dot->setObjectName(m_prefix + QStringLiteral(".dot"));
    dot->setFixedSize(14, 14);
    using Dot = TableBookingEditController::Dot;
    const Dot kind = TableBookingEditController::dotOf(status);
    const QColor dotColour = kind == Dot::Accepted ? kDotGreen : kind == Dot::Pending ? kDotYellow : kDotRed;
    dot->setProperty("dot", kind == Dot::Accepted ? "green" : kind == Dot::Pending ? "yellow" : "red");
    dot->setStyleSheet(QStringLiteral("background:%1;border-radius:7px;").arg(dotColour.name()));
    first->addWidget(dot);
    QLabel *who = ReservationLabels::plain(name, t.text, 18, this, QFont::Bold);
    who->setObjectName(m_prefix + QStringLiteral(".name"));
    who->setMinimumWidth(60);
    who->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    first->addWidget(who, 1);
    QLabel *times = factBox(m_prefix + QStringLiteral(".times"), start + QStringLiteral(" - ") + end, t, this);
    first->addWidget(times);
    QLabel *date = factBox(m_prefix + QStringLiteral(".date"), TableBookingEditController::dateBox(m_booking.reservationDate), t, this);
    first->addWidget(date);
    QLabel *guests = factBox(m_prefix + QStringLiteral(".guests"), QStringLiteral("\U0001F465 ") + QString::number(m_booking.personCount.value_or(0)), t, this);
    first->addWidget(guests);

    auto *table = new TouchButton(QString(), this);
    table->setObjectName(m_prefix + QStringLiteral(".table"));
    table->setBackground(t.pageBackground);
    table->setBorder(t.edge, 1);
    table->setRadius(6);
    table->setMinimumSize(140, 44);
    auto *tableRow = new QHBoxLayout(table);
    tableRow->setContentsMargins(8, 2, 8, 2);
    tableRow->setSpacing(6);
    auto *icon = new QLabel(table);
    icon->setPixmap(QIcon(TablePlanPictures::picture(TablePlanPictures::table, t.text, 40)).pixmap(22, 22));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    tableRow->addWidget(icon);
    m_tableBox = table;
    showTable();
    first->addWidget(table);
    column->addLayout(first);

    auto *second = new QHBoxLayout();
    auto *notesLabel = new NotesLabel(this);
    notesLabel->setTextFormat(Qt::PlainText);
    notesLabel->setObjectName(m_prefix + QStringLiteral(".notes"));
    notesLabel->setToolTip(notes);
    notesLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setInk(notesLabel, t.secondaryText, 15);
    second->addWidget(notesLabel, 1);
    auto *print = new TouchButton(QString(), this);
    print->setObjectName(m_prefix + QStringLiteral(".print"));
    print->setIcon(QIcon(TablePlanPictures::picture(TablePlanPictures::printer, t.text, 56)));
    print->setIconSize(QSize(26, 26));
    print->setBackground(Qt::transparent);
    print->setFixedSize(48, 44);
    second->addWidget(print);
    column->addLayout(second);

    connect(table, &QPushButton::clicked, this, [this] { spawn(pickTable(), QStringLiteral("TableBookingGridTile.table")); });
    connect(print, &QPushButton::clicked, this, [this] { ReservationSlip::printToPrinterTableBooking(m_booking.toJson()); });
}

void TableBookingGridTile::showTable()
{
    if (m_tableName) m_tableName->deleteLater();
    m_tableName = new FutureTableName(m_booking.tableId, true, 15, m_tableBox);
    m_tableName->setObjectName(m_prefix + QStringLiteral(".table.name"));
    m_tableName->setAttribute(Qt::WA_TransparentForMouseEvents);
    setInk(m_tableName, theme().text, 15, QFont::DemiBold);
    m_tableBox->layout()->addWidget(m_tableName);
}

void TableBookingGridTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme().edge, 1));
    p.setBrush(m_fill);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

void TableBookingGridTile::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        spawn(edit(), QStringLiteral("TableBookingGridTile.edit"));
    QWidget::mouseReleaseEvent(event);
}

QCoro::Task<void> TableBookingGridTile::edit()
{
    if (m_busy) co_return;
    m_busy = true;
    QPointer<TableBookingGridTile> self(this);
    const TableBookingEditAsk ask{.booking = m_booking};
    const std::optional<TableBookingEditAnswer> answer = co_await DialogHost::current().ask(ask, DialogPlace(this));
    if (!self) co_return;
    m_busy = false;
    if (!answer) co_return;
    m_booking = answer->booking;
    // The change action may rebuild the list, this tile with it.
    if (answer->changed && m_onChange) {
        const std::function<void()> onChange = m_onChange;
        onChange();
    }
}

QCoro::Task<void> TableBookingGridTile::pickTable()
{
    if (m_busy) co_return;
    m_busy = true;
    QPointer<TableBookingGridTile> self(this);
    const std::optional<TableDataModel> picked = co_await TableSelector::pick(this, true);
    if (!self) co_return;
    m_busy = false;
    if (!picked) co_return;
    m_booking.tableId = picked->table.id;
    showTable();
    co_await TableBookingEditController::store(m_booking);
}

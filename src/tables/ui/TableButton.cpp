#include "tables/ui/TableButton.h"

#include "customers/ui/FutureCustomer.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "shell/ui/FutureStaff.h"
#include "shell/ui/UiUtil.h"
#include "state/GlobalStateController.h"
#include "tables/ui/PlainLabel.h"
#include "tables/ui/TableIcons.h"
#include "tables/ui/TableTexts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {
constexpr int kOpenedSize = 40;

QLabel *icon(const QPixmap &pixmap, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(pixmap);
    return label;
}

// A see-through layer over the whole button; touches go to the tile beneath.
class Shade : public QLabel {
public:
    Shade(const QColor &colour, QWidget *parent) : QLabel(parent), m_colour(colour)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAlignment(Qt::AlignCenter);
        setTextFormat(Qt::PlainText);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_colour);
        p.drawRoundedRect(QRectF(rect()), 5, 5);
        p.end();
        QLabel::paintEvent(event);
    }

private:
    QColor m_colour;
};

// The opened text is 40 px, made smaller until it fits the button.
void fitText(QLabel *label)
{
    if (!label || label->width() <= 0) return;
    QFont f = label->font();
    for (int px = kOpenedSize; px >= 6; --px) {
        f.setPixelSize(px);
        const QRect need = QFontMetrics(f).boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignCenter, label->text());
        if (need.width() <= label->width() - 4 && need.height() <= label->height() - 4) break;
    }
    label->setFont(f);
}
}  // namespace

TableButton::TableButton(const TableDataModel &table, const TableState &state, bool dark, QWidget *parent)
    : QWidget(parent), m_state(state), m_colours(TableStates::faceColours(state, dark))
{
    const UiUtil::ThemeColors theme = UiUtil::theme();
    const QString id = QStringLiteral("tableButton.%1").arg(table.table.id);
    setObjectName(id);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(2);

    // Who it is served for, and the guests.
    auto *top = new QHBoxLayout();
    if (state.customerId) {
        auto *customer = new FutureCustomer(*state.customerId, 13, 400, this);
        customer->setObjectName(id + QStringLiteral(".customer"));
        QPalette pal = customer->palette();
        pal.setColor(QPalette::WindowText, m_colours.detail);
        customer->setPalette(pal);
        top->addWidget(customer, 1);
    } else if (state.staffId) {
        auto *staff = new FutureStaff(*state.staffId, this);
        staff->setObjectName(id + QStringLiteral(".staff"));
        top->addWidget(staff, 1);
    } else {
        top->addStretch(1);
    }
    top->addWidget(icon(TableIcons::person(m_colours.detail, 8), this));
    auto *guests = plainLabel(QString::number(state.guests), 13, 400, m_colours.detail, this);
    guests->setObjectName(id + QStringLiteral(".guests"));
    top->addWidget(guests);
    column->addLayout(top);

    auto *divider = new QWidget(this);
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    QPalette dp = divider->palette();
    dp.setColor(QPalette::Window, theme.rule);
    divider->setPalette(dp);
    column->addWidget(divider);
    column->addStretch(1);

    auto *tableIcon = icon(TableIcons::table(m_colours.tableIcon, 15), this);
    column->addWidget(tableIcon, 0, Qt::AlignHCenter);
    auto *name = plainLabel(table.table.name, 18, 500, m_colours.name, this);
    name->setObjectName(id + QStringLiteral(".name"));
    name->setAlignment(Qt::AlignCenter);
    column->addWidget(name);
    column->addStretch(1);

    // The age chip and the amount.
    auto *bottom = new QHBoxLayout();
    m_bottom = bottom;
    auto *chip = new QWidget(this);
    m_chip = chip;
    chip->setObjectName(id + QStringLiteral(".ageChip"));
    chip->setProperty("overdue", state.overdue);
    if (state.overdue) {
        UiUtil::setBoxStyle(chip, theme.overdue, 10);
    }
    auto *chipRow = new QHBoxLayout(chip);
    chipRow->setContentsMargins(4, 1, 4, 1);
    chipRow->setSpacing(2);
    chipRow->addWidget(icon(TableIcons::clock(m_colours.detail, 15), chip));
    auto *age = plainLabel(state.ageText(), 13, 400, m_colours.detail, chip);
    age->setObjectName(id + QStringLiteral(".age"));
    // The box is 40 px, wider for an age past an hour: the seconds must not be cut off.
    age->setMinimumWidth(qMax(40, age->fontMetrics().horizontalAdvance(age->text()) + 1));
    chipRow->addWidget(age);
    bottom->addWidget(chip);
    bottom->addStretch(1);
    auto *amount = plainLabel(state.amountText(), 13, 700, m_colours.amount, this);
    amount->setObjectName(id + QStringLiteral(".amount"));
    // Money is never cut: where the button is too narrow for the age and the
    // amount side by side, the amount goes under the age (resizeEvent).
    amount->setMinimumWidth(amount->fontMetrics().horizontalAdvance(amount->text()) + 1);
    bottom->addWidget(amount, 0, Qt::AlignRight);
    m_amount = amount;
    column->addLayout(bottom);

    if (state.locked) {
        m_openedText = overlay(theme.lockedShade, QStringLiteral("locked"));
        m_openedText->setText(TableTexts::opened);
        QPalette pal = m_openedText->palette();
        pal.setColor(QPalette::WindowText, theme.danger);
        m_openedText->setPalette(pal);
        if (state.lockedBy) lookUpTerminal(*state.lockedBy);
    }
    if (state.booked) overlay(theme.bookedShade, QStringLiteral("booked"));
    if (state.inactive)
        overlay(theme.inactiveShade, QStringLiteral("inactive"))->setPixmap(TableIcons::lock(UiUtil::withAlpha(theme.onColour, 0xB3), 24));
}

QLabel *TableButton::overlay(const QColor &colour, const QString &element)
{
    auto *shade = new Shade(colour, this);
    shade->setObjectName(objectName() + QLatin1Char('.') + element);
    m_overlays << shade;
    return shade;
}

void TableButton::lookUpTerminal(qint64 terminalId)
{
    auto *state = Get::find<GlobalStateController>();
    if (!state) return;
    QPointer<QLabel> label(m_openedText);
    QPointer<TableButton> self(this);
    spawn([](GlobalStateController *gsc, qint64 id, QPointer<QLabel> label, QPointer<TableButton> self) -> QCoro::Task<void> {
        const QString name = co_await gsc->loadOpenedTerminal(id);
        if (!label || !self) co_return;
        label->setText(TableTexts::openedIn + name);
        fitText(label);
    }(state, terminalId, label, self),
        QStringLiteral("TableButton.loadOpenedTerminal"));
}

void TableButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (QLabel *shade : std::as_const(m_overlays)) {
        shade->setGeometry(rect());
        shade->raise();
    }
    fitText(m_openedText);
    if (m_bottom && m_chip && m_amount) {
        const QMargins margins = layout()->contentsMargins();
        const int room = width() - margins.left() - margins.right();
        const int needed = m_chip->sizeHint().width() + m_bottom->spacing() + m_amount->minimumWidth();
        m_bottom->setDirection(needed > room ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    }
}

void TableButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(m_colours.border, 1));
    p.setBrush(m_colours.base);
    p.drawRoundedRect(box, 5, 5);
    if (m_colours.fill) {
        QBrush fill(*m_colours.fill);
        if (m_colours.fillEnd) {
            QLinearGradient g(box.topLeft(), box.topRight());
            g.setColorAt(0, *m_colours.fill);
            g.setColorAt(1, *m_colours.fillEnd);
            fill = QBrush(g);
        }
        p.setBrush(fill);
        p.drawRoundedRect(box, 5, 5);
    }
}

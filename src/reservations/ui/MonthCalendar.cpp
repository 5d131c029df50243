#include "reservations/ui/MonthCalendar.h"

#include "platform/ui/TouchButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr int kDot = 7;

// One day: its number, today's ring, the picked fill, and the markers or tiles under it.
class DayCell : public TouchButton {
public:
    DayCell(const MonthCalendarModel &model, QDate day, const UiUtil::ThemeColors &colors, QWidget *parent)
        : TouchButton(QString::number(day.day()), parent), m_model(model), m_day(day), m_colors(colors)
    {
        const bool inMonth = day.month() == model.month().month();
        const bool selected = model.selected() == day;
        setBackground(selected ? colors.brand : Qt::transparent);
        QColor ink = selected ? colors.onColour : colors.text;
        if (!inMonth || !model.selectable(day)) ink = colors.mutedText;
        setLabelColor(ink);
        setFontPixelSize(18);
        setRadius(8);
        if (day == model.today() && !selected) setBorder(colors.brand, 2);
        setEnabled(model.selectable(day));
        setMinimumSize(56, 56);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setProperty("markers", model.markers(day));
        setProperty("tiles", int(model.tiles(day).size()));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        TouchButton::paintEvent(event);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int markers = m_model.markers(m_day);
        const int y = height() - kDot - 4;
        const int start = width() / 2 - (markers * (kDot + 3) - 3) / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(m_colors.danger);
        for (int i = 0; i < markers; ++i) p.drawEllipse(QRect(start + i * (kDot + 3), y, kDot, kDot));
        const auto &tiles = m_model.tiles(m_day);
        int top = height() / 2 + 6;
        for (const MonthCalendarModel::Tile &tile : tiles) {
            if (top + 12 > height()) break;
            p.setBrush(tile.colour);
            p.drawRoundedRect(QRect(4, top, width() - 8, 12), 3, 3);
            top += 14;
        }
    }

private:
    const MonthCalendarModel &m_model;
    QDate m_day;
    UiUtil::ThemeColors m_colors;
};
}  // namespace

MonthCalendar::MonthCalendar(MonthCalendarModel *model, QString prefix, const UiUtil::ThemeColors &colors, QWidget *parent)
    : QWidget(parent), m_model(model), m_prefix(std::move(prefix)), m_colors(colors)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *header = new QHBoxLayout();
    m_previous = new TouchButton(QStringLiteral("<"), this);
    m_next = new TouchButton(QStringLiteral(">"), this);
    m_previous->setObjectName(m_prefix + QStringLiteral(".previous"));
    m_next->setObjectName(m_prefix + QStringLiteral(".next"));
    for (TouchButton *b : {m_previous, m_next}) {
        b->setBackground(Qt::transparent);
        b->setLabelColor(colors.text);
        b->setFontPixelSize(24);
        b->setFixedSize(56, 48);
    }
    m_title = new QLabel(this);
    m_title->setObjectName(m_prefix + QStringLiteral(".month"));
    m_title->setAlignment(Qt::AlignCenter);
    UiUtil::setInk(m_title, colors.text, 22, QFont::Bold);
    header->addWidget(m_previous);
    header->addWidget(m_title, 1);
    header->addWidget(m_next);
    column->addLayout(header);

    auto *weekdays = new QHBoxLayout();
    const QLocale english(QLocale::English);
    for (int d = 1; d <= 7; ++d) {
        auto *l = new QLabel(english.dayName(d, QLocale::ShortFormat), this);
        l->setAlignment(Qt::AlignCenter);
        UiUtil::setInk(l, colors.secondaryText, 16);
        weekdays->addWidget(l, 1);
    }
    column->addLayout(weekdays);
    m_grid = new QGridLayout();
    m_grid->setSpacing(4);
    column->addLayout(m_grid, 1);

    connect(m_previous, &QPushButton::clicked, this, [this] {
        if (m_model->showPrevious()) refresh();
    });
    connect(m_next, &QPushButton::clicked, this, [this] {
        if (m_model->showNext()) refresh();
    });
    refresh();
}

void MonthCalendar::refresh()
{
    // A day's own tap may be what redraws: its cell goes once the tap is done.
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        if (QWidget *cell = item->widget()) {
            cell->hide();
            cell->setObjectName(QString());
            cell->deleteLater();
        }
        delete item;
    }
    m_title->setText(QLocale(QLocale::English).toString(m_model->month(), QStringLiteral("MMMM yyyy")));
    m_previous->setEnabled(m_model->hasPrevious());
    m_next->setEnabled(m_model->hasNext());
    const std::vector<QDate> days = m_model->gridDays();
    for (std::size_t i = 0; i < days.size(); ++i) {
        const QDate day = days[i];
        auto *cell = new DayCell(*m_model, day, m_colors, this);
        cell->setObjectName(m_prefix + u'.' + day.toString(QStringLiteral("yyyy-MM-dd")));
        connect(cell, &QPushButton::clicked, this, [this, day] { emit dayTapped(day); });
        m_grid->addWidget(cell, int(i / 7), int(i % 7));
    }
}

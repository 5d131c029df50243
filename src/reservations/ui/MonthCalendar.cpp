#include "reservations/ui/MonthCalendar.h"

#include "platform/Timing.h"
#include "platform/ui/TouchButton.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPropertyAnimation>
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
// One day with its event tiles as buttons under its date; days of other
// months on a darker ground.
class EventDayCell : public QWidget {
public:
    EventDayCell(const MonthCalendarModel &model, QDate day, const UiUtil::ThemeColors &colors, QWidget *parent)
        : QWidget(parent)
    {
        const bool inMonth = day.month() == model.month().month();
        const QColor ground = inMonth ? colors.dayCell : colors.dayOutside;
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, ground);
        setPalette(p);
        setMinimumSize(56, 56);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(3, 2, 3, 3);
        m_column->setSpacing(2);
        auto *date = new QLabel(QString::number(day.day()), this);
        const QColor ink = inMonth ? colors.text : colors.mutedText;
        UiUtil::setInk(date, day == model.today() ? colors.brand : ink, 15, day == model.today() ? QFont::Bold : QFont::Normal);
        m_column->addWidget(date);
        setProperty("tiles", int(model.tiles(day).size()));
    }
    void addTile(QWidget *tile) { m_column->insertWidget(m_column->count(), tile); }
    void finish() { m_column->addStretch(1); }

private:
    QVBoxLayout *m_column = nullptr;
};
}  // namespace

MonthCalendar::MonthCalendar(MonthCalendarModel *model, QString prefix, const UiUtil::ThemeColors &colors, QWidget *parent)
    : MonthCalendar(model, std::move(prefix), colors, Style{}, parent)
{
}

MonthCalendar::MonthCalendar(MonthCalendarModel *model, QString prefix, const UiUtil::ThemeColors &colors, Style style, QWidget *parent)
    : QWidget(parent), m_model(model), m_prefix(std::move(prefix)), m_colors(colors), m_style(std::move(style))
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
        const QString name = m_style.weekdays.size() == 7 ? m_style.weekdays[d - 1] : english.dayName(d, QLocale::ShortFormat);
        auto *l = new QLabel(name, this);
        l->setAlignment(Qt::AlignCenter);
        UiUtil::setInk(l, colors.secondaryText, 16);
        weekdays->addWidget(l, 1);
    }
    column->addLayout(weekdays);
    m_weeks = new QWidget(this);
    m_grid = new QGridLayout(m_weeks);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(m_style.eventPrefix.isEmpty() ? 4 : 2);
    column->addWidget(m_weeks, 1);

    connect(m_previous, &QPushButton::clicked, this, [this] { changeMonth(false); });
    connect(m_next, &QPushButton::clicked, this, [this] { changeMonth(true); });
    refresh();
}

void MonthCalendar::changeMonth(bool next)
{
    if (!(next ? m_model->showNext() : m_model->showPrevious())) return;
    refresh();
    if (m_style.fadeMs <= 0) return;
    auto *effect = new QGraphicsOpacityEffect(m_weeks);
    m_weeks->setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", m_weeks);
    fade->setDuration(Timing::scaled(m_style.fadeMs));
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    // The effect goes with the fade, so the weeks draw plainly after it.
    connect(fade, &QAbstractAnimation::finished, m_weeks, [weeks = m_weeks] { weeks->setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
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
    m_title->setText(QLocale(QLocale::English).toString(m_model->month(), m_style.monthPattern));
    m_previous->setEnabled(m_model->hasPrevious());
    m_next->setEnabled(m_model->hasNext());
    const std::vector<QDate> days = m_model->gridDays();
    for (std::size_t i = 0; i < days.size(); ++i) {
        const QDate day = days[i];
        const QString dayName = day.toString(QStringLiteral("yyyy-MM-dd"));
        if (!m_style.eventPrefix.isEmpty()) {
            auto *cell = new EventDayCell(*m_model, day, m_colors, m_weeks);
            cell->setObjectName(m_prefix + u'.' + dayName);
            const auto &tiles = m_model->tiles(day);
            for (int t = 0; t < int(tiles.size()); ++t) {
                auto *tile = new TouchButton(tiles[t].title, cell);
                tile->setObjectName(m_style.eventPrefix + u'.' + dayName + u'.' + tiles[t].name);
                tile->setBackground(tiles[t].colour);
                tile->setLabelColor(tiles[t].colour.lightnessF() > 0.6 ? m_colors.onLight : m_colors.onColour);
                tile->setFontPixelSize(14);
                tile->setShrinkToFit(true);
                tile->setRadius(4);
                tile->setFixedHeight(26);
                tile->setMinimumWidth(0);
                tile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
                connect(tile, &QPushButton::clicked, this, [this, day, t] { emit tileTapped(day, t); });
                cell->addTile(tile);
            }
            cell->finish();
            m_grid->addWidget(cell, int(i / 7), int(i % 7));
            continue;
        }
        auto *cell = new DayCell(*m_model, day, m_colors, m_weeks);
        cell->setObjectName(m_prefix + u'.' + dayName);
        connect(cell, &QPushButton::clicked, this, [this, day] { emit dayTapped(day); });
        m_grid->addWidget(cell, int(i / 7), int(i % 7));
    }
    if (!m_style.eventPrefix.isEmpty()) {
        for (int r = 0; r < 6; ++r) m_grid->setRowStretch(r, 1);
        for (int c = 0; c < 7; ++c) m_grid->setColumnStretch(c, 1);
    }
}

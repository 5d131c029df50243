#include "reservations/ui/Timeline.h"

#include <QPainter>
#include <QPaintEvent>

namespace {
// Alternate hours: the even ones and the odd ones.
QColor hourShade(const UiUtil::ThemeColors &colors, bool odd)
{
    return odd ? colors.hourOdd : colors.hourEven;
}

void clearChildren(std::vector<QWidget *> widgets)
{
    for (QWidget *w : widgets) {
        w->hide();
        w->deleteLater();
    }
}
}  // namespace

WeekHeader::WeekHeader(const QString &label, const UiUtil::ThemeColors &colors, QWidget *parent) : QLabel(label, parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setContentsMargins(8, 0, 0, 0);
    UiUtil::setInk(this, colors.text, 16, QFont::Bold);
}

EmployeeInfo::EmployeeInfo(const QString &name, const UiUtil::ThemeColors &colors, QWidget *parent) : QLabel(name, parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setContentsMargins(10, 0, 4, 0);
    UiUtil::setInk(this, colors.text, 16, QFont::Bold);
}

GanttRowHeader::GanttRowHeader(const UiUtil::ThemeColors &colors, QWidget *parent) : QWidget(parent), m_colors(colors) {}

void GanttRowHeader::setLayoutOf(const TimelineLayout &layout)
{
    clearChildren({m_names.begin(), m_names.end()});
    m_names.clear();
    setFixedSize(layout.nameWidth(), layout.height());
    for (std::size_t i = 0; i < layout.rows().size(); ++i) {
        auto *name = new EmployeeInfo(layout.rows()[i].name, m_colors, this);
        // A narrowed column cuts long names short rather than off.
        name->setText(name->fontMetrics().elidedText(layout.rows()[i].name, Qt::ElideRight, layout.nameWidth() - 15));
        name->setObjectName(QStringLiteral("bookingTimeline.row.%1").arg(i));
        name->setGeometry(0, TimelineLayout::kBandHeight + int(i) * TimelineLayout::kRowPitch, layout.nameWidth() - 1, TimelineLayout::kRowPitch);
        name->show();
        m_names.push_back(name);
    }
    update();
}

void GanttRowHeader::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(m_colors.gridLine, 1));
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        const int y = TimelineLayout::kBandHeight + int(i) * TimelineLayout::kRowPitch;
        p.drawLine(0, y, width(), y);
    }
    p.drawLine(width() - 1, 0, width() - 1, height());
}

TimelineBar::TimelineBar(const QString &text, const UiUtil::ThemeColors &colors, QWidget *parent)
    : QAbstractButton(parent), m_colors(colors)
{
    setText(text);
    setToolTip(text);
    setCursor(Qt::PointingHandCursor);
}

void TimelineBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor box = m_colors.booking;
    if (isDown()) box = box.lighter(140);
    p.setPen(m_colors.bookingEdge.isValid() ? QPen(m_colors.bookingEdge, 1) : QPen(Qt::NoPen));
    p.setBrush(box);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    QFont f = font();
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(m_colors.onColour);
    const QRect inner = rect().adjusted(6, 0, -4, 0);
    p.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(f).elidedText(text(), Qt::ElideRight, inner.width()));
}

Timeline::Timeline(QString prefix, const UiUtil::ThemeColors &colors, QWidget *parent)
    : QWidget(parent), m_prefix(std::move(prefix)), m_colors(colors)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Timeline::setLayoutOf(const TimelineLayout &layout)
{
    std::vector<QWidget *> old;
    for (auto &[w, x] : m_hours) old.push_back(w);
    for (auto &[w, r] : m_bars) old.push_back(w);
    clearChildren(std::move(old));
    m_hours.clear();
    m_bars.clear();
    m_width = layout.width();
    m_hourWidth = layout.hourWidth();
    m_rowCount = int(layout.rows().size());
    setFixedHeight(layout.height());
    for (const TimelineLayout::Hour &hour : layout.hours()) {
        auto *label = new WeekHeader(hour.label, m_colors, this);
        m_hours.emplace_back(label, hour.x);
    }
    for (const TimelineLayout::Bar &bar : layout.bars()) {
        auto *button = new TimelineBar(bar.text, m_colors, this);
        const QString id = bar.reservationId.isEmpty() ? QString::number(bar.objectId) : bar.reservationId;
        button->setObjectName(m_prefix + QStringLiteral(".bar.") + id);
        button->setProperty("row", bar.row);
        const qint64 objectId = bar.objectId;
        connect(button, &QAbstractButton::clicked, this, [this, objectId] { emit barTapped(objectId); });
        m_bars.emplace_back(button, QRect(bar.x, bar.y, bar.width, bar.height));
    }
    m_offset = std::clamp(m_offset, 0, std::max(0, m_width - width()));
    place();
}

void Timeline::setOffset(int offset)
{
    if (offset == m_offset) return;
    m_offset = offset;
    place();
}

void Timeline::place()
{
    for (auto &[label, x] : m_hours) {
        label->setGeometry(x - m_offset, 0, m_hourWidth, TimelineLayout::kBandHeight);
        label->show();
    }
    for (auto &[button, r] : m_bars) {
        button->setGeometry(r.translated(-m_offset, 0));
        button->show();
    }
    update();
}

void Timeline::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setClipRect(event->rect());
    const QColor even = hourShade(m_colors, false);
    const QColor odd = hourShade(m_colors, true);
    for (std::size_t h = 0; h < m_hours.size(); ++h) {
        const int x = m_hours[h].second - m_offset;
        if (x + m_hourWidth < 0 || x > width()) continue;
        p.fillRect(QRect(x, 0, m_hourWidth, height()), h % 2 ? odd : even);
    }
    const QColor rowShade = m_colors.rowShade;
    const int right = std::min(width(), m_width - m_offset);
    for (int r = 0; r < m_rowCount; ++r) {
        if (r % 2 == 0) continue;
        p.fillRect(QRect(0, TimelineLayout::kBandHeight + r * TimelineLayout::kRowPitch, right, TimelineLayout::kRowPitch), rowShade);
    }
    p.setPen(QPen(m_colors.gridLine, 1));
    p.drawLine(0, TimelineLayout::kBandHeight, right, TimelineLayout::kBandHeight);
}

#include "customer_display/ui/OrderList.h"

#include "customer_display/Config.h"
#include "customer_display/DisplayTexts.h"
#include "platform/Decimals.h"
#include "platform/PictureLoader.h"
#include "platform/Spawn.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <cmath>

namespace customer_display {

namespace {
const QColor kStrike(Qt::red);
const QColor kCross(0xB7, 0x1C, 0x1C);
constexpr int kPhoto = 40;
constexpr int kGap = 6;

// The row's fonts, made once: a cart of a hundred rows measures them often.
const QFont &displayFont(int pixels, int weight = QFont::Normal, bool italic = false)
{
    static QHash<int, QFont> made;
    const int key = pixels * 10000 + weight * 2 + (italic ? 1 : 0);
    auto it = made.find(key);
    if (it == made.end()) {
        QFont f(QStringLiteral("Inter"));
        f.setPixelSize(pixels);
        f.setWeight(QFont::Weight(weight));
        f.setItalic(italic);
        it = made.insert(key, f);
    }
    return *it;
}

// One text drawn in `area`, maybe struck through; returns its width.
int drawText(QPainter *p, const QRect &area, const QString &text, const QFont &f, int flags, bool strike = false,
    const QColor &color = Qt::black)
{
    // Measuring a row needs no single-line text: its height is the font's.
    if (!p) return 0;
    const QFontMetrics m(f);
    const QString shown = m.elidedText(text, Qt::ElideRight, area.width());
    const int width = m.horizontalAdvance(shown);
    p->setFont(f);
    p->setPen(color);
    p->drawText(area, flags | Qt::TextSingleLine, shown);
    if (strike) {
        const QRect used = QFontMetrics(f).boundingRect(area, flags | Qt::TextSingleLine, shown);
        p->setPen(QPen(kStrike, 2));
        const int y = used.center().y();
        p->drawLine(used.left(), y, used.right(), y);
    }
    return width;
}
}  // namespace

OrderList::OrderList(const TicketObject &line, int position, QString &comboMarker, bool landscape, QWidget *parent)
    : QWidget(parent), m_line(line), m_position(position), m_landscape(landscape)
{
    setObjectName(QStringLiteral("customerDisplay.cart.row.%1").arg(position));
    if (position == 0) comboMarker.clear();
    if (m_line.comboBatchId && *m_line.comboBatchId != comboMarker) {
        comboMarker = *m_line.comboBatchId;
        m_header = true;
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The main line's parts right of the name, made and measured once.
    const QString cur = Config::currency();
    if (m_landscape)
        m_rate = m_line.inCombo() ? QStringLiteral("@  X  ") + countText(m_line.count)
                                  : cur + QLatin1Char(' ') + utils::fixed2(m_line.tempRate) + QStringLiteral("  X  ") + countText(m_line.count);
    if (!m_line.inCombo()) m_amount = QStringLiteral(" $") + utils::fixed2(m_line.tempRate * m_line.count);
    if (m_landscape && m_line.paidcount > 0) m_paid = QStringLiteral("(%1)").arg(m_line.paidcount);
    // A few pixels of slack each: eliding measures a little wider than the advance.
    if (!m_amount.isEmpty()) m_rightWidth += QFontMetrics(displayFont(14)).horizontalAdvance(m_amount) + kGap + 4;
    if (!m_rate.isEmpty()) m_rightWidth += QFontMetrics(displayFont(15)).horizontalAdvance(m_rate) + kGap + 4;
    if (m_line.voidItem == 2) m_rightWidth += 35 + kGap;
    if (!m_paid.isEmpty()) m_rightWidth += QFontMetrics(displayFont(15)).horizontalAdvance(m_paid) + kGap;
    m_nameAdvance = QFontMetrics(displayFont(m_landscape ? 10 : 14, 600)).horizontalAdvance(m_line.menu.name);
    if (m_landscape && m_line.menu.photo && !m_line.menu.photo->isEmpty()) {
        QPointer<OrderList> self(this);
        spawn([](QPointer<OrderList> self, QString address) -> QCoro::Task<void> {
            const QImage image = co_await PictureLoader::shared().load(address);
            if (!self || image.isNull()) co_return;
            self->m_photo = image;
            self->update();
        }(self, *m_line.menu.photo), QStringLiteral("cart row photo"));
    }
}

QString OrderList::countText(double count)
{
    if (count == std::trunc(count) && std::fabs(count) < 1e15) return QString::number(qint64(count));
    return QString::number(count, 'f', 3);
}

QStringList OrderList::texts() const
{
    const QString cur = Config::currency();
    const TicketObject &l = m_line;
    QStringList out;
    if (m_header) out << l.comboName.value_or(QString()) << utils::fixed2(l.comboCombinedPrice);
    out << l.menu.name;
    if (m_landscape && l.paidcount > 0) out << QStringLiteral("(%1)").arg(l.paidcount);
    if (m_landscape)
        out << (l.inCombo() ? QStringLiteral("@  X  ") + countText(l.count)
                            : cur + QLatin1Char(' ') + utils::fixed2(l.tempRate) + QStringLiteral("  X  ") + countText(l.count));
    if (!l.inCombo()) out << QStringLiteral(" $") + utils::fixed2(l.tempRate * l.count);
    if (l.size) out << *l.size;
    if (l.rateOfDiscount > 0 && !l.inCombo())
        out << QStringLiteral("Discount") << QStringLiteral("- $") + utils::fixed2(l.rateOfDiscount * l.tempRate * l.count / 100) + QStringLiteral("  ");
    if (l.voidItem == 2) out << l.voidReason.value_or(QString());
    if (l.kitchenNote) out << *l.kitchenNote << utils::fixed2(l.notePrice);
    for (const Modifier &m : l.modifiers) out << m.name << cur + utils::shortestMoney(m.price * double(m.quantity));
    return out;
}

int OrderList::render(QPainter *p, int width) const
{
    const QString cur = Config::currency();
    const TicketObject &l = m_line;
    const bool struck = l.voidItem != 0;
    // The divider above every row but the first.
    if (p && m_position > 0) p->fillRect(QRect(0, 0, width, 1), QColor(0, 0, 0, 31));
    int y = 4;
    if (m_header) {
        const QFont &nameFont = displayFont(20, QFont::Normal, true);
        const QFont &priceFont = displayFont(25, QFont::Normal, true);
        const int h = QFontMetrics(priceFont).height();
        const int nameWidth = drawText(p, QRect(20, y, width - 20, h), l.comboName.value_or(QString()), nameFont, Qt::AlignLeft | Qt::AlignVCenter);
        drawText(p, QRect(20 + nameWidth + 10, y, std::max(0, width - 30 - nameWidth), h), utils::fixed2(l.comboCombinedPrice), priceFont,
            Qt::AlignLeft | Qt::AlignVCenter);
        y += h + 4;
    }
    // The picture column stands left of everything below.
    int left = 0;
    const bool hasPhoto = l.menu.photo && !l.menu.photo->isEmpty();
    if (m_landscape && hasPhoto) {
        if (p && !m_photo.isNull()) {
            const QRect box(0, y, kPhoto, kPhoto);
            const QSize s = m_photo.size().scaled(box.size(), Qt::KeepAspectRatioByExpanding);
            p->save();
            p->setClipRect(box);
            p->drawImage(QRect(box.x() + (kPhoto - s.width()) / 2, box.y() + (kPhoto - s.height()) / 2, s.width(), s.height()), m_photo);
            p->restore();
        }
        left = kPhoto + kGap;
    } else if (!l.menu.photo || (m_landscape && !hasPhoto)) {
        left = kPhoto + kGap;
    }
    const int inner = std::max(1, width - left);

    // The main line: the name takes what the other parts leave.
    const QFont &amountFont = displayFont(14);
    const QFont &rateFont = displayFont(15);
    const QString &rate = m_rate;
    const QString &amount = m_amount;
    const QString &paid = m_paid;
    const int right = m_rightWidth;
    const int nameWidth = std::max(40, inner - right);
    const QFont &nameFont = displayFont(m_landscape ? 10 : 14, 600);
    const QFontMetrics nameMetrics(nameFont);
    // Most names fit one line: measured without a text layout.
    const QRect nameBox = m_nameAdvance <= nameWidth
        ? QRect(0, 0, nameWidth, nameMetrics.height())
        : nameMetrics.boundingRect(QRect(0, 0, nameWidth, 10000), Qt::TextWordWrap, l.menu.name);
    const int nameHeight = std::min(nameBox.height(), nameMetrics.lineSpacing() * 3);
    const int lineHeight = std::max({nameHeight, QFontMetrics(rateFont).height(), 35});
    if (p) {
        const QRect area(left, y, nameWidth, lineHeight);
        QString shown = l.menu.name;
        if (nameBox.height() > nameHeight) {
            // Cut after three lines with an ellipsis.
            while (shown.size() > 1 && nameMetrics.boundingRect(QRect(0, 0, nameWidth, 10000), Qt::TextWordWrap, shown + QStringLiteral("…")).height() > nameHeight)
                shown.chop(1);
            shown += QStringLiteral("…");
        }
        p->setFont(nameFont);
        p->setPen(Qt::black);
        const QRect used = nameMetrics.boundingRect(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, shown);
        p->drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, shown);
        if (struck) {
            p->setPen(QPen(kStrike, 2));
            p->drawLine(used.left(), used.center().y(), used.right(), used.center().y());
        }
    }
    int x = left + nameWidth + kGap;
    if (!paid.isEmpty()) x += drawText(p, QRect(x, y, width - x, lineHeight), paid, rateFont, Qt::AlignLeft | Qt::AlignVCenter) + kGap;
    if (l.voidItem == 2) {
        if (p) {
            p->setPen(QPen(kCross, 4, Qt::SolidLine, Qt::RoundCap));
            const QRect c(x + 8, y + lineHeight / 2 - 10, 20, 20);
            p->drawLine(c.topLeft(), c.bottomRight());
            p->drawLine(c.topRight(), c.bottomLeft());
        }
        x += 35 + kGap;
    }
    if (!rate.isEmpty()) x += drawText(p, QRect(x, y, width - x, lineHeight), rate, rateFont, Qt::AlignLeft | Qt::AlignVCenter, struck) + kGap + 4;
    if (!amount.isEmpty()) drawText(p, QRect(x, y, std::max(0, width - x), lineHeight), amount, amountFont, Qt::AlignRight | Qt::AlignVCenter, struck);
    y += lineHeight + 2;

    const QFont &small = displayFont(13);
    const int smallHeight = QFontMetrics(small).height() + 4;
    auto columns = [&](const QString &middle, const QString &end) {
        const int a = inner / 5;
        drawText(p, QRect(left + a, y, inner * 3 / 5, smallHeight), middle, small, Qt::AlignLeft | Qt::AlignVCenter);
        if (!end.isEmpty()) drawText(p, QRect(left + a * 4, y, inner - a * 4, smallHeight), end, small, Qt::AlignRight | Qt::AlignVCenter);
        y += smallHeight;
    };
    if (l.size) {
        drawText(p, QRect(left, y, inner, smallHeight), *l.size, small, Qt::AlignLeft | Qt::AlignVCenter);
        y += smallHeight;
    }
    if (l.rateOfDiscount > 0 && !l.inCombo()) {
        const QFont &badgeFont = displayFont(12);
        const int badgeWidth = QFontMetrics(badgeFont).horizontalAdvance(Texts::kDiscount) + 12;
        if (p) {
            QPainterPath badge;
            badge.addRoundedRect(QRectF(left, y + 2, badgeWidth, smallHeight - 4), 5, 5);
            p->fillPath(badge, QColor(Qt::red));
        }
        drawText(p, QRect(left, y + 2, badgeWidth, smallHeight - 4), Texts::kDiscount, badgeFont, Qt::AlignCenter, false, Qt::white);
        drawText(p, QRect(left + badgeWidth, y, inner - badgeWidth, smallHeight),
            QStringLiteral("- $") + utils::fixed2(l.rateOfDiscount * l.tempRate * l.count / 100) + QStringLiteral("  "), small,
            Qt::AlignRight | Qt::AlignVCenter);
        y += smallHeight;
    }
    if (l.voidItem == 2) columns(l.voidReason.value_or(QString()), QString());
    if (l.kitchenNote) columns(*l.kitchenNote, utils::fixed2(l.notePrice));
    for (const Modifier &m : l.modifiers) {
        drawText(p, QRect(left, y, inner / 2, smallHeight), m.name, small, Qt::AlignLeft | Qt::AlignVCenter);
        drawText(p, QRect(left + inner / 2, y, inner - inner / 2, smallHeight), cur + utils::shortestMoney(m.price * double(m.quantity)),
            small, Qt::AlignRight | Qt::AlignVCenter);
        y += smallHeight;
    }
    return y + 4;
}

int OrderList::heightForWidth(int width) const
{
    if (width != m_laidWidth) {
        m_laidHeight = render(nullptr, width);
        m_laidWidth = width;
    }
    return m_laidHeight;
}

QSize OrderList::sizeHint() const { return QSize(300, heightForWidth(width() > 0 ? width() : 300)); }

void OrderList::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    render(&painter, width());
}

}  // namespace customer_display

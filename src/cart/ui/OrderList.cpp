#include "cart/ui/OrderList.h"

#include "catalogue/ComboObject.h"
#include "catalogue/PromotionsObject.h"
#include "data/DatabaseController.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "platform/ui/TouchButton.h"
#include "sales/ProcessedOrderModel.h"
#include "sales/Totals.h"
#include "shell/Pref.h"
#include "shell/ui/UiUtil.h"
#include "store/ShortestDecimal.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

QString OrderList::lastComboBatch;

namespace {
constexpr int kMinHeight = 48;
constexpr int kIconSize = 26;

enum class Glyph {
    Minus,
    Plus,
    Delete,
    Edit,
    Printed,
    NotPrinted,
    Close
};

QPixmap glyph(Glyph kind, const QColor &colour, int size = kIconSize)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QPen pen(colour, qMax(2.0, s / 10.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    switch (kind) {
    case Glyph::Minus:
        p.drawLine(QPointF(s * 0.2, s / 2), QPointF(s * 0.8, s / 2));
        break;
    case Glyph::Plus:
        p.setBrush(colour);
        p.drawEllipse(QRectF(1, 1, s - 2, s - 2));
        p.setPen(QPen(UiUtil::theme().onColour, s / 9.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.3, s / 2), QPointF(s * 0.7, s / 2));
        p.drawLine(QPointF(s / 2, s * 0.3), QPointF(s / 2, s * 0.7));
        break;
    case Glyph::Delete:
        p.drawLine(QPointF(s * 0.2, s * 0.25), QPointF(s * 0.8, s * 0.25));
        p.drawLine(QPointF(s * 0.4, s * 0.15), QPointF(s * 0.6, s * 0.15));
        p.drawRoundedRect(QRectF(s * 0.28, s * 0.3, s * 0.44, s * 0.55), 2, 2);
        break;
    case Glyph::Edit:
        p.drawLine(QPointF(s * 0.25, s * 0.75), QPointF(s * 0.75, s * 0.25));
        p.drawLine(QPointF(s * 0.2, s * 0.85), QPointF(s * 0.8, s * 0.85));
        break;
    case Glyph::Printed:
    case Glyph::NotPrinted:
        p.drawRect(QRectF(s * 0.15, s * 0.4, s * 0.7, s * 0.3));
        p.drawRect(QRectF(s * 0.3, s * 0.15, s * 0.4, s * 0.25));
        p.drawRect(QRectF(s * 0.3, s * 0.6, s * 0.4, s * 0.25));
        if (kind == Glyph::NotPrinted) p.drawLine(QPointF(s * 0.1, s * 0.1), QPointF(s * 0.9, s * 0.9));
        break;
    case Glyph::Close:
        p.drawLine(QPointF(s * 0.2, s * 0.2), QPointF(s * 0.8, s * 0.8));
        p.drawLine(QPointF(s * 0.8, s * 0.2), QPointF(s * 0.2, s * 0.8));
        break;
    }
    return pixmap;
}

QLabel *glyphLabel(Glyph kind, const QColor &colour, const QString &name, QWidget *parent, int size = kIconSize)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(glyph(kind, colour, size));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

TouchButton *glyphButton(Glyph kind, const QColor &colour, const QString &name, QWidget *parent)
{
    auto *button = new TouchButton(QString(), parent);
    button->setObjectName(name);
    button->setIcon(QIcon(glyph(kind, colour)));
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setBackground(Qt::transparent);
    button->setPadding(QMargins(4, 4, 4, 4));
    return button;
}

// Digits of the batch, read as a number and saturated to 64 bits; its low
// 32 bits are the colour.
QColor comboTint(const QString &batch)
{
    QString digits;
    for (QChar c : batch)
        if (c.isDigit() && c.unicode() < 128) digits += c;
    bool ok = false;
    const double value = digits.isEmpty() ? 0.0 : digits.toDouble(&ok);
    qint64 whole = 0;
    if (ok && std::isfinite(value)) {
        if (value >= 9.2233720368547758e18)
            whole = std::numeric_limits<qint64>::max();
        else
            whole = qint64(std::trunc(value));
    }
    QColor colour = QColor::fromRgba(QRgb(quint32(quint64(whole) & 0xFFFFFFFFu)));
    colour.setAlphaF(0.2f);
    return colour;
}

QString storedComboName(const OrderModel &order)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) return {};
    try {
        if (auto combo = db->menu().comboCoreSingle(order.comboId)) return combo->comboName;
    } catch (const std::exception &e) {
        qWarning("the combo of a cart row was not read: %s", e.what());
    }
    return {};
}

QString storedPromoName(const OrderModel &order)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) return {};
    try {
        if (auto promo = db->menu().promoCoreSingle(order.promoId)) return promo->promoName;
    } catch (const std::exception &e) {
        qWarning("the promotion of a cart row was not read: %s", e.what());
    }
    return {};
}

void setPixelFont(QWidget *w, int pixels, bool bold = false, bool italic = false)
{
    QFont f = w->font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    w->setFont(f);
}
}  // namespace

RowLabel::RowLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void RowLabel::setStruck(bool on)
{
    m_struck = on;
    update();
}

void RowLabel::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

QSize RowLabel::minimumSizeHint() const { return QSize(0, fontMetrics().height()); }

void RowLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor colour = m_colour.isValid() ? m_colour : palette().color(QPalette::WindowText);
    const QRect r = contentsRect();
    const int width = fontMetrics().horizontalAdvance(text());
    const bool tooLong = width > r.width();
    if (tooLong) {
        // Fade the end out rather than cut a letter in half.
        QLinearGradient fade(r.right() - 24, 0, r.right(), 0);
        fade.setColorAt(0, colour);
        QColor clear = colour;
        clear.setAlpha(0);
        fade.setColorAt(1, clear);
        p.setPen(QPen(QBrush(fade), 1));
    } else {
        p.setPen(colour);
    }
    const Qt::Alignment align = (alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    const Qt::Alignment used = tooLong ? (Qt::AlignLeft | Qt::AlignVCenter) : align;
    p.drawText(r, int(used) | Qt::TextSingleLine, text());
    if (m_struck) {
        const int shown = qMin(width, r.width());
        int left = r.left();
        if (!tooLong && (align & Qt::AlignRight)) left = r.right() - shown;
        if (!tooLong && (align & Qt::AlignHCenter)) left = r.left() + (r.width() - shown) / 2;
        p.setPen(QPen(UiUtil::theme().danger, 2));
        const int y = r.center().y() + 1;
        p.drawLine(left, y, left + shown, y);
    }
}

PressArea::PressArea(QWidget *parent) : QWidget(parent)
{
    m_hold.setSingleShot(true);
    m_hold.setInterval(TouchButton::kLongPressMs);
    connect(&m_hold, &QTimer::timeout, this, [this] {
        m_held = true;
        if (onLongPress) onLongPress();
    });
}

void PressArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || (!onTap && !onLongPress)) {
        event->ignore();
        return;
    }
    m_held = false;
    if (onLongPress) m_hold.start();
    event->accept();
}

void PressArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || (!onTap && !onLongPress)) {
        event->ignore();
        return;
    }
    m_hold.stop();
    const bool held = m_held;
    m_held = false;
    event->accept();
    if (!held && onTap && rect().contains(event->position().toPoint())) onTap();
}

QString OrderList::countText(double count)
{
    if (std::isfinite(count) && count == std::floor(count)) return QString::number(count, 'f', 0);
    return QString::number(count, 'f', 3);
}

QColor OrderList::rowBackground(const OrderModel &order, int index, bool selected)
{
    const UiUtil::ThemeColors t = UiUtil::theme();
    QColor colour;
    if (order.comboBatch && order.comboId)
        colour = comboTint(*order.comboBatch);
    else
        colour = index % 2 == 1 ? QColor(Qt::transparent) : t.stripe;
    if (order.voidItem == 1)
        colour = t.voidedLine;
    else if (order.count == double(order.paidCount) || (order.count < 1 && order.paidCount > 0))
        colour = UiUtil::withOpacity(t.success, 0.5);
    if (selected)
        colour = t.selectedLine;
    else if (order.refund && *order.refund > 0)
        colour = UiUtil::withOpacity(t.warning, 0.2);
    return colour;
}

bool OrderList::isComboShowDisountValidation(const OrderModel &order)
{
    // As the row has always stood: a combo shows its discount in the header's price only.
    return !order.comboId;
}

QWidget *OrderList::buildList(QList<OrderModel> orders, const std::function<Options(const OrderModel &, int)> &options,
    QWidget *parent)
{
    ProcessedOrderModel::setComboCombinedPrice(orders);
    auto *list = new QWidget(parent);
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (int i = 0; i < orders.size(); ++i) {
        Options o = options(orders[i], i);
        o.index = i;
        column->addWidget(new OrderList(orders[i], std::move(o), list));
    }
    column->addStretch(1);
    return list;
}

QString OrderList::name(const QString &part) const
{
    const QString row = QStringLiteral("cart.row.%1").arg(m_options.index);
    return part.isEmpty() ? row : row + QLatin1Char('.') + part;
}

OrderList::OrderList(OrderModel order, Options options, QWidget *parent)
    : PressArea(parent), m_order(std::move(order)), m_options(std::move(options))
{
    setObjectName(name({}));
    const UiUtil::ThemeColors t = UiUtil::theme();
    m_text = t.text;
    m_muted = t.mutedText;
    m_background = rowBackground(m_order, m_options.index, m_options.selected);
    bool ok = false;
    const int size = Pref::getPref(QStringLiteral("PRODUCT_NAME"), QStringLiteral("16")).toDouble(&ok);
    m_nameSize = ok && size > 0 ? size : 16;
    setMinimumHeight(kMinHeight);
    setAttribute(Qt::WA_StyledBackground, false);

    if (m_options.selectable && m_options.onTap) onTap = m_options.onTap;
    onLongPress = m_options.onLongPress;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);
    if (m_options.index == 0) lastComboBatch.clear();
    if (m_order.comboBatch && *m_order.comboBatch != lastComboBatch) {
        lastComboBatch = *m_order.comboBatch;
        if (m_order.comboId) column->addWidget(comboHeader());
    }
    column->addWidget(mainLine());

    const double unit = m_order.tempRate;
    if (m_order.size) addDetail(QStringLiteral("size"), *m_order.size, {});
    if (m_order.refund && *m_order.refund > 0)
        addDetail(QStringLiteral("refund"), QStringLiteral("Refund x") + QString::number(*m_order.refund),
            QStringLiteral("-") + utils::shortestDecimal(double(*m_order.refund) * unit));
    if (m_order.rateOfDiscount.value_or(0) > 0 && isComboShowDisountValidation(m_order))
        addDetail(QStringLiteral("discount"), QStringLiteral("Discount"),
            QStringLiteral("- ") + utils::fixed2(*m_order.rateOfDiscount * unit * m_order.count / 100));
    if (m_order.promoId) addDetail(QStringLiteral("promo"), storedPromoName(m_order), {}, m_muted, true);
    if (m_order.voidItem == 1) addDetail(QStringLiteral("voidReason"), m_order.voidReason.value_or(QString()), {});
    if (m_order.kitchenNote)
        addDetail(QStringLiteral("note"), *m_order.kitchenNote, m_order.notePrice ? utils::fixed2(*m_order.notePrice) : QString());
    for (int i = 0; i < m_order.modifiers.size(); ++i) {
        const ModifierModel &m = m_order.modifiers[i];
        addDetail(QStringLiteral("modifier.%1").arg(i), m.name + QStringLiteral("       x ") + QString::number(m.quantity),
            utils::shortestDecimal(m.price * double(m.quantity)));
    }
}

QWidget *OrderList::comboHeader()
{
    auto *header = new QWidget(this);
    header->setObjectName(name(QStringLiteral("comboHeader")));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(12, 0, 0, 0);
    auto *title = new RowLabel(storedComboName(m_order), header);
    title->setObjectName(name(QStringLiteral("comboName")));
    auto *price = new RowLabel(utils::fixed2(m_order.comboCombinedPrice.value_or(0)), header);
    price->setObjectName(name(QStringLiteral("comboPrice")));
    for (RowLabel *l : {title, price}) {
        setPixelFont(l, 22, false, true);
        l->setColour(m_muted);
    }
    price->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *edit = glyphButton(Glyph::Edit, m_muted, name(QStringLiteral("edit")), header);
    edit->setEnabled(bool(m_options.onLongPress));
    if (m_options.onLongPress) connect(edit, &QPushButton::clicked, this, [cb = m_options.onLongPress] { cb(); });
    row->addWidget(title, 1, Qt::AlignLeft | Qt::AlignTop);
    row->addWidget(price, 0, Qt::AlignTop);
    row->addWidget(edit, 0, Qt::AlignTop);
    return header;
}

QWidget *OrderList::mainLine()
{
    const UiUtil::ThemeColors t = UiUtil::theme();
    const bool voided = m_order.voidItem != 0;
    auto *line = new QWidget(this);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);

    auto *countArea = new PressArea(line);
    countArea->setObjectName(name(QStringLiteral("countArea")));
    auto *countRow = new QHBoxLayout(countArea);
    countRow->setContentsMargins(0, 0, 0, 0);
    countRow->setSpacing(2);
    if (m_options.showDecrement) {
        countRow->addWidget(glyphLabel(Glyph::Minus, t.danger, name(QStringLiteral("minus")), countArea));
        if (m_options.onDecrement) countArea->onTap = m_options.onDecrement;
    }
    auto *count = new RowLabel(countText(m_order.count), countArea);
    count->setObjectName(name(QStringLiteral("count")));
    setPixelFont(count, m_nameSize, false, m_options.italic);
    count->setColour(m_text);
    count->setStruck(voided);
    countRow->addWidget(count, 1);
    row->addWidget(countArea, 20);

    auto *nameArea = new QWidget(line);
    auto *nameRow = new QHBoxLayout(nameArea);
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->setSpacing(4);
    auto *names = new QVBoxLayout;
    names->setSpacing(0);
    auto *title = new QHBoxLayout;
    title->setSpacing(0);
    if (m_options.selectedCount > 0) {
        auto *chosen = new QLabel(QString::number(m_options.selectedCount) + QStringLiteral(" x "), nameArea);
        chosen->setObjectName(name(QStringLiteral("selectedCount")));
        chosen->setTextFormat(Qt::PlainText);
        setPixelFont(chosen, m_nameSize, true);
        title->addWidget(chosen);
    }
    auto *product = new RowLabel(m_order.menu.name, nameArea);
    product->setObjectName(name(QStringLiteral("name")));
    setPixelFont(product, m_nameSize, false, m_options.italic);
    product->setColour(m_text);
    product->setStruck(voided);
    title->addWidget(product, 1);
    names->addLayout(title);
    if (m_order.tag) {
        auto *tag = new RowLabel(QStringLiteral(" ( ") + m_order.tag->tagName + QStringLiteral(" ) "), nameArea);
        tag->setObjectName(name(QStringLiteral("tag")));
        setPixelFont(tag, 13, false, true);
        tag->setColour(m_muted);
        names->addWidget(tag);
    }
    nameRow->addLayout(names, 1);
    if (m_order.paidCount > 0) {
        auto *paid = new QLabel(QStringLiteral("(") + QString::number(m_order.paidCount) + QStringLiteral(")"), nameArea);
        paid->setObjectName(name(QStringLiteral("paidCount")));
        paid->setTextFormat(Qt::PlainText);
        setPixelFont(paid, m_nameSize);
        nameRow->addWidget(paid);
    }
    if (m_order.voidItem == 1)
        nameRow->addWidget(glyphLabel(Glyph::Close, t.voided, name(QStringLiteral("voidMark")), nameArea, 34));
    if (m_options.showIncrement) {
        auto *plus = glyphButton(Glyph::Plus, t.success, name(QStringLiteral("plus")), nameArea);
        if (m_options.onIncrement) connect(plus, &QPushButton::clicked, this, [cb = m_options.onIncrement] { cb(); });
        nameRow->addWidget(plus);
    }
    row->addWidget(nameArea, 70);

    if (!m_order.comboId) {
        auto *price = new RowLabel(utils::fixed2(m_order.tempRate * m_order.count), line);
        price->setObjectName(name(QStringLiteral("price")));
        price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setPixelFont(price, m_nameSize);
        price->setColour(m_text);
        price->setStruck(voided);
        row->addWidget(price, 14);
    } else {
        row->addStretch(14);
    }

    if (m_options.showDecrement) {
        auto *deleteArea = new PressArea(line);
        deleteArea->setObjectName(name(QStringLiteral("deleteArea")));
        auto *deleteRow = new QHBoxLayout(deleteArea);
        deleteRow->setContentsMargins(0, 0, 0, 0);
        if (m_options.showDelete) {
            deleteRow->addWidget(glyphLabel(Glyph::Delete, t.warning, name(QStringLiteral("delete")), deleteArea), 0, Qt::AlignCenter);
            deleteArea->onTap = m_options.onDelete;
        }
        deleteArea->onLongPress = m_options.onDeleteLongPress;
        row->addWidget(deleteArea, 20);
    }
    if (!m_order.batch.isEmpty()) {
        const bool printed = m_order.printKot == 1;
        row->addWidget(glyphLabel(printed ? Glyph::Printed : Glyph::NotPrinted,
            printed ? t.success : t.danger,
            name(printed ? QStringLiteral("printed") : QStringLiteral("notPrinted")), line, 20));
    }
    return line;
}

void OrderList::addDetail(const QString &part, const QString &text, const QString &amount, const QColor &colour, bool italic)
{
    auto *detail = new QWidget(this);
    auto *row = new QHBoxLayout(detail);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(20);
    auto *middle = new RowLabel(text, detail);
    middle->setObjectName(name(part));
    setPixelFont(middle, 14, false, italic);
    middle->setColour(colour.isValid() ? colour : m_text);
    row->addWidget(middle, 60);
    auto *right = new RowLabel(amount, detail);
    right->setObjectName(name(part + QStringLiteral(".amount")));
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setPixelFont(right, 14);
    right->setColour(m_text);
    row->addWidget(right, 20);
    layout()->addWidget(detail);
}

void OrderList::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_background);
}

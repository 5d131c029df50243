#include "settings/ui/SettingsWidget.h"

#include "shell/ui/UiUtil.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kGap = 8;
constexpr int kPicture = 50;

QSize screenSize(const QWidget *w)
{
    const QWidget *top = w->window();
    if (top && top != w && top->width() > 0) return top->size();
    if (const QScreen *s = QGuiApplication::primaryScreen()) return s->size();
    return {1280, 800};
}
}  // namespace

SettingsWidget::SettingsWidget(const QString &image, const QString &title, std::function<void()> action, QWidget *parent)
    : TouchButton(title, parent), m_image(image), m_title(title)
{
    setSpringPress(true);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
}

int SettingsWidget::widthFor(int screenWidth) { return screenWidth >= 500 ? screenWidth / 4 : screenWidth / 2; }

QSize SettingsWidget::sizeHint() const
{
    // The room the card takes, its free space around it included.
    return {widthFor(screenSize(this).width()) - 2 * kGap, kHeight};
}

QColor SettingsWidget::fill(bool dark) { return UiUtil::themeFor(dark).settingsTile; }

void SettingsWidget::paintEvent(QPaintEvent *)
{
    const UiUtil::ThemeColors theme = UiUtil::theme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    applySpring(p);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 20, 20);
    p.setClipPath(card);
    p.fillPath(card, fill(theme.dark));
    if (!theme.dark) {
        p.setPen(QPen(theme.edge, 1));
        p.drawPath(card);
    }
    const QSize screen = screenSize(this);
    const bool mobile = UiUtil::getDeviceType(QSizeF(screen)) == DeviceScreenType::Mobile;
    QFont f = font();
    f.setPixelSize(mobile ? 12 : 16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(theme.text);
    p.drawText(QRectF(rect()).adjusted(16, 14, -16, -kPicture), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_title);
    const QRectF picture(width() - kPicture - 16, height() - kPicture - 14, kPicture, kPicture);
    // Grey in both themes, lighter on the dark card so that it still reads.
    paintPicture(p, picture, m_image, theme.tileIcon);
}

namespace {
// The pictures no font of the terminal has a plain glyph for (a printer, a
// payment card, a kiosk stand), drawn in the same grey; false for others.
bool paintDrawn(QPainter &p, const QRectF &box, const QString &image, const QColor &ink)
{
    const qreal u = box.width() / 10;
    const QPointF o = box.topLeft();
    const auto at = [&](qreal x, qreal y, qreal w, qreal h) { return QRectF(o.x() + x * u, o.y() + y * u, w * u, h * u); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, u * 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    bool drawn = true;
    if (image == u"assets/print_options.png") {
        p.drawRect(at(2.5, 1, 5, 2.5));                    // the paper going in
        p.drawRoundedRect(at(1, 3.5, 8, 3.5), u, u);       // the body
        p.fillRect(at(2.5, 6, 5, 3), ink);                 // the printed sheet
        p.setPen(QPen(ink.lighter(160), u * 0.5));
        p.drawLine(QPointF(o.x() + 3.3 * u, o.y() + 7.3 * u), QPointF(o.x() + 6.7 * u, o.y() + 7.3 * u));
    } else if (image == u"assets/pos_payment.png") {
        p.drawRoundedRect(at(1, 2, 8, 6), u, u);           // the card
        p.fillRect(at(1, 3.5, 8, 1.2), ink);               // its stripe
        p.drawLine(QPointF(o.x() + 2.5 * u, o.y() + 6.3 * u), QPointF(o.x() + 4.5 * u, o.y() + 6.3 * u));
    } else if (image == u"assets/kiosk.png") {
        p.drawRoundedRect(at(2.5, 0.5, 5, 6), u * 0.6, u * 0.6);  // the upright screen
        p.drawLine(QPointF(o.x() + 5 * u, o.y() + 6.5 * u), QPointF(o.x() + 5 * u, o.y() + 9 * u));
        p.drawLine(QPointF(o.x() + 3 * u, o.y() + 9.3 * u), QPointF(o.x() + 7 * u, o.y() + 9.3 * u));
        p.fillRect(at(3.5, 4.5, 3, 0.8), ink);             // its card slot
    } else {
        drawn = false;
    }
    p.restore();
    return drawn;
}
}  // namespace

QString SettingsWidget::pictureGlyph(const QString &image)
{
    // One glyph per picture: plain, grey and legible at 50 units.
    static const QHash<QString, QString> glyphs{
        {QStringLiteral("assets/terminal-settings.png"), QStringLiteral("\u2699")},
        {QStringLiteral("assets/menu.png"), QStringLiteral("\u2630")},
        {QStringLiteral("assets/category.png"), QStringLiteral("\u25A6")},
        {QStringLiteral("assets/orders_listing.png"), QStringLiteral("\u2637")},
        {QStringLiteral("assets/price_tag.png"), QStringLiteral("$")},
        {QStringLiteral("assets/diagnosis.png"), QStringLiteral("\u2695")},
        {QStringLiteral("assets/advertising.png"), QStringLiteral("\u25A3")},
        {QStringLiteral("assets/admin-panel.png"), QStringLiteral("\u2692")},
        {QStringLiteral("assets/addon.png"), QStringLiteral("\u271A")},
        {QStringLiteral("assets/cuisine.png"), QStringLiteral("\u2615")},
        {QStringLiteral("assets/cloud-report.png"), QStringLiteral("\u2601")},
        {QStringLiteral("assets/terminal-report.png"), QStringLiteral("\u2637")},
        {QStringLiteral("assets/order-options.png"), QStringLiteral("\u2611")},
        {QStringLiteral("assets/application.png"), QStringLiteral("\u25A4")},
        {QStringLiteral("assets/dinner-table.png"), QStringLiteral("\u2293")},
        {QStringLiteral("assets/shift.png"), QStringLiteral("\u25F7")},
        {QStringLiteral("assets/images/delivery.png"), QStringLiteral("\u2708")},
        {QStringLiteral("assets/images/takeaway.png"), QStringLiteral("\u2302")},
        {QStringLiteral("assets/images/table_ico.png"), QStringLiteral("\u2293")},
        {QStringLiteral("assets/images/cocktail.png"), QStringLiteral("\u2615")},
        {QStringLiteral("assets/delivery-man.png"), QStringLiteral("\u263A")},
    };
    if (image == u"assets/print_options.png" || image == u"assets/pos_payment.png" || image == u"assets/kiosk.png") return {};
    return glyphs.value(image, QStringLiteral("\u25CF"));
}

void SettingsWidget::paintPicture(QPainter &p, const QRectF &box, const QString &image, const QColor &ink)
{
    if (paintDrawn(p, box, image, ink)) return;
    p.save();
    QFont f = p.font();
    f.setBold(false);
    f.setPixelSize(int(box.height() * 0.8));
    p.setFont(f);
    p.setPen(ink);
    p.drawText(box, Qt::AlignCenter, pictureGlyph(image));
    p.restore();
}

SettingsWidgetPricetagSelection::SettingsWidgetPricetagSelection(std::function<void()> onDelete,
    std::function<void(const QString &)> onChange, const QString &title, const std::vector<PriceTagObject> &tags,
    const QString &selected, QWidget *parent)
    : QWidget(parent)
{
    const UiUtil::ThemeColors theme = UiUtil::theme();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 4, 8);
    auto *top = new QHBoxLayout();
    m_title = new QLabel(title, this);
    UiUtil::setInk(m_title, &UiUtil::ThemeColors::text, 16);
    top->addWidget(m_title, 1, Qt::AlignTop);
    auto *remove = new QToolButton(this);
    remove->setObjectName(QStringLiteral("delete"));
    remove->setText(QStringLiteral("\u2716"));
    remove->setFixedSize(40, 40);
    remove->setAutoRaise(true);
    remove->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-size: 24px; }").arg(theme.danger.name()));
    connect(remove, &QToolButton::clicked, this, [onDelete = std::move(onDelete)] {
        if (onDelete) onDelete();
    });
    top->addWidget(remove, 0, Qt::AlignTop);
    column->addLayout(top);
    column->addStretch(1);
    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setMinimumSize(60, 44);
    m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (const PriceTagObject &tag : tags) m_list->addItem(tag.tagName, QString::number(tag.id));
    setSelected(selected);
    // The card never changes its own choice: the page redraws it with the stored one.
    connect(m_list, &QComboBox::activated, this, [this, onChange = std::move(onChange), selected](int index) {
        const QString id = m_list->itemData(index).toString();
        setSelected(selected);
        if (onChange) onChange(id);
    });
    column->addWidget(m_list);
}

void SettingsWidgetPricetagSelection::setSelected(const QString &selected)
{
    m_list->setCurrentIndex(selected.isEmpty() ? -1 : m_list->findData(selected));
}

void SettingsWidgetPricetagSelection::paintEvent(QPaintEvent *)
{
    const bool dark = UiUtil::theme().dark;
    QPainter p(this);
    p.fillRect(rect(), SettingsWidget::fill(dark));
    if (!dark) {
        p.setPen(QPen(UiUtil::theme().edge, 1));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

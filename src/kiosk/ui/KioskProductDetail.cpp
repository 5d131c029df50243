#include "kiosk/ui/KioskProductDetail.h"

#include "kiosk/KioskTexts.h"
#include "kiosk/StringCasingExtension.h"
#include "kiosk/ui/BackNav.h"
#include "kiosk/ui/KioskPicture.h"
#include "shell/ui/UiUtil.h"
#include "kiosk/ui/ProductBanner.h"
#include "kiosk/ui/ProductTag.h"
#include "platform/Decimals.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/Config.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr int kBottomBar = 100;

// A row or bar that runs its action on a tap released inside it.
class TapArea : public QWidget {
public:
    TapArea(std::function<void()> tap, QColor ground, int radius, QWidget *parent)
        : QWidget(parent), m_tap(std::move(tap)), m_ground(std::move(ground)), m_radius(radius)
    {
    }

protected:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (m_tap && rect().contains(event->position().toPoint())) m_tap();
    }
    void paintEvent(QPaintEvent *) override
    {
        if (!m_ground.isValid() || m_ground.alpha() == 0) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), m_radius, m_radius);
        p.fillPath(shape, m_ground);
    }

private:
    std::function<void()> m_tap;
    QColor m_ground;
    int m_radius;
};

// The cart beside the total: drawn, the project ships no picture of it.
class CartIcon : public QWidget {
public:
    CartIcon(QColor ink, QWidget *parent) : QWidget(parent), m_ink(std::move(ink)) { setFixedSize(35, 35); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(m_ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        const QPointF path[] = {{2, 6}, {8, 6}, {12, 24}, {30, 24}, {33, 11}, {10, 11}};
        p.drawPolyline(path, 6);
        p.setBrush(m_ink);
        p.drawEllipse(QPointF(14, 30), 2.5, 2.5);
        p.drawEllipse(QPointF(28, 30), 2.5, 2.5);
    }

private:
    QColor m_ink;
};

QLabel *plainText(const QString &text, int size, const QColor &ink, QWidget *parent, int weight = 400)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setStyleSheet(QStringLiteral("color:%1;font-size:%2px;font-weight:%3;background:transparent;")
                         .arg(ink.name(QColor::HexArgb))
                         .arg(size)
                         .arg(weight));
    return l;
}

// The photo's address as the page loads it: fully encoded, with the marker the back office expects.
QString photoAddress(const ProductObject &product)
{
    const QString photo = product.photo.value_or(QString());
    if (photo.isEmpty()) return QString();
    return QUrl(photo).toString(QUrl::FullyEncoded) + QStringLiteral("?123");
}
}  // namespace

KioskProductDetail::KioskProductDetail(KioskProductDetailAsk ask, Answer answer, QWidget *parent)
    : KioskPage(QStringLiteral("productDetail"), parent)
{
    m_controller = new KioskProductDetailController(std::move(ask), this);
    m_controller->onClose = [this, answer](std::optional<ProductDiscountGrouping> result) {
        QVariant value;
        if (result && answer == Answer::Product) value = QVariant::fromValue(result->product);
        else if (result) value = QVariant::fromValue(*result);
        Navigator::close(this, value);
    };

    auto *body = new QWidget();
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_scroll = name(new QScrollArea(body), QStringLiteral("scroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    m_scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);
    column->addWidget(buildBottomBar(body));
    m_backNav = new BackNav(body, this);

    // Many changes in one turn (a preselection) draw once.
    m_render.setSingleShot(true);
    m_render.setInterval(0);
    connect(&m_render, &QTimer::timeout, this, &KioskProductDetail::render);
    connect(m_controller, &ScreenController::changed, &m_render, qOverload<>(&QTimer::start));
    render();
    // After the first frame, as the page's start-up asks.
    QTimer::singleShot(0, m_controller, [c = m_controller] { c->spawn(c->initState(), QStringLiteral("initState")); });
}

KioskProductDetail::~KioskProductDetail() = default;

void KioskProductDetail::resizeEvent(QResizeEvent *event)
{
    KioskPage::resizeEvent(event);
    m_render.start();
}

TouchButton *KioskProductDetail::box(const QString &id, bool plus, QWidget *parent)
{
    const UiUtil::ThemeColors k = UiUtil::theme();
    TouchButton *b = name(new TouchButton(plus ? QStringLiteral("+") : QStringLiteral("\u2212"), parent), id);
    b->setFixedSize(44, 44);
    b->setRadius(5);
    b->setFontPixelSize(26);
    b->setBold(true);
    b->setBackground(k.kioskAccent);
    b->setLabelColor(k.kioskOnAccent);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void KioskProductDetail::render()
{
    const int scrolled = m_scroll->verticalScrollBar()->value();
    const UiUtil::ThemeColors k = UiUtil::theme();
    KioskProductDetailController *c = m_controller;

    auto *content = new QWidget();
    content->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);
    column->addWidget(buildHeader(content));
    if (!c->sizes().empty()) column->addWidget(buildSizes(content));

    const auto wide = [&](const QString &id, const QString &label, std::function<void()> action) {
        TouchButton *b = name(new TouchButton(label, content), id);
        b->setFixedHeight(50);
        b->setRadius(6);
        b->setFontPixelSize(20);
        b->setBold(true);
        b->setBackground(k.kioskAccent);
        b->setLabelColor(k.kioskOnAccent);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, std::move(action));
        column->addWidget(b);
    };
    wide(QStringLiteral("addBody"), KioskTexts::addToOrderBody, [c] { c->spawn(c->add(), QStringLiteral("add")); });
    if (c->customiseShown()) wide(QStringLiteral("customise"), KioskTexts::customise, [c] { c->customise(); });
    if (c->groupsShown())
        for (const ModifierGroup &g : c->modifierGroups())
            if (c->groupShown(g)) column->addWidget(buildGroup(g, content));
    column->addStretch(1);

    if (QWidget *old = m_scroll->takeWidget()) old->deleteLater();
    m_scroll->setWidget(content);
    // The scroll area fills what it holds; the page's own ground shows through.
    content->setAutoFillBackground(false);
    m_scroll->verticalScrollBar()->setValue(scrolled);

    m_total->setText(c->totalText());
    m_add->setText(c->addButtonText());
}

QWidget *KioskProductDetail::buildHeader(QWidget *parent)
{
    const UiUtil::ThemeColors k = UiUtil::theme();
    KioskProductDetailController *c = m_controller;
    const ProductObject &product = c->product();

    auto *card = new TapArea({}, k.kioskPanel, 20, parent);
    card->setObjectName(nameOf(QStringLiteral("header")));
    card->setFixedHeight(std::max(260, int(height() * 0.3)));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(20);
    row->addWidget(new KioskPicture(photoAddress(product), QColor(0, 0, 0, 26), 20, card), 1);

    auto *right = new QWidget(card);
    auto *info = new QVBoxLayout(right);
    info->setContentsMargins(0, 0, 0, 0);
    info->setSpacing(8);
    auto *marks = new QHBoxLayout();
    marks->setSpacing(8);
    marks->addWidget(new ProductBanner(product, false, right));
    if (!c->tags().empty()) marks->addWidget(new ProductTag(product.id, c->tags(), false, right));
    marks->addStretch(1);
    info->addLayout(marks);
    QLabel *title = name(plainText(product.name, 25, k.text, right, 500), QStringLiteral("name"));
    title->setWordWrap(true);
    info->addWidget(title);
    QLabel *description = name(plainText(product.description.value_or(QString()), 16, k.text, right), QStringLiteral("description"));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description->setMaximumHeight(description->fontMetrics().lineSpacing() * 5 + 4);
    info->addWidget(description, 1);

    auto *priceRow = new QHBoxLayout();
    priceRow->setSpacing(12);
    QLabel *price = name(plainText(c->priceText(), 25, k.kioskPrice, right, 600), QStringLiteral("price"));
    price->setVisible(c->priceShown());
    priceRow->addWidget(price);
    priceRow->addStretch(1);
    TouchButton *minus = box(QStringLiteral("qty.minus"), false, right);
    connect(minus, &QPushButton::clicked, this, [c] { c->minus(); });
    priceRow->addWidget(minus);
    QLabel *quantity = name(plainText(QString::number(product.selectedCount), 30, k.text, right, 600), QStringLiteral("qty"));
    quantity->setMinimumWidth(44);
    quantity->setAlignment(Qt::AlignCenter);
    priceRow->addWidget(quantity);
    TouchButton *plus = box(QStringLiteral("qty.plus"), true, right);
    connect(plus, &QPushButton::clicked, this, [c] { c->spawn(c->plus(), QStringLiteral("plus")); });
    priceRow->addWidget(plus);
    info->addLayout(priceRow);
    row->addWidget(right, 1);
    return card;
}

QWidget *KioskProductDetail::buildSizes(QWidget *parent)
{
    const UiUtil::ThemeColors k = UiUtil::theme();
    KioskProductDetailController *c = m_controller;
    auto *wrap = new QWidget(parent);
    auto *row = new QHBoxLayout(wrap);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addStretch(1);
    const qint64 selected = c->product().selectedSize ? c->product().selectedSize->id : 0;
    const QString fill = k.dark ? QStringLiteral("white") : QStringLiteral("red");
    for (const SizesObject &s : c->sizes()) {
        auto *radio = name(new QRadioButton(s.sizeName, wrap), QStringLiteral("size.") + QString::number(s.id));
        radio->setAutoExclusive(false);
        radio->setChecked(s.id == selected);
        radio->setFocusPolicy(Qt::NoFocus);
        radio->setStyleSheet(QStringLiteral(
            "QRadioButton{color:%1;font-size:25px;spacing:8px;background:transparent;padding:4px 10px;}"
            "QRadioButton::indicator{width:20px;height:20px;border-radius:11px;border:2px solid %2;}"
            "QRadioButton::indicator:checked{background:qradialgradient(cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
            "stop:0 %2,stop:0.5 %2,stop:0.6 transparent);}")
                                 .arg(k.kioskAccent.name(), fill));
        const qint64 id = s.id;
        connect(radio, &QAbstractButton::clicked, this, [c, id] { c->selectSize(id); });
        row->addWidget(radio);
    }
    row->addStretch(1);
    return wrap;
}

QWidget *KioskProductDetail::buildGroup(const ModifierGroup &group, QWidget *parent)
{
    const UiUtil::ThemeColors k = UiUtil::theme();
    KioskProductDetailController *c = m_controller;
    auto *section = new QWidget(parent);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    const qint64 id = group.category.modicatId;
    auto *header = new TapArea([c, id] { c->toggleGroup(id); }, k.kioskBar, 4, section);
    header->setObjectName(nameOf(QStringLiteral("group.") + QString::number(id)));
    header->setFixedHeight(56);
    auto *bar = new QHBoxLayout(header);
    bar->setContentsMargins(16, 0, 16, 0);
    QLabel *title = plainText(QString(), 25, k.kioskOnBar, header);
    title->setObjectName(header->objectName() + QStringLiteral(".title"));
    const QString text = c->headerText(group);
    title->setText(title->fontMetrics().elidedText(text, Qt::ElideRight, std::max(200, width() - 140)));
    title->setToolTip(text);
    bar->addWidget(title, 1);
    bar->addWidget(plainText(group.category.isExpanded == 1 ? QStringLiteral("\u25B2") : QStringLiteral("\u25BC"), 18,
        k.kioskOnBar, header));
    column->addWidget(header);

    if (c->rowsShown(group))
        for (const ModifiersObject &m : group.modifier)
            if (c->modifierShown(m)) column->addWidget(buildAddOption(m, group, section));
    return section;
}

QWidget *KioskProductDetail::buildAddOption(const ModifiersObject &modifier, const ModifierGroup &group, QWidget *parent)
{
    const UiUtil::ThemeColors k = UiUtil::theme();
    KioskProductDetailController *c = m_controller;
    const ModifierCategoryObject category = group.category;
    const ModifiersObject mod = modifier;
    const auto add = [c, mod, category] { c->addMod(c->product(), mod, category); };
    auto *row = new TapArea(add, k.kioskPanel, 10, parent);
    const QString id = QStringLiteral("mod.") + QString::number(modifier.id);
    row->setObjectName(nameOf(id));
    row->setFixedHeight(91);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(8, 8, 12, 8);
    line->setSpacing(14);
    const std::optional<FilesObject> file = c->image(modifier.imageId);
    auto *picture = new KioskPicture(file ? file->url.value_or(QString()) : QString(), QColor(0, 0, 0, 20), 8, row);
    picture->setFixedSize(75, 75);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(picture);
    QLabel *title = plainText(StringCasingExtension::toTitleCase(modifier.modifiersName.toLower()), 20, k.text, row);
    title->setWordWrap(true);
    line->addWidget(title, 1);

    const qint64 count = KioskProductDetailController::getModCount(c->product(), modifier);
    if (count > 0) {
        QLabel *badge = plainText(QString::number(count), 15, k.kioskOnAccent, row, 700);
        badge->setObjectName(row->objectName() + QStringLiteral(".badge"));
        badge->setFixedSize(30, 30);
        badge->setAlignment(Qt::AlignCenter);
        const QColor ground = k.kioskCount;
        badge->setStyleSheet(badge->styleSheet() + QStringLiteral("background:%1;border-radius:6px;").arg(ground.name(QColor::HexArgb)));
        line->addWidget(badge);
    }
    const double price = modifier.price.value_or(0.0);
    if (price != 0.0) line->addWidget(plainText(Config::currency() + utils::fixed2(price), 18, k.kioskPrice, row, 600));
    if (count > 0) {
        TouchButton *minus = box(id + QStringLiteral(".minus"), false, row);
        const qint64 modId = modifier.id;
        connect(minus, &QPushButton::clicked, this, [c, modId] { c->removeMod(modId); });
        line->addWidget(minus);
        QLabel *shown = plainText(QString::number(count), 20, k.text, row, 600);
        shown->setMinimumWidth(28);
        shown->setAlignment(Qt::AlignCenter);
        line->addWidget(shown);
    }
    TouchButton *plus = box(id + QStringLiteral(".plus"), true, row);
    connect(plus, &QPushButton::clicked, this, add);
    line->addWidget(plus);
    return row;
}

QWidget *KioskProductDetail::buildBottomBar(QWidget *parent)
{
    const UiUtil::ThemeColors k = UiUtil::theme();
    auto *bar = new TapArea({}, k.kioskBar, 0, parent);
    bar->setObjectName(nameOf(QStringLiteral("bottomBar")));
    bar->setFixedHeight(kBottomBar);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(20, 5, 20, 5);
    row->setSpacing(12);
    row->addWidget(new CartIcon(k.kioskOnBar, bar));
    row->addWidget(plainText(KioskTexts::totalLabel, 22, k.kioskOnBar, bar, 500));
    m_total = name(plainText(QString(), 24, k.dark ? k.kioskPrice : k.kioskOnBar, bar, 700), QStringLiteral("total"));
    row->addWidget(m_total);
    row->addStretch(1);
    const auto button = [&](const QString &id, const QString &label, bool strong) {
        TouchButton *b = name(new TouchButton(label, bar), id);
        b->setFixedSize(165, 90);
        b->setRadius(8);
        b->setFontPixelSize(20);
        b->setBold(true);
        // On the light theme's black bar the strong button turns white.
        b->setBackground(strong ? k.kioskChoice : QColor(Qt::transparent));
        b->setLabelColor(strong ? k.onLight : k.kioskOnBar);
        b->setBorder(k.kioskChoice, strong ? 0 : 2);
        b->setFocusPolicy(Qt::NoFocus);
        row->addWidget(b);
        return b;
    };
    KioskProductDetailController *c = m_controller;
    TouchButton *cancel = button(QStringLiteral("cancel"), KioskTexts::cancel, false);
    connect(cancel, &QPushButton::clicked, this, [c] { c->cancel(); });
    m_add = button(QStringLiteral("add"), KioskTexts::addToOrder, true);
    connect(m_add, &QPushButton::clicked, this, [c] { c->spawn(c->add(), QStringLiteral("add")); });
    return bar;
}

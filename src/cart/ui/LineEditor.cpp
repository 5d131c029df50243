#include "cart/ui/LineEditor.h"

#include "platform/ui/TouchButton.h"
#include "shell/colors.h"
#include "shell/ui/DragScroll.h"
#include "shell/ui/UiUtil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

namespace {
constexpr int kGap = 10;
constexpr int kTileMargin = 20;
constexpr int kTabIndent = 20;
constexpr int kIconPixels = 40;
constexpr int kNarrowButtonWidth = 150;

QPixmap circleGlyph(bool plus, const QColor &colour, int size)
{
    const qreal dpr = 2.0;
    QPixmap pixmap(int(size * dpr), int(size * dpr));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(QPen(colour, s / 14.0, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.76));
    p.drawLine(QPointF(s * 0.32, s / 2), QPointF(s * 0.68, s / 2));
    if (plus) p.drawLine(QPointF(s / 2, s * 0.32), QPointF(s / 2, s * 0.68));
    return pixmap;
}

// Text on up to `lines` lines; a longer text fades out over its last line.
class FadingLabel : public QLabel {
public:
    FadingLabel(const QString &text, int lines, QWidget *parent) : QLabel(text, parent), m_lines(lines)
    {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setColour(const QColor &colour) { m_colour = colour; }
    QSize sizeHint() const override { return {QLabel::sizeHint().width(), fontMetrics().lineSpacing() * m_lines}; }
    QSize minimumSizeHint() const override { return {0, fontMetrics().lineSpacing()}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const qreal dpr = devicePixelRatioF();
        QImage image(size() * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        const int room = std::min(height(), fontMetrics().lineSpacing() * m_lines);
        const QRect box(0, 0, width(), room);
        {
            QPainter ip(&image);
            ip.setFont(font());
            ip.setPen(m_colour);
            const QRect needed = ip.boundingRect(QRect(0, 0, width(), 100000), Qt::TextWordWrap | Qt::AlignLeft, text());
            ip.setClipRect(box);
            ip.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text());
            if (needed.height() > room) {
                QLinearGradient fade(0, room - fontMetrics().lineSpacing(), 0, room);
                // A mask: only the fade's alpha counts, not its colour.
                fade.setColorAt(0, Qt::black);
                fade.setColorAt(1, Qt::transparent);
                ip.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                ip.fillRect(QRect(0, 0, width(), room), fade);
            }
        }
        QPainter p(this);
        p.drawImage(0, 0, image);
    }

private:
    int m_lines;
    QColor m_colour;
};

// The modifier grid: its tiles are placed whenever its width changes.
class TileGrid : public QWidget {
public:
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        if (onResize && event->size().width() != event->oldSize().width()) onResize();
    }
};

QScrollArea *scroller(QWidget *inner, Qt::Orientation along, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(inner);
    // A strip across is dragged by the finger; a bar would take its room.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(along == Qt::Vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    DragScroll::enable(area);
    return area;
}
}  // namespace

// --- the dark tile picture ------------------------------------------------------------------

namespace ModifierPictures {
QImage picture(const QString &name)
{
    if (name != modifierBackgroundDark) return {};
    static const QImage drawn = [] {
        QImage image(240, 160, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The dark modifier picture is artwork of its own, in either theme.
        QLinearGradient base(0, 0, 240, 160);
        base.setColorAt(0, QColor(0x45, 0x48, 0x4e));
        base.setColorAt(1, QColor(0x22, 0x24, 0x28));
        p.fillRect(image.rect(), base);
        // Fine diagonal grain, so the tile reads as a surface and not a hole.
        p.setPen(QPen(QColor(255, 255, 255, 14), 6));
        for (int x = -160; x < 240; x += 22) p.drawLine(x, 160, x + 160, 0);
        QRadialGradient glow(60, 30, 140);
        glow.setColorAt(0, QColor(255, 255, 255, 30));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(image.rect(), glow);
        return image;
    }();
    return drawn;
}
}  // namespace ModifierPictures

// --- a modifier tile ---------------------------------------------------------------------------

ModifierTile::ModifierTile(const ModifiersObject &modifier, LineEditorController &controller, bool dark, QWidget *parent)
    : PressArea(parent), m_fill(utils::getColor(modifier.color)), m_dark(dark),
      m_outline(UiUtil::themeFor(dark).tileOutline)
{
    const QString name = QStringLiteral("editor.modifier.") + QString::number(modifier.id);
    setObjectName(name);
    // On a colour of its own the text takes whichever of black and white reads on it.
    const UiUtil::ThemeColors t = UiUtil::theme();
    const QColor ink = !m_fill ? t.text : m_fill->lightnessF() < 0.55 ? t.onColour : t.onLight;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 6, 4);
    column->setSpacing(0);
    auto *title = new FadingLabel(modifier.modifiersName, 3, this);
    title->setObjectName(name + QStringLiteral(".name"));
    title->setColour(ink);
    QFont font = title->font();
    font.setPixelSize(16);
    title->setFont(font);
    column->addWidget(title, 0, Qt::AlignTop);
    column->addStretch(1);

    auto *corner = new QHBoxLayout;
    corner->setSpacing(2);
    corner->addStretch(1);
    const std::optional<QString> quantity = controller.getQuantity(modifier.id);
    if (quantity && quantity->isEmpty()) {
        auto *price = new QLabel(LineEditorController::priceLabel(modifier.price), this);
        price->setObjectName(name + QStringLiteral(".price"));
        price->setTextFormat(Qt::PlainText);
        UiUtil::setInk(price, ink, 15);
        price->setAttribute(Qt::WA_TransparentForMouseEvents);
        corner->addWidget(price);
        corner->addSpacing(6);
    } else if (quantity) {
        auto *minus = new TouchButton(QString(), this);
        minus->setObjectName(name + QStringLiteral(".minus"));
        minus->setIcon(QIcon(circleGlyph(false, ink, kIconPixels)));
        minus->setIconSize(QSize(kIconPixels, kIconPixels));
        minus->setBackground(Qt::transparent);
        minus->setPadding(QMargins(0, 0, 0, 0));
        QPointer<LineEditorController> target(&controller);
        connect(minus, &QPushButton::clicked, this, [target, modifier] {
            if (target) target->reduceModifier(modifier);
        });
        auto *count = new QLabel(*quantity, this);
        count->setObjectName(name + QStringLiteral(".quantity"));
        count->setTextFormat(Qt::PlainText);
        UiUtil::setInk(count, ink, 18, QFont::Bold);
        count->setAttribute(Qt::WA_TransparentForMouseEvents);
        // No action of its own: a tap on it is a tap on the tile.
        auto *plus = new QLabel(this);
        plus->setObjectName(name + QStringLiteral(".plus"));
        plus->setPixmap(circleGlyph(true, ink, kIconPixels));
        plus->setAttribute(Qt::WA_TransparentForMouseEvents);
        corner->addWidget(minus);
        corner->addWidget(count);
        corner->addWidget(plus);
    }
    column->addLayout(corner);

    QPointer<LineEditorController> target(&controller);
    onTap = [target, modifier] {
        if (target) target->addModifier(modifier);
    };
}

void ModifierTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, 8, 8);
    if (m_fill) {
        p.fillPath(shape, *m_fill);
    } else if (m_dark) {
        const QImage image = ModifierPictures::picture(ModifierPictures::modifierBackgroundDark);
        const QSize covered = image.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRect target(QPoint((width() - covered.width()) / 2, (height() - covered.height()) / 2), covered);
        p.setClipPath(shape);
        p.drawImage(target, image);
        p.setClipping(false);
    }
    if (m_outline.isValid()) p.strokePath(shape, QPen(m_outline, 1));
}

// --- the panel ------------------------------------------------------------------------------------

LineEditor::LineEditor(LineEditorController &controller, QWidget *parent) : QWidget(parent), m_controller(controller)
{
    setObjectName(QStringLiteral("editor"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    connect(&m_controller, &ScreenController::changed, this, &LineEditor::getModifierList);
    getModifierList();
}

void LineEditor::setScreenSize(const QSizeF &size)
{
    m_screen = size;
    getModifierList();
}

QSizeF LineEditor::screenSize() const
{
    if (!m_screen.isEmpty()) return m_screen;
    return window() ? QSizeF(window()->size()) : QSizeF(size());
}

void LineEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSizeF screen = screenSize();
    const bool wide = LineEditorController::wide(screen.width());
    const bool portrait = screen.height() > screen.width();
    if (wide != m_builtWide || portrait != m_builtPortrait) getModifierList();
    else layTiles();
}

void LineEditor::getModifierList()
{
    while (QLayoutItem *item = m_column->takeAt(0)) {
        // Out of the tree at once, so nothing finds the old bands; deleted
        // later, since a tap on one of them may still be on the stack.
        if (QWidget *w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    m_tiles.clear();
    const QSizeF screen = screenSize();
    m_builtWide = LineEditorController::wide(screen.width());
    m_builtPortrait = screen.height() > screen.width();

    m_column->addSpacing(kGap);
    m_column->addWidget(tabs());
    m_column->addWidget(modifierArea(), 1);
    m_column->addWidget(buttonBar());
    layTiles();
}

QWidget *LineEditor::tabs()
{
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(kTabIndent, 0, 0, 0);
    row->setSpacing(kGap);
    const UiUtil::ThemeColors colors = UiUtil::theme();
    for (const ModifierGroup &group : m_controller.cart().modifierGroups) {
        auto *tab = new TouchButton(group.category.modifierscategoriesName, strip);
        tab->setObjectName(QStringLiteral("editor.tab.") + QString::number(group.category.modicatId));
        tab->setFontPixelSize(16);
        tab->setLabelColor(colors.text);
        tab->setBorder(UiUtil::withOpacity(colors.text, 0.5), 1);
        tab->setRadius(8);
        tab->setFixedHeight(std::max(24, int(std::lround(LineEditorController::tabHeight())) - 8));
        tab->setBackground(m_controller.isSelectedGroup(group) ? UiUtil::withOpacity(colors.edge, 0.35)
                                                               : QColor(Qt::transparent));
        const qint64 id = group.category.modicatId;
        QPointer<LineEditorController> target(&m_controller);
        connect(tab, &QPushButton::clicked, this, [target, id] {
            if (target) target->selectGroup(id);
        });
        row->addWidget(tab);
    }
    row->addStretch(1);
    auto *area = scroller(strip, Qt::Horizontal, this);
    area->setObjectName(QStringLiteral("editor.tabs"));
    area->setFixedHeight(int(std::lround(LineEditorController::tabHeight())));
    return area;
}

QWidget *LineEditor::modifierArea()
{
    const std::optional<ModifierGroup> &group = m_controller.cart().selectedModifierGroup;
    if (!group) {
        auto *empty = new QLabel(LineEditorTexts::noModifiers, this);
        empty->setObjectName(QStringLiteral("editor.empty"));
        empty->setTextFormat(Qt::PlainText);
        empty->setAlignment(Qt::AlignCenter);
        UiUtil::setInk(empty, UiUtil::theme().text, 18);
        return empty;
    }
    auto *grid = new TileGrid;
    grid->setObjectName(QStringLiteral("editor.modifiers"));
    grid->onResize = [this] { layTiles(); };
    m_grid = grid;
    const bool dark = UiUtil::isDarkTheme();
    // The group as the cart shows it now: the tab holds a copy taken when it was chosen.
    for (const ModifiersObject &modifier : group->modifier)
        m_tiles.append(new ModifierTile(modifier, m_controller, dark, grid));
    return scroller(grid, Qt::Vertical, this);
}

void LineEditor::layTiles()
{
    if (!m_grid || m_tiles.isEmpty()) return;
    const QSizeF screen = screenSize();
    const bool portrait = screen.height() > screen.width();
    const int columns = m_controller.gridColumns(portrait);
    const double ratio = LineEditorController::tileAspectRatio(screen, portrait);
    const int width = m_grid->width();
    const double tileWidth = std::max(1.0, (width - 2.0 * kTileMargin - kGap * (columns - 1.0)) / columns);
    const double tileHeight = std::max(1.0, tileWidth / ratio);
    int index = 0;
    for (const QPointer<ModifierTile> &tile : std::as_const(m_tiles)) {
        if (!tile) continue;
        const int r = index / columns;
        const int c = index % columns;
        tile->setGeometry(int(kTileMargin + c * (tileWidth + kGap)), int(kTileMargin + r * (tileHeight + kGap)),
            int(tileWidth), int(tileHeight));
        ++index;
    }
    const int rows = (index + columns - 1) / columns;
    m_grid->setMinimumHeight(int(2 * kTileMargin + rows * tileHeight + (rows - 1) * kGap));
}

QWidget *LineEditor::button(const QString &text, const QString &element, std::function<void()> onTap, int fontPixels)
{
    auto *b = new TouchButton(text);
    b->setObjectName(QStringLiteral("editor.") + element);
    UiUtil::getButtonStyle().applyTo(b);
    b->setFontPixelSize(fontPixels);
    b->setShrinkToFit(true);
    b->setPadding(QMargins(6, 4, 6, 4));
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(b, &QPushButton::clicked, this, std::move(onTap));
    return b;
}

QWidget *LineEditor::buttonBar()
{
    const QSizeF screen = screenSize();
    const bool wide = LineEditorController::wide(screen.width());
    const bool sizes = LineEditorController::showsChangeSize();
    QPointer<LineEditorController> c(&m_controller);
    auto run = [c](QCoro::Task<void> (LineEditorController::*action)(), const char *what) {
        return [c, action, what] {
            if (c) c->spawn((c.data()->*action)(), QString::fromLatin1(what));
        };
    };

    auto *discount = button(LineEditorTexts::discount, QStringLiteral("discount"), run(&LineEditorController::discount, "discount"));
    auto *price = button(LineEditorTexts::changePrice, QStringLiteral("changePrice"),
        run(&LineEditorController::selectChangePrice, "selectChangePrice"));
    auto *tag = button(LineEditorTexts::priceTag, QStringLiteral("priceTag"), run(&LineEditorController::selectPriceTag, "selectPriceTag"));
    QWidget *size = sizes ? button(LineEditorTexts::changeSize, QStringLiteral("changeSize"), run(&LineEditorController::sizeButton, "sizeButton"))
                          : nullptr;
    auto *quantity = button(LineEditorTexts::changeQty, QStringLiteral("changeQty"),
        run(&LineEditorController::selectChangeQuanity, "selectChangeQuanity"));
    auto *notes = button(LineEditorTexts::notes, QStringLiteral("notes"), run(&LineEditorController::selectKitchenNote, "selectKitchenNote"));
    const UiUtil::ThemeColors colors = UiUtil::theme();
    static_cast<TouchButton *>(notes)->setBackground(UiUtil::withOpacity(colors.note, 0.5));
    auto *confirm = button(LineEditorTexts::confirm, QStringLiteral("confirm"), run(&LineEditorController::_confirmClick, "_confirmClick"), 20);
    static_cast<TouchButton *>(confirm)->setBackground(UiUtil::withOpacity(colors.danger, 0.5));

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("editor.bar"));
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, colors.toolBar);
    bar->setPalette(palette);
    bar->setFixedHeight(int(LineEditorController::barHeight(screen.width())));
    auto *row = new QHBoxLayout(bar);
    // The narrow bar is as tall as its "Confirm": no room above or below.
    row->setContentsMargins(kGap / 2, wide ? 5 : 0, kGap / 2, wide ? 5 : 0);
    row->setSpacing(kGap / 2);

    if (wide) {
        auto *left = new QGridLayout;
        left->setSpacing(kGap / 2);
        QList<QWidget *> first{discount, price, tag};
        QList<QWidget *> second{quantity, notes};
        if (size) second.prepend(size);
        for (int i = 0; i < first.size(); ++i) {
            first[i]->setFixedHeight(50);
            left->addWidget(first[i], 0, i);
        }
        // Without "Change Size" the other two share the row.
        for (int i = 0; i < second.size(); ++i) {
            second[i]->setFixedHeight(50);
            if (second.size() == 3) left->addWidget(second[i], 1, i);
            else left->addWidget(second[i], 1, i == 0 ? 0 : 1, 1, i == 0 ? 1 : 2);
        }
        row->addLayout(left, 3);
        confirm->setFixedHeight(110);
        row->addWidget(confirm, 1);
        return bar;
    }

    auto *strip = new QWidget;
    auto *columns = new QHBoxLayout(strip);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(kGap / 2);
    const QList<QList<QWidget *>> groups{{discount, size}, {price, tag}, {quantity, notes}};
    for (const QList<QWidget *> &group : groups) {
        auto *stack = new QVBoxLayout;
        stack->setSpacing(kGap / 2);
        for (QWidget *w : group) {
            if (!w) continue;
            w->setFixedWidth(kNarrowButtonWidth);
            w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
            stack->addWidget(w);
        }
        columns->addLayout(stack);
    }
    confirm->setFixedSize(kNarrowButtonWidth, 100);
    columns->addWidget(confirm);
    columns->addStretch(1);
    auto *area = scroller(strip, Qt::Horizontal, bar);
    area->setObjectName(QStringLiteral("editor.buttons"));
    row->addWidget(area);
    return bar;
}

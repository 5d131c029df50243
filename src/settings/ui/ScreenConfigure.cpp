#include "settings/ui/ScreenConfigure.h"

#include "catalogue/CategoryObject.h"
#include "catalogue/ProductObject.h"
#include "platform/Spawn.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/ScreenConfigureController.h"
#include "settings/SettingsTexts.h"
#include "shell/ui/CustomButtons.h"
#include "shell/ui/UiUtil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kButtonColumns = 4;
const QString kCategoryType = QStringLiteral("Category");
const QString kProductType = QStringLiteral("Product");
const QString kProductsRoute = QStringLiteral("/LabelPrintScreen");
const QString kCategoriesRoute = QStringLiteral("/CategoryListingScreen");

bool pickerRegistered(const QString &route)
{
    Navigator *nav = Navigator::root();
    return nav && nav->hasRoute(route);
}
}  // namespace

ScreenConfigure::ScreenConfigure(QWidget *parent)
    : Page(QStringLiteral("screenConfigure"), parent), m_controller(new ScreenConfigureController(this)), m_grid(new QWidget()),
      m_cells(new QGridLayout(m_grid))
{
    setTitle(SettingsTexts::screenConfigureTitle);
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(12, 12, 12, 12);
    m_cells->setContentsMargins(0, 0, 0, 0);
    m_cells->setSpacing(8);
    for (int c = 0; c < kButtonColumns; ++c) m_cells->setColumnStretch(c, 1);
    auto *holder = new QWidget();
    auto *v = new QVBoxLayout(holder);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(m_grid);
    v->addStretch(1);
    column->addWidget(UiUtil::clearScroll(holder, content(), QStringLiteral("screenConfigure.scroll")), 1);

    // "Add" over "Save" at the bottom right, 10 apart.
    auto *actions = new QVBoxLayout();
    actions->setSpacing(10);
    TouchButton *add = button(QStringLiteral("Add"), QStringLiteral("add"), content());
    TouchButton *save = button(QStringLiteral("Save"), QStringLiteral("save"), content());
    for (TouchButton *b : {add, save}) {
        b->setMinimumSize(110, kTouchHeight);
        b->setBackground(colors().success);
        b->setLabelColor(colors().onColour);
        b->setRadius(kTouchHeight / 2.0);
        actions->addWidget(b);
    }
    auto *corner = new QHBoxLayout();
    corner->addStretch(1);
    corner->addLayout(actions);
    column->addLayout(corner);
    QPointer<ScreenConfigure> self(this);
    connect(add, &QPushButton::clicked, this, [this] { spawn(addNewButton(), QStringLiteral("ScreenConfigure.add")); });
    connect(save, &QPushButton::clicked, this, [this] { m_controller->spawn(m_controller->save(), QStringLiteral("save")); });
    connect(m_controller, &ScreenController::changed, this, &ScreenConfigure::render);
    // The stored list after the first frame.
    QTimer::singleShot(0, m_controller, [c = m_controller] { c->load(); });
}

QCoro::Task<void> ScreenConfigure::addNewButton()
{
    QPointer<ScreenConfigure> self(this);
    Navigator *nav = Navigator::of(this);
    if (!nav) co_return;
    const QVariant answer = co_await nav->showDialog(new AddButtonDialog());
    if (!self || !answer.isValid()) co_return;
    const nlohmann::ordered_json button = nlohmann::ordered_json::parse(answer.toString().toStdString(), nullptr, false);
    if (button.is_object()) self->m_controller->add(button);
}

void ScreenConfigure::render()
{
    qDeleteAll(m_cellWidgets);
    m_cellWidgets.clear();
    const auto &buttons = m_controller->buttons();
    for (int i = 0; i < int(buttons.size()); ++i) {
        auto *cell = new QWidget(m_grid);
        cell->setObjectName(nameOf(QStringLiteral("cell.%1").arg(i)));
        cell->setMinimumHeight(56);
        auto *h = new QHBoxLayout(cell);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(0);
        auto *shown = new CustomButtons(buttons[size_t(i)], {}, cell);
        shown->setObjectName(nameOf(QStringLiteral("button.%1").arg(i)));
        // Filling its cell, whatever size the till gives it.
        shown->setMinimumSize(0, 56);
        shown->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        shown->installEventFilter(this);
        h->addWidget(shown, 1);
        auto *remove = new TouchButton(QString(), cell);
        remove->setObjectName(nameOf(QStringLiteral("delete.%1").arg(i)));
        remove->setIcon(Icons::bin(colors().danger, 26));
        remove->setIconSize(QSize(26, 26));
        remove->setBackground(colors().paper);
        remove->setBorder(QColor(), 0);
        remove->setFixedSize(44, 56);
        // Queued: the redraw deletes this button, which must first finish its click.
        connect(remove, &QPushButton::clicked, m_controller, [c = m_controller, i] { c->remove(i); }, Qt::QueuedConnection);
        h->addWidget(remove);
        m_cells->addWidget(cell, i / kButtonColumns, i % kButtonColumns);
        m_cellWidgets << cell;
    }
}

int ScreenConfigure::cellAt(const QPoint &globalPos) const
{
    for (int i = 0; i < m_cellWidgets.size(); ++i) {
        QWidget *cell = m_cellWidgets.at(i);
        if (cell->rect().contains(cell->mapFromGlobal(globalPos))) return i;
    }
    return -1;
}

bool ScreenConfigure::eventFilter(QObject *watched, QEvent *event)
{
    // A press on one button and a release over another moves it there.
    if (event->type() == QEvent::MouseButtonPress) {
        m_dragFrom = cellAt(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
    } else if (event->type() == QEvent::MouseButtonRelease && m_dragFrom >= 0) {
        const int from = m_dragFrom;
        m_dragFrom = -1;
        const int to = cellAt(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        if (to >= 0 && to != from) {
            // After this event: the move rebuilds the cells, the watched one with them.
            QTimer::singleShot(0, m_controller, [c = m_controller, from, to] { c->move(from, to); });
            return true;
        }
    }
    return Page::eventFilter(watched, event);
}

AddButtonDialog::AddButtonDialog(QWidget *parent)
    : DialogCard(QStringLiteral("dlg.addButton"), parent), m_state(new AddButtonState(this)), m_title(new QLineEdit(this)),
      m_width(new QLineEdit(this)), m_height(new QLineEdit(this))
{
    const UiUtil::ThemeColors &t = colors();
    setPadding(QMargins(20, 16, 20, 16), 12);
    const QString field = QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 4px; padding: 0 8px; color: %2; }")
                              .arg(t.edge.name(), t.text.name());
    m_title->setObjectName(nameOf(QStringLiteral("title")));
    m_title->setMinimumHeight(44);
    m_title->setStyleSheet(field);
    column()->addWidget(m_title);
    connect(m_title, &QLineEdit::textEdited, m_state, [s = m_state](const QString &text) { s->title = text; });

    auto *types = new QHBoxLayout();
    m_category = button(QStringLiteral("type.Category"), kCategoryType);
    m_product = button(QStringLiteral("type.Product"), kProductType);
    for (TouchButton *b : {m_category, m_product}) {
        b->setMinimumHeight(44);
        b->setCheckable(true);
        types->addWidget(b);
    }
    connect(m_category, &QPushButton::clicked, m_state, [s = m_state] { s->setType(kCategoryType); });
    connect(m_product, &QPushButton::clicked, m_state, [s = m_state] { s->setType(kProductType); });
    column()->addLayout(types);

    auto *sizes = new QHBoxLayout();
    for (auto [edit, caption] : {std::pair{m_width, QStringLiteral("Width")}, std::pair{m_height, QStringLiteral("Height")}}) {
        auto *box = new QVBoxLayout();
        box->setSpacing(2);
        QLabel *l = text(caption.toLower() + QStringLiteral(".caption"), DisplayText(caption), 13, t.caption);
        box->addWidget(l);
        edit->setObjectName(nameOf(caption.toLower()));
        edit->setPlaceholderText(caption);
        edit->setMinimumHeight(44);
        edit->setStyleSheet(field);
        box->addWidget(edit);
        sizes->addLayout(box, 1);
        if (edit == m_width) sizes->addWidget(text(QStringLiteral("x"), DisplayText(QStringLiteral("X")), 18), 0, Qt::AlignBottom);
    }
    m_width->setText(m_state->width);
    m_height->setText(m_state->height);
    connect(m_width, &QLineEdit::textEdited, m_state, [s = m_state](const QString &v) { s->setSize(v, s->height); });
    connect(m_height, &QLineEdit::textEdited, m_state, [s = m_state](const QString &v) { s->setSize(s->width, v); });
    column()->addLayout(sizes);
    m_message = text(QStringLiteral("message"), DisplayText(QString()), 13, t.danger);
    m_message->hide();
    column()->addWidget(m_message);

    m_color = button(QStringLiteral("color"), SettingsTexts::pickColor);
    m_color->setMinimumHeight(44);
    column()->addWidget(m_color);
    connect(m_color, &QPushButton::clicked, this, [this] { spawn(showColorPickerDialog(), QStringLiteral("AddButtonDialog.color")); });
    m_item = button(QStringLiteral("item"), SettingsTexts::pickItem);
    m_item->setMinimumHeight(44);
    UiUtil::getButtonStyle().applyTo(m_item);
    column()->addWidget(m_item);
    connect(m_item, &QPushButton::clicked, this, [this] { spawn(pickItem(), QStringLiteral("AddButtonDialog.item")); });

    TouchButton *add = button(QStringLiteral("add"), QStringLiteral("Add"));
    add->setMinimumSize(120, 48);
    add->setBackground(t.success);
    add->setLabelColor(t.onColour);
    column()->addWidget(add, 0, Qt::AlignHCenter);
    connect(add, &QPushButton::clicked, this, [this] {
        // Refused sizes keep the dialog open with their message.
        if (const std::optional<nlohmann::ordered_json> built = m_state->build()) answer(QString::fromStdString(built->dump()));
        else render();
    });
    connect(m_state, &ScreenController::changed, this, &AddButtonDialog::render);
    setFixedWidth(400);
    render();
}

QCoro::Task<void> AddButtonDialog::pickItem()
{
    QPointer<AddButtonDialog> self(this);
    Navigator *nav = Navigator::of(this);
    if (!nav) co_return;
    const bool products = m_state->type == kProductType;
    const QJsonObject picking{{QStringLiteral("pickerMode"), true}};
    const QString route = products ? kProductsRoute : kCategoriesRoute;
    const QVariant picked = co_await nav->pushNamed(route, picking);
    if (!self) co_return;
    if (products && picked.canConvert<ProductObject>()) {
        const ProductObject p = picked.value<ProductObject>();
        self->m_state->pickProduct({p.id, p.name});
    } else if (!products && picked.canConvert<CategoryObject>()) {
        const CategoryObject c = picked.value<CategoryObject>();
        self->m_state->pickCategory({c.catId, c.catName});
    }
}

QCoro::Task<void> AddButtonDialog::showColorPickerDialog()
{
    QPointer<AddButtonDialog> self(this);
    Navigator *nav = Navigator::of(this);
    if (!nav) co_return;
    QPointer<AddButtonState> state(m_state);
    // Every colour tapped is taken, also when the colour dialog is dismissed.
    // Made before the wait: the compiler mishandles temporaries inside co_await.
    auto *dialog = new ColorPickerDialog(m_state->color, [state](QRgb c) {
        if (state) state->setColor(c);
    });
    co_await nav->showDialog(dialog);
    if (self) self->render();
}

void AddButtonDialog::render()
{
    const UiUtil::ThemeColors &t = colors();
    if (m_title->text() != m_state->title) m_title->setText(m_state->title);
    for (TouchButton *b : {m_category, m_product}) {
        const bool on = b->text() == m_state->type;
        b->setChecked(on);
        // The radio's colour: white in the dark theme, black in the light one.
        b->setBackground(on ? t.text : t.buttonBackground);
        b->setLabelColor(on ? t.canvas : t.text);
    }
    const QString refused = m_state->sizeMessage();
    m_message->setText(refused);
    m_message->setVisible(!refused.isEmpty());
    const QColor colour = QColor::fromRgba(m_state->color);
    UiUtil::getButtonStyle().withBackground(colour).applyTo(m_color);
    m_color->setLabelColor(colour.lightnessF() > 0.6 ? t.onLight : t.onColour);
    m_item->setText(m_state->itemLabel());
    // A list this terminal does not have offers nothing to pick.
    m_item->setVisible(pickerRegistered(m_state->type == kProductType ? kProductsRoute : kCategoriesRoute));
}

const QList<QRgb> &ColorPickerDialog::palette()
{
    static const QList<QRgb> colours{
        0xFFF44336, 0xFFE91E63, 0xFF9C27B0, 0xFF673AB7, 0xFF3F51B5, 0xFF2196F3, 0xFF03A9F4, 0xFF00BCD4, 0xFF009688, 0xFF4CAF50,
        0xFF8BC34A, 0xFFCDDC39, 0xFFFFEB3B, 0xFFFFC107, 0xFFFF9800, 0xFFFF5722, 0xFF795548, 0xFF9E9E9E, 0xFF607D8B,
        0xFFFF5252, 0xFFFF4081, 0xFFE040FB, 0xFF7C4DFF, 0xFF536DFE, 0xFF448AFF, 0xFF40C4FF, 0xFF18FFFF, 0xFF64FFDA, 0xFF69F0AE,
        0xFFB2FF59, 0xFFEEFF41, 0xFFFFFF00, 0xFFFFD740, 0xFFFFAB40, 0xFFFF6E40,
    };
    return colours;
}

ColorPickerDialog::ColorPickerDialog(QRgb current, std::function<void(QRgb)> picked, QWidget *parent)
    : DialogCard(QStringLiteral("dlg.pickColor"), parent)
{
    setPadding(QMargins(20, 16, 20, 16), 12);
    title(DisplayText(SettingsTexts::pickAColor), 20);
    auto *grid = new QGridLayout();
    grid->setSpacing(8);
    auto swatches = std::make_shared<QList<TouchButton *>>();
    const auto mark = [swatches](QRgb chosen) {
        for (TouchButton *s : *swatches) {
            const bool on = s->property("rgb").toUInt() == chosen;
            s->setBorder(on ? UiUtil::theme().onLight : UiUtil::theme().onColour, on ? 4 : 1);
        }
    };
    int i = 0;
    for (QRgb c : palette()) {
        TouchButton *swatch = button(QStringLiteral("swatch.%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')), QString());
        swatch->setProperty("rgb", uint(c));
        swatch->setFixedSize(44, 44);
        swatch->setRadius(22);
        swatch->setBackground(QColor::fromRgba(c));
        *swatches << swatch;
        connect(swatch, &QPushButton::clicked, this, [picked, mark, c] {
            picked(c);
            mark(c);
        });
        grid->addWidget(swatch, i / 7, i % 7);
        ++i;
    }
    column()->addLayout(grid);
    TouchButton *ok = answerButton(QStringLiteral("ok"), QStringLiteral("OK"), true);
    UiUtil::getButtonStyle().applyTo(ok);
    ok->setMinimumSize(110, 48);
    column()->addWidget(ok, 0, Qt::AlignRight);
    mark(current);
}

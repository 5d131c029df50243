#include "printer_setup/ui/PickProducts.h"

#include "platform/Get.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "settings/ui/SettingsRowKit.h"
#include "shell/ui/UiUtil.h"
#include "state/GlobalStateController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QList<qint64> idList(const QJsonValue &value)
{
    QList<qint64> out;
    for (const QJsonValue &v : value.toArray())
        if (v.isDouble()) out << static_cast<qint64>(v.toDouble());
    return out;
}
void clear(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            old->hide();
            old->setObjectName(QString());
            for (QObject *child : old->findChildren<QObject *>()) child->setObjectName(QString());
            old->deleteLater();
        }
        if (QLayout *inner = item->layout()) clear(inner);
        delete item;
    }
}
}  // namespace

PickProducts::PickProducts(const QJsonObject &arguments, QWidget *parent)
    : Page(QStringLiteral("pickProducts"), parent),
      m_controller(new PickProductsController(idList(arguments.value(QStringLiteral("selected"))),
          idList(arguments.value(QStringLiteral("categories"))), this))
{
    SettingsRowKit::darkPage(*this);
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(16, 8, 16, 16);

    m_empty = new QWidget(content());
    auto *empty = new QVBoxLayout(m_empty);
    QLabel *message = label(QStringLiteral("Please select any categories to continue"), 30, QStringLiteral("emptyText"), m_empty);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    TouchButton *emptyBack = button(QStringLiteral("Back"), QStringLiteral("emptyBack"), m_empty);
    emptyBack->setFontPixelSize(18);
    emptyBack->setMinimumWidth(160);
    empty->addStretch(1);
    empty->addWidget(message);
    empty->addSpacing(20);
    empty->addWidget(emptyBack, 0, Qt::AlignHCenter);
    empty->addStretch(1);
    connect(emptyBack, &QPushButton::clicked, this, [this] { Navigator::close(this); });
    column->addWidget(m_empty, 1);

    auto *search = name(new QLineEdit(titleBar()), QStringLiteral("search"));
    search->setPlaceholderText(QStringLiteral("Search products ..."));
    search->setMinimumSize(300, 44);
    search->setClearButtonEnabled(true);
    search->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border-radius: 22px; padding: 0 16px; font-size: 16px; }")
                              .arg(colors().outlinedBackground.name(), colors().text.name()));
    addTrailing(search);
    TouchButton *saveTop = button(QStringLiteral("\U0001F4BE"), QStringLiteral("saveTop"), titleBar());
    saveTop->setFixedSize(kTouchHeight, kTouchHeight);
    addTrailing(saveTop);
    connect(saveTop, &QPushButton::clicked, this, &PickProducts::save);
    connect(search, &QLineEdit::textEdited, m_controller, &PickProductsController::search);

    m_body = new QWidget();
    auto *bodyColumn = new QVBoxLayout(m_body);
    bodyColumn->setContentsMargins(0, 0, 0, 80);
    m_top = new QVBoxLayout();
    bodyColumn->addLayout(m_top);
    auto *pickers = new QHBoxLayout();
    m_category = name(new QComboBox(m_body), QStringLiteral("category"));
    m_category->setPlaceholderText(QStringLiteral("Category"));
    m_subCategory = name(new QComboBox(m_body), QStringLiteral("subcategory"));
    m_subCategory->setPlaceholderText(QStringLiteral("Subcategory"));
    for (QComboBox *box : {m_category, m_subCategory}) {
        box->setMinimumHeight(44);
        pickers->addWidget(box, 1);
    }
    bodyColumn->addLayout(pickers);
    m_products = new QVBoxLayout();
    bodyColumn->addLayout(m_products);
    bodyColumn->addStretch(1);
    connect(m_category, &QComboBox::activated, this, [this](int index) {
        m_controller->chooseCategory(m_category->itemData(index).toLongLong());
    });
    connect(m_subCategory, &QComboBox::activated, this, [this](int index) {
        m_controller->chooseSubCategory(m_subCategory->itemData(index).toLongLong());
    });
    column->addWidget(UiUtil::clearScroll(m_body, content(), nameOf(QStringLiteral("rows"))), 1);

    m_save = button(QStringLiteral("\u2714"), QStringLiteral("save"), this);
    m_save->setFixedSize(64, 64);
    m_save->setRadius(-1);
    m_save->setFontPixelSize(28);
    m_save->setBackground(colors().success);
    m_save->setLabelColor(colors().onColour);
    connect(m_save, &QPushButton::clicked, this, &PickProducts::save);

    connect(m_controller, &ScreenController::changed, this, &PickProducts::render);
    if (auto *state = Get::find<GlobalStateController>()) connect(state, &GlobalStateController::changed, this, &PickProducts::render);
    render();
    PickProductsController *c = m_controller;
    QTimer::singleShot(0, c, [c] { c->spawn(c->load(), QStringLiteral("load")); });
}

void PickProducts::back() { save(); }
void PickProducts::save() { Navigator::close(this, m_controller->result()); }

void PickProducts::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    m_save->move(width() - m_save->width() - 24, height() - m_save->height() - 24);
    m_save->raise();
}

void PickProducts::render()
{
    PickProductsController *c = m_controller;
    const bool empty = c->categoryIds().isEmpty();
    m_empty->setVisible(empty);
    m_body->parentWidget()->parentWidget()->setVisible(!empty);
    m_save->raise();
    if (empty) return;
    clear(m_top);
    clear(m_products);
    const QString ink = colors().text.name();
    auto heading = [&](const QString &text) {
        QLabel *l = label(text, 18, QString(), m_body);
        l->setStyleSheet(QStringLiteral("color:%1;font-weight:bold;").arg(ink));
        m_top->addWidget(l);
    };
    heading(QStringLiteral("Selected categories"));
    auto *cards = new QHBoxLayout();
    for (qint64 id : c->categoryIds()) {
        QLabel *card = label(c->categoryName(id), 16, QStringLiteral("categoryCard.%1").arg(id), m_body);
        UiUtil::setBoxStyle(card, colors().outlinedBackground, 8, colors().text, colors().edge);
        card->setContentsMargins(12, 8, 12, 8);
        cards->addWidget(card);
    }
    cards->addStretch(1);
    m_top->addLayout(cards);
    heading(QStringLiteral("Selected Products"));
    auto *chips = new QHBoxLayout();
    for (qint64 id : c->selected()) {
        TouchButton *chip = button(c->productName(id) + QStringLiteral("  \u2715"), QStringLiteral("chip.%1").arg(id), m_body);
        chip->setRadius(18);
        connect(chip, &QPushButton::clicked, this, [this, id] { m_controller->setTicked(id, false); });
        chips->addWidget(chip);
    }
    chips->addStretch(1);
    m_top->addLayout(chips);

    m_category->clear();
    for (const CategoryObject &cat : c->categories()) m_category->addItem(cat.catName, cat.catId);
    m_category->setCurrentIndex(c->category() ? m_category->findData(c->category()->catId) : -1);
    m_subCategory->clear();
    for (const SubCategoryObject &s : c->subCategories()) m_subCategory->addItem(s.subName, s.subId);
    m_subCategory->setCurrentIndex(c->subCategory() ? m_subCategory->findData(c->subCategory()->subId) : -1);

    if (!c->list()) {
        m_products->addWidget(label(QStringLiteral("\u2026"), 20, QStringLiteral("loading"), m_body), 0, Qt::AlignCenter);
        return;
    }
    const QString boxStyle = QStringLiteral("QCheckBox { color: %1; font-size: 16px; padding: 8px; } QCheckBox::indicator { width: 28px; height: 28px; }").arg(ink);
    for (const ProductObject &p : *c->list()) {
        auto *box = name(new QCheckBox(p.name, m_body), QStringLiteral("product.%1").arg(p.id));
        box->setStyleSheet(boxStyle);
        box->setMinimumHeight(48);
        box->setChecked(c->selected().contains(p.id));
        const qint64 id = p.id;
        connect(box, &QCheckBox::toggled, this, [this, id](bool on) { m_controller->setTicked(id, on); }, Qt::QueuedConnection);
        m_products->addWidget(box);
    }
}

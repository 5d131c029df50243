#include "till/ui/CatalogueBars.h"

#include "platform/ui/TouchButton.h"
#include "shell/Pref.h"
#include "shell/ui/DragScroll.h"
#include "shell/ui/UiUtil.h"
#include "shell/ui/UnavailableWidget.h"
#include "till/CatalogueTexts.h"
#include "till/ProductScreenState.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace {
constexpr int kGridSpacing = 4;

int setting(const char *key, int def)
{
    // A size that is no whole number gives its default; the bar still shows.
    return int(std::clamp<qint64>(Pref::getPrefInt(QString::fromLatin1(key), def), 0, 2000));
}

QScrollArea *horizontalScroller(QWidget *content, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(false);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(content);
    // The bar's own background shows through (setWidget turns the fill on).
    content->setAutoFillBackground(false);
    DragScroll::enable(scroll);
    return scroll;
}

// Removes the bar's buttons; answers how far they were scrolled, so the new
// ones stay where the cashier left them.
int clear(QHBoxLayout *row, QPointer<QWidget> &content)
{
    int scrolled = 0;
    if (content) {
        if (auto *scroll = qobject_cast<QScrollArea *>(content.data()) ? qobject_cast<QScrollArea *>(content.data())
                                                                       : content->findChild<QScrollArea *>())
            scrolled = scroll->horizontalScrollBar()->value();
        row->removeWidget(content);
        content->hide();
        content->deleteLater();
    }
    return scrolled;
}

void restore(QWidget *content, int scrolled)
{
    auto *scroll = qobject_cast<QScrollArea *>(content) ? qobject_cast<QScrollArea *>(content)
                                                        : content->findChild<QScrollArea *>();
    if (scroll) scroll->horizontalScrollBar()->setValue(scrolled);
}
}  // namespace

namespace CatalogueBars {

QWidget *scrollingGrid(const QList<QWidget *> &cells, int height, int rows, double ratio, int spacing, QWidget *parent)
{
    rows = std::max(1, rows);
    const int cellHeight = std::max(1, (height - spacing * (rows - 1)) / rows);
    const int cellWidth = std::max(1, int(cellHeight / ratio));
    auto *content = new QWidget;
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(spacing);
    for (int i = 0; i < cells.size(); ++i) {
        cells[i]->setFixedSize(cellWidth, cellHeight);
        grid->addWidget(cells[i], i % rows, i / rows);
    }
    const int cols = (int(cells.size()) + rows - 1) / rows;
    content->setFixedSize(std::max(0, cols * cellWidth + std::max(0, cols - 1) * spacing), height);
    QScrollArea *scroll = horizontalScroller(content, parent);
    scroll->setFixedHeight(height);
    return scroll;
}

}  // namespace CatalogueBars

// --- sub-categories ------------------------------------------------------------

SubCategoryBar::SubCategoryBar(ProductScreenState &till, QWidget *parent) : QWidget(parent), m_till(till)
{
    setObjectName(QStringLiteral("till.subcategories"));
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    connect(&till, &ScreenController::changed, this, &SubCategoryBar::rebuild);
    rebuild();
}

TouchButton *SubCategoryBar::button(const QString &text, const QString &name, bool selected, std::function<void()> onTap)
{
    auto *b = new TouchButton(text);
    b->setObjectName(name);
    const UiUtil::ThemeColors theme = UiUtil::theme();
    b->setBackground(selected ? theme.highlight : QColor(Qt::transparent));
    b->setLabelColor(theme.text);
    b->setBorder(theme.edge, 1);
    b->setRadius(4);
    b->setFontPixelSize(15);
    b->setShrinkToFit(true);
    connect(b, &QPushButton::clicked, b, std::move(onTap));
    return b;
}

void SubCategoryBar::rebuild()
{
    ProductScreenState &c = m_till;
    std::vector<qint64> shown{c.selectedSubCategoryId, UiUtil::isDarkTheme()};
    for (const SubCategoryObject &s : c.subCategoryList) shown.push_back(s.subId);
    if (m_content && shown == m_shown) return;
    m_shown = std::move(shown);
    const int scrolled = clear(m_row, m_content);
    setVisible(!c.subCategoryList.empty());
    if (c.subCategoryList.empty()) return;

    const bool hideAll = Pref::getPrefBool(QStringLiteral("HIDE_SUBCATEGORY_ALL"));
    auto all = [this, &c] {
        return button(CatalogueTexts::all, QStringLiteral("till.subcategory.all"), c.selectedSubCategoryId == 0,
            [this] { m_till.spawn(m_till.allSubcategoryClicked(), QStringLiteral("allSubcategoryClicked")); });
    };
    QList<QWidget *> subs;
    for (const SubCategoryObject &s : c.subCategoryList)
        subs << button(s.subName, QStringLiteral("till.subcategory.%1").arg(s.subId), c.selectedSubCategoryId == s.subId,
            [this, s] { m_till.spawn(m_till.subcategoryClicked(s), QStringLiteral("subcategoryClicked")); });

    auto *content = new QWidget(this);
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const int n = int(c.subCategoryList.size());
    if (Pref::getPrefBool(QStringLiteral("ENLARDED_SUB_CATEGORY"))) {
        const int height = n < 7 ? setting("ENLARDED_SUB_CATEGORY_SINGLE_HEIGHT", 70)
                                 : setting("ENLARDED_SUB_CATEGORY_DOUBLE_HEIGHT", 100);
        QList<QWidget *> cells;
        if (!hideAll) cells << all();
        cells << subs;
        row->addWidget(CatalogueBars::scrollingGrid(cells, height, n > 5 ? 2 : 1, n < 6 ? 0.8 : 0.4, kGridSpacing, content));
    } else {
        const bool twoLines = Pref::getPrefBool(QStringLiteral("SUB_CATEGORY_TWO_LINE"));
        const int height = twoLines ? 100 : 50;
        row->addSpacing(10);
        if (!hideAll) {
            QWidget *a = all();
            a->setFixedSize(100, height);
            row->addWidget(a);
        }
        // Buttons of 100 x 50 flowing down, then on into the next column.
        row->addWidget(CatalogueBars::scrollingGrid(subs, height, twoLines ? 2 : 1, 50.0 / 100.0, 0, content), 1);
    }
    m_content = content;
    m_row->addWidget(content);
    content->show();
    restore(content, scrolled);
}

// --- categories ----------------------------------------------------------------

CategoryBar::CategoryBar(ProductScreenState &till, QWidget *parent) : QWidget(parent), m_till(till)
{
    setObjectName(QStringLiteral("till.categories"));
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(10, 0, 0, 0);
    m_row->setSpacing(0);
    connect(&till, &ScreenController::changed, this, &CategoryBar::rebuild);
    rebuild();
}

void CategoryBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), UiUtil::theme().categoryBar);
}

void CategoryBar::rebuild()
{
    ProductScreenState &c = m_till;
    const bool gridStyle = c.gridStyleCategory;
    std::vector<qint64> shown{c.selectedCategoryId, gridStyle, UiUtil::isDarkTheme()};
    for (const CategoryObject &category : c.categoryList) shown.push_back(category.catId);
    if (m_content && shown == m_shown) return;
    m_shown = std::move(shown);
    const int scrolled = clear(m_row, m_content);
    const UiUtil::ThemeColors theme = UiUtil::theme();
    const int namePixels = int(std::clamp<qint64>(Pref::getPrefInt(QStringLiteral("CATEGORY_NAME"), 16), 6, 64));
    QList<QWidget *> cells;
    for (const CategoryObject &category : c.categoryList) {
        const bool selected = c.selectedCategoryId == category.catId;
        auto *b = new TouchButton(gridStyle ? category.catName : category.catName.toUpper());
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setObjectName(QStringLiteral("till.category.%1").arg(category.catId));
        b->setFontPixelSize(namePixels);
        b->setLineHeight(1.0);
        b->setShrinkToFit(true);
        b->setLabelColor(selected ? theme.onColour : theme.text);
        b->setBackground(selected ? theme.brand : (gridStyle ? theme.buttonBackground : QColor(Qt::transparent)));
        b->setBorder(theme.edge, 1);
        b->setRadius(gridStyle ? 5 : 0);
        connect(b, &QPushButton::clicked, b, [this, category] {
            m_till.spawn(m_till.categoryClicked(category), QStringLiteral("categoryClicked"));
        });
        if (gridStyle) cells << new UnavailableWidget(b, category.isAVailable());
        else cells << b;
    }
    QWidget *content = nullptr;
    if (gridStyle) {
        const int height = setting("CATEGORY_BUTTON_HEIGHT", 100);
        const int n = int(cells.size());
        content = n == 0 ? new QWidget(this)
                         : CatalogueBars::scrollingGrid(cells, height, n > 5 ? 2 : 1, n < 6 ? 0.8 : 0.4, kGridSpacing, this);
        content->setFixedHeight(height);
    } else {
        // Buttons 150 wide in a strip 100 high.
        content = CatalogueBars::scrollingGrid(cells, 100, 1, 100.0 / 150.0, 0, this);
        const QWidget *screen = window();
        content->setMinimumWidth(int((screen ? screen->width() : width()) * 0.6));
    }
    m_content = content;
    m_row->addWidget(content, 1);
    content->show();
    restore(content, scrolled);
}

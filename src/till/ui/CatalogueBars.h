#pragma once
// The two button bars around the till's product grid: the sub-category bar
// above it and the category bar below it. Each is rebuilt from the
// catalogue's state on every change; a tap hands the choice to it.
// Names: "till.category.<catId>", "till.subcategory.<subId>",
// "till.subcategory.all".
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QHBoxLayout;
class ProductScreenState;
class TouchButton;

class SubCategoryBar : public QWidget {
    Q_OBJECT
public:
    explicit SubCategoryBar(ProductScreenState &till, QWidget *parent = nullptr);

private:
    void rebuild();
    TouchButton *button(const QString &text, const QString &name, bool selected, std::function<void()> onTap);

    ProductScreenState &m_till;
    QHBoxLayout *m_row = nullptr;
    QPointer<QWidget> m_content;
    std::vector<qint64> m_shown;  // what the buttons show: rebuilt only when it changes
};

class CategoryBar : public QWidget {
    Q_OBJECT
public:
    // The style ("GRIDSTYLECATEGORY") is the till's, read at each rebuild.
    explicit CategoryBar(ProductScreenState &till, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();

    ProductScreenState &m_till;
    QHBoxLayout *m_row = nullptr;
    QPointer<QWidget> m_content;
    std::vector<qint64> m_shown;  // what the buttons show: rebuilt only when it changes
};

namespace CatalogueBars {
// A horizontally scrolling grid of `cells`, filled top to bottom and then
// column by column: `rows` rows in `height`, each cell its height over
// `ratio` wide, `spacing` apart.
QWidget *scrollingGrid(const QList<QWidget *> &cells, int height, int rows, double ratio, int spacing,
    QWidget *parent = nullptr);
}  // namespace CatalogueBars

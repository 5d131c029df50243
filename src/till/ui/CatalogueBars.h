#pragma once
// The two button bars around the till's product grid: the sub-category bar
// above it and the category bar below it. Each is rebuilt from the
// catalogue's state on every change; a tap hands the choice to it.
// Names: "till.category.<catId>", "till.subcategory.<subId>",
// "till.subcategory.all".
#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class TillCatalogue;
class TouchButton;

class SubCategoryBar : public QWidget {
    Q_OBJECT
public:
    explicit SubCategoryBar(TillCatalogue &catalogue, QWidget *parent = nullptr);

private:
    void rebuild();
    TouchButton *button(const QString &text, const QString &name, bool selected, std::function<void()> onTap);

    TillCatalogue &m_catalogue;
    QHBoxLayout *m_row = nullptr;
    QPointer<QWidget> m_content;
};

class CategoryBar : public QWidget {
    Q_OBJECT
public:
    explicit CategoryBar(TillCatalogue &catalogue, bool gridStyle, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();

    TillCatalogue &m_catalogue;
    bool m_gridStyle = true;
    QHBoxLayout *m_row = nullptr;
    QPointer<QWidget> m_content;
};

namespace CatalogueBars {
// A horizontally scrolling grid of `cells`, filled top to bottom and then
// column by column: `rows` rows in `height`, each cell its height over
// `ratio` wide, `spacing` apart.
QWidget *scrollingGrid(const QList<QWidget *> &cells, int height, int rows, double ratio, int spacing,
    QWidget *parent = nullptr);
}  // namespace CatalogueBars

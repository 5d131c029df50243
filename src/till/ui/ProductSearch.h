#pragma once
// The product search a typed or scanned code opens (ProductSearchAsk):
// the code in a box, the results below with the first one marked (the one
// Enter takes), driven from the keyboard. ProductSearchRows, the result list
// both search dialogs show, is here too.
#include "shell/ui/DialogCard.h"
#include "till/ProductSearchModel.h"
#include "till/TillAsks.h"

class QLabel;
class QLineEdit;
class QVBoxLayout;
struct RouteOptions;

// At most 20 rows, 350 wide and 40 % of the screen high: the name, below it
// the category, on the right the price. A tapped row is reported; rows are
// "dlg.search.row.<i>".
class ProductSearchRows : public QWidget {
    Q_OBJECT
public:
    ProductSearchRows(ProductSearchModel *model, bool markFirst, bool dimCategory, const QSize &screen,
        QWidget *parent = nullptr);

Q_SIGNALS:
    void tapped(const ProductObject &product);

private:
    void render();

    ProductSearchModel *m_model;
    bool m_markFirst;
    bool m_dimCategory;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_rows = nullptr;
};

class ProductSearch : public DialogCard {
    Q_OBJECT
public:
    ProductSearch(const QString &text, const QSize &screen);
    // On a screen of `screen`'s size (the navigator it opens on).
    static CardDialog *build(const ProductSearchAsk &ask, const QSize &screen, RouteOptions *options);

    ProductSearchModel *model() const { return m_model; }

protected:
    // The keys reach the search through the text box, which holds the focus,
    // before the window's own handling (Escape stands for a tap outside
    // there; here it is ignored).
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    ProductSearchModel *m_model = nullptr;
    QLineEdit *m_text = nullptr;
};

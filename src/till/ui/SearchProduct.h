#pragma once
// "Select Products" (SearchProductAsk): a field with a live result
// list, every product while it is empty. A tapped row answers its product;
// the close icon and a tap outside answer none. No sound, no automatic pick.
#include "shell/ui/DialogCard.h"
#include "till/ProductSearchModel.h"
#include "till/TillAsks.h"

class QLineEdit;
struct RouteOptions;

class SearchProduct : public DialogCard {
    Q_OBJECT
public:
    explicit SearchProduct(const QSize &screen);
    // On a screen of `screen`'s size (the navigator it opens on).
    static CardDialog *build(const SearchProductAsk &ask, const QSize &screen, RouteOptions *options);

    ProductSearchModel *model() const { return m_model; }
    QLineEdit *searchfield() const { return m_field; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    ProductSearchModel *m_model = nullptr;
    QLineEdit *m_field = nullptr;
};

#pragma once
// "Select Products" (DialogKind::SearchProduct): a field with a live result
// list, every product while it is empty. A tapped row answers its product;
// the close icon and a tap outside answer none. No sound, no automatic pick.
#include "platform/ui/CardDialog.h"
#include "shell/DialogHost.h"
#include "till/ProductSearchModel.h"

class QLineEdit;
struct RouteOptions;

class SearchProduct : public CardDialog {
    Q_OBJECT
public:
    explicit SearchProduct(const QSize &screen);
    static CardDialog *build(const DialogRequest &request, RouteOptions *options);

    ProductSearchModel *model() const { return m_model; }
    QLineEdit *searchfield() const { return m_field; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    ProductSearchModel *m_model = nullptr;
    QLineEdit *m_field = nullptr;
};

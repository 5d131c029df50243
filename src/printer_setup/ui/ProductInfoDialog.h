#pragma once
// A product's label dialog: its sale price, edited as it is typed, the
// label's lines, unit, printer and copies, and "Print". Names:
// "dlg.productInfo" with ".price", ".name", ".salePrice", ".barcode",
// ".unit", ".receipt", ".copies" and ".print".
#include "catalogue/ProductObject.h"
#include "shell/ui/DialogCard.h"

#include <QPointer>

class LabelPrintController;
class QCheckBox;
class QComboBox;
class QLineEdit;

class ProductInfoDialog : public DialogCard {
    Q_OBJECT
public:
    static const QStringList &units();  // "Liter" first

    ProductInfoDialog(ProductObject product, LabelPrintController *labels, QWidget *parent = nullptr);
    const ProductObject &product() const { return m_product; }

private:
    void print();

    ProductObject m_product;
    QPointer<LabelPrintController> m_labels;
    QCheckBox *m_name = nullptr;
    QCheckBox *m_price = nullptr;
    QCheckBox *m_barcode = nullptr;
    QCheckBox *m_receipt = nullptr;
    QComboBox *m_unit = nullptr;
    QLineEdit *m_copies = nullptr;
};

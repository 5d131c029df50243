#include "printer_setup/ui/ProductInfoDialog.h"

#include "platform/Decimals.h"
#include "platform/Spawn.h"
#include "platform/ui/TouchButton.h"
#include "printer_setup/LabelPrintController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

const QStringList &ProductInfoDialog::units()
{
    static const QStringList list{QStringLiteral("Liter"), QStringLiteral("Milliliter"), QStringLiteral("Bottle"),
        QStringLiteral("Pieces"), QStringLiteral("Kg"), QStringLiteral("Gram"), QStringLiteral("Pack"), QStringLiteral("Each")};
    return list;
}

ProductInfoDialog::ProductInfoDialog(ProductObject product, LabelPrintController *labels, QWidget *parent)
    : DialogCard(QStringLiteral("dlg.productInfo"), parent), m_product(std::move(product)), m_labels(labels)
{
    setPadding(20, 10);
    const QString ink = colors().text.name();
    const QString textStyle = QStringLiteral("color:%1;font-size:16px;").arg(ink);
    const QString boxStyle = QStringLiteral("QCheckBox { color: %1; font-size: 16px; } QCheckBox::indicator { width: 28px; height: 28px; }").arg(ink);
    auto line = [&](const QString &caption, QWidget *control) {
        auto *h = new QHBoxLayout();
        auto *l = new QLabel(caption, this);
        l->setTextFormat(Qt::PlainText);
        l->setStyleSheet(textStyle);
        l->setMinimumWidth(120);
        h->addWidget(l);
        h->addWidget(control, 1);
        column()->addLayout(h);
    };
    auto box = [&](const QString &id, const QString &text, bool on) {
        auto *b = new QCheckBox(text, this);
        b->setObjectName(nameOf(id));
        b->setStyleSheet(boxStyle);
        b->setChecked(on);
        b->setMinimumHeight(40);
        return b;
    };
    auto *price = new QLineEdit(utils::shortestDecimal(m_product.salePrice), this);
    price->setObjectName(nameOf(QStringLiteral("price")));
    price->setMinimumHeight(44);
    price->setStyleSheet(textStyle);
    // Every reading change is the product's price at once; nothing to cancel.
    connect(price, &QLineEdit::textEdited, this, [this](const QString &text) { LabelPrintController::editPrice(m_product, text); });
    line(QStringLiteral("Price"), price);
    m_name = box(QStringLiteral("name"), m_product.name, true);
    line(QStringLiteral("Name"), m_name);
    m_price = box(QStringLiteral("salePrice"), utils::shortestDecimal(m_product.salePrice), true);
    line(QStringLiteral("Price"), m_price);
    m_barcode = box(QStringLiteral("barcode"), m_product.code.value_or(QStringLiteral("null")), false);
    line(QStringLiteral("Barcode"), m_barcode);
    m_unit = new QComboBox(this);
    m_unit->setObjectName(nameOf(QStringLiteral("unit")));
    m_unit->addItems(units());
    m_unit->setPlaceholderText(QStringLiteral("unit"));
    m_unit->setMinimumHeight(44);
    line(QStringLiteral("Select unit"), m_unit);
    m_receipt = box(QStringLiteral("receipt"), QStringLiteral("Print via Receipt printer"), false);
    column()->addWidget(m_receipt);
    m_copies = new QLineEdit(QStringLiteral("1"), this);
    m_copies->setObjectName(nameOf(QStringLiteral("copies")));
    m_copies->setMinimumHeight(44);
    m_copies->setStyleSheet(textStyle);
    line(QStringLiteral("No of copies"), m_copies);
    TouchButton *printButton = button(QStringLiteral("print"), QStringLiteral("Print"));
    printButton->setBackground(UiUtil::theme().warning);
    printButton->setLabelColor(UiUtil::theme().onColour);
    printButton->setMinimumHeight(48);
    column()->addWidget(printButton);
    connect(printButton, &QPushButton::clicked, this, &ProductInfoDialog::print);
    widthStrut(400);
}

void ProductInfoDialog::print()
{
    bool ok = false;
    const int copies = m_copies->text().trimmed().toInt(&ok);
    // Started together; the print engine keeps their order.
    for (int i = 0; i < (ok ? copies : 1); ++i) {
        std::optional<QString> name, barcode;
        std::optional<double> price;
        if (m_name->isChecked()) name = m_product.name;
        if (m_price->isChecked()) price = m_product.salePrice;
        if (m_barcode->isChecked()) barcode = m_product.code;
        ::spawn(LabelPrintController::printLabel(name, price, barcode, m_unit->currentText(), m_receipt->isChecked()),
            QStringLiteral("ProductInfoDialog.print"));
    }
}

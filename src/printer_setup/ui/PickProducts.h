#pragma once
// "Select Products" of a printer: its categories, the chosen products as
// chips, a category and sub-category to narrow the list, and a checkbox a
// product. Closes with the chosen ids (the back arrow and both saves), or
// with nothing from the empty state's "Back". Names: "pickProducts.search",
// ".save", ".saveTop", ".emptyBack", ".category", ".subcategory",
// ".chip.<id>", ".product.<id>".
#include "printer_setup/PickProductsController.h"
#include "shell/ui/Page.h"

#include <QJsonObject>

class QComboBox;
class QLineEdit;
class QVBoxLayout;
class TouchButton;

class PickProducts : public Page {
    Q_OBJECT
public:
    explicit PickProducts(const QJsonObject &arguments, QWidget *parent = nullptr);
    PickProductsController *controller() const { return m_controller; }

protected:
    void back() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    void save();

    PickProductsController *m_controller;
    QWidget *m_empty = nullptr;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_top = nullptr;
    QVBoxLayout *m_products = nullptr;
    QComboBox *m_category = nullptr;
    QComboBox *m_subCategory = nullptr;
    TouchButton *m_save = nullptr;
};

#pragma once
// "Category Grouping": per order type the categories the till offers, chosen
// in the multi-select picker. Names: "categoryGrouping", ".tile.<n>".
#include "shell/ui/Page.h"

class CategoryGroupingController;

class CategoryGrouping : public Page {
    Q_OBJECT
public:
    explicit CategoryGrouping(QWidget *parent = nullptr);
    CategoryGroupingController *controller() const { return m_controller; }

private:
    CategoryGroupingController *m_controller;
};

#pragma once
// The product, category and modifier status screens: a search field, the
// tabs "Active" and "Inactive", and a row a record with its flags' texts and
// switches. Each takes its list controller or makes one for as long as it is
// open. Names: "<screen>.search", ".tab.active", ".tab.inactive",
// ".row.<id>" with ".open", ".visible" and ".active"; on the product screen
// also ".menu" (the card "dlg.productMenu" with ".category" and
// ".modifiers") and ".sync".
#include "printer_setup/CatalogueListingControllers.h"
#include "printer_setup/LabelPrintController.h"
#include "printer_setup/ListingLease.h"
#include "shell/ui/Page.h"

#include <QList>
#include <functional>
#include <memory>

class QLineEdit;
class QVBoxLayout;
class TouchButton;

class CatalogueStatusPage : public Page {
    Q_OBJECT
public:
    CatalogueStatusPage(const QString &screen, const QString &hint, QWidget *parent = nullptr);
    bool inactiveTab() const { return m_inactiveTab; }
    void showTab(bool inactive);

protected:
    struct Switch {
        QString element;  // "visible" or "active"
        QString text;
        bool on = false;
        std::function<void(bool)> set;
    };
    struct Row {
        qint64 id = 0;
        QString name;
        QList<Switch> switches;
        std::function<void()> tap;  // none: a tap does nothing
    };
    virtual QList<Row> rows() const = 0;
    virtual void searched(const QString &text) = 0;
    // Call once the controller is taken: follows it and the central state.
    void follow(ScreenController *controller);
    void render();
    QLineEdit *search() const { return m_search; }

private:
    QLineEdit *m_search = nullptr;
    TouchButton *m_tabs[2] = {nullptr, nullptr};
    QVBoxLayout *m_list = nullptr;
    bool m_inactiveTab = false;
};

class LabelPrintScreen : public CatalogueStatusPage {
    Q_OBJECT
public:
    explicit LabelPrintScreen(bool pickerMode, QWidget *parent = nullptr);
    LabelPrintController *controller() const { return m_lease.get(); }

protected:
    QList<Row> rows() const override;
    void searched(const QString &text) override;
    // "Updating Product Status" for 3 s, then this screen closes.
    void back() override;

private:
    void openMenu();
    void syncNow();

    bool m_pickerMode;
    ListingLease<LabelPrintController> m_lease;
    QWidget *m_cover = nullptr;
};

class CategoryListingScreen : public CatalogueStatusPage {
    Q_OBJECT
public:
    explicit CategoryListingScreen(bool pickerMode, QWidget *parent = nullptr);
    CategoryListingController *controller() const { return m_lease.get(); }

protected:
    QList<Row> rows() const override;
    void searched(const QString &text) override;
    void back() override;

private:
    bool m_pickerMode;
    ListingLease<CategoryListingController> m_lease;
};

class ModifierListingScreen : public CatalogueStatusPage {
    Q_OBJECT
public:
    explicit ModifierListingScreen(QWidget *parent = nullptr);
    ModifierListingController *controller() const { return m_lease.get(); }

protected:
    QList<Row> rows() const override;
    void searched(const QString &text) override;
    void back() override;

private:
    ListingLease<ModifierListingController> m_lease;
};

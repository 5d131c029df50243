#pragma once
// The customer form ("/addcustomer", "/AddEditCustomer") over its
// controller: the fields in three layouts (landscape rows of three, portrait
// rows of two from 600 wide, one a line below that), the header card and the
// summary cards in landscape, the Name and Phone suggestions, and the action
// button. It closes with the controller's result.
#include "customers/AddEditCustomerController.h"
#include "shell/ui/Page.h"

#include <QJsonObject>
#include <array>
#include <memory>

class QComboBox;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class TextBoxForDelivery;
class TouchButton;

class AddEditCustomer : public Page {
    Q_OBJECT
public:
    explicit AddEditCustomer(const QJsonObject &arguments, QWidget *parent = nullptr);
    ~AddEditCustomer() override;

    AddEditCustomerController *controller() const { return m_controller.get(); }

    enum class Layout { Landscape, PortraitWide, PortraitNarrow };
    static Layout layoutFor(const QSize &size);
    Layout currentLayout() const { return m_layout; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void render();
    void relayout();
    void renderSuggestions();
    void typed(AddEditCustomerController::Field field, const QString &text);
    void openRoute(const QString &route, QJsonObject arguments);

    std::unique_ptr<AddEditCustomerController> m_controller;
    Layout m_layout = Layout::Landscape;
    bool m_focused = false;
    bool m_rendering = false;
    std::array<TextBoxForDelivery *, AddEditCustomerController::kFieldCount> m_fields{};
    QComboBox *m_membership = nullptr;
    QGridLayout *m_grid = nullptr;
    QWidget *m_header = nullptr;
    QLabel *m_headerName = nullptr;
    QLabel *m_headerPhone = nullptr;
    QLabel *m_headerEmail = nullptr;
    QWidget *m_suggestions = nullptr;
    QVBoxLayout *m_suggestionColumn = nullptr;
    int m_suggestionField = -1;
    TouchButton *m_button = nullptr;
    QWidget *m_divider = nullptr;
    QWidget *m_cards = nullptr;
    QLabel *m_free = nullptr;
    QLabel *m_wallet = nullptr;
    QLabel *m_balance = nullptr;
    TouchButton *m_balanceCard = nullptr;
    TouchButton *m_vouchers = nullptr;
    TouchButton *m_transactions = nullptr;
};

#pragma once
// The vouchers page (route "/Vouchers", arguments "customerId" and "pick"):
// "Vouchers", the selected customer's name or "Select Customer" under the
// title, a grid of voucher cards (one column per 550, each card 3.5 times
// as wide as high, with copy and print and five rows), and the floating
// "Add". In pick mode a tapped card closes the page with its code. It
// renders VoucherListController and forwards every tap to it.
#include "customers/VoucherListController.h"
#include "shell/ui/Page.h"

#include <QJsonObject>
#include <memory>

class QGridLayout;
class QScrollArea;
class TouchButton;

class Vouchers : public Page {
    Q_OBJECT
public:
    Vouchers(std::optional<QString> customerId, bool pick, QWidget *parent = nullptr);
    static Vouchers *fromArguments(const QJsonObject &arguments);

    VoucherListController *controller() const { return m_controller.get(); }
    int columnCount() const { return m_columns; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void render();
    void placeAdd();
    QWidget *card(int index, const VoucherListController::Card &card, int width);

    std::unique_ptr<VoucherListController> m_controller;
    TouchButton *m_customer = nullptr;
    TouchButton *m_add = nullptr;
    QScrollArea *m_area = nullptr;
    QWidget *m_grid = nullptr;
    QGridLayout *m_cells = nullptr;
    int m_columns = 0;
    int m_renderedWidth = -1;
    bool m_loaded = false;
};

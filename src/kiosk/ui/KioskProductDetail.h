#pragma once
// The kiosk product page ("/KioskProductDetail"): the product's picture,
// banner, tags, name, description, price and quantity; its sizes; "Add to
// order" and, when the setting asks for it, "Customise"; the modifier groups
// with their limits; the bottom bar with the running total, "Cancel" and
// "Add To Order" ("Update Order" when a cart line is changed), all inside
// the inactivity wrapper. It shows KioskProductDetailController and answers
// its ProductDiscountGrouping (none: "Cancel").
#include "kiosk/KioskProductDetailController.h"
#include "kiosk/ui/KioskPage.h"

#include <QTimer>

class BackNav;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class TouchButton;

class KioskProductDetail : public KioskPage {
    Q_OBJECT
public:
    // What the page answers: the grouping for a cart line, or (a combo slot)
    // only the configured product.
    enum class Answer { Grouping, Product };
    explicit KioskProductDetail(KioskProductDetailAsk ask, Answer answer = Answer::Grouping, QWidget *parent = nullptr);
    ~KioskProductDetail() override;

    KioskProductDetailController *controller() const { return m_controller; }
    BackNav *backNav() const { return m_backNav; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    QWidget *buildHeader(QWidget *parent);
    QWidget *buildSizes(QWidget *parent);
    QWidget *buildGroup(const ModifierGroup &group, QWidget *parent);
    QWidget *buildAddOption(const ModifiersObject &modifier, const ModifierGroup &group, QWidget *parent);
    QWidget *buildBottomBar(QWidget *parent);
    TouchButton *box(const QString &id, bool plus, QWidget *parent);

    KioskProductDetailController *m_controller = nullptr;
    BackNav *m_backNav = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_total = nullptr;
    TouchButton *m_add = nullptr;
    QTimer m_render;
};

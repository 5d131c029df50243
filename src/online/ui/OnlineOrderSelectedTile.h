#pragma once
// The selected online-order pane: a see-through page sliding in from the
// right. In landscape the screen below shows blurred on the left (a tap
// there closes the pane) beside the order column, 60:40 from 850 units wide
// and 100:150 below; in portrait the order column alone, with the way back.
// The column: the header block, the lines, and the actions that fit the
// order's state. Names: "orderPane", "orderPane.<blur|column|header|lines>",
// "orderPane.row.<n>", "orderPane.line.<n>",
// "orderPane.<accept|reject|reprint|pay|ready|completed>".
#include "sales/TicketsObject.h"
#include "shell/ui/Page.h"

#include <QPixmap>

class Navigator;
class OnlineOrderPaneController;
class QVariantAnimation;

class OnlineOrderSelectedTile : public Page {
    Q_OBJECT
public:
    // `below`: what the navigator showed before the pane came.
    OnlineOrderSelectedTile(TicketsObject ticket, QPixmap below, QWidget *parent = nullptr);

    OnlineOrderPaneController *controller() const { return m_state; }

    // Pushes one for `ticket` over the navigator's top route, not waited for.
    static void open(Navigator &nav, TicketsObject ticket);

    static constexpr int kWideFrom = 850;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildColumn();
    QWidget *buildHeader();
    QWidget *buildLines();
    QWidget *buildActions();
    void arrange();
    void pay();

    OnlineOrderPaneController *m_state;
    QPixmap m_below;
    QWidget *m_blur = nullptr;
    QWidget *m_column = nullptr;
    QVariantAnimation *m_slide = nullptr;
    bool m_slid = false;
};

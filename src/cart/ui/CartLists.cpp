#include "cart/ui/CartLists.h"

#include "cart/CartController.h"
#include "cart/CartRows.h"
#include "cart/ui/OrderList.h"
#include "shell/ui/FutureStaff.h"
#include "shell/ui/UiUtil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <QVBoxLayout>

namespace {
using Line = CartController::Line;

QWidget *placeholder(const QString &name, QWidget *parent)
{
    auto *empty = new QWidget(parent);
    empty->setObjectName(name + QStringLiteral(".empty"));
    return empty;
}

// The rows name themselves "cart.row.<index>..."; in the till's lists they
// answer to the list they stand in.
void renameRows(QWidget *list, const QString &prefix)
{
    const QString rowPrefix = QStringLiteral("cart.row.");
    const QList<QObject *> all = list->findChildren<QObject *>();
    for (QObject *o : all)
        if (o->objectName().startsWith(rowPrefix))
            o->setObjectName(prefix + QLatin1Char('.') + o->objectName().mid(rowPrefix.size()));
}

OrderList::Options options(const RowOffer &offer, bool unsent)
{
    OrderList::Options o;
    o.selectable = offer.tapEnabled;
    o.showIncrement = offer.countButtons && unsent;
    o.showDecrement = offer.countButtons && unsent;
    o.showDelete = offer.countButtons && unsent;
    o.selected = offer.selected;
    o.selectedCount = offer.selectedCount;
    o.italic = offer.italic;
    return o;
}

// The rows' callbacks work on the line itself and only while the cart lives.
QWidget *rows(CartController &cart, const QList<Line> &lines, bool unsent, const QString &prefix, QWidget *parent)
{
    QPointer<CartController> self(&cart);
    QList<OrderModel> copies;
    for (const Line &l : lines) copies.append(*l);
    QWidget *list = OrderList::buildList(
        copies,
        [&](const OrderModel &, int i) {
            const Line line = lines[i];
            const RowOffer offer = unsent ? CartRows::unsent(cart, line) : CartRows::submitted(cart, line);
            OrderList::Options o = options(offer, unsent);
            const bool chooses = !unsent && !cart.submittedOrderEditable;
            if (offer.tap)
                o.onTap = [self, line, chooses] {
                    if (!self) return;
                    if (chooses) self->submittedTap(line);
                    else self->onOrderSelect(line);
                };
            if (offer.longPress)
                o.onLongPress = [self, line, unsent] {
                    if (!self) return;
                    if (unsent) self->comboCustomisation(line);
                    else self->submittedLongPress(line);
                };
            if (unsent && offer.countButtons) {
                o.onIncrement = [self, line] {
                    if (self) self->spawn(self->incrementOrder(line), QStringLiteral("incrementOrder"));
                };
                o.onDecrement = [self, line] {
                    if (self && self->holds(line)) self->removeOrder(line, int(self->unorderedList.indexOf(line)));
                };
                o.onDelete = [self, line] {
                    if (self && self->holds(line))
                        self->spawn(self->deleteOrder(line, int(self->unorderedList.indexOf(line))), QStringLiteral("deleteOrder"));
                };
            }
            return o;
        },
        parent);
    renameRows(list, prefix);
    return list;
}

QScrollArea *scrolling(QWidget *column, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(column->objectName() + QStringLiteral(".scroll"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(column);
    return area;
}

// The unsent list is built afresh on every redraw: it takes up the position
// the cart kept, keeps it current, and goes to its end when the cart asks.
void keepPosition(QScrollArea *area, CartController &cart)
{
    QScrollBar *bar = area->verticalScrollBar();
    QPointer<CartController> self(&cart);
    QObject::connect(bar, &QScrollBar::valueChanged, area, [self](int value) {
        if (self) self->cartScrollController = value;
    });
    QObject::connect(bar, &QScrollBar::rangeChanged, area, [self, bar](int, int max) {
        if (self) bar->setValue(std::min(self->cartScrollController, max));
    });
    QObject::connect(&cart, &CartController::scrollToEnd, area, [bar] { bar->setValue(bar->maximum()); });
}
}  // namespace

namespace CartLists {

QWidget *getUnorderedCart(CartController &cart, QWidget *parent)
{
    const QString name = QStringLiteral("cart.new");
    if (cart.unorderedList.isEmpty()) return placeholder(name, parent);
    QWidget *list = rows(cart, cart.unorderedList, true, name, nullptr);
    list->setObjectName(name);
    // In the single column the panel scrolls, not the list.
    if (cart.newProductView) {
        list->setParent(parent);
        return list;
    }
    QScrollArea *area = scrolling(list, parent);
    keepPosition(area, cart);
    return area;
}

QWidget *getOrderedCart(CartController &cart, QWidget *parent)
{
    const QString name = QStringLiteral("cart.submitted");
    if (cart.orderedList.isEmpty()) return placeholder(name, parent);
    auto *column = new QWidget;
    column->setObjectName(name);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    int section = 0;
    for (const auto &[batch, lines] : cart.orderedByBatch) {
        if (lines.isEmpty()) continue;
        const QString batchName = QStringLiteral("cart.batch.%1").arg(section);
        auto *header = new QWidget(column);
        header->setObjectName(batchName);
        auto *row = new QHBoxLayout(header);
        row->setContentsMargins(30, 5, 30, 5);
        auto *staff = new FutureStaff(lines.front()->createBy, header);
        staff->setObjectName(batchName + QStringLiteral(".staff"));
        // The staff label is white; on the light theme it takes the theme's text colour.
        QPalette ink = staff->palette();
        ink.setColor(QPalette::WindowText, UiUtil::theme().text);
        staff->setPalette(ink);
        auto *time = new QLabel(CartRows::batchTime(lines.front()->batch), header);
        time->setObjectName(batchName + QStringLiteral(".time"));
        time->setTextFormat(Qt::PlainText);
        row->addWidget(staff);
        row->addStretch(1);
        row->addWidget(time);
        layout->addWidget(header);
        layout->addWidget(rows(cart, lines, false, name + QStringLiteral(".%1").arg(section), column));
        ++section;
    }
    layout->addStretch(1);
    if (cart.newProductView) {
        column->setParent(parent);
        return column;
    }
    return scrolling(column, parent);
}

}  // namespace CartLists

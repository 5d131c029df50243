#include "customers/ui/VoucherCustomerGrid.h"

#include "customers/VoucherTexts.h"
#include "platform/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"

#include <QGridLayout>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace UiUtil;
namespace vt = vouchertexts;

namespace {
const QString kGridName = QStringLiteral("dlg.voucherCustomers");
constexpr int kGridCardWidth = 180;
constexpr int kGridCardHeight = 84;
}  // namespace

VoucherCustomerGrid::VoucherCustomerGrid(const std::vector<CustomerObject> &customers, QWidget *parent)
    : DialogCard(kGridName, parent)
{
    const ThemeColors &t = colors();
    setCornerRadius(8);
    setPadding(QMargins(20, 16, 20, 16), 12);
    column()->addWidget(title(DisplayText(vt::selectTheCustomer), 22));

    QScrollArea *area = nullptr;
    QWidget *grid = scroller(QStringLiteral("grid"), &area);
    auto *cells = new QGridLayout(grid);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setSpacing(10);
    cells->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int i = 0; i < int(customers.size()); ++i) {
        const CustomerObject &c = customers[std::size_t(i)];
        auto *card = new TouchButton(QString(), grid);
        card->setObjectName(nameOf(QStringLiteral("card.%1").arg(i)));
        card->setBackground(t.surface);
        card->setBorder(t.edge, 1);
        card->setRadius(8);
        card->setFixedSize(kGridCardWidth, kGridCardHeight);
        auto *box = new QVBoxLayout(card);
        box->setContentsMargins(10, 8, 10, 8);
        auto *name = new QLabel(c.name, card);
        setInk(name, t.text, 18, QFont::Bold);
        auto *tel = new QLabel(c.tel, card);
        setInk(tel, t.caption, 15);
        for (QLabel *l : {name, tel}) {
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            box->addWidget(l);
        }
        const QString id = c.customerId;
        connect(card, &QPushButton::clicked, this, [this, id] { answer(id); });
        cells->addWidget(card, i / kColumns, i % kColumns);
    }
    const int rows = std::max(1, (int(customers.size()) + kColumns - 1) / kColumns);
    area->setFixedSize(kColumns * kGridCardWidth + (kColumns - 1) * 10 + 4, std::min(rows, 4) * (kGridCardHeight + 10));
    column()->addWidget(area);

    TouchButton *close = button(QStringLiteral("close"), vt::close);
    close->setBackground(t.danger);
    close->setLabelColor(t.onColour);
    close->setMinimumHeight(48);
    connect(close, &QPushButton::clicked, this, [this] { answer(); });
    column()->addWidget(close);
}

CardDialog *VoucherCustomerGrid::build(const VoucherCustomerAsk &ask, RouteOptions *)
{
    return new VoucherCustomerGrid(ask.customers);
}

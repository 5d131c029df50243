#include "tables/ui/SelectTicket.h"

#include "customers/ui/FutureCustomer.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/DialogCard.h"
#include "shell/ui/UiUtil.h"
#include "tables/TicketChoice.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kTitleSize = 25;
constexpr int kIdSize = 25;
constexpr int kGuestSize = 16;
constexpr int kCustomerSize = 22;
constexpr int kAmountSize = 23;
constexpr int kMergeHeight = 50;
constexpr int kWidth = 580;
constexpr int kRowsHeight = 420;

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(UiUtil::theme().edge.name()));
    return line;
}

// A row that answers a tap anywhere but on its check box.
class TicketRow : public QWidget {
public:
    TicketRow(std::function<void()> onTap, QWidget *parent) : QWidget(parent), m_onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(64);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap) m_onTap();
    }

private:
    std::function<void()> m_onTap;
};
}  // namespace

DialogCard *SelectTicket::build(const SelectTicketAsk &ask, RouteOptions *options)
{
    SelectTicketController *model = ask.model.data();
    if (!model) return nullptr;
    auto *dialog = new DialogCard(QStringLiteral("selectTicket"));
    dialog->setCornerRadius(4);
    dialog->setFixedWidth(kWidth);
    dialog->setPadding(20, 10);
    QVBoxLayout *column = dialog->column();
    // Answers the row (or the ticked rows) chosen.
    const auto answer = [dialog](const SelectTicketAsk::Answer &value) { dialog->answer(QVariant::fromValue(value)); };

    dialog->title(DisplayText(TicketChoice::title, kTitleSize), kTitleSize);
    column->addWidget(divider(dialog));

    QScrollArea *scroll = nullptr;
    QWidget *rows = dialog->scroller(QStringLiteral("scroll"), &scroll);
    rows->setObjectName(dialog->nameOf(QStringLiteral("rows")));
    auto *list = new QVBoxLayout(rows);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(6);
    QPointer<SelectTicketController> weak(model);
    const QList<TicketsObject> &tickets = model->tickets();
    for (int i = 0; i < tickets.size(); ++i) {
        const TicketsObject &t = tickets.at(i);
        if (i > 0) list->addWidget(divider(rows));
        auto *row = new TicketRow([answer, i] { answer(SelectTicketAsk::Answer(i)); }, rows);
        row->setObjectName(dialog->nameOf(QStringLiteral("row.%1").arg(i)));
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(4, 4, 4, 4);
        auto *check = new QCheckBox(row);
        check->setObjectName(dialog->nameOf(QStringLiteral("check.%1").arg(i)));
        check->setChecked(model->isTicked(i));
        // Without the merge button a tick would lead nowhere.
        check->setVisible(model->offersMerge());
        check->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 28px; height: 28px; }"));
        QObject::connect(check, &QCheckBox::toggled, dialog, [weak, i](bool on) {
            if (weak) weak->setTicked(i, on);
        });
        h->addWidget(check);
        auto *left = new QVBoxLayout();
        left->setSpacing(2);
        QLabel *id = dialog->text(QStringLiteral("id.%1").arg(i), DisplayText(SelectTicketController::ticketLabel(t), kIdSize), kIdSize);
        id->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        left->addWidget(id);
        const QString guests = SelectTicketController::guestsLabel(t);
        if (!guests.isEmpty()) {
            QLabel *g = dialog->text(QStringLiteral("guests.%1").arg(i), DisplayText(guests, kGuestSize), kGuestSize);
            g->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            left->addWidget(g);
        }
        h->addLayout(left, 1);
        auto *right = new QVBoxLayout();
        right->setSpacing(2);
        auto *customer = new FutureCustomer(t.customerId, kCustomerSize, QFont::Normal, row);
        customer->setObjectName(dialog->nameOf(QStringLiteral("customer.%1").arg(i)));
        customer->setFixedWidth(200);
        right->addWidget(customer, 0, Qt::AlignRight);
        QLabel *amount =
            dialog->text(QStringLiteral("amount.%1").arg(i), DisplayText(SelectTicketController::amountLabel(t), kAmountSize), kAmountSize);
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        right->addWidget(amount);
        h->addLayout(right);
        list->addWidget(row);
    }
    scroll->setMaximumHeight(kRowsHeight);
    scroll->setMinimumHeight(qMin(kRowsHeight, rows->sizeHint().height()));
    column->addWidget(scroll);

    if (model->offersMerge()) {
        TouchButton *merge = dialog->button(QStringLiteral("merge"), TicketChoice::mergeAll);
        merge->setMinimumHeight(kMergeHeight);
        merge->setFontPixelSize(kTitleSize);
        UiUtil::getButtonStyle().applyTo(merge);
        QObject::connect(merge, &QPushButton::clicked, dialog,
            [answer, weak] { answer(SelectTicketAsk::Answer(weak ? weak->tickedRows() : QList<int>())); });
        column->addWidget(merge);
    }
    options->barrierDismissible = true;
    return dialog;
}

#include "tables/ui/PaidTab.h"

#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/ui/TouchButton.h"
#include "shell/PrintService.h"
#include "shell/ui/DatePicker.h"
#include "shell/ui/UiUtil.h"
#include "tables/PaidTabController.h"
#include "tables/TicketListTexts.h"
#include "tables/ui/PaidCart.h"
#include "tables/ui/SelectorScreen.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {
TouchButton *panelButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *b = new TouchButton(text, parent);
    b->setObjectName(QStringLiteral("paidTab.") + name);
    const UiUtil::ThemeColors t = UiUtil::theme();
    b->setBackground(t.brand);
    b->setLabelColor(t.onColour);
    b->setRadius(6);
    b->setFontPixelSize(16);
    b->setMinimumHeight(44);
    return b;
}

QLabel *plain(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, UiUtil::theme().text);
    l->setPalette(p);
    return l;
}

}  // namespace

PaidTab::PaidTab(PaidTabController *controller, QWidget *parent)
    : QWidget(parent), m_controller(controller ? controller : new PaidTabController(this))
{
    setObjectName(QStringLiteral("paidTab"));
    m_controller->setParent(this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_left = new QWidget(this);
    auto *column = new QVBoxLayout(m_left);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(searchPanel());
    row->addWidget(m_left, 60);
    connect(m_controller, &ScreenController::changed, this, &PaidTab::render);
    render();
}

QWidget *PaidTab::searchPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("paidTab.search"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(12, 8, 12, 8);
    auto *header = new QHBoxLayout();
    m_start = panelButton(TicketListTexts::startHint, QStringLiteral("start"), panel);
    m_end = panelButton(TicketListTexts::endHint, QStringLiteral("end"), panel);
    TouchButton *search = panelButton(TicketListTexts::search, QStringLiteral("searchButton"), panel);
    TouchButton *fold = panelButton(QStringLiteral("\u25BE"), QStringLiteral("fold"), panel);
    header->addWidget(m_start, 2);
    header->addWidget(plain(TicketListTexts::to, panel));
    header->addWidget(m_end, 2);
    header->addWidget(search, 1);
    header->addWidget(fold);
    column->addLayout(header);

    m_more = new QWidget(panel);
    m_more->setObjectName(QStringLiteral("paidTab.more"));
    auto *more = new QVBoxLayout(m_more);
    more->setContentsMargins(0, 0, 0, 0);
    auto *fields = new QHBoxLayout();
    m_customer = new QLineEdit(m_more);
    m_customer->setObjectName(QStringLiteral("paidTab.customer"));
    m_customer->setPlaceholderText(TicketListTexts::customerHint);
    m_invoice = new QLineEdit(m_more);
    m_invoice->setObjectName(QStringLiteral("paidTab.invoice"));
    m_invoice->setPlaceholderText(TicketListTexts::invoiceHint);
    fields->addWidget(m_customer);
    fields->addWidget(m_invoice);
    more->addLayout(fields);
    auto *switches = new QHBoxLayout();
    for (const QString &s : {TicketListTexts::voidSwitch, TicketListTexts::refundSwitch, TicketListTexts::paidSwitch}) {
        auto *box = new QCheckBox(s, m_more);
        box->setObjectName(QStringLiteral("paidTab.switch.") + s);
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, [this, s](bool on) { m_controller->setSwitch(s, on); });
        switches->addWidget(box);
    }
    switches->addStretch(1);
    more->addLayout(switches);
    m_more->hide();  // starts folded
    column->addWidget(m_more);

    PaidTabController *c = m_controller;
    connect(m_customer, &QLineEdit::textChanged, this, [c](const QString &t) { c->customerText = t; });
    connect(m_invoice, &QLineEdit::textChanged, this, [this, c](const QString &t) {
        c->invoiceText = t;
        render();
    });
    connect(fold, &QPushButton::clicked, this, [this] { m_more->setVisible(!m_more->isVisible()); });
    connect(search, &QPushButton::clicked, this, [c] { c->spawn(c->filterTicket(), QStringLiteral("filterTicket")); });
    connect(m_start, &QPushButton::clicked, this, [this] { pickDate(true); });
    connect(m_end, &QPushButton::clicked, this, [this] { pickDate(false); });
    return panel;
}

void PaidTab::pickDate(bool start)
{
    const QString text = start ? m_controller->startText : m_controller->endText;
    QDate current = QDate::fromString(text.left(10), Qt::ISODate);
    if (!current.isValid()) current = QDate::currentDate();
    QPointer<PaidTab> self(this);
    PaidTabController *c = m_controller;
    spawn(
        [](QPointer<PaidTab> tab, PaidTabController *c, bool start, QDate current) -> QCoro::Task<void> {
            const QString name = start ? QStringLiteral("paidTab.startPicker") : QStringLiteral("paidTab.endPicker");
            const std::optional<QDate> day = co_await DatePicker::pick(tab, current, QDate(1900, 1, 1), QDate(2100, 1, 1), name);
            if (!day || !tab) co_return;
            if (start)
                c->startText = PaidTabController::dayText(*day);
            else
                c->endText = PaidTabController::dayText(*day);
            tab->render();
        }(self, c, start, current),
        QStringLiteral("PaidTab.pickDate"));
}

void PaidTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool wide = event->size().width() > event->size().height();
    if (wide == m_wide) return;
    m_wide = wide;
    render();
}

void PaidTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_loaded) return;
    m_loaded = true;
    m_controller->spawn(m_controller->loadData(), QStringLiteral("loadData"));
}

void PaidTab::render()
{
    PaidTabController *c = m_controller;
    m_start->setText(c->startText.isEmpty() ? TicketListTexts::startHint : c->startText.left(10));
    m_end->setText(c->endText.isEmpty() ? TicketListTexts::endHint : c->endText.left(10));

    delete m_results;
    m_results = new QWidget(m_left);
    auto *column = new QVBoxLayout(m_results);
    column->setContentsMargins(0, 0, 0, 0);
    if (c->offersDownload()) {
        auto *block = new QWidget(m_results);
        block->setObjectName(QStringLiteral("paidTab.notFound"));
        auto *lines = new QVBoxLayout(block);
        QLabel *first = plain(TicketListTexts::notFound, block);
        QLabel *second = plain(TicketListTexts::searchServer, block);
        first->setAlignment(Qt::AlignCenter);
        second->setAlignment(Qt::AlignCenter);
        lines->addStretch(1);
        lines->addWidget(first);
        lines->addWidget(second);
        TouchButton *download = panelButton(TicketListTexts::download, QStringLiteral("download"), block);
        connect(download, &QPushButton::clicked, this, [c] { c->spawn(c->downloadFromServer(), QStringLiteral("downloadFromServer")); });
        lines->addWidget(download, 0, Qt::AlignHCenter);
        lines->addStretch(1);
        column->addWidget(block, 1);
    }
    if (!c->tickets().empty()) {
        const std::optional<TicketsObject> marked = m_wide ? c->selected() : std::nullopt;
        column->addWidget(new SelectorScreen(
                              c->tickets(), marked, [c](const TicketsObject &t) { c->ticketClicked(t); }, m_results),
            1);
    } else if (!c->offersDownload()) {
        column->addStretch(1);
    }
    static_cast<QVBoxLayout *>(m_left->layout())->addWidget(m_results, 1);
    m_results->show();  // made after the tab was shown

    const bool showLeft = m_wide || c->listShown();
    const bool showPane = c->selected() && (m_wide || c->detailShown());
    m_left->setVisible(showLeft);
    if (showPane && !m_pane) {
        m_pane = new PaidCart(
            c->cart(), [c](const std::vector<OrderModel> &) { c->spawn(c->printReceipt(), QStringLiteral("printReceipt")); },
            [c] { c->spawn(c->printKitchen(), QStringLiteral("printKitchen")); }, this);
        static_cast<QHBoxLayout *>(layout())->addWidget(m_pane, PaidCart::kStretch);
    }
    if (m_pane) m_pane->setVisible(showPane);
}

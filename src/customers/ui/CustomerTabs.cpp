#include "customers/ui/CustomerTabs.h"

#include "customers/CustomerTabsController.h"
#include "customers/JournalTexts.h"
#include "customers/ui/JournalListTile.h"
#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/Spawn.h"
#include "platform/ui/TouchButton.h"
#include "shell/DatePattern.h"
#include "shell/ui/DatePicker.h"
#include "shell/ui/TimePicker.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace jt = journaltexts;

CustomerTabs::CustomerTabs(CustomerTabsController *controller, QWidget *parent)
    : Page(QStringLiteral("customerTabs"), parent), m_controller(controller)
{
    m_controller->setParent(this);
    CustomerTabsController *c = m_controller;
    setTitle(c->customer().name + jt::tabSuffix);
    m_total = name(new QLabel(titleBar()), QStringLiteral("total"));
    m_total->setMinimumWidth(110);
    m_total->setAlignment(Qt::AlignCenter);
    TouchButton *add = button(jt::addCredit, QStringLiteral("addCredit"), titleBar());
    TouchButton *print = button(QStringLiteral("Print"), QStringLiteral("print"), titleBar());
    addTrailing(m_total);
    addTrailing(add);
    addTrailing(print);
    connect(add, &QPushButton::clicked, c, [c] { c->spawn(c->addCreditToCustomer(), QStringLiteral("addCredit")); });
    connect(print, &QPushButton::clicked, c, [c] { c->spawn(c->printTickets(c->expanded()), QStringLiteral("print")); });

    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(8);
    auto *range = new QHBoxLayout();
    range->addStretch(1);
    m_from = button(QString(), QStringLiteral("from"), content());
    m_to = button(QString(), QStringLiteral("to"), content());
    for (TouchButton *b : {m_from, m_to}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        b->setMinimumWidth(220);
    }
    range->addWidget(m_from);
    range->addWidget(label(jt::to, 16, QStringLiteral("toLabel"), content()));
    range->addWidget(m_to);
    range->addSpacing(24);
    range->addWidget(label(jt::expanded, 16, QStringLiteral("expandedLabel"), content()));
    m_expanded = name(new QCheckBox(content()), QStringLiteral("expanded"));
    m_expanded->setMinimumSize(48, 48);
    m_expanded->setStyleSheet(QStringLiteral("QCheckBox::indicator{width:32px;height:32px;}"));
    range->addWidget(m_expanded);
    range->addStretch(1);
    column->addLayout(range);
    connect(m_from, &QPushButton::clicked, this, [this] { pick(true); });
    connect(m_to, &QPushButton::clicked, this, [this] { pick(false); });
    connect(m_expanded, &QCheckBox::toggled, c, &CustomerTabsController::setExpanded);

    auto *scroll = name(new QScrollArea(content()), QStringLiteral("entries"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_list = new QWidget(scroll);
    auto *rows = new QVBoxLayout(m_list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    scroll->setWidget(m_list);
    scroll->viewport()->setAutoFillBackground(false);
    m_list->setAutoFillBackground(false);
    column->addWidget(scroll, 1);

    connect(c, &ScreenController::changed, this, &CustomerTabs::render);
    render();
}

QWidget *CustomerTabs::fromArguments(const QJsonObject &arguments)
{
    const QString id = arguments.value(QStringLiteral("customerId")).toString();
    CustomerObject customer;
    customer.customerId = id;
    if (auto *db = Get::find<DatabaseController>())
        if (std::optional<CustomerObject> stored = db->people().getCustomerByIdSync(id)) customer = std::move(*stored);
    auto *page = new CustomerTabs(new CustomerTabsController(std::move(customer)));
    page->m_handed = arguments;
    return page;
}

void CustomerTabs::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    if (m_started) return;
    m_started = true;
    // What the form fetched, shown as it is: no request of its own.
    std::vector<nlohmann::ordered_json> entries;
    const QJsonArray handed = m_handed.value(QStringLiteral("customerJournals")).toArray();
    for (const QJsonValue &v : handed) {
        if (!v.isObject()) continue;
        const QByteArray bytes = QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
        nlohmann::ordered_json e = nlohmann::ordered_json::parse(bytes.toStdString(), nullptr, false);
        if (e.is_object()) entries.push_back(std::move(e));
    }
    m_controller->open(std::move(entries), m_handed.value(QStringLiteral("customerTotalAmount")).toDouble());
}

void CustomerTabs::render()
{
    CustomerTabsController *c = m_controller;
    const UiUtil::ThemeColors &t = colors();
    m_total->setText(Money::text(c->total()));
    UiUtil::setInk(m_total, c->total() < 0 ? t.danger : t.success, 20, QFont::DemiBold);
    m_from->setText(DatePattern::format(c->from(), jt::rangePattern));
    m_to->setText(DatePattern::format(c->to(), jt::rangePattern));
    {
        const QSignalBlocker quiet(m_expanded);
        m_expanded->setChecked(c->expanded());
    }
    QLayout *rows = m_list->layout();
    while (QLayoutItem *item = rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int index = 0;
    for (const nlohmann::ordered_json &entry : c->entries()) {
        const QString element = nameOf(QStringLiteral("entry.") + QString::number(index++));
        rows->addWidget(new JournalListTile(entry, c->expanded(), t, element, m_list));
    }
    static_cast<QVBoxLayout *>(rows)->addStretch(1);
}

void CustomerTabs::pick(bool fromEnd)
{
    const QDateTime current = fromEnd ? m_controller->from() : m_controller->to();
    const QDate today = QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).date();
    ::spawn(
        [](QPointer<CustomerTabs> page, bool fromEnd, QDateTime current, QDate today) -> QCoro::Task<void> {
            const QDate last = fromEnd ? today : today.addDays(1);
            const QString datePicker = fromEnd ? QStringLiteral("customerTabs.fromPicker") : QStringLiteral("customerTabs.toPicker");
            const std::optional<QDate> day = co_await DatePicker::pick(page, current.date(), QDate(1900, 1, 1), last, datePicker);
            if (!day || !page) co_return;
            const QString timePicker = QStringLiteral("customerTabs.timePicker");
            const std::optional<QTime> time = co_await TimePicker::pick(page, current.time(), timePicker);
            if (!page) co_return;
            CustomerTabsController *c = page->m_controller;
            c->spawn(c->rangePicked(fromEnd, *day, time), QStringLiteral("range"));
        }(QPointer<CustomerTabs>(this), fromEnd, current, today),
        QStringLiteral("customerTabs.pick"));
}

#include "customers/ui/CustomerSelect.h"

#include "customers/CustomerTexts.h"
#include "data/DatabaseController.h"
#include "platform/DisplayText.h"
#include "platform/Get.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace texts = CustomerTexts;

namespace {
const QString kSelectName = QStringLiteral("dlg.customerSelect");
constexpr int kSelectWidth = 350;
constexpr int kSelectHeight = 450;
constexpr int kSelectListHeight = 300;
constexpr int kSelectBadge = 36;
}  // namespace

CustomerSelect::CustomerSelect(QWidget *parent)
    : DialogCard(kSelectName, parent), m_controller(std::make_unique<CustomerListController>(Get::find<DatabaseController>()))
{
    const UiUtil::ThemeColors &t = colors();
    setCornerRadius(8);
    setFixedSize(kSelectWidth, kSelectHeight);
    setPadding(12, 8);

    auto *top = new QHBoxLayout();
    top->addWidget(leftText(QStringLiteral("title"), DisplayText(texts::title), 20), 1);
    TouchButton *close = closeIcon(t.danger, 28);
    close->setFixedSize(40, 40);
    top->addWidget(close);
    TouchButton *check = tickIcon([this] { settle(m_controller->confirm()); }, t.success, Qt::transparent, 28);
    check->setFixedSize(40, 40);
    top->addWidget(check);
    column()->addLayout(top);

    auto *searchRow = new QHBoxLayout();
    m_search = new QLineEdit(this);
    m_search->setObjectName(nameOf(QStringLiteral("search")));
    m_search->setPlaceholderText(texts::pickerSearch);
    m_search->setMinimumHeight(44);
    m_search->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid %1;border-radius:4px;padding:0 8px;color:%2;background:transparent;}")
                                .arg(t.edge.name(), t.text.name()));
    searchRow->addWidget(m_search, 1);
    m_add = button(QStringLiteral("add"), QStringLiteral("+"));
    m_add->setFixedSize(44, 44);
    m_add->setFontPixelSize(24);
    searchRow->addWidget(m_add);
    column()->addLayout(searchRow);
    connect(m_add, &QPushButton::clicked, this, [this] { settle(m_controller->addThroughForm()); });
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text != m_controller->search()) m_controller->spawn(m_controller->setSearch(text), QStringLiteral("check"));
    });

    QScrollArea *area = nullptr;
    m_list = scroller(QStringLiteral("list"), &area);
    area->setFixedHeight(kSelectListHeight);
    m_lines = new QVBoxLayout(m_list);
    m_lines->setContentsMargins(0, 0, 0, 0);
    m_lines->setSpacing(2);
    column()->addWidget(area);
    column()->addStretch(1);

    connect(m_controller.get(), &ScreenController::changed, this, &CustomerSelect::render);
    m_controller->spawn(m_controller->loadData(), QStringLiteral("loadData"));
}

CardDialog *CustomerSelect::build(const CustomerSelectAsk &, RouteOptions *) { return new CustomerSelect(); }

void CustomerSelect::settle(QCoro::Task<CustomerListController::Outcome> task)
{
    spawn([](QPointer<CustomerSelect> self, QCoro::Task<CustomerListController::Outcome> t) -> QCoro::Task<void> {
        const CustomerListController::Outcome outcome = co_await std::move(t);
        if (!self || !outcome.close) co_return;
        self->answer(outcome.customer ? QVariant::fromValue(*outcome.customer) : QVariant());
    }(this, std::move(task)), QStringLiteral("CustomerSelect.confirm"));
}

void CustomerSelect::render()
{
    const UiUtil::ThemeColors &t = colors();
    if (m_search->text() != m_controller->search()) {
        const QSignalBlocker block(m_search);
        m_search->setText(m_controller->search());
    }
    m_add->setVisible(!m_controller->chosen());
    while (QLayoutItem *item = m_lines->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    for (const CustomerObject &c : m_controller->customers()) {
        auto *line = new TouchButton(QString(), m_list);
        line->setObjectName(nameOf(QStringLiteral("line.") + c.customerId));
        line->setLongPressEnabled(true);
        line->setMinimumHeight(56);
        line->setRadius(6);
        const bool chosen = m_controller->isChosen(c);
        line->setBackground(chosen ? UiUtil::withAlpha(t.brand, 110) : Qt::transparent);
        auto *h = new QHBoxLayout(line);
        h->setContentsMargins(6, 4, 6, 4);
        const QString letter = CustomerListController::badge(c);
        if (!letter.isEmpty()) {
            auto *badge = new QLabel(letter, line);
            badge->setObjectName(nameOf(QStringLiteral("badge.") + c.customerId));
            badge->setFixedSize(kSelectBadge, kSelectBadge);
            badge->setAlignment(Qt::AlignCenter);
            UiUtil::setBoxStyle(badge, t.numberBadge, kSelectBadge / 2, t.onColour);
            h->addWidget(badge);
        }
        auto *texts = new QVBoxLayout();
        texts->setSpacing(0);
        auto *title = new QLabel(c.name, line);
        UiUtil::setInk(title, t.text, 16, QFont::DemiBold);
        auto *subtitle = new QLabel(c.addressLine1.value_or(QString()), line);
        UiUtil::setInk(subtitle, t.secondaryText, 13);
        texts->addWidget(title);
        texts->addWidget(subtitle);
        h->addLayout(texts, 1);
        auto *tel = new QLabel(c.tel, line);
        UiUtil::setInk(tel, t.text, 14);
        h->addWidget(tel);
        for (QLabel *l : line->findChildren<QLabel *>()) l->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(line, &QPushButton::clicked, this, [this, c] { m_controller->spawn(m_controller->choose(c), QStringLiteral("choose")); });
        connect(line, &TouchButton::longPressed, this, [this, id = c.customerId] {
            m_controller->spawn(m_controller->editThroughForm(id), QStringLiteral("edit"));
        });
        m_lines->addWidget(line);
    }
    m_lines->addStretch(1);
}

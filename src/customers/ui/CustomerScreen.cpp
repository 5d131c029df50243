#include "customers/ui/CustomerScreen.h"

#include "customers/CustomerTexts.h"
#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "platform/ui/TouchButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace texts = CustomerTexts;

namespace {
constexpr int kListAddSize = 64;
constexpr int kListRoomBelow = 96;  // the last line stays clear of the "+"
}  // namespace

CustomerScreen::CustomerScreen(QWidget *parent)
    : Page(QStringLiteral("customer"), parent),
      m_controller(std::make_unique<CustomerListController>(Get::find<DatabaseController>()))
{
    const UiUtil::ThemeColors &t = colors();
    setTitle(texts::title);
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(16, 12, 16, 0);
    column->setSpacing(8);
    m_search = name(new QLineEdit(content()), QStringLiteral("search"));
    m_search->setPlaceholderText(texts::listSearch);
    m_search->setMinimumHeight(52);
    QFont f = m_search->font();
    f.setPixelSize(20);
    m_search->setFont(f);
    m_search->setStyleSheet(QStringLiteral("QLineEdit{background:%1;color:%2;border:1px solid %3;border-radius:6px;padding:0 10px;}")
                                .arg(t.surface.name(), t.text.name(), t.edge.name()));
    column->addWidget(m_search);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_controller->spawn(m_controller->setSearch(text), QStringLiteral("search"));
    });

    auto *scroll = new QScrollArea(content());
    scroll->setObjectName(nameOf(QStringLiteral("list")));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->setAutoFillBackground(false);
    m_list = new QWidget(scroll);
    m_lines = new QVBoxLayout(m_list);
    m_lines->setContentsMargins(0, 0, 0, kListRoomBelow);
    m_lines->setSpacing(0);
    scroll->setWidget(m_list);
    column->addWidget(scroll, 1);

    m_add = name(new TouchButton(QStringLiteral("+"), content()), QStringLiteral("add"));
    m_add->setBackground(t.success);
    m_add->setLabelColor(t.onColour);
    m_add->setRadius(-1);
    m_add->setFontPixelSize(32);
    m_add->setFixedSize(kListAddSize, kListAddSize);
    connect(m_add, &QPushButton::clicked, this, [this] {
        m_controller->spawn(m_controller->openForm(std::nullopt), QStringLiteral("add"));
    });

    connect(m_controller.get(), &ScreenController::changed, this, &CustomerScreen::render);
}

void CustomerScreen::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    placeAdd();
    if (m_focused) return;
    m_focused = true;
    QTimer::singleShot(0, this, [this] {
        m_search->setFocus();
        m_controller->spawn(m_controller->loadData(), QStringLiteral("loadData"));
    });
}

void CustomerScreen::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    placeAdd();
}

void CustomerScreen::placeAdd()
{
    const QRect room = content()->rect();
    m_add->move(room.right() - kListAddSize - 24, room.bottom() - kListAddSize - 24);
    m_add->raise();
}

void CustomerScreen::render()
{
    const UiUtil::ThemeColors &t = colors();
    while (QLayoutItem *item = m_lines->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    for (const CustomerObject &c : m_controller->customers()) {
        auto *row = new QWidget(m_list);
        row->setObjectName(nameOf(QStringLiteral("row.") + c.customerId));
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 2, 0, 2);
        TouchButton *line = button(c.name + QLatin1Char('\n') + c.email, QStringLiteral("line.") + c.customerId, row);
        line->setBackground(Qt::transparent);
        line->setFontPixelSize(17);
        line->setMinimumHeight(64);
        line->setStyleSheet(QStringLiteral("text-align:left;"));
        h->addWidget(line, 1);
        QLabel *phone = label(c.tel, 17, QStringLiteral("phone.") + c.customerId, row);
        h->addWidget(phone);
        TouchButton *remove = button(QStringLiteral("\u2716"), QStringLiteral("delete.") + c.customerId, row);
        remove->setBackground(Qt::transparent);
        remove->setLabelColor(t.danger);
        remove->setFixedSize(56, 56);
        h->addWidget(remove);
        const QString id = c.customerId;
        connect(line, &QPushButton::clicked, this, [this, id] {
            m_controller->spawn(m_controller->openForm(id), QStringLiteral("edit"));
        });
        connect(remove, &QPushButton::clicked, this, [this, c] {
            m_controller->spawn(m_controller->deleteCustomer(c), QStringLiteral("delete"));
        });
        m_lines->addWidget(row);
        auto *rule = new QFrame(m_list);
        rule->setFixedHeight(1);
        UiUtil::setBoxStyle(rule, t.divider, 0);
        m_lines->addWidget(rule);
    }
    m_lines->addStretch(1);
}

#include "customers/ui/Vouchers.h"

#include "customers/VoucherTexts.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace UiUtil;
namespace vt = vouchertexts;

namespace {
constexpr int kVoucherSpacing = 12;
constexpr int kVoucherMargin = 16;
}  // namespace

Vouchers::Vouchers(std::optional<QString> customerId, bool pick, QWidget *parent)
    : Page(QStringLiteral("vouchers"), parent), m_controller(std::make_unique<VoucherListController>(std::move(customerId), pick))
{
    const ThemeColors &t = colors();
    setTitle(vt::title);
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_customer = new TouchButton(vt::selectCustomerButton, content());
    m_customer->setObjectName(nameOf(QStringLiteral("customer")));
    m_customer->setBackground(Qt::transparent);
    m_customer->setLabelColor(t.link);
    m_customer->setFontPixelSize(18);
    m_customer->setMinimumHeight(kTouchHeight);
    connect(m_customer, &QPushButton::clicked, this, [this] {
        m_controller->spawn(m_controller->selectCustomer(), QStringLiteral("selectCustomer"));
    });
    column->addWidget(m_customer, 0, Qt::AlignHCenter);

    m_area = new QScrollArea(content());
    m_area->setObjectName(nameOf(QStringLiteral("list")));
    m_area->setWidgetResizable(true);
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid = new QWidget();
    m_grid->setObjectName(nameOf(QStringLiteral("grid")));
    QPalette ground = m_grid->palette();
    ground.setColor(QPalette::Window, t.pageBackground);
    m_grid->setPalette(ground);
    m_grid->setAutoFillBackground(true);
    m_cells = new QGridLayout(m_grid);
    m_cells->setContentsMargins(kVoucherMargin, kVoucherMargin, kVoucherMargin, kVoucherMargin + 72);
    m_cells->setSpacing(kVoucherSpacing);
    m_cells->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_area->setWidget(m_grid);
    m_area->viewport()->setPalette(ground);
    m_area->viewport()->setAutoFillBackground(true);
    column->addWidget(m_area, 1);

    m_add = new TouchButton(QStringLiteral("+  ") + vt::add, this);
    m_add->setObjectName(nameOf(QStringLiteral("add")));
    m_add->setBackground(t.brand);
    m_add->setLabelColor(t.onColour);
    m_add->setRadius(24);
    m_add->setFontPixelSize(18);
    m_add->setBold(true);
    m_add->setFixedSize(120, 52);
    connect(m_add, &QPushButton::clicked, this, [this] { m_controller->spawn(m_controller->add(), QStringLiteral("add")); });

    connect(m_controller.get(), &ScreenController::changed, this, &Vouchers::render);
    render();
}

Vouchers *Vouchers::fromArguments(const QJsonObject &arguments)
{
    std::optional<QString> customerId;
    const QJsonValue id = arguments.value(QStringLiteral("customerId"));
    if (id.isString()) customerId = id.toString();
    return new Vouchers(customerId, arguments.value(QStringLiteral("pick")).toBool(false));
}

void Vouchers::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    if (m_loaded) return;
    m_loaded = true;
    // After the first frame, as the list is shown before it loads.
    QTimer::singleShot(0, this, [this] { m_controller->spawn(m_controller->load(), QStringLiteral("load")); });
}

void Vouchers::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    placeAdd();
    if (width() != m_renderedWidth) render();
}

void Vouchers::placeAdd()
{
    m_add->move(width() - m_add->width() - 24, height() - m_add->height() - 24);
    m_add->raise();
}

void Vouchers::render()
{
    const std::optional<CustomerObject> &selected = m_controller->selected();
    m_customer->setText(selected ? selected->name : vt::selectCustomerButton);

    m_renderedWidth = width();
    while (QLayoutItem *item = m_cells->takeAt(0)) {
        if (QWidget *w = item->widget()) w->deleteLater();
        delete item;
    }
    const int available = std::max(1, width() - 2 * kVoucherMargin - m_area->verticalScrollBar()->sizeHint().width());
    m_columns = VoucherListController::columns(width());
    const int cardWidth = std::max(1, (available - (m_columns - 1) * kVoucherSpacing) / m_columns);
    const std::vector<VoucherListController::Card> &cards = m_controller->cards();
    for (int i = 0; i < int(cards.size()); ++i) m_cells->addWidget(card(i, cards[std::size_t(i)], cardWidth), i / m_columns, i % m_columns);
    placeAdd();
}

QWidget *Vouchers::card(int index, const VoucherListController::Card &card, int width)
{
    const ThemeColors &t = colors();
    const QString id = QStringLiteral("card.%1").arg(index);
    auto *frame = new TouchButton(QString(), m_grid);
    frame->setObjectName(nameOf(id));
    frame->setBackground(t.surface);
    frame->setBorder(t.edge, 1);
    frame->setRadius(10);
    frame->setFixedSize(width, int(width / VoucherListController::kCardRatio));
    connect(frame, &QPushButton::clicked, this, [this, index] {
        const std::optional<QString> code = m_controller->tap(index);
        if (!code) return;
        if (Navigator *nav = Navigator::of(this)) nav->removeRoute(this, QVariant(*code));
    });

    auto *box = new QHBoxLayout(frame);
    box->setContentsMargins(16, 8, 8, 8);
    auto *rows = new QVBoxLayout();
    rows->setSpacing(2);
    const std::pair<QString, QString> lines[] = {{vt::codeLabel, card.code}, {vt::valueLabel, card.value},
        {vt::statusLabel, card.status}, {vt::createdLabel, card.created}, {vt::customerLabel, card.customer}};
    const char *keys[] = {"code", "value", "status", "created", "customer"};
    const int pixels = std::clamp(width / 30, 12, 17);
    for (int row = 0; row < 5; ++row) {
        auto *line = new QHBoxLayout();
        auto *label = new QLabel(lines[row].first, frame);
        setInk(label, t.caption, pixels);
        auto *value = new QLabel(lines[row].second, frame);
        value->setObjectName(nameOf(id + QLatin1Char('.') + QLatin1String(keys[row])));
        setInk(value, t.text, pixels, QFont::Bold);
        for (QLabel *l : {label, value}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(label);
        line->addWidget(value, 1);
        rows->addLayout(line);
    }
    box->addLayout(rows, 1);

    auto *actions = new QHBoxLayout();
    actions->setAlignment(Qt::AlignTop);
    auto icon = [&](const QString &name, const QString &glyph) {
        auto *b = new TouchButton(glyph, frame);
        b->setObjectName(nameOf(id + QLatin1Char('.') + name));
        b->setBackground(Qt::transparent);
        b->setLabelColor(t.text);
        b->setFontPixelSize(20);
        b->setFixedSize(40, 40);
        actions->addWidget(b);
        return b;
    };
    TouchButton *copy = icon(QStringLiteral("copy"), QStringLiteral("\U0001F4CB"));
    connect(copy, &QPushButton::clicked, this, [this, index] { QGuiApplication::clipboard()->setText(m_controller->copyCode(index)); });
    TouchButton *print = icon(QStringLiteral("print"), QStringLiteral("\U0001F5A8"));
    connect(print, &QPushButton::clicked, this, [this, index] { m_controller->print(index); });
    auto *side = new QVBoxLayout();
    side->addLayout(actions);
    side->addStretch(1);
    box->addLayout(side);
    return frame;
}

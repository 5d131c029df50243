#include "customers/ui/AddEditCustomer.h"

#include "customers/CustomerTexts.h"
#include "customers/ui/TextBoxForDelivery.h"
#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/UiSeams.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace texts = CustomerTexts;
using Field = AddEditCustomerController::Field;

namespace {
constexpr int kFormPortraitWide = 600;

struct FormFieldLook {
    Field field;
    QString element;
    QString hint;
    QString glyph;
    bool phone;
};

const std::array<FormFieldLook, AddEditCustomerController::kFieldCount> &formFieldLooks()
{
    static const std::array<FormFieldLook, AddEditCustomerController::kFieldCount> all{{
        {Field::Phone, QStringLiteral("phone"), texts::phone, QStringLiteral("\u260E"), true},
        {Field::Name, QStringLiteral("name"), texts::name, QStringLiteral("\U0001F464"), false},
        {Field::Address, QStringLiteral("address"), texts::address, QStringLiteral("\u2302"), false},
        {Field::Notes, QStringLiteral("notes"), texts::notes, QStringLiteral("\u270E"), false},
        {Field::Zip, QStringLiteral("zip"), texts::zip, QStringLiteral("#"), true},
        {Field::Email, QStringLiteral("email"), texts::email, QStringLiteral("@"), false},
        {Field::CustomerCode, QStringLiteral("code"), texts::customerCode, QStringLiteral("\u2261"), false},
    }};
    return all;
}

QLabel *formCardValue(QWidget *parent, const QString &name)
{
    auto *value = new QLabel(parent);
    value->setObjectName(name);
    QFont f = value->font();
    f.setPixelSize(28);
    f.setBold(true);
    value->setFont(f);
    value->setAlignment(Qt::AlignCenter);
    value->setAttribute(Qt::WA_TransparentForMouseEvents);
    return value;
}
}  // namespace

AddEditCustomer::AddEditCustomer(const QJsonObject &arguments, QWidget *parent)
    : Page(QStringLiteral("addEditCustomer"), parent),
      m_controller(std::make_unique<AddEditCustomerController>(AddEditCustomerController::Arguments::fromJson(arguments),
          Get::find<DatabaseController>()))
{
    const UiUtil::ThemeColors &t = colors();
    setTitle(texts::title);

    m_vouchers = button(texts::vouchers, QStringLiteral("vouchers"), titleBar());
    m_transactions = button(texts::transactions + QLatin1Char(' ') + texts::deprecated, QStringLiteral("transactions"), titleBar());
    m_transactions->setLabelColor(t.danger);
    addTrailing(m_vouchers);
    addTrailing(m_transactions);
    connect(m_vouchers, &QPushButton::clicked, this, [this] {
        if (const auto &c = m_controller->loadedCustomer())
            openRoute(CustomerRoutes::vouchers, {{QStringLiteral("customerId"), c->customerId}, {QStringLiteral("pick"), false}});
    });
    connect(m_transactions, &QPushButton::clicked, this, [this] {
        if (const auto &c = m_controller->loadedCustomer()) openRoute(CustomerRoutes::transactions, {{QStringLiteral("customerId"), c->customerId}});
    });

    auto *outer = new QVBoxLayout(content());
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(content());
    scroll->setObjectName(nameOf(QStringLiteral("scroll")));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto *body = new QWidget(scroll);
    body->setAutoFillBackground(false);
    scroll->setWidget(body);
    scroll->viewport()->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(12);

    // The header card of a loaded customer.
    m_header = name(new QWidget(body), QStringLiteral("header"));
    UiUtil::setBoxStyle(m_header, t.surface, 8, t.text, t.edge);
    auto *headerRow = new QHBoxLayout(m_header);
    headerRow->setContentsMargins(16, 8, 16, 8);
    auto *headerText = new QVBoxLayout();
    m_headerName = label(QString(), 20, QStringLiteral("header.name"), m_header);
    QFont bold = m_headerName->font();
    bold.setBold(true);
    m_headerName->setFont(bold);
    m_headerPhone = label(QString(), 16, QStringLiteral("header.phone"), m_header);
    m_headerEmail = label(QString(), 16, QStringLiteral("header.email"), m_header);
    headerText->addWidget(m_headerName);
    headerText->addWidget(m_headerPhone);
    headerText->addWidget(m_headerEmail);
    headerRow->addLayout(headerText, 1);
    TouchButton *reset = button(texts::reset, QStringLiteral("reset"), m_header);
    reset->setBackground(t.danger);
    reset->setLabelColor(t.onColour);
    reset->setMinimumWidth(120);
    headerRow->addWidget(reset, 0, Qt::AlignVCenter);
    connect(reset, &QPushButton::clicked, this, [this] { m_controller->reset(); });
    column->addWidget(m_header);

    for (const FormFieldLook &look : formFieldLooks()) {
        auto *box = new TextBoxForDelivery(look.hint, look.glyph, look.phone, body);
        box->setObjectName(nameOf(look.element));
        const Field field = look.field;
        // Every change, the keyboard's erasing included; what render() writes is not typing.
        connect(box, &QLineEdit::textChanged, this, [this, field](const QString &text) {
            if (!m_rendering) typed(field, text);
        });
        m_fields[field] = box;
    }
    m_fields[Field::Address]->onTap([this] {
        if (m_controller->addressSearch()) m_controller->spawn(m_controller->searchAddress(), QStringLiteral("searchAddress"));
    });
    m_fields[Field::CustomerCode]->onSubmit([this] { m_controller->spawn(m_controller->lookUpCode(), QStringLiteral("lookUpCode")); });
    m_membership = name(new QComboBox(body), QStringLiteral("membership"));
    m_membership->setMinimumHeight(56);
    m_membership->setPlaceholderText(texts::membership);
    QFont comboFont = m_membership->font();
    comboFont.setPixelSize(20);
    m_membership->setFont(comboFont);
    m_membership->setStyleSheet(QStringLiteral("QComboBox{background:%1;color:%2;border:none;border-bottom:1px solid %3;"
                                               "border-radius:4px;padding:0 8px;}")
                                    .arg(t.surface.name(), t.text.name(), t.edge.name()));
    connect(m_membership, &QComboBox::activated, this, [this](int index) { m_controller->chooseMembership(index); });

    m_grid = new QGridLayout();
    m_grid->setHorizontalSpacing(12);
    m_grid->setVerticalSpacing(12);
    column->addLayout(m_grid);

    // The suggestions of the Name or Phone field being typed in.
    m_suggestions = name(new QWidget(body), QStringLiteral("suggestions"));
    UiUtil::setBoxStyle(m_suggestions, t.surface, 6, t.text, t.edge);
    m_suggestionColumn = new QVBoxLayout(m_suggestions);
    m_suggestionColumn->setContentsMargins(4, 4, 4, 4);
    m_suggestionColumn->setSpacing(2);
    m_suggestions->hide();
    column->addWidget(m_suggestions);

    m_button = button(m_controller->buttonText(), QStringLiteral("button"), body);
    m_button->setBackground(t.success);
    m_button->setLabelColor(t.onColour);
    m_button->setMinimumHeight(56);
    m_button->setFontPixelSize(20);
    connect(m_button, &QPushButton::clicked, this, [this] {
        m_controller->spawn(m_controller->finalButtonClick(), QStringLiteral("finalButtonClick"));
    });
    column->addWidget(m_button);

    m_divider = new QFrame(body);
    m_divider->setFixedHeight(1);
    UiUtil::setBoxStyle(m_divider, t.divider, 0);
    column->addWidget(m_divider);

    m_cards = name(new QWidget(body), QStringLiteral("cards"));
    auto *cardRow = new QHBoxLayout(m_cards);
    cardRow->setContentsMargins(0, 0, 0, 0);
    cardRow->setSpacing(12);
    auto card = [&](const QString &element, const QString &caption, QLabel **value) {
        auto *c = button(QString(), QStringLiteral("card.") + element, m_cards);
        c->setBackground(t.surface);
        c->setBorder(t.edge, 1);
        c->setRadius(8);
        c->setMinimumHeight(120);
        auto *inner = new QVBoxLayout(c);
        QLabel *title = label(caption, 16, {}, c);
        title->setAlignment(Qt::AlignCenter);
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        inner->addWidget(title);
        *value = formCardValue(c, nameOf(QStringLiteral("card.") + element + QStringLiteral(".value")));
        inner->addWidget(*value);
        cardRow->addWidget(c, 1);
        return c;
    };
    card(QStringLiteral("free"), texts::freeProducts, &m_free);
    card(QStringLiteral("wallet"), texts::walletPoints, &m_wallet);
    m_balanceCard = card(QStringLiteral("balance"), texts::balance, &m_balance);
    connect(m_balanceCard, &QPushButton::clicked, this, [this] {
        const auto &c = m_controller->loadedCustomer();
        if (!c) return;
        Json rows = Json::array();
        for (const Json &e : m_controller->journalEntries()) rows.push_back(e);
        const QJsonArray entries = QJsonDocument::fromJson(QByteArray::fromStdString(rows.dump())).array();
        openRoute(CustomerRoutes::customerTabs, {{QStringLiteral("customerId"), c->customerId},
                                                    {QStringLiteral("customerJournals"), entries},
                                                    {QStringLiteral("customerTotalAmount"), m_controller->journalTotal()}});
    });
    column->addWidget(m_cards);
    column->addStretch(1);

    connect(m_controller.get(), &ScreenController::changed, this, &AddEditCustomer::render);
    connect(m_controller.get(), &AddEditCustomerController::finished, this, [this](const QVariant &result) {
        Navigator::close(this, result);
    });
    relayout();
    render();
    m_controller->spawn(m_controller->loadData(), QStringLiteral("loadData"));
}

AddEditCustomer::~AddEditCustomer()
{
    if (auto *keyboard = Get::find<TouchKeyboard>()) keyboard->close();
}

AddEditCustomer::Layout AddEditCustomer::layoutFor(const QSize &size)
{
    if (size.width() >= size.height()) return Layout::Landscape;
    return size.width() >= kFormPortraitWide ? Layout::PortraitWide : Layout::PortraitNarrow;
}

void AddEditCustomer::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    if (layoutFor(size()) != m_layout) {
        relayout();
        render();
    }
}

void AddEditCustomer::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    if (m_focused) return;
    m_focused = true;
    // After the first frame: the scanner's field or the name, and the keyboard.
    QTimer::singleShot(0, this, [this] {
        m_fields[m_controller->focusOnCode() ? Field::CustomerCode : Field::Name]->setFocus();
        if (auto *keyboard = Get::find<TouchKeyboard>()) keyboard->show();
    });
}

void AddEditCustomer::relayout()
{
    m_layout = layoutFor(size());
    while (m_grid->count() > 0) delete m_grid->takeAt(0);
    std::vector<QWidget *> order;
    if (m_layout == Layout::PortraitNarrow) {
        order = {m_fields[Field::CustomerCode], m_fields[Field::Phone], m_fields[Field::Name], m_fields[Field::Address],
            m_fields[Field::Notes], m_fields[Field::Zip], m_fields[Field::Email], m_membership};
    } else {
        order = {m_fields[Field::Phone], m_fields[Field::Name], m_fields[Field::Address], m_fields[Field::Notes],
            m_fields[Field::Zip], m_fields[Field::Email], m_fields[Field::CustomerCode], m_membership};
    }
    const int columns = m_layout == Layout::Landscape ? 3 : (m_layout == Layout::PortraitWide ? 2 : 1);
    for (int c = 0; c < 3; ++c) m_grid->setColumnStretch(c, c < columns ? 1 : 0);
    for (size_t i = 0; i < order.size(); ++i) m_grid->addWidget(order[i], int(i) / columns, int(i) % columns);
}

void AddEditCustomer::openRoute(const QString &route, QJsonObject arguments)
{
    Navigator *nav = Navigator::of(this);
    if (!nav || !nav->hasRoute(route)) return;
    spawn(nav->pushNamed(route, std::move(arguments)), QStringLiteral("AddEditCustomer.") + route);
}

void AddEditCustomer::typed(Field field, const QString &text)
{
    m_controller->setText(field, text);
    if (field == Field::Name || field == Field::Phone) m_suggestionField = field;
    renderSuggestions();
}

void AddEditCustomer::renderSuggestions()
{
    while (QLayoutItem *item = m_suggestionColumn->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    std::vector<CustomerObject> found;
    if (m_suggestionField >= 0) found = m_controller->suggestions(Field(m_suggestionField));
    m_suggestions->setVisible(!found.empty());
    const Field field = Field(m_suggestionField);
    for (const CustomerObject &c : found) {
        TouchButton *line = button(c.name + QLatin1Char('\n') + c.tel, QStringLiteral("suggestion.") + c.customerId, m_suggestions);
        line->setFontPixelSize(16);
        line->setMinimumHeight(56);
        connect(line, &QPushButton::clicked, this, [this, field, c] {
            m_suggestionField = -1;
            m_controller->spawn(m_controller->takeSuggestion(field, c), QStringLiteral("takeSuggestion"));
            renderSuggestions();
        });
        m_suggestionColumn->addWidget(line);
    }
}

void AddEditCustomer::render()
{
    const UiUtil::ThemeColors &t = colors();
    AddEditCustomerController &c = *m_controller;
    m_rendering = true;
    for (int f = 0; f < AddEditCustomerController::kFieldCount; ++f) {
        const QString value = c.text(Field(f));
        if (m_fields[f]->text() != value) m_fields[f]->setText(value);
    }
    m_rendering = false;
    if (c.takeCaretToEnd()) m_fields[Field::Address]->end(false);
    const QSignalBlocker block(m_membership);
    m_membership->clear();
    for (const MembershipModel &m : c.memberships()) m_membership->addItem(m.name.value_or(QString()));
    m_membership->setCurrentIndex(c.chosenMembership());

    const std::optional<CustomerObject> &loaded = c.loadedCustomer();
    const bool landscape = m_layout == Layout::Landscape;
    m_header->setVisible(loaded && landscape);
    m_divider->setVisible(landscape);
    m_cards->setVisible(loaded && landscape);
    Navigator *nav = Navigator::of(this);
    auto registered = [nav](const QString &route) { return nav && nav->hasRoute(route); };
    // What opens a screen this terminal does not have stays hidden.
    m_vouchers->setVisible(loaded && registered(CustomerRoutes::vouchers));
    m_transactions->setVisible(loaded && registered(CustomerRoutes::transactions));
    m_balanceCard->setEnabled(registered(CustomerRoutes::customerTabs));
    if (loaded) {
        m_headerName->setText(loaded->name + QStringLiteral(" #") + loaded->customerId);
        m_headerPhone->setText(loaded->tel.isEmpty() ? texts::noTel : loaded->tel);
        m_headerEmail->setText(loaded->email.isEmpty() ? texts::noEmail : loaded->email);
    }
    m_free->setText(QString::number(c.freeProducts()));
    m_wallet->setText(QString::number(c.walletPoints()));
    m_balance->setText(Money::text(c.journalTotal()));
    UiUtil::setInk(m_free, t.text);
    UiUtil::setInk(m_wallet, t.text);
    UiUtil::setInk(m_balance, c.balanceNegative() ? t.danger : t.success);
    if (m_suggestionField < 0) m_suggestions->hide();
}

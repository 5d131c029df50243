#include "shifts/ui/CashUpStart.h"

#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "platform/ui/BusyIndicator.h"
#include "shell/ui/KeyPad.h"
#include "shifts/CashUpStartState.h"
#include "shifts/CashUpState.h"
#include "shifts/CashUpTexts.h"
#include "shifts/ui/CashCountViews.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QShowEvent>
#include <QVBoxLayout>

// --- both screens -------------------------------------------------------------------

CashCountScreen::CashCountScreen(const QString &screen, CashCountPage *page, QWidget *parent)
    : Page(screen, parent), m_page(page)
{
    setTitle(CashUpTexts::denominationFor + page->params().terminalName);
    // The back key does nothing here: a count ends by saving or skipping.
    setBackVisible(false);
    auto *skip = button(CashUpTexts::skipToNext + QStringLiteral("  \u2192"), QStringLiteral("skip"), titleBar());
    connect(skip, &QPushButton::clicked, page, &CashCountPage::nextTerminal);
    addTrailing(skip);
    auto *drawer = button(QStringLiteral("$"), QStringLiteral("drawer"), titleBar());
    drawer->setFixedWidth(kTouchHeight + 8);
    connect(drawer, &QPushButton::clicked, page, &CashCountPage::openDrawer);
    addTrailing(drawer);
    QPointer<CashCountScreen> self(this);
    connect(page, &CashCountPage::closeRequested, this, [self] {
        if (self) Navigator::close(self);
    });
}

CashCountScreen::~CashCountScreen() = default;

QWidget *CashCountScreen::keyPad()
{
    auto *pad = new KeyPad([this](const QString &key) { m_page->handleKey(key); }, content());
    pad->setObjectName(nameOf(QStringLiteral("keypad")));
    pad->setMinimumHeight(300);
    return pad;
}

void CashCountScreen::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    if (m_opened) return;
    m_opened = true;
    m_page->opened();
}

// --- the float count ------------------------------------------------------------------

CashUpStart::CashUpStart(CashCountParams params, QWidget *parent)
    : CashCountScreen(QStringLiteral("cashUpStart"), new CashUpStartState(std::move(params)), parent),
      m_state(static_cast<CashUpStartState *>(m_page))
{
    m_state->setParent(this);
    m_manual = name(new QCheckBox(CashUpTexts::manualFloat, titleBar()), QStringLiteral("manualFloat"));
    m_manual->setMinimumHeight(kTouchHeight);
    m_manual->setStyleSheet(QStringLiteral("QCheckBox{color:%1;font-size:18px;spacing:10px;}QCheckBox::indicator{width:28px;height:28px;}")
                                .arg(colors().text.name()));
    connect(m_manual, &QCheckBox::toggled, m_state, &CashUpStartState::setManualFloat);
    // "Manual  Float" comes first of the three.
    if (auto *bar = qobject_cast<QHBoxLayout *>(titleBar()->layout())) {
        const int skipAt = bar->indexOf(findChild<QWidget *>(nameOf(QStringLiteral("skip"))));
        bar->insertWidget(skipAt < 0 ? bar->count() : skipAt, m_manual);
    } else {
        addTrailing(m_manual);
    }

    auto *row = new QHBoxLayout(content());
    row->setContentsMargins(24, 12, 24, 12);
    row->setSpacing(32);
    auto *left = new QVBoxLayout();
    const QString currency = m_state->currency();
    m_rows = std::make_unique<DenominationRows>(this, m_state, left, 20,
        [currency](const QString &amount) { return currency + amount; });
    left->addStretch(1);
    row->addLayout(left, 1);
    auto *right = new QVBoxLayout();
    right->addWidget(label(CashUpTexts::floatMoney, 16));
    m_float = name(new TapField(m_state->floatField(), CashUpTexts::floatMoney, 22), QStringLiteral("float"));
    connect(m_float, &TapField::tapped, m_state, &CashUpStartState::tapFloat);
    right->addWidget(m_float);
    right->addSpacing(12);
    right->addWidget(keyPad());
    right->addStretch(1);
    row->addLayout(right, 1);
    connect(m_state, &ScreenController::changed, this, &CashUpStart::refresh);
    refresh();
}

CashUpStart::~CashUpStart() = default;

void CashUpStart::refresh()
{
    m_rows->refresh();
    m_manual->setChecked(m_state->manualFloat());
}

// --- the cash-up ----------------------------------------------------------------------

CashUp::CashUp(CashCountParams params, QWidget *parent)
    : CashCountScreen(QStringLiteral("cashUp"), new CashUpState(std::move(params)), parent),
      m_state(static_cast<CashUpState *>(m_page))
{
    m_state->setParent(this);
    auto *row = new QHBoxLayout(content());
    row->setContentsMargins(24, 12, 24, 12);
    row->setSpacing(32);
    auto *left = new QVBoxLayout();
    const QString currency = m_state->currency();
    m_rows = std::make_unique<DenominationRows>(this, m_state, left, 18,
        [currency](const QString &amount) { return currency + QLatin1Char(' ') + amount; });
    left->addStretch(1);
    row->addLayout(left, 1);

    auto *right = new QVBoxLayout();
    right->setSpacing(8);
    m_types = new QWidget(content());
    m_types->setObjectName(nameOf(QStringLiteral("paymentTypes")));
    new QGridLayout(m_types);
    m_types->layout()->setContentsMargins(0, 0, 0, 0);
    right->addWidget(m_types);
    auto *figures = new QHBoxLayout();
    m_total = label(QString(), 17, QStringLiteral("total"));
    m_actual = label(QString(), 17, QStringLiteral("actual"));
    figures->addWidget(m_total);
    figures->addWidget(m_actual);
    right->addLayout(figures);
    m_variance = label(QString(), 17, QStringLiteral("variance"));
    right->addWidget(m_variance);
    right->addWidget(label(CashUpTexts::floatMoney, 14));
    auto *floatField = name(new TapField(m_state->floatField(), CashUpTexts::floatMoney, 20), QStringLiteral("float"));
    connect(floatField, &TapField::tapped, m_state, &CashUpState::tapFloat);
    right->addWidget(floatField);
    right->addWidget(keyPad());
    right->addStretch(1);
    row->addLayout(right, 1);

    // The loading mark: a dimmed layer over everything that takes every tap.
    m_loading = new QWidget(this);
    m_loading->setObjectName(nameOf(QStringLiteral("loading")));
    m_loading->setAutoFillBackground(true);
    QPalette dim = m_loading->palette();
    dim.setColor(QPalette::Window, UiUtil::withAlpha(colors().scrim, 110));
    m_loading->setPalette(dim);
    auto *busy = new QVBoxLayout(m_loading);
    busy->addWidget(new BusyIndicator(colors().onColour, m_loading), 0, Qt::AlignCenter);
    m_loading->hide();

    connect(m_state, &ScreenController::changed, this, &CashUp::refresh);
    refresh();
}

CashUp::~CashUp() = default;

void CashUp::showPaymentTypes()
{
    auto *grid = static_cast<QGridLayout *>(m_types->layout());
    const auto &types = m_state->paymentTypes();
    for (int i = m_typesShown; i < int(types.size()); ++i) {
        auto *box = new QVBoxLayout();
        box->setSpacing(0);
        box->addWidget(label(types[std::size_t(i)].paymentType.name, 14, QString(), m_types));
        auto *field = name(new TapField(types[std::size_t(i)].field, types[std::size_t(i)].paymentType.name, 18, m_types),
            QStringLiteral("type.") + QString::number(i));
        connect(field, &TapField::tapped, m_state, [this, i] { m_state->tapPaymentType(i); });
        box->addWidget(field);
        grid->addLayout(box, i / 3, i % 3);
    }
    m_typesShown = int(types.size());
}

void CashUp::refresh()
{
    m_rows->refresh();
    if (m_typesShown != int(m_state->paymentTypes().size())) showPaymentTypes();
    const QString currency = QLatin1Char(' ') + m_state->currency();
    m_total->setText(CashUpTexts::totalCountedCash + m_state->totalText() + currency);
    m_actual->setText(CashUpTexts::actualCashColon + m_state->actualText() + currency);
    m_variance->setText(CashUpTexts::varianceColon + m_state->varianceText() + currency);
    m_loading->setGeometry(rect());
    m_loading->setVisible(m_state->loading());
    if (m_state->loading()) m_loading->raise();
}

#include "shifts/ui/CashFlowDialog.h"

#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "shell/ui/KeyPad.h"
#include "shell/ui/UiUtil.h"
#include "shifts/CashUpTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
QLineEdit *cashField(QWidget *parent, const QString &name, const QString &hint, const UiUtil::ThemeColors &t)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    edit->setMinimumHeight(48);
    QFont font = edit->font();
    font.setPixelSize(20);
    edit->setFont(font);
    edit->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid %1;border-radius:4px;padding:4px;color:%2;background:transparent;}")
                            .arg(t.edge.name(), t.text.name()));
    return edit;
}
}  // namespace

CashFlowDialog::CashFlowDialog(const QString &type, QWidget *parent)
    : DialogCard(QStringLiteral("cashFlow"), parent), m_state(new CashFlowState(type, this))
{
    const UiUtil::ThemeColors &t = colors();
    setCornerRadius(8);
    setMaximumWidth(kMaxWidth);
    setMinimumWidth(kMaxWidth);
    setPadding(QMargins(20, 16, 20, 16), 12);
    QVBoxLayout *column = this->column();

    m_title = heading(QString(), 24);
    m_title->setStyleSheet(QStringLiteral("color:%1;").arg(t.text.name()));

    // The keypad alone fills the amount.
    m_amount = cashField(this, nameOf(QStringLiteral("amount")), CashUpTexts::amount, t);
    m_amount->setReadOnly(true);
    m_amount->setFocusPolicy(Qt::NoFocus);
    column->addWidget(m_amount);

    auto *choices = new QHBoxLayout();
    m_cashOut = new QRadioButton(CashUpTexts::cashOutButton, this);
    m_cashOut->setObjectName(nameOf(QStringLiteral("type.") + CashFlowState::kCashOut));
    m_cashIn = new QRadioButton(CashUpTexts::cashInButton, this);
    m_cashIn->setObjectName(nameOf(QStringLiteral("type.") + CashFlowState::kCashIn));
    for (QRadioButton *choice : {m_cashOut, m_cashIn}) {
        choice->setMinimumHeight(48);
        QFont f = choice->font();
        f.setPixelSize(18);
        choice->setFont(f);
        choice->setStyleSheet(QStringLiteral("QRadioButton{color:%1;spacing:10px;}QRadioButton::indicator{width:26px;height:26px;}")
                                  .arg(t.text.name()));
        // Only the mark and its label take a tap: the choice is no wider than they are.
        choice->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        choices->addWidget(choice);
        choices->addStretch(1);
    }
    connect(m_cashOut, &QRadioButton::clicked, this, [this] { m_state->setType(CashFlowState::kCashOut); });
    connect(m_cashIn, &QRadioButton::clicked, this, [this] { m_state->setType(CashFlowState::kCashIn); });
    column->addLayout(choices);

    m_reason = cashField(this, nameOf(QStringLiteral("reason")), CashUpTexts::reason, t);
    connect(m_reason, &QLineEdit::textChanged, this, [this](const QString &text) { m_state->setReason(text); });
    column->addWidget(m_reason);

    auto *pad = new KeyPad([this](const QString &key) { press(key); }, this);
    pad->setMinimumHeight(300);
    column->addWidget(pad, 1);

    connect(m_state, &ScreenController::changed, this, &CashFlowDialog::render);
    render();
}

void CashFlowDialog::render()
{
    m_title->setText(m_state->title());
    m_amount->setText(m_state->amount());
    m_cashOut->setChecked(m_state->type() == CashFlowState::kCashOut);
    m_cashIn->setChecked(m_state->type() == CashFlowState::kCashIn);
}

void CashFlowDialog::press(const QString &key)
{
    if (key != QStringLiteral("Save")) {
        m_state->typeKey(key);
        return;
    }
    if (m_saving) return;  // one answer per "Save"
    m_saving = true;
    spawn([](QPointer<CashFlowDialog> self) -> QCoro::Task<void> {
        std::optional<CashFlowResult> result = co_await self->m_state->save();
        if (!self) co_return;
        self->m_saving = false;
        if (!result) co_return;
        self->m_result = std::move(result);
        self->answer(true);
    }(this),
        QStringLiteral("CashFlowDialog.save"));
}

QCoro::Task<std::optional<CashFlowResult>> CashFlowDialog::open(QWidget *context, QString type)
{
    Navigator *nav = context ? Navigator::of(context) : Navigator::root();
    if (!nav) co_return std::nullopt;
    QPointer<CashFlowDialog> dialog = new CashFlowDialog(type, nav);
    co_await nav->showDialog(dialog);
    if (!dialog) co_return std::nullopt;
    std::optional<CashFlowResult> result = dialog->m_result;
    dialog->deleteLater();
    co_return result;
}

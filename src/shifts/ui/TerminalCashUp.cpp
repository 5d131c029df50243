#include "shifts/ui/TerminalCashUp.h"

#include "platform/Spawn.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shifts/CashUpTexts.h"
#include "shifts/TerminalCashUpState.h"
#include "shifts/ui/CashUpStart.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

TerminalCashUp::TerminalCashUp(ShiftType type, qint64 shiftStartUs, qint64 shiftEndUs, QWidget *parent)
    : Page(QStringLiteral("terminalCashUp"), parent),
      m_state(new TerminalCashUpState(type, shiftStartUs, shiftEndUs, this))
{
    titleBar()->hide();
    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(0, 0, 0, 0);
    m_pages = name(new QStackedWidget(content()), QStringLiteral("pages"));
    column->addWidget(m_pages);

    m_missing = new QWidget(content());
    auto *missing = new QVBoxLayout(m_missing);
    missing->addStretch(1);
    missing->addWidget(label(CashUpTexts::noTerminals, 20, QStringLiteral("missing"), m_missing), 0, Qt::AlignCenter);
    auto *buttons = new QHBoxLayout();
    auto *retry = button(CashUpTexts::retry, QStringLiteral("retry"), m_missing);
    auto *close = button(CashUpTexts::close, QStringLiteral("close"), m_missing);
    buttons->addStretch(1);
    for (TouchButton *b : {retry, close}) {
        b->setFixedWidth(200);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    missing->addLayout(buttons);
    missing->addStretch(1);
    column->addWidget(m_missing);
    connect(retry, &QPushButton::clicked, m_state, [this] { m_state->spawn(m_state->loadData(), QStringLiteral("retry")); });
    connect(close, &QPushButton::clicked, m_state, &TerminalCashUpState::close);

    QPointer<TerminalCashUp> self(this);
    connect(m_state, &TerminalCashUpState::finished, this, [self](bool last) {
        if (self) Navigator::close(self, last);
    });
    connect(m_state, &ScreenController::changed, this, &TerminalCashUp::refresh);
    refresh();
    m_state->spawn(m_state->loadData(), QStringLiteral("loadData"));
}

TerminalCashUp *TerminalCashUp::fromArguments(const QJsonObject &a)
{
    const ShiftType type = a.value(QStringLiteral("type")).toString() == QLatin1String("START") ? ShiftType::START : ShiftType::END;
    return new TerminalCashUp(type, qint64(a.value(QStringLiteral("shiftStart")).toDouble()),
        qint64(a.value(QStringLiteral("shiftEnd")).toDouble()));
}

void TerminalCashUp::refresh()
{
    m_missing->setVisible(m_state->listMissing());
    m_pages->setVisible(!m_state->listMissing());
    if (!m_built && !m_state->terminals().empty()) {
        m_built = true;
        for (int i = 0; i < int(m_state->terminals().size()); ++i) {
            CashCountParams p = m_state->pageParams(i);
            QWidget *page = m_state->type() == ShiftType::START ? static_cast<QWidget *>(new CashUpStart(std::move(p)))
                                                                : static_cast<QWidget *>(new CashUp(std::move(p)));
            m_pages->addWidget(page);
        }
    }
    if (m_built && m_state->pageIndex() < m_pages->count()) m_pages->setCurrentIndex(m_state->pageIndex());
}

void CashCountPages::openRemoteCount(CashCountParams params)
{
    Navigator *nav = Navigator::root();
    if (!nav) {
        qWarning("A cash-up request, but no window to count on");
        return;
    }
    const bool start = params.cashUpType == QLatin1String("START_SHIFT");
    auto holder = std::make_shared<QPointer<QWidget>>();
    const std::function<void()> answerNull = params.onDone;
    params.onDone = [holder, answerNull] {
        if (answerNull) answerNull();
        if (*holder) Navigator::close(*holder);
    };
    QWidget *screen = start ? static_cast<QWidget *>(new CashUpStart(std::move(params)))
                            : static_cast<QWidget *>(new CashUp(std::move(params)));
    *holder = screen;
    spawn(nav->push(screen), QStringLiteral("CashCountPages.open"));
}

QWidget *CashCountPages::fromArguments(const QJsonObject &a, bool start)
{
    CashCountParams p;
    p.terminalId = qint64(a.value(QStringLiteral("terminalId")).toDouble());
    p.terminalName = a.value(QStringLiteral("terminalName")).toString();
    p.cashUpType = a.value(QStringLiteral("cashUpType")).toString(start ? QStringLiteral("START_SHIFT") : QStringLiteral("END_SHIFT"));
    p.shiftStartUs = qint64(a.value(QStringLiteral("shiftStart")).toDouble());
    p.shiftEndUs = qint64(a.value(QStringLiteral("shiftEnd")).toDouble());
    p.shiftStartText = a.value(QStringLiteral("shiftStartText")).toString();
    auto holder = std::make_shared<QPointer<QWidget>>();
    p.onDone = [holder] {
        if (*holder) Navigator::close(*holder);
    };
    QWidget *screen = start ? static_cast<QWidget *>(new CashUpStart(std::move(p))) : static_cast<QWidget *>(new CashUp(std::move(p)));
    *holder = screen;
    return screen;
}

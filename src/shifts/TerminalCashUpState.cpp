#include "shifts/TerminalCashUpState.h"

#include "platform/Clock.h"
#include "platform/Get.h"
#include "shell/ChoiceAsks.h"
#include "shell/DatePattern.h"
#include "shell/DialogHost.h"
#include "shell/TerminalHelpers.h"
#include "shifts/CashUpTexts.h"
#include "state/GlobalStateController.h"

#include <QPointer>

TerminalCashUpState::TerminalCashUpState(ShiftType type, qint64 shiftStartUs, qint64 shiftEndUs, QObject *parent)
    : ScreenController(parent), m_type(type), m_startUs(shiftStartUs), m_endUs(shiftEndUs),
      m_startText(DatePattern::format(Clock::nowMs(), u"MMMM d, yyyy h:mm:ss a"))
{
}

QString TerminalCashUpState::nextTerminalMessage(const QString &name) { return CashUpTexts::nowEnterFor + name; }

QCoro::Task<void> TerminalCashUpState::loadData()
{
    if (m_loading) co_return;
    const Alive alive = this->alive();
    m_loading = true;
    notifyChanged();
    std::vector<TerminalObject> list;
    if (auto *state = Get::find<GlobalStateController>()) list = co_await state->loadTerminals();
    if (!alive) co_return;
    m_terminals = std::move(list);
    m_index = 0;
    m_loading = false;
    m_asked = true;
    notifyChanged();
}

CashCountParams TerminalCashUpState::pageParams(int index)
{
    const TerminalObject &t = m_terminals.at(std::size_t(index));
    CashCountParams p;
    p.terminalId = t.id;
    p.terminalName = t.name;
    p.cashUpType = m_type == ShiftType::START ? QStringLiteral("START_SHIFT") : QStringLiteral("END_SHIFT");
    p.shiftStartUs = m_startUs;
    p.shiftEndUs = m_endUs;
    p.shiftStartText = m_startText;
    QPointer<TerminalCashUpState> self(this);
    // Each page's action moves the pager once: a page that answers twice
    // (its own save and a late remote answer) cannot skip the next terminal.
    auto used = std::make_shared<bool>(false);
    p.onDone = [self, used] {
        if (*used || !self) return;
        *used = true;
        self->onDone();
    };
    return p;
}

void TerminalCashUpState::onDone()
{
    if (m_closed) return;
    ++m_index;
    if (m_index >= int(m_terminals.size())) {
        m_closed = true;
        notifyChanged();
        emit finished(true);
        return;
    }
    const TerminalObject &next = m_terminals[std::size_t(m_index)];
    if (!utils::getSkippingTerminals().contains(next.id)) {
        const ChoiceAsk ask{
            .title = CashUpTexts::alert, .message = nextTerminalMessage(next.name), .buttons = QStringList{CashUpTexts::ok}};
        spawn(DialogHost::current().ask(ask), QStringLiteral("nextTerminal"));
    }
    notifyChanged();
}

void TerminalCashUpState::close()
{
    if (m_closed) return;
    m_closed = true;
    emit finished(false);
}

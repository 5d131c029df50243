#include "settings/MultiSelectPrompt.h"

MultiSelectState::MultiSelectState(QList<MultiSelectPrompt::Choice> rows, QList<qint64> selected, QObject *parent)
    : ScreenController(parent), m_rows(std::move(rows)), m_selection(std::move(selected))
{
}

void MultiSelectState::setOn(qint64 id, bool on)
{
    if (on)
        m_selection.append(id);
    else
        m_selection.removeOne(id);
    notifyChanged();
}

#pragma once
// "Choose an terminals to exclude" as logic asks it: a chip per terminal and
// "Ok". The widget side registers it (Get); without one nothing is chosen.
#include "store/TerminalObject.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>
#include <vector>

class TerminalSelectionPrompt {
public:
    virtual ~TerminalSelectionPrompt() = default;
    // The chosen ids on "Ok", stored ones first, in the order they were
    // added; ids of terminals no longer listed stay. None when dismissed.
    virtual QCoro::Task<std::optional<QList<qint64>>> choose(QList<qint64> excluded, std::vector<TerminalObject> terminals) = 0;
};

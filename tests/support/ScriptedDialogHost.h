#pragma once
// A DialogHost for tests: records every request and answers from a script,
// at once, without showing anything.
#include "shell/DialogHost.h"

#include <deque>
#include <vector>

class ScriptedDialogHost : public DialogHost {
public:
    // Answers in order of the requests that wait for one; when none is left,
    // the dialog closes with no answer. Requests that give no answer (Toast,
    // error alert, loading dialogs, progress messages) take none from the script.
    std::deque<QVariant> answers;
    // Each request as it came, its link included: a test asks the link
    // whether its opener closed it.
    std::vector<DialogRequest> requests;

    QCoro::Task<QVariant> show(DialogRequest request) override;
};

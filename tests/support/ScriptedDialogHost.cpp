#include "support/ScriptedDialogHost.h"

namespace {
bool givesAnswer(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Toast:
    case DialogKind::ErrorAlert:
    case DialogKind::LoadingDialog:
    case DialogKind::CustomLoading:
    case DialogKind::LoadingAlert:
    case DialogKind::Message:
    case DialogKind::SnackBar:
        return false;
    default:
        return true;
    }
}
}  // namespace

QCoro::Task<QVariant> ScriptedDialogHost::show(DialogRequest request)
{
    if (request.content) request.content->deleteLater();
    const bool waits = givesAnswer(request.kind);
    requests.push_back(std::move(request));
    QVariant answer;
    if (waits && !answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    co_return answer;
}

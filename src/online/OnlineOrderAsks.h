#pragma once
// What accepting and rejecting an online order asks of the staff: one request
// per dialog, each naming the answer it gives (shell/DialogHost.h).
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <optional>

// When an accepted order will be ready.
struct AcceptResult {
    std::optional<qint64> readyTime;  // epoch ms; none when no time could be read from the dialog
};

// The accept-time dialog: a minutes field with four presets and "Accept".
// A tap beside it closes it with nothing; "Accept" on an empty field too.
struct AcceptTimeAsk {
    static constexpr const char *name = "AcceptedTimeFrameDialog";
    using Answer = AcceptResult;
};

// The reject-reason dialog: a reason field with four presets and "Reject",
// which answers the field's text, empty or not. A tap beside it: nothing.
struct RejectReasonAsk {
    static constexpr const char *name = "RejectReasonDialog";
    using Answer = QString;
};

namespace online {
// "Accept" on the accept-time field: none for an empty field; otherwise the
// ready time `openedMs` + N minutes when the text, less every "minutes" and
// trimmed, is a whole number N, and a result without a ready time when not.
std::optional<AcceptResult> readAcceptTime(const QString &field, qint64 openedMs);

// The two questions, from `context` (none: the window's navigator).
QCoro::Task<std::optional<AcceptResult>> askAcceptTime(QPointer<QObject> context = {});
QCoro::Task<std::optional<QString>> askRejectReason(QPointer<QObject> context = {});
}  // namespace online

#pragma once
// The file picker on the window: Qt's file-open dialog, shown with open()
// over the active window and awaited, so the event loop keeps running.
#include "platform/FilePicker.h"

class DialogFilePicker final : public FilePicker {
public:
    QCoro::Task<std::optional<QString>> openFile(QString title, QStringList nameFilters) override;
};

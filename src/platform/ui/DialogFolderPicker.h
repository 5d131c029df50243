#pragma once
// The folder picker on the window: Qt's folder dialog, shown with open() over
// the active window and awaited, so the event loop keeps running.
#include "platform/FolderPicker.h"

class DialogFolderPicker final : public FolderPicker {
public:
    QCoro::Task<std::optional<QString>> openFolder(QString title) override;
};

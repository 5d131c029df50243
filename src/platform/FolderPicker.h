#pragma once
// The terminal's way to choose a folder: the operating system's folder dialog
// as logic asks for it. The window registers its dialog at start-up; without
// one nothing is chosen.
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class FolderPicker {
public:
    virtual ~FolderPicker() = default;
    // One existing folder chosen under `title`: its full path, or nothing when
    // the choice was cancelled.
    virtual QCoro::Task<std::optional<QString>> openFolder(QString title) = 0;

    // The registered picker; with none, one that says so once in the log and
    // answers nothing.
    static FolderPicker &current();
};

class NoFolderPicker final : public FolderPicker {
public:
    QCoro::Task<std::optional<QString>> openFolder(QString title) override;
};

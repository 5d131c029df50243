#pragma once
// The terminal's one way to choose a file: the operating system's file-open
// dialog as logic asks for it. The window registers its dialog at start-up;
// a screen that needs a file shows its choose button only while one is
// registered.
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>

class FilePicker {
public:
    virtual ~FilePicker() = default;
    // One existing file, chosen under `title` with `nameFilters` offered
    // ("Images (*.png *.jpg)"; empty offers every file): its full path, or
    // nothing when the choice was cancelled.
    virtual QCoro::Task<std::optional<QString>> openFile(QString title, QStringList nameFilters) = 0;

    // The registered picker; with none, one that says so once in the log and
    // answers nothing.
    static FilePicker &current();
    static bool isRegistered();
};

// Without a window there is nothing to choose with.
class NoFilePicker final : public FilePicker {
public:
    QCoro::Task<std::optional<QString>> openFile(QString title, QStringList nameFilters) override;
};

#pragma once
// The system's file picker as logic asks for it: one file of any type, its
// path, or nothing when none was chosen. Screens that need it stay without
// their choose buttons while none is registered in the locator.
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class FilePicker {
public:
    virtual ~FilePicker() = default;
    virtual QCoro::Task<std::optional<QString>> pickFile() = 0;
};

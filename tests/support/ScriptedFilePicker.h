#pragma once
// A file picker a test answers: each opening takes the next of `answers`
// (nothing once they run out) and is kept with its title and filters.
//     auto *picker = new ScriptedFilePicker({"/tmp/a.png"});
//     Get::put<FilePicker>(picker);
#include "platform/FilePicker.h"

#include <QList>
#include <QStringList>

struct ScriptedFilePicker : FilePicker {
    struct Asked {
        QString title;
        QStringList nameFilters;
    };
    explicit ScriptedFilePicker(QList<std::optional<QString>> script = {}) : answers(std::move(script)) {}
    QCoro::Task<std::optional<QString>> openFile(QString title, QStringList nameFilters) override
    {
        asked << Asked{title, nameFilters};
        if (answers.isEmpty()) co_return std::nullopt;
        co_return answers.takeFirst();
    }
    QList<std::optional<QString>> answers;
    QList<Asked> asked;
};

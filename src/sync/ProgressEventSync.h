#pragma once
// One step of a full sync as the progress dialog shows it; posted on
// Sync::syncEventBus().
#include <QString>

struct ProgressEventSync {
    QString text;
    double percent = 0;  // 0 to 100
    bool done = false;   // closes the dialog
};

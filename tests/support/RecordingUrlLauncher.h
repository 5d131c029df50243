#pragma once
// A system browser that only records what it was asked to open.
#include "platform/UrlLauncher.h"

#include <QList>

class RecordingUrlLauncher : public UrlLauncher {
public:
    QList<QUrl> opened;
    bool open(const QUrl &url) override
    {
        opened << url;
        return true;
    }
};

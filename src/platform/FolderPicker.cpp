#include "platform/FolderPicker.h"

#include "platform/PlatformLayer.h"

#include <QDebug>

FolderPicker &FolderPicker::current() { return platformLayer<FolderPicker, NoFolderPicker>(); }

QCoro::Task<std::optional<QString>> NoFolderPicker::openFolder(QString title)
{
    static bool said = false;
    if (!said) {
        said = true;
        qWarning().noquote() << "No folder picker on this terminal:" << title << "chooses nothing";
    }
    co_return std::nullopt;
}

#include "platform/FilePicker.h"

#include "platform/PlatformLayer.h"

#include <QDebug>

FilePicker &FilePicker::current() { return platformLayer<FilePicker, NoFilePicker>(); }

bool FilePicker::isRegistered() { return Get::find<FilePicker>() != nullptr; }

QCoro::Task<std::optional<QString>> NoFilePicker::openFile(QString title, QStringList)
{
    static bool said = false;
    if (!said) {
        said = true;
        qWarning().noquote() << "No file picker on this terminal:" << title << "chooses nothing";
    }
    co_return std::nullopt;
}

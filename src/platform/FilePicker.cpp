#include "platform/FilePicker.h"

#include "platform/PlatformLayer.h"

#include <QDebug>

FilePicker &FilePicker::current() { return platformLayer<FilePicker, NoFilePicker>(); }

bool FilePicker::isRegistered() { return Get::find<FilePicker>() != nullptr; }

namespace {
void sayNoPicker(const QString &title)
{
    static bool said = false;
    if (!said) {
        said = true;
        qWarning().noquote() << "No file picker on this terminal:" << title << "chooses nothing";
    }
}
}  // namespace

QCoro::Task<std::optional<QString>> NoFilePicker::openFile(QString title, QStringList)
{
    sayNoPicker(title);
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> NoFilePicker::openFolder(QString title)
{
    sayNoPicker(title);
    co_return std::nullopt;
}

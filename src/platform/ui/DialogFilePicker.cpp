#include "platform/ui/DialogFilePicker.h"

#include <QApplication>
#include <QCoro/QCoroSignal>
#include <QFileDialog>
#include <QPointer>

#include <functional>

namespace {
// Shows the dialog made ready by `setUp` and awaits its one chosen path.
QCoro::Task<std::optional<QString>> choose(QString title, std::function<void(QFileDialog &)> setUp)
{
    QPointer<QFileDialog> dialog = new QFileDialog(QApplication::activeWindow(), title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    setUp(*dialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog || result != QDialog::Accepted) co_return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) co_return std::nullopt;
    co_return chosen.first();
}
}  // namespace

QCoro::Task<std::optional<QString>> DialogFilePicker::openFile(QString title, QStringList nameFilters)
{
    return choose(std::move(title), [nameFilters](QFileDialog &dialog) {
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        if (!nameFilters.isEmpty()) dialog.setNameFilters(nameFilters);
    });
}

QCoro::Task<std::optional<QString>> DialogFilePicker::openFolder(QString title)
{
    return choose(std::move(title), [](QFileDialog &dialog) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    });
}

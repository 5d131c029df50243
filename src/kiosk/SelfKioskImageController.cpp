#include "kiosk/SelfKioskImageController.h"

#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "kiosk/KioskTexts.h"
#include "platform/FilePicker.h"

#include <QDebug>
#include <QImageReader>

SelfKioskImageController::SelfKioskImageController(DatabaseController *db, QObject *parent) : ScreenController(parent), m_db(db)
{
    reload();
}

void SelfKioskImageController::reload()
{
    m_loading = true;
    notifyChanged();
    spawn(load(++m_generation), QStringLiteral("load"));
}

QCoro::Task<void> SelfKioskImageController::load(int generation)
{
    const auto alive = this->alive();
    std::vector<SelfKioskImage> list;
    if (m_db) list = co_await m_db->people().getSelfKioskImages();
    if (!alive || generation != m_generation) co_return;
    m_images = std::move(list);
    m_loading = false;
    notifyChanged();
}

QStringList SelfKioskImageController::pictureFilters()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats()) patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return {KioskTexts::pictureFiles + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'), KioskTexts::allFiles};
}

QCoro::Task<void> SelfKioskImageController::add()
{
    const auto alive = this->alive();
    const QString title = KioskTexts::imageUploadTitle;
    const QStringList filters = pictureFilters();
    const std::optional<QString> path = co_await FilePicker::current().openFile(title, filters);
    if (!alive) co_return;
    if (path && !path->isEmpty() && m_db) {
        const SelfKioskImage record = SelfKioskImage::forPickedFile(*path);
        try {
            co_await m_db->people().insertSelfkioskImage(record);
        } catch (const std::exception &e) {
            qWarning().noquote() << "The kiosk picture was not stored:" << e.what();
        }
        if (!alive) co_return;
    }
    reload();
}

QCoro::Task<bool> SelfKioskImageController::setCaption(qint64 id, QString caption)
{
    auto it = std::find_if(m_images.begin(), m_images.end(), [id](const SelfKioskImage &i) { return i.id == id; });
    if (it == m_images.end() || !m_db) co_return false;
    SelfKioskImage changed = *it;
    changed.label = caption;
    try {
        m_db->people().updateSelfKiosk(changed);
    } catch (const std::exception &e) {
        // Gone meanwhile, or refused: the list keeps what is stored.
        qWarning().noquote() << "The kiosk picture's caption was not stored:" << e.what();
        co_return false;
    }
    it->label = caption;
    co_return true;
}

QCoro::Task<void> SelfKioskImageController::remove(qint64 id)
{
    const auto alive = this->alive();
    if (m_db) co_await m_db->people().deleteSelfKioskImage(id);
    if (alive) reload();
}

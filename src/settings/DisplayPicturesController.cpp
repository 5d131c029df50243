#include "settings/DisplayPicturesController.h"

#include "events/EventController.h"
#include "platform/FilePicker.h"
#include "platform/Get.h"
#include "settings/SettingsTexts.h"
#include "shell/Constants.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/Toast.h"
#include "shell/dialogs.h"
#include "sync/NetworkUtil.h"

#include <QLoggingCategory>

namespace {
// The picture loader has its own of the same name; a static build links both.
Q_LOGGING_CATEGORY(lcPictures, "kovra.pictures")
}  // namespace

namespace {
void refreshDisplay()
{
    if (auto *events = Get::find<EventController>()) events->refreshCustomerDisplay();
}

// {"status": true} as text or decoded; anything else is no success.
bool succeeded(const Json &answer) { return answer.is_object() && answer.contains("status") && answer["status"] == true; }

std::optional<Json> decodeText(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    Json value = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}
}  // namespace

DisplayPicturesController::DisplayPicturesController(QString displayCode, QObject *parent)
    : ScreenController(parent), m_code(std::move(displayCode))
{
}

QCoro::Task<void> DisplayPicturesController::getImagesList()
{
    const auto alive = this->alive();
    m_pictures.clear();
    m_records = Json::array();
    notifyChanged();
    const qint64 account = Pref::getPref(QStringLiteral("USER_ID"), QStringLiteral("0")).toLongLong();
    const QString url = Constants::GET_UPLOADED_MAGE() + QLatin1Char('/') + QString::number(account);
    const ApiResult<Json> answer = co_await NetworkUtil::get(url);
    if (!alive || !answer.ok()) co_return;
    const Json &body = answer.value();
    if (!body.is_object() || !body.contains("datas") || !body["datas"].is_object()) co_return;
    const Json &datas = body["datas"];
    if (!datas.contains("customerdisplayImages") || !datas["customerdisplayImages"].is_array()) co_return;
    // A record of another shape shows nothing and deletes nothing.
    QStringList pictures;
    Json records = Json::array();
    for (const Json &record : datas["customerdisplayImages"]) {
        if (!record.is_object() || !record.contains("image") || !record["image"].is_string()) continue;
        pictures << QString::fromStdString(record["image"].get<std::string>());
        records.push_back(record);
    }
    m_pictures = pictures;
    m_records = std::move(records);
    notifyChanged();
}

QCoro::Task<void> DisplayPicturesController::loadAssets()
{
    const auto alive = this->alive();
    const QStringList anyFile;
    const std::optional<QString> picked = co_await FilePicker::current().openFile(SettingsTexts::uploadTitle, anyFile);
    if (!picked || !alive) co_return;
    const std::shared_ptr<DialogLink> spinner = utils::showLoadingDialog();

    const ApiResult<QString> stored = co_await NetworkUtil::postFile(Constants::IMAGE_UPLOAD(), QStringLiteral("image"), *picked);
    std::optional<Json> file;
    if (stored.ok()) file = decodeText(stored.value());
    // Without a path the record would name a picture that has no file.
    if (!file || !file->is_object() || !file->contains("path") || !(*file)["path"].is_string()) {
        qCWarning(lcPictures) << "the picture upload gave no stored path" << (stored.ok() ? QString() : stored.error().message);
        if (spinner) spinner->close();
        Toast::show(SettingsTexts::uploadFailed, 1);
        co_return;
    }
    Json record = Json::object();
    record["file_path"] = (*file)["path"];
    record["customer_display_id"] = m_code.toStdString();
    record["user_id"] = Pref::getPref(QStringLiteral("USER_ID"), QString()).toStdString();
    record["text"] = "";
    const ApiResult<Json> added = co_await NetworkUtil::post(Constants::ADD_UPLOAD_MAGE(), std::move(record));
    if (spinner) spinner->close();
    // The display fetches its pictures again whatever the outcome.
    refreshDisplay();
    if (!added.ok() || !succeeded(added.value())) {
        Toast::show(SettingsTexts::uploadFailed, 1);
        co_return;
    }
    Toast::show(SettingsTexts::uploadDone, 1);
    if (alive) co_await getImagesList();
}

QCoro::Task<void> DisplayPicturesController::deleteAt(int index)
{
    const auto alive = this->alive();
    if (index < 0 || index >= int(m_records.size())) co_return;
    const Json &record = m_records[size_t(index)];
    // Only a whole number enters the path.
    if (!record.contains("id") || !record["id"].is_number_integer()) {
        Toast::show(SettingsTexts::somethingWrong, 1);
        co_return;
    }
    const QString url = Constants::DElETE_UPLOADED_MAGE() + QString::number(record["id"].get<qint64>());
    const ApiResult<QString> answer = co_await NetworkUtil::deleteRequest(url, Json::object());
    std::optional<Json> decoded;
    if (answer.ok()) decoded = decodeText(answer.value());
    if (!decoded || !succeeded(*decoded)) {
        Toast::show(SettingsTexts::somethingWrong, 1);
        co_return;
    }
    if (alive) co_await getImagesList();
    refreshDisplay();
    Toast::show(SettingsTexts::deleteDone, 1);
}

#pragma once
// The customer display's pictures page without its widgets: the account's
// pictures on the back-end's second service, an upload of a picked file in
// two steps (the file, then its record), and a delete by position. Every
// change tells the display to fetch its pictures again.
#include "shell/ScreenController.h"
#include "store/RecordJson.h"

#include <QStringList>

class DisplayPicturesController : public ScreenController {
    Q_OBJECT
public:
    explicit DisplayPicturesController(QString displayCode, QObject *parent = nullptr);

    const QString &displayCode() const { return m_code; }
    // The pictures' addresses in the order of the last list reply.
    const QStringList &pictures() const { return m_pictures; }

    // (Re)loads the list; any failure leaves it empty, silently.
    QCoro::Task<void> getImagesList();
    // "+": picks a file and uploads it; nothing when none is picked.
    QCoro::Task<void> loadAssets();
    // The picture at `index` of the last list reply.
    QCoro::Task<void> deleteAt(int index);

private:
    QString m_code;
    QStringList m_pictures;
    Json m_records = Json::array();  // the last reply's records, for their ids
};

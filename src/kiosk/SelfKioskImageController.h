#pragma once
// "Self kiosk carosal" without its widgets: the terminal's kiosk pictures as
// records that name a file and carry a caption. A file is added through the
// file picker, never copied or read here; the records stay on the terminal.
#include "shell/ScreenController.h"
#include "store/SelfKioskImage.h"

#include <QStringList>
#include <vector>

class DatabaseController;

class SelfKioskImageController : public ScreenController {
    Q_OBJECT
public:
    explicit SelfKioskImageController(DatabaseController *db, QObject *parent = nullptr);

    // The records as last read; none while they are being read.
    bool loading() const { return m_loading; }
    const std::vector<SelfKioskImage> &images() const { return m_images; }

    // Reads every record afresh; the latest read wins.
    void reload();
    // The picker for one file; a chosen one becomes a record captioned
    // "Order here". The list is read again either way.
    QCoro::Task<void> add();
    // Stores the caption as typed, without reading the list again.
    QCoro::Task<bool> setCaption(qint64 id, QString caption);
    QCoro::Task<void> remove(qint64 id);

    // The picture types Qt reads, then every file.
    static QStringList pictureFilters();

private:
    QCoro::Task<void> load(int generation);

    DatabaseController *m_db;
    std::vector<SelfKioskImage> m_images;
    bool m_loading = false;
    int m_generation = 0;
};

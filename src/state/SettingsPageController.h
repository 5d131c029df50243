#pragma once
// The base of a settings page's controller: the page's search text. The
// settings search hands its text to the page it opens through the central
// state; the page takes it once, after its first frame, so the next settings
// page opens unfiltered.
#include "shell/ScreenController.h"

#include <QString>

class SettingsPageController : public ScreenController {
    Q_OBJECT
public:
    using ScreenController::ScreenController;

    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    // The settings search's pending text, taken and cleared there.
    void takePendingSearch();

private:
    QString m_searchText;
};

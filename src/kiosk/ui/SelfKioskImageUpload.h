#pragma once
// "Self kiosk carosal": the terminal's kiosk pictures in a grid of five, each
// with its caption and a red delete, and a floating plus that picks a file.
// Names: "kioskImages.add", "kioskImages.loading", "kioskImages.<id>" with
// ".picture", ".caption" and ".delete".
#include "shell/ui/Page.h"

#include <QImage>
#include <QList>

class BusyIndicator;
class QGridLayout;
class SelfKioskImageController;
class TouchButton;

class SelfKioskImageUpload : public Page {
    Q_OBJECT
public:
    explicit SelfKioskImageUpload(QWidget *parent = nullptr);
    SelfKioskImageController *controller() const { return m_controller; }

    static constexpr int kColumns = 5;
    static constexpr QSize kPicture{200, 140};
    // The picture of `path` read as an image only, scaled to cover `size`;
    // null, with a line in the log, when it is missing or cannot be read.
    static QImage coverPicture(const QString &path, const QSize &size);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();

    SelfKioskImageController *m_controller;
    BusyIndicator *m_loading = nullptr;
    QWidget *m_grid = nullptr;
    QGridLayout *m_cells = nullptr;
    TouchButton *m_add = nullptr;
    QList<qint64> m_shown;
    bool m_built = false;
};

#pragma once
// "Upload Images": the customer display's pictures, four to a line, each
// with a red delete control; "+" uploads a picked file. Names:
// "displayPictures", ".picture.<i>", ".delete.<i>", ".add".
#include "shell/ui/Page.h"

class DisplayPicturesController;
class QGridLayout;

class ImageUploadingScreen : public Page {
    Q_OBJECT
public:
    explicit ImageUploadingScreen(const QString &displayCode, QWidget *parent = nullptr);
    DisplayPicturesController *controller() const { return m_controller; }

private:
    void render();
    DisplayPicturesController *m_controller;
    QWidget *m_grid;
    QGridLayout *m_cells;
    QList<QWidget *> m_cellWidgets;
};

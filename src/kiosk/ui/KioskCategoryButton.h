#pragma once
// One entry of the kiosk menu's column: a category or a combo group (a
// category of no account, userId 0) with its picture and title-cased name,
// marked when selected; in hide mode a plus (hidden) or minus (shown) first.
// Named "<prefix>.entry.<position>", its switch "...<position>.hide".
#include "catalogue/CategoryObject.h"

#include <QWidget>
#include <functional>

class KioskCategoryButton : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString objectName;
        CategoryObject category;
        QString title;
        bool isSelected = false;
        bool isEditMode = false;
        bool hidden = false;
        std::function<void()> onTap;
        std::function<void(bool hidden)> onHideChanged;
    };
    explicit KioskCategoryButton(Options options, QWidget *parent = nullptr);

    // KIOSK_CATEGORY_HEIGHT as a number, 60 when it is not one.
    static int entryHeight();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Options m_options;
};

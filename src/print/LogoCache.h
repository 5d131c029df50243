#pragma once
// Printer logos (the base64 text of an image file in the printer record),
// decoded in memory once and kept as raster pictures by text and size.
#include "print/escpos/EscPosBuilder.h"

#include <QString>

enum class LogoForm {
    Bill,           // a PNG, 300 dots wide, height in proportion
    Kitchen,        // any format the image reader knows, 150 dots wide
    KitchenBanner,  // any format, 150 x 25 dots (the per-line ticket's bottom logo)
};

class LogoCache {
public:
    // The picture for the text in that form; a null picture when the text is
    // empty, not base64, or not an image the form takes (the slip goes on).
    static escpos::RasterImage raster(const QString &base64, LogoForm form);
    // How many texts were decoded so far (each text and form once).
    static int decodes();
    static void clearForTest();
};

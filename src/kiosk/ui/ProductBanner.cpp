#include "kiosk/ui/ProductBanner.h"

#include "kiosk/ProductMarks.h"
#include "shell/ui/UiUtil.h"

ProductBanner::ProductBanner(const ProductObject &product, bool compact, QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("banner.%1").arg(product.id));
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const std::optional<QString> text = ProductMarks::bannerText(product);
    if (!text) {
        hide();
        return;
    }
    setText(*text);
    const UiUtil::ThemeColors k = UiUtil::theme();
    setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:%3px;padding:%4;font-size:%5px;")
                      .arg(k.kioskBanner.name(), k.kioskOnBanner.name())
                      .arg(compact ? 10 : 14)
                      .arg(compact ? QStringLiteral("3px 8px") : QStringLiteral("5px 10px"))
                      .arg(compact ? 13 : 16));
}

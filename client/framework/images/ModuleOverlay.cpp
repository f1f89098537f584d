/*
 * Chooses the mark for a module and paints it onto a picture. The lookup table is built once, on
 * first use, and a module without a declared mark gets "module".
 */
#include "ModuleOverlay.h"

#include "ModulePictures.h"

#include <QHash>
#include <QPainter>

namespace qor {

namespace {

const QHash<int, QString>& OverlayPictures()
{
    static const QHash<int, QString> pictures = [] {
        QHash<int, QString> byModule;
        for (const DeclaredModuleOverlay& overlay : DeclaredModuleOverlays())
            byModule.insert(overlay.moduleId, QString::fromLatin1(overlay.picture));
        return byModule;
    }();
    return pictures;
}

} // namespace

QString ModuleOverlayPicture(TModuleID moduleId)
{
    return OverlayPictures().value(static_cast<int>(moduleId), QStringLiteral("module"));
}

QPixmap DrawModuleOverlay(const QPixmap& base, const QPixmap& overlay)
{
    QPixmap result = base.copy();
    const QSize markSize = base.size() / 2;
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The offset is base size minus mark size: a 24-pixel base gets a 12-pixel mark at (12, 12).
    painter.drawPixmap(QRect(QPoint(base.width() - markSize.width(), base.height() - markSize.height()), markSize), overlay);
    return result;
}

} // namespace qor

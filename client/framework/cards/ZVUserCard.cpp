/*
 * Gives a card five named lines without values, then uses a draw callback to override the look of
 * each line.
 */
#include "UZVAddressCard.h"

#include <QPainter>

namespace qor {

TZVUserCard::TZVUserCard(QWidget* parent) : TZVCustomAddressCard(parent)
{
    for (const QString& name : {QStringLiteral("_Name"), QStringLiteral("Title"), QStringLiteral("_Unit"),
                                QStringLiteral("Address"), QStringLiteral("Phone")})
        AddLine(name, QString(), -1);
    SetHover(true);
    SetBorderStyle(TZVBorderStyle::bsRoundRect);
    SetOnCustomDrawItem([this](TZVCustomAddressCard&, QPainter& painter, TZVDrawItem& item) {
        // Hover keeps tracking the line under the mouse, while this stops that line from being
        // drawn in hover colours.
        item.mode = TZVDrawMode::dmNormal;
        if (item.index == 0) {
            SetCanvasFontSize(painter, 2);
            item.height += 4;
        } else {
            SetCanvasFontSize(painter, 0);
        }
    });
}

} // namespace qor

#pragma once

#include "DrawGraphic.h"

#include <QStringList>

namespace qor::test {

// A canvas's context for objects under test: tools from the defaults, one symbol (id 7, a black
// square on white of symbol type 1), the map given, the messages recorded.
struct TDrawTestContext {
    TDrawTestContext()
    {
        tools.Color = 0xFF0000FF;
        tools.PenWidth = 4;
        tools.AreaPattern = -1;
        tools.FontName = QStringLiteral("Arial");
        tools.FontSize = 12;
        context.settings = &tools;
        context.findSymbol = [](int id) -> std::optional<TDrawSymbolPicture> {
            if (id != 7)
                return std::nullopt;
            QImage picture(16, 16, QImage::Format_ARGB32);
            picture.fill(Qt::white);
            for (int y = 4; y < 12; ++y)
                for (int x = 4; x < 12; ++x)
                    picture.setPixel(x, y, 0xFF000000);
            return TDrawSymbolPicture{picture, 1};
        };
        context.imageData = [this] { return imageData; };
        context.warning = [this](const QString& text) { warnings << text; };
        context.error = [this](const QString& text) { errors << text; };
    }

    TDrawGraphicSettings tools;
    TDrawContext context;
    QString imageData;
    QStringList warnings;
    QStringList errors;
};

} // namespace qor::test

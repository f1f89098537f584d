#pragma once

#include <QColor>

class QPalette;

namespace qor {

// The system colours the colour schema builds on, resolved to RGB.
struct SystemPalette {
    QColor window;     // clWindow
    QColor windowText; // clWindowText
    QColor btnFace;    // clBtnFace
    QColor btnText;    // clBtnText
    QColor highlight;  // clHighlight
    QColor infoBk;     // clInfoBk
    QColor infoText;   // clInfoText

    static SystemPalette FromPalette(const QPalette& palette);
    // The application's palette; needs a QGuiApplication.
    static SystemPalette Current();
};

inline const QColor kSilver{0xC0, 0xC0, 0xC0};
inline const QColor kRed{0xFF, 0x00, 0x00};
inline const QColor kBlue{0x00, 0x00, 0xFF};

} // namespace qor

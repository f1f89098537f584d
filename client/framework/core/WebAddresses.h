#pragma once

#include <QString>
#include <QUrl>

namespace qor {

// Where an address the web browser module is asked to open goes. Without an embedded engine for
// web pages, web and mail addresses go to the system's handler; the browser frame shows local
// pages, images and text the user chose; anything else (programs, scripts, other schemes) is
// refused.
enum class TWebTarget {
    Refused,
    SystemHandler, // http, https, mailto
    BrowserView,   // a local .htm, .html, .txt or picture file
};

struct TWebAddress {
    TWebTarget target = TWebTarget::Refused;
    QUrl url; // empty when refused
};

// A URL with a scheme, or a local path (absolute, or a file: URL).
TWebAddress WebAddressOf(const QString& text);

// What "Open file..." does with a chosen file: the browser view for pages, pictures and text;
// refused for every other kind, programs included.
bool IsViewableFile(const QString& path);

} // namespace qor

/*
 * Sorts an address into system handler, browser view or refused. Local files are judged by suffix
 * alone, without looking at the disk, and whatever no rule accepts is refused.
 */
#include "WebAddresses.h"

#include <QFileInfo>

namespace qor {

namespace {

const QStringList kViewableSuffixes = {"htm", "html", "txt", "jpg", "jpeg", "gif", "bmp", "png"};
const QStringList kSystemSchemes = {"http", "https", "mailto"};

} // namespace

bool IsViewableFile(const QString& path)
{
    return kViewableSuffixes.contains(QFileInfo(path).suffix().toLower());
}

TWebAddress WebAddressOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Tested before URL parsing, because a bare path has no scheme and would be refused below.
    if (trimmed.startsWith(u'/'))
        return IsViewableFile(trimmed) ? TWebAddress{TWebTarget::BrowserView, QUrl::fromLocalFile(trimmed)} : TWebAddress{};
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme == u"file")
        return IsViewableFile(url.toLocalFile()) ? TWebAddress{TWebTarget::BrowserView, url} : TWebAddress{};
    if (!kSystemSchemes.contains(scheme))
        return {};
    // A mailto address keeps its recipient in the path and has no host, so each kind is checked
    // for the part it needs.
    if (scheme == u"mailto" ? url.path().isEmpty() : url.host().isEmpty())
        return {};
    return {TWebTarget::SystemHandler, url};
}

} // namespace qor

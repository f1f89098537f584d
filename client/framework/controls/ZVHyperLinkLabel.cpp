/*
 * Turns an anchor or a bare address into a caption and a URL, and opens that URL on a click.
 * SetHtmlATag fills both with the help of ParseAnchor, and mouseReleaseEvent reads m_url later,
 * unless a connected Click takes over.
 */
#include "ZVHyperLinkLabel.h"

#include <QDesktopServices>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QUrl>

#include <optional>

namespace qor {
namespace {

struct Anchor {
    QString href;
    QString text;
};

std::optional<Anchor> ParseAnchor(const QString& value)
{
    // Groups 1 to 3 hold the href in double quotes, single quotes or none, and group 4 the
    // caption. Only one of the first three can be filled: href='page' leaves group 1 empty and
    // sets group 2. The pattern spans the whole value, so an anchor inside other text does not
    // match.
    static const QRegularExpression pattern(
        QStringLiteral(R"re(^\s*<a\s[^>]*?href\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+))[^>]*>(.*)</a\s*>\s*$)re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(value);
    if (!match.hasMatch())
        return std::nullopt;
    QString href = match.captured(1);
    if (href.isEmpty())
        href = match.captured(2);
    if (href.isEmpty())
        href = match.captured(3);
    return Anchor{href, match.captured(4).trimmed()};
}

} // namespace

TZVHyperLinkLabel::TZVHyperLinkLabel(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, colors.color(QPalette::Link));
    setPalette(colors);
}

void TZVHyperLinkLabel::SetHtmlATag(const QString& value)
{
    if (value.isEmpty()) {
        m_url.clear();
        clear();
        return;
    }
    if (const std::optional<Anchor> anchor = ParseAnchor(value)) {
        m_url = anchor->href;
        setText(anchor->text.isEmpty() ? anchor->href : anchor->text);
        return;
    }
    m_url = value;
    // A caption already there stays, so a second bare address changes the target but not the
    // visible text.
    if (text().isEmpty())
        setText(value);
}

void TZVHyperLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Dragging off the label before letting go cancels the click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    if (isSignalConnected(QMetaMethod::fromSignal(&TZVHyperLinkLabel::Click)))
        emit Click();
    else if (!m_url.isEmpty())
        QDesktopServices::openUrl(QUrl::fromUserInput(m_url));
}

} // namespace qor

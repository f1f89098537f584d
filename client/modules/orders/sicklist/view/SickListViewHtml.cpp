/*
 * Turns a certificate's XML into the HTML page that is shown and printed. CertificateHtml rewrites
 * the dates, runs the style sheet chosen by version and kind, then splices colours, a deletion
 * heading and the comment into the finished HTML by searching for its tags. Style sheets,
 * including those reached through xsl:import, are looked up by name in the compiled-in resources.
 * The functions keep no state between calls, and parse errors pass to the caller.
 */
#include "SickListViewHtml.h"

#include "DateUtils.h"
#include "SickListCertificate.h"
#include "XmlDocument.h"
#include "XmlStylesheet.h"

#include <QFile>
#include <QRegularExpression>

namespace qor {

namespace {

const QString kStyleSheetPrefix = QStringLiteral("QorSickListXSL");
const QString kCompressedPrefix = QStringLiteral("QorSickListXSLComp");
const QString kFallbackVersion = QStringLiteral("2007_1");

std::optional<QByteArray> ResourceBytes(const QString& name)
{
    // The name can carry a record's certificate version, so a slash or dot in it must not lead to
    // another path: "../QorSickListXSL2007_1" gives nullopt, and so does an empty name.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!plainName.match(name).hasMatch())
        return std::nullopt;
    QFile file(QStringLiteral(":/sicklist/") + name + QStringLiteral(".xsl"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// xsl:import of the module's own style sheets, by file name; nothing else is read.
std::optional<QByteArray> ResolveStyleSheet(const QString& href)
{
    const QString name = href.section(u'/', -1);
    // An href with a slash differs from its last section and is refused; "a.xsl" is looked up as
    // "a".
    if (!name.endsWith(QStringLiteral(".xsl")) || name != href)
        return std::nullopt;
    return ResourceBytes(name.chopped(4));
}

QString CommentBlock(const QString& comment)
{
    // The comment is user text: escaping keeps its markup from being interpreted, and pre-wrap
    // keeps its line breaks.
    return QStringLiteral("<table border=\"0\" class=\"part\"><tr><td width=\"320\" valign=\"top\"><span class=\"header\">"
                          "Kommentar:</span></td></tr><tr><td valign=\"top\" class=\"text\" "
                          "style=\"white-space: pre-wrap\">") +
           HtmlEscaped(comment) + QStringLiteral("</td></tr></table>");
}

QString ColourRules(const TCertificatePage& page)
{
    const QString colours =
        QStringLiteral("background-color:%1; color:%2").arg(ColorToHtml(page.window), ColorToHtml(page.windowText));
    QString rules;
    for (const char* selector : {"body", "td", ".header", ".header250", ".header400"})
        rules += QStringLiteral("%1 { %2 }\n").arg(QLatin1String(selector), colours);
    rules += QStringLiteral(".part { border-color: %1 }\nbody { border-style: none }\n").arg(ColorToHtml(page.highlight));
    return QStringLiteral("<style type=\"text/css\">\n") + rules + QStringLiteral("</style>");
}

// Inserts the text before the first closing tag of that name, or at the end without one.
void InsertBefore(QString& html, const QString& closingTag, const QString& text)
{
    // Without the closing tag the index is -1 and the text is appended.
    const qsizetype at = html.indexOf(closingTag, 0, Qt::CaseInsensitive);
    html.insert(at < 0 ? html.size() : at, text);
}

void InsertAfterOpening(QString& html, const QString& tagName, const QString& text)
{
    // The optional group demands whitespace before attributes, so "head" would match "<head
    // lang=...>" but not "<header>".
    const QRegularExpression opening(QStringLiteral("<%1(\\s[^>]*)?>").arg(tagName), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = opening.match(html);
    html.insert(match.hasMatch() ? match.capturedEnd() : 0, text);
}

// The certificate with its dates in the program's short date form, as the editor shows them.
QString ShownCertificate(const QString& xmlData)
{
    using namespace SickListDocument;
    // Text of no known form goes on unchanged, leaving it to the parser in CertificateHtml to
    // report text that is not XML.
    if (CertificateFormOf(xmlData) == CertificateForm::None)
        return xmlData;
    return CertificateWithDatesShownAs(xmlData, [](const QDate& date) { return DateToShortStr(date); });
}

} // namespace

QString LoadXslResource(const QString& name)
{
    const std::optional<QByteArray> bytes = ResourceBytes(name);
    return bytes ? QString::fromUtf8(*bytes) : QString();
}

QString CertificateStyleSheet(const QString& certificateVersion, bool compressed)
{
    const QString prefix = compressed ? kCompressedPrefix : kStyleSheetPrefix;
    // For example, version "1999_1" has no style sheet, so the empty result selects the 2007_1 one
    // with the same prefix, full or compressed.
    const QString named = LoadXslResource(prefix + certificateVersion);
    return named.isEmpty() ? LoadXslResource(prefix + kFallbackVersion) : named;
}

QString CertificateHtml(const TCertificatePage& page)
{
    const XmlDocument certificate = XmlDocument::ParseText(ShownCertificate(page.xmlData));
    const XmlStylesheet styleSheet(CertificateStyleSheet(page.certificateVersion, page.compressed).toUtf8(), &ResolveStyleSheet);
    QString html = styleSheet.TransformToString(certificate);
    // At the end of the head these rules follow the ones already there, and with equal specificity
    // the later CSS rule wins.
    InsertBefore(html, QStringLiteral("</head>"), ColourRules(page));
    if (page.deleted)
        InsertAfterOpening(html, QStringLiteral("body"),
                           QStringLiteral("<h1 style=\"color: red; text-align: center\">Deleted</h1>"));
    InsertBefore(html, QStringLiteral("</body>"), CommentBlock(page.comment));
    return html;
}

QString ColorToHtml(const QColor& color)
{
    // Width 2 with a zero fill keeps six digits: red 10 becomes "0a", then "0A".
    return QStringLiteral("#%1%2%3")
        .arg(color.red(), 2, 16, QChar(u'0'))
        .arg(color.green(), 2, 16, QChar(u'0'))
        .arg(color.blue(), 2, 16, QChar(u'0'))
        .toUpper();
}

QString HtmlEscaped(const QString& text)
{
    QString escaped = text;
    // The ampersand must go first; otherwise the "&lt;" made from "<" would become "&amp;lt;".
    escaped.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"))
        .replace(u'"', QStringLiteral("&quot;"));
    return escaped;
}

QString PrintHeaderHtml(const QString& patient, const QString& careProvider, const QString& unit)
{
    // One arg call with three strings fills the places in a single pass, so a "%2" inside a
    // patient's name is not taken for a placeholder.
    return QStringLiteral("<table class=\"qorheader\"><tr><td>Patient: %1</td></tr><tr><td>Vårdgivare: %2</td></tr>"
                          "<tr><td>Enhet: %3</td></tr><tr><td></td></tr></table>")
        .arg(HtmlEscaped(patient), HtmlEscaped(careProvider), HtmlEscaped(unit));
}

} // namespace qor

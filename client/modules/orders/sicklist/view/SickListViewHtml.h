#pragma once

#include <QColor>
#include <QString>

namespace qor {

// The style sheet of that name from the module's resources ("QorSickListXSL2007_1" and
// "QorSickListXSLComp2007_1"); empty for a name it has none of.
QString LoadXslResource(const QString& name);

// The style sheet a certificate of that CertificateVersion is shown with: "QorSickListXSL" (or
// "QorSickListXSLComp" when compressed) + the version, else the 2007 one of the same kind.
QString CertificateStyleSheet(const QString& certificateVersion, bool compressed);

struct TCertificatePage {
    QString xmlData;
    QString certificateVersion;
    QString comment;
    bool deleted = false;
    bool compressed = false;
    // The workstation's window, window text and button highlight colours.
    QColor window;
    QColor windowText;
    QColor highlight;
};

// The page of a certificate: the document rendered by its style sheet (the style sheet may read
// nothing from files or the network), a red "Deleted" heading for a deleted record, the comment
// as text in a pre-wrapped cell and the workstation's colours. XmlError for a text that does
// not parse: the page never shows an empty form in its place.
QString CertificateHtml(const TCertificatePage& page);

// "#RRGGBB" in upper-case hexadecimal.
QString ColorToHtml(const QColor& color);
// Text with &, <, > and " as character references.
QString HtmlEscaped(const QString& text);

// The header table of a printout: patient, care provider and unit.
QString PrintHeaderHtml(const QString& patient, const QString& careProvider, const QString& unit);

} // namespace qor

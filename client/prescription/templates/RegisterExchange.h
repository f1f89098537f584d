#pragma once

#include "XmlDocument.h"
#include "XmlNode.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QListWidget;

namespace qor {

// The register exchange file as this folder needs it: a "QorData" root with one "Data" element
// holding one element per exported register entry ("RegPrSvTemplate", ...).

inline constexpr int kRegPrSvTemplateCode = 48;
inline const QString kRegPrSvTemplate = QStringLiteral("RegPrSvTemplate");

// A new document: version "1.0", root "QorData" without namespace.
XmlDocument NewQorData();
// The document's "Data" element, added when absent.
XmlNode QorDataRegisters(XmlDocument& document);
// Asks for a file name through the dialog service (proposedName as the start) and writes the
// document; false when the user cancels. Exception when the file cannot be written.
bool SaveQorDataToFile(const XmlDocument& document, const QString& proposedName);

// The import dialog of register exchange files: a file chosen through the dialog service, its
// entries of the allowed registers listed by their descriptions, each checked; OK imports the
// checked ones in file order. Unreadable files are reported and offer nothing.
class TZVRegImport : public QDialog {
    Q_OBJECT

public:
    using Describe = std::function<QString(const XmlNode& entry)>;
    using Import = std::function<void(const XmlNode& entry)>;

    TZVRegImport(QWidget* owner, Describe describe, Import import);

    void SetResourcePath(const QString& path) { m_resourcePath = path; }
    void SetAllowedRegisters(const QStringList& registerNames) { m_allowed = registerNames; }

    // Chooses the file and shows the list; true when entries were imported after OK.
    bool Execute();

private:
    void ImportChecked();

    Describe m_describe;
    Import m_import;
    QString m_resourcePath;
    QStringList m_allowed;
    QListWidget* m_entries = nullptr;
    XmlDocument m_document;
    QList<XmlNode> m_offered;
};

} // namespace qor

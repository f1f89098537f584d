#pragma once

#include "QorData.h"
#include "RegisterCodes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qor {

// One register element found under "Data" of a loaded file.
struct TRegisterItem {
    ModuleXmlDocumentPtr Owner;
    XmlNode Node;
    QString Name;
    int Index = 0; // position among all children of "Data"
    TRegisterCode Code = kUnknownRegister;

    // The element bound as its register class, e.g. As<TXMLRegAutoCorrection>().
    template <class Register>
    Register As() const
    {
        return Register(Owner, Node);
    }
};

// The errors of root's document against the register file schema, "line 3: <text>" each (the
// lines of the file it was loaded from); empty when it is valid.
QStringList RegisterFileSchemaErrors(const TXMLQorData& root);

// Loads a register file, validates it against the schema and lists its registers that the
// allowed set admits. A file that fails leaves the previous document and list in place; its
// reason is shown as an error message (the dialog service).
class TZVRegisterImport {
public:
    TZVRegisterImport();

    bool LoadFromFile(const QString& fileName);
    // As LoadFromFile, but a file that fails throws its reason (XmlError, or Exception with the
    // schema errors) instead of showing it; the previous document and list stay.
    void Load(const QString& fileName);
    bool SetDocument(TXMLQorData root);
    // Stores the set and lists a loaded document again.
    void SetAllowedRegisters(const TRegisterCodeSet& allowed);

    int Count() const { return int(m_items.size()); }
    // Throws qor::Exception for an index outside 0..Count()-1.
    const TRegisterItem& Items(int index) const;
    const std::optional<TXMLQorData>& Document() const { return m_document; }

private:
    static void RequireValid(const TXMLQorData& root);
    bool Allowed(TRegisterCode code) const;
    void BuildList();

    std::vector<TRegisterItem> m_items;
    std::optional<TXMLQorData> m_document;
    TRegisterCodeSet m_allowed;
};

} // namespace qor

/*
 * Checks a register document against an XSD held in the Qt resources and indexes the registers
 * that the allowed set admits. Validation runs before a member is assigned, so document and list
 * change together or not at all. Changing the allowed set rebuilds the list from the document
 * already held.
 */
#include "RegisterImport.h"

#include "DialogService.h"
#include "XmlError.h"
#include "XmlSchema.h"

#include <QFile>

namespace qor {

namespace {

// The schema is parsed on first use. If the resource cannot be opened the static stays
// uninitialised, and the next call tries again.
const XmlSchema& RegisterFileSchema()
{
    static const XmlSchema schema = [] {
        QFile file(QStringLiteral(":/qor/regexchange/QorData.xsd"));
        if (!file.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("The register file schema is missing"));
        return XmlSchema(file.readAll());
    }();
    return schema;
}

void ShowError(const QString& text)
{
    Dialogs().ShowMessage(MessageRequest{{}, text, MsgDlgType::mtError, mbOK, 0});
}

} // namespace

QStringList RegisterFileSchemaErrors(const TXMLQorData& root)
{
    return RegisterFileSchema().Validate(root.OwnerDocument().Document());
}

// Bit 0 admits everything, so until a set is given even elements with the unknown code are listed.
TZVRegisterImport::TZVRegisterImport() : m_allowed(RegisterCodeSet({0})) {}

bool TZVRegisterImport::LoadFromFile(const QString& fileName)
{
    try {
        Load(fileName);
    } catch (const Exception& error) {
        ShowError(error.Message());
        return false;
    }
    return true;
}

void TZVRegisterImport::Load(const QString& fileName)
{
    TXMLQorData root = LoadQorData(fileName);
    RequireValid(root);
    m_document = root;
    BuildList();
}

bool TZVRegisterImport::SetDocument(TXMLQorData root)
{
    try {
        RequireValid(root);
    } catch (const Exception& error) {
        ShowError(error.Message());
        return false;
    }
    m_document = root;
    BuildList();
    return true;
}

void TZVRegisterImport::RequireValid(const TXMLQorData& root)
{
    const QStringList errors = RegisterFileSchemaErrors(root);
    if (!errors.isEmpty())
        throw Exception(errors.join(QLatin1Char('\n')));
}

void TZVRegisterImport::SetAllowedRegisters(const TRegisterCodeSet& allowed)
{
    m_allowed = allowed;
    if (m_document)
        BuildList();
}

const TRegisterItem& TZVRegisterImport::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_items[std::size_t(index)];
}

// The range test comes before the bit test because std::bitset::test throws for a position above
// 55.
bool TZVRegisterImport::Allowed(TRegisterCode code) const
{
    return m_allowed.test(0) || (code <= kHighestRegisterCode && m_allowed.test(code));
}

// Replaces the items, so references obtained from Items() before this call are no longer valid.
void TZVRegisterImport::BuildList()
{
    m_items.clear();
    const QList<XmlNode> registers = m_document->Data().Node().ChildElements();
    // The index also counts skipped children: with only code 4 allowed, RegTerm, RegFuture,
    // RegTerm give items with Index 0 and 2.
    for (int index = 0; index < registers.size(); ++index) {
        const XmlNode& element = registers.at(index);
        const TRegisterCode code = GetRegisterCode(element.Name());
        if (Allowed(code))
            m_items.push_back({m_document->SharedDocument(), element, element.Name(), index, code});
    }
}

} // namespace qor

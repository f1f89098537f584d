/*
 * Puts the Danish economy folder into the administration tree and lets the user replace the bill
 * validation library kept on the server. TEDKItem itself only adds the child nodes.
 * TEDkValidationRoot lists the stored libraries as rows, and its menu command leads to
 * ImportValidationLibrary. That function reads the library and its signature, changes a fetched
 * data set through PutLibrary, sends the difference back in one call and then refreshes the node.
 */
#include "EDkCatalogueNodes.h"

#include "AdminImages.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "EDkAddressCodeSys.h"
#include "EDkAgreementNodes.h"
#include "EDkRegisterNodes.h"
#include "EDkAdminFacade.h"
#include "Error.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>

namespace qor {

namespace facade = EDkAdminFacade;
namespace fields = EDkAdminFacade::Fields;

namespace {

// The validation node's texts are looked up under the context "TEDKItem" too, so their
// translations must be filed there. A text without a translation comes back unchanged.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TEDKItem", text);
}

QByteArray WholeFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(Translated("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    // readAll has no failure result of its own, so error() is asked afterwards; otherwise a partly
    // read library could be stored. An empty file passes as empty content.
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Exception(Translated("Cannot read file \"%1\". %2").arg(fileName, file.errorString()));
    return content;
}

// The first stored library deleted; the library written over the next one, or appended when
// there is none.
void PutLibrary(DataSet& libraries, const QByteArray& library, const QByteArray& signature)
{
    libraries.First();
    if (!libraries.Eof())
        libraries.Delete();
    // Positions anew after the delete, so that Eof tells whether a row is left. With one stored
    // library none is left and a row is appended, just as with none stored at all.
    libraries.First();
    if (libraries.Eof())
        libraries.Append();
    else
        libraries.Edit();
    libraries.FieldByName(fields::kDLL).SetAsBytes(library);
    libraries.FieldByName(fields::kSignature).SetAsBytes(signature);
    libraries.FieldByName(fields::kDescription).SetAsString(facade::kValidationLibraryDescription);
    libraries.Post();
}

} // namespace

TEDKItem::TEDKItem(TScopeItems& collection) : TZVScopeItem(collection)
{
    SetText(Translated("Economy (DK)"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    // The children come only with Populate, so the node is marked as having some beforehand. The
    // validation node needs no such mark, as it adds rows and no child nodes.
    SetHasChildren(true);
}

void TEDKItem::Populate()
{
    auto& codeSystems = ScopeItems().Add<TAddressCodeSys>(
        std::make_shared<TCodeSysFacadeEDk>(GetServerName(), GetSessionTicket()));
    codeSystems.AddKind(Translated("Organization Type"), EDkAdminFacade::Fields::kOrganizationTypeAddressCodeSys);
    codeSystems.AddKind(Translated("Organization Nr"), EDkAdminFacade::Fields::kOrganizationNrAddressCodeSys);
    ScopeItems().Add<TEDkAgreementRoot>();
    ScopeItems().Add<TEDkRegisterRoot>();
    ScopeItems().Add<TEDkValidationRoot>();
}

TEDkValidationItem::TEDkValidationItem(TResultItems& collection, int validationDllId, const QString& description)
    : TZVResultItem(collection), m_validationDllId(validationDllId)
{
    SetText(description);
}

TEDkValidationRoot::TEDkValidationRoot(TScopeItems& collection)
    : TZVScopeItem(collection), pmValidation(std::make_unique<QMenu>())
{
    SetText(Translated("Validation DLL"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    Columns = {{Translated("Description"), 400}};
    pmValidation->setObjectName(QStringLiteral("pmValidation"));
    miAddValidationDLL = pmValidation->addAction(Translated("Import validation DLL"));
    miAddValidationDLL->setObjectName(QStringLiteral("miAddValidationDLL"));
    // The menu is the connection's context object and belongs to this node, so the captured this
    // is not called after the node is gone.
    QObject::connect(miAddValidationDLL, &QAction::triggered, pmValidation.get(), [this] { miAddValidationDLLClick(); });
    ContextMenu = pmValidation.get();
}

// Defined here because the unique_ptr needs the complete QMenu to delete it, and the header only
// declares that class.
TEDkValidationRoot::~TEDkValidationRoot() = default;

void TEDkValidationRoot::Populate()
{
    const FacadeDataSet rows = CoEDkAdmin::CreateRemote(GetServerName()).Call(GetSessionTicket(), facade::GetValidationDlls);
    for (rows->First(); !rows->Eof(); rows->Next())
        ResultItems().Add<TEDkValidationItem>(rows->FieldByName(fields::kValidationDllID).AsInteger(),
                                              rows->FieldByName(fields::kDescription).AsString());
}

void TEDkValidationRoot::miAddValidationDLLClick()
{
    // Prefers the node the menu was opened on. A missing node or one of another type gives null,
    // and then the menu's owner is used.
    auto* node = dynamic_cast<TEDkValidationRoot*>(MenuTagOf(miAddValidationDLL).node);
    ImportValidationLibrary(node ? *node : *this);
}

void ImportValidationLibrary(TEDkValidationRoot& node)
{
    const QStringList files = Dialogs().ChooseFiles(
        {FileRequest::Kind::Open, QString(), QString(), Translated("Dll files (*.so *.Dll *.dll)"), QString()});
    if (files.isEmpty())
        return;
    try {
        const TRemoteFacade remote = CoEDkAdmin::CreateRemote(node.GetServerName());
        // Both files are read before the stored rows are fetched, so a missing signature ends the
        // import with nothing changed. For "bill.so" the signature is expected in "bill.so.sig".
        const QByteArray library = WholeFile(files.first());
        const QByteArray signature = WholeFile(files.first() + QStringLiteral(".sig"));
        const FacadeDataSet libraries = remote.Call(node.GetSessionTicket(), facade::GetValidationDlls);
        PutLibrary(*libraries, library, signature);
        remote.Call(node.GetSessionTicket(), facade::SaveValidationDlls, FacadeDelta(*libraries));
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return;
    }
    node.Refresh();
}

} // namespace qor

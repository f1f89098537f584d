/*
 * Builds the registers folder and its nodes, and provides the text, folder and menu helpers that
 * the referral nodes share. The code registers are one class, TEDkCodeRegisterRoot, steered by a
 * constant that names the server operations, field, texts and menu entries of each register. Its
 * entries can be added and removed, while the article and article code nodes just list rows and
 * offer export and import. Menu commands pass through TEDkMenu::Add, which finds the node
 * concerned and shows failures.
 */
#include "EDkRegisterNodes.h"

#include "AdminImages.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EDkCatalogueDialogs.h"
#include "EDkCatalogueNodes.h"
#include "EDkRegisters.h"
#include "EDkReferralNodes.h"
#include "MessageDialogs.h"
#include "NodeExchange.h"
#include "RegExport.h"
#include "SnapinData.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qor {

namespace facade = EDkAdminFacade;
namespace fields = EDkAdminFacade::Fields;

namespace {

// The values are matched by position, and many neighbours are plain texts, so two swapped ones
// would still compile. The texts stand untranslated here; EDkText is applied when a node or dialog
// uses them. The constants live as long as the program and so outlast the nodes that work with
// them.
const TEDkCodeRegister kArticleGroups{
    facade::kArticleGroupOps, "Article group",        fields::kArticleGroup,      1,
    "Add article group",      "Description:",         "Remove article group %s?", "pmArticleGroup",
    "miAddArticleGroup",      "miExportArticleGroup", "miImportArticleGroup",     &TFormRegExport::ExportEDkArticleGroups};
const TEDkCodeRegister kPatientGroups{facade::kPatientGroupOps,
                                      "Patient group",
                                      fields::kPatientGroup,
                                      1,
                                      "Add patient group",
                                      "Description",
                                      "Remove patient group %s?",
                                      "pmPatientGroup",
                                      "MenuItem1",
                                      "miExportPatientGroup",
                                      "miImportPatientGroup",
                                      &TFormRegExport::ExportEDkPatientGroups};
const TEDkCodeRegister kHealthInsuranceGroups{facade::kHealthInsuranceGroupOps,
                                              "Health insurance group",
                                              fields::kHealthInsuranceGroup,
                                              1,
                                              "Add health insurance group",
                                              "Description",
                                              "Remove health insurance group %s?",
                                              "pmHealthInsuranceGroup",
                                              "MenuItem2",
                                              "miExportHealthInsurance",
                                              "miImportHealthInsuranceGroups",
                                              &TFormRegExport::ExportEDkHealthInsuranceGroups};
// Invoice type codes are given a length of 2 in the add dialog, the group registers above a length
// of 1.
const TEDkCodeRegister kInvoiceTypes{
    facade::kInvoiceTypeOps, "Invoice type",        fields::kInvoiceType,      2,
    "Add invoice type",      "Description",         "Remove invoice type %s?", "pmInvoiceType",
    "miInvoiceType",         "miExportInvoiceType", "miImportInvoiceType",     &TFormRegExport::ExportEDkInvoiceTypes};
// The null description label marks a register without descriptions. It drops the second column,
// keeps Populate and AddEntry away from the description field and hides the input in the dialog.
const TEDkCodeRegister kOrganizationTypes{facade::kOrganizationTypeOps,   "Organization type",
                                          fields::kOrganizationType,      8,
                                          "Add organization type",        nullptr,
                                          "Remove organization type %s?", "pmOrganizationType",
                                          "miOrganizationType",           "miExportOrganizationType",
                                          "miImportOrganizationType",     &TFormRegExport::ExportEDkOrganizationTypes};

// Translates the caption first. ShowEDkFolder takes finished text instead, because a list node's
// caption is a stored name and must not be looked up as a translation.
void ShowFolder(TZVScopeItem& node, const char* caption)
{
    ShowEDkFolder(node, EDkText(caption));
}

// The row's text and further columns.
void AddRow(TZVScopeItem& node, const QString& text, const QStringList& columns)
{
    auto& row = node.ResultItems().Add<TZVResultItem>();
    row.SetText(text);
    row.SetSubItems(columns);
}

// Reads the row the data set stands on and keeps the order of the field names, which must
// therefore match the order of the node's columns.
QStringList Texts(const DataSet& rows, const QStringList& fieldNames)
{
    QStringList texts;
    for (const QString& name : fieldNames)
        texts.append(rows.FieldByName(name).AsString());
    return texts;
}

} // namespace

QString EDkText(const char* text)
{
    // The context is "TdmEDk", so translations filed under another context are not found. Without
    // a translation the English text is returned.
    return QCoreApplication::translate("TdmEDk", text);
}

void ShowEDkFolder(TZVScopeItem& node, const QString& caption)
{
    node.SetText(caption);
    node.SetImageIndex(kImageFolder);
    node.SetOpenImageIndex(kImageFolder);
}

TEDkMenu::TEDkMenu(const char* name) : m_menu(std::make_unique<QMenu>())
{
    // The object names of the menu and its actions are fixed identifiers, independent of the
    // translated captions.
    m_menu->setObjectName(QLatin1String(name));
}

TEDkMenu::~TEDkMenu() = default;

// The owner is captured by reference and must outlive the menu. The callers keep to this by
// passing the node that has the menu as its member. The action belongs to the menu, so the
// captured pointer is valid as long as the menu exists.
QAction* TEDkMenu::Add(const char* name, const QString& caption, TZVScopeItem& owner, std::function<void(TZVScopeItem& node)> run)
{
    QAction* action = m_menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    QObject::connect(action, &QAction::triggered, m_menu.get(), [action, &owner, run = std::move(run)] {
        // Asked at the moment of the click, since the menu may have been opened on another node
        // than the owner. If no scope node is found, the owner takes its place.
        auto* node = dynamic_cast<TZVScopeItem*>(MenuTagOf(action).node);
        // Commands may simply throw: a failed remote call ends the command at that point, before
        // its refresh, and is shown here.
        RunShowingFailure([&] { run(node ? *node : owner); });
    });
    return action;
}

void AddExchangeCommands(TEDkMenu& menu, TZVScopeItem& owner, const char* exportName, const QString& exportCaption,
                         const char* importName, const QString& importCaption, void (TFormRegExport::*exportRegister)())
{
    // The export differs by register, so the form's method is handed in as a member pointer and
    // called on the form that ExportFromNode supplies.
    menu.Add(exportName, exportCaption, owner, [exportRegister](TZVScopeItem& node) {
        ExportFromNode(node, [exportRegister](TFormRegExport& form) { (form.*exportRegister)(); });
    });
    // The import is told the node but no register, which is why the registers folder can offer the
    // same command for itself.
    menu.Add(importName, importCaption, owner, [](TZVScopeItem& node) { ImportIntoNode(node); });
}

TEDkRegisterRoot::TEDkRegisterRoot(TScopeItems& collection) : TZVScopeItem(collection)
{
    ShowFolder(*this, "Registers");
    SetHasChildren(true);
    Columns = {{EDkText("Registers"), 400}};
    pmRegister.Add("miImport", EDkText("Import"), *this, [](TZVScopeItem& node) { ImportIntoNode(node); });
    ContextMenu = pmRegister.Menu();
}

// Makes no remote call; the children load their rows in their own Populate. The referral type node
// later reaches this node as its parent and refreshes it after an edit.
void TEDkRegisterRoot::Populate()
{
    ScopeItems().Add<TEDkArticleGroupRoot>();
    ScopeItems().Add<TEDkPatientGroupRoot>();
    ScopeItems().Add<TEDkHealthInsuranceGroupRoot>();
    ScopeItems().Add<TEDkInvoiceTypeRoot>();
    ScopeItems().Add<TEDkOrganizationTypeRoot>();
    ScopeItems().Add<TEDkReferralRoot>();
    ScopeItems().Add<TEDkListRoot>();
    ScopeItems().Add<TEDkArticleRoot>();
    ScopeItems().Add<TEDkArticleCodeRoot>();
}

// The code is both the visible text and the key for removal. The flag separates a blank
// description, which still gets its column, from a register that has no such column.
TEDkCodeItem::TEDkCodeItem(TResultItems& collection, const QString& code, const QString& description, bool withDescription)
    : TZVResultItem(collection), m_code(code)
{
    SetText(code);
    if (withDescription)
        SetSubItems({description});
}

TEDkCodeRegisterRoot::TEDkCodeRegisterRoot(TScopeItems& collection, const TEDkCodeRegister& kind)
    : TZVScopeItem(collection), menu(kind.menuName), m_kind(kind)
{
    ShowFolder(*this, kind.caption);
    Columns = {{EDkText(kind.caption), 200}};
    // The same condition decides in Populate whether the rows get a second text, so columns and
    // rows stay in step.
    if (kind.descriptionLabel)
        Columns.append({EDkText("Description"), 200});
    menu.Add(kind.addName, EDkText(kind.addCaption), *this, [this](TZVScopeItem& node) { AddEntry(node); });
    AddExchangeCommands(menu, *this, kind.exportName, EDkText("Export"), kind.importName, EDkText("Import"), kind.exportRegister);
    ContextMenu = menu.Menu();
    // Deletion is the one row handler set, so entries cannot be edited in place: a changed
    // description means removing the entry and adding it again.
    OnResultDelete = [this](TResultItem& row) { RemoveEntry(row); };
}

void TEDkCodeRegisterRoot::Populate()
{
    const FacadeDataSet rows = CoEDkAdmin::CreateRemote(GetServerName()).Call(GetSessionTicket(), m_kind.ops.list);
    // The description is read only where the register has one, so the other sets need not contain
    // that field.
    for (rows->First(); !rows->Eof(); rows->Next())
        ResultItems().Add<TEDkCodeItem>(rows->FieldByName(m_kind.codeField).AsString(),
                                        m_kind.descriptionLabel ? rows->FieldByName(fields::kDescription).AsString() : QString(),
                                        m_kind.descriptionLabel != nullptr);
}

void TEDkCodeRegisterRoot::AddEntry(TZVScopeItem& node)
{
    TfrmArticleGroup dialog(Snapin().MainWindow());
    // The code length comes from the register, such as 8 for organization types. An empty label
    // makes the dialog hide the description.
    dialog.Prepare(EDkText(m_kind.addCaption), m_kind.codeLength,
                   m_kind.descriptionLabel ? EDkText(m_kind.descriptionLabel) : QString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(GetServerName());
    const FacadeDataSet rows = remote.Call(GetSessionTicket(), m_kind.ops.create);
    EditOrAppend(*rows);
    rows->FieldByName(m_kind.codeField).SetAsString(dialog.Code());
    if (m_kind.descriptionLabel)
        rows->FieldByName(fields::kDescription).SetAsString(dialog.Description());
    rows->Post();
    remote.Call(GetSessionTicket(), m_kind.ops.save, FacadeDelta(*rows));
    // Reached only after a successful save. The refresh fetches the list again, so the new entry
    // appears as the server returns it.
    node.Refresh();
}

void TEDkCodeRegisterRoot::RemoveEntry(TResultItem& row)
{
    auto* entry = dynamic_cast<TEDkCodeItem*>(&row);
    // The code is put in after translation, so a translated question must keep its "%s". For the
    // code "A" the English question reads "Remove article group A?". A row of another type ends
    // the method before anything is asked.
    if (!entry || ShowMessageDlg(EDkText(m_kind.removeQuestion).replace(QStringLiteral("%s"), row.Text()),
                                 MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    const TRemoteFacade remote = CoEDkAdmin::CreateRemote(GetServerName());
    // Fetches the entry by its code, so the first row is the one to delete. If nothing comes back,
    // DeleteFirstRow throws and the row below stays on display.
    const FacadeDataSet rows = remote.Call(GetSessionTicket(), m_kind.ops.one, entry->Code());
    DeleteFirstRow(*rows);
    remote.Call(GetSessionTicket(), m_kind.ops.save, FacadeDelta(*rows));
    ResultItems().Remove(row);
}

// These classes add nothing but their register constant. They give each register a type of its
// own, which TEDkRegisterRoot needs for adding its children by type.
TEDkArticleGroupRoot::TEDkArticleGroupRoot(TScopeItems& collection) : TEDkCodeRegisterRoot(collection, kArticleGroups) {}
TEDkPatientGroupRoot::TEDkPatientGroupRoot(TScopeItems& collection) : TEDkCodeRegisterRoot(collection, kPatientGroups) {}
TEDkHealthInsuranceGroupRoot::TEDkHealthInsuranceGroupRoot(TScopeItems& collection)
    : TEDkCodeRegisterRoot(collection, kHealthInsuranceGroups)
{
}
TEDkInvoiceTypeRoot::TEDkInvoiceTypeRoot(TScopeItems& collection) : TEDkCodeRegisterRoot(collection, kInvoiceTypes) {}
TEDkOrganizationTypeRoot::TEDkOrganizationTypeRoot(TScopeItems& collection) : TEDkCodeRegisterRoot(collection, kOrganizationTypes)
{
}

TEDkArticleRoot::TEDkArticleRoot(TScopeItems& collection) : TZVScopeItem(collection)
{
    // The node has no add command and no row handlers, so articles change through the import and
    // not by hand.
    ShowFolder(*this, "Articles");
    Columns = {{EDkText("Article Nr"), 100},
               {EDkText("Inconvenience code"), 100},
               {EDkText("Speciality nr"), 100},
               {EDkText("Speciality type"), 100}};
    AddExchangeCommands(pmArticle, *this, "miExportArticle", EDkText("Export articles"), "miImportArticle",
                        EDkText("Import articles"), &TFormRegExport::ExportEDkArticles);
    ContextMenu = pmArticle.Menu();
}

void TEDkArticleRoot::Populate()
{
    const FacadeDataSet rows = CoEDkAdmin::CreateRemote(GetServerName()).Call(GetSessionTicket(), facade::GetArticles);
    // The article number becomes the row's text and the three fields fill the remaining columns,
    // in the order set in the constructor.
    for (rows->First(); !rows->Eof(); rows->Next())
        AddRow(*this, QString::number(rows->FieldByName(fields::kArticleNr).AsInteger()),
               Texts(*rows, {fields::kInconvenienceCode, fields::kSpecialityNr, fields::kSpecialityType}));
}

TEDkArticleCodeRoot::TEDkArticleCodeRoot(TScopeItems& collection) : TZVScopeItem(collection)
{
    ShowFolder(*this, "Article codes");
    Columns = {{EDkText("Article Code"), 100},  {EDkText("Article Nr"), 100},      {EDkText("Inconvenience code"), 100},
               {EDkText("Speciality nr"), 100}, {EDkText("Speciality type"), 100}, {EDkText("Article text"), 400}};
    AddExchangeCommands(pmArticleCode, *this, "miExportArticleCode", EDkText("Export article codes"), "miImportArticleCode",
                        EDkText("Import article codes"), &TFormRegExport::ExportEDkArticleCodes);
    ContextMenu = pmArticleCode.Menu();
}

void TEDkArticleCodeRoot::Populate()
{
    const FacadeDataSet rows = CoEDkAdmin::CreateRemote(GetServerName()).Call(GetSessionTicket(), facade::GetArticleCodes);
    // The row's text, the article number and the four texts make up the six columns. The number is
    // put in front separately because it is read as an integer, while Texts reads its fields as
    // strings.
    for (rows->First(); !rows->Eof(); rows->Next())
        AddRow(*this, rows->FieldByName(fields::kArticleCode).AsString(),
               QStringList{QString::number(rows->FieldByName(fields::kArticleNr).AsInteger())} +
                   Texts(*rows,
                         {fields::kInconvenienceCode, fields::kSpecialityNr, fields::kSpecialityType, fields::kArticleText}));
}

} // namespace qor

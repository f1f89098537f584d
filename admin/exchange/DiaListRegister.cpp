/*
 * Exports a diagnosis register as a tree of folders, diagnoses and link rules, and turns such a
 * tree back into flat rows for the import. The writer walks the folders recursively, fetching the
 * children of each from the server, and adds the rules after the tree. The reader does the
 * reverse: it flattens the tree into one folder set and one item set, tied together by numbers it
 * gives out itself, and collects the rules in two more. All of it, with the register's own row,
 * goes to the server as five deltas in one call.
 */
#include "DiaListRegister.h"

#include "AdminDiaListFacade.h"
#include "AdminFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"

#include <QApplication>

namespace qor {

namespace {

namespace facade = AdminDiaListFacade;

const QString kExportLabel = QStringLiteral("Diagnose:");
const QString kImportLabel = QStringLiteral("Diagnoses:");
constexpr int kRuleProgressStep = 10;

// Tests for null only; a text that is empty but not null counts as present.
bool Present(const DataSet& rows, const char* field)
{
    return !rows.FieldByName(QLatin1String(field)).IsNull();
}

class TDiaListWriter {
public:
    explicit TDiaListWriter(TFormRegExport& form) : m_form(form), m_remote(CoAdminDiaList::CreateRemote(form.ServerName())) {}

    // Writes one level of the tree and goes depth first: a folder's own fields, then its
    // subfolders through a call to itself, then its diagnoses. The recursion ends at a folder
    // whose set of subfolders is empty.
    void WriteFolders(const FacadeDataSet& folders, TXMLDiaFolderList list) const
    {
        for (folders->First(); !folders->Eof(); folders->Next()) {
            // Gives pending user events their turn, so that a cancel can arrive while the loop is
            // running.
            QApplication::processEvents();
            // After a cancel the loop still steps through the remaining rows, but writes nothing
            // and asks the server for nothing more on their behalf. What is already written stays,
            // and a folder already begun still gets its diagnoses.
            if (m_form.Cancelled())
                continue;
            TXMLDiaFolder folder = list.Add();
            // Only a top folder, one without a parent, is named in the progress text.
            if (!Present(*folders, "ParentFolderID"))
                m_form.ShowProgress(kExportLabel + QLatin1Char(' ') + FieldText(*folders, "Name"));
            if (Present(*folders, "Code"))
                folder.SetCode(FieldText(*folders, "Code"));
            folder.SetName(FieldText(*folders, "Name"));
            if (Present(*folders, "Description"))
                folder.SetDescription(FieldText(*folders, "Description"));
            const int folderId = folders->FieldByName(QStringLiteral("DiaFolderID")).AsInteger();
            WriteFolders(Call(facade::GetDiaSubFolders, folderId), folder.DiaFolder());
            WriteItems(Call(facade::GetDiaFolderItems, folderId), folder.DiaItem());
        }
    }

    // The description of a diagnosis stays behind.
    static void WriteItems(const FacadeDataSet& items, TXMLDiaItemList list)
    {
        for (items->First(); !items->Eof(); items->Next()) {
            TXMLDiaItem item = list.Add();
            if (Present(*items, "Code"))
                item.SetCode(FieldText(*items, "Code"));
            item.SetName(FieldText(*items, "Name"));
            if (Present(*items, "Sex"))
                item.SetSex(FieldText(*items, "Sex"));
            item.SetForceLink(FieldText(*items, "ForceLink"));
        }
    }

    // Writes two kinds of rule, diagnosis to diagnosis and diagnosis to folder. Both ends are
    // given by name and code and not by id, and the reader fills its rule rows from just these
    // texts.
    void WriteRules(TXMLDiaRules rules, int diaListId) const
    {
        m_form.ShowProgress(kExportLabel);
        const FacadeDataSet links = Call(facade::GetDiaListLinks, diaListId);
        for (links->First(); !links->Eof(); links->Next()) {
            QApplication::processEvents();
            if (m_form.Cancelled())
                continue;
            TXMLDiaLink link = rules.DiaLink().Add();
            if (Present(*links, "LinkName"))
                link.SetName(FieldText(*links, "LinkName"));
            link.SetDiaItemName(FieldText(*links, "DiaItemName"));
            link.SetDiaItemCode(FieldText(*links, "DiaItemCode"));
            link.SetLinkDiaItemName(FieldText(*links, "LinkDiaItemName"));
            link.SetLinkDiaItemCode(FieldText(*links, "LinkDiaItemCode"));
        }
        const FacadeDataSet folderLinks = Call(facade::GetDiaListFolderLinks, diaListId);
        for (folderLinks->First(); !folderLinks->Eof(); folderLinks->Next()) {
            QApplication::processEvents();
            if (m_form.Cancelled())
                continue;
            TXMLDiaFolderLink link = rules.DiaFolderLink().Add();
            link.SetDiaItemName(FieldText(*folderLinks, "DiaItemName"));
            link.SetDiaItemCode(FieldText(*folderLinks, "DiaItemCode"));
            link.SetDiaFolderName(FieldText(*folderLinks, "DiaFolderName"));
            link.SetDiaFolderCode(FieldText(*folderLinks, "DiaFolderCode"));
        }
    }

    // Adds the session ticket to a call that takes one id. It is public because
    // TDiaListExport::Write fetches the register row and the top folders through it as well.
    FacadeDataSet Call(const FacadeOp<FacadeDataSet(int)>& operation, int id) const
    {
        return m_remote.Call(m_form.SessionTicket(), operation, id);
    }

private:
    TFormRegExport& m_form;
    TRemoteFacade m_remote;
};

// The server does the matching; the caption reads -1 as no such register.
int FindDiaList(TFormRegImport& form, const QString& name)
{
    return CoAdminDiaList::CreateRemote(form.Server()).Call(form.Session(), facade::FindDiaList, name);
}

// Skips an empty text, so that the field of a freshly appended row stays null and does not become
// an empty string.
void SetWhenGiven(DataSet& row, const char* field, const QString& text)
{
    if (!text.isEmpty())
        row.FieldByName(QLatin1String(field)).SetAsString(text);
}

// The file's register as the rows of one import call: the folders numbered from 1 in document
// order, each naming its parent by number, the diagnoses naming their folder so, and the rules.
class TDiaListReader {
public:
    explicit TDiaListReader(TFormRegImport& form)
        : m_form(form), m_remote(CoAdminDiaList::CreateRemote(form.Server())),
          m_folders(m_remote.Call(form.Session(), facade::NewDiaFolder)),
          m_items(m_remote.Call(form.Session(), facade::NewDiaItem))
    {
    }

    // Gathers all rows first and sends them last. One reader serves one import, since the folder
    // and item sets keep their rows and the numbering goes on from them.
    void Import(TXMLRegDiagnose element)
    {
        FacadeDataSet list = m_remote.Call(m_form.Session(), facade::NewDiaList);
        list->Append();
        list->FieldByName(QStringLiteral("Name")).SetAsString(element.Name());
        list->FieldByName(QStringLiteral("Active")).SetAsBoolean(element.Active());
        list->Post();
        TXMLDiaFolderList folders = element.DiaFolder();
        // Parent number 0 stands for no parent; it cannot be taken for a folder, as the numbers
        // start at 1.
        for (int i = 0; i < folders.Count(); ++i)
            AppendFolder(folders.Items(i), 0);
        TXMLDiaRules rules = element.DiaRules();
        const FacadeDataSet folderLinks = FolderRules(rules.DiaFolderLink());
        const FacadeDataSet links = ItemRules(rules.DiaLink());
        m_remote.Call(m_form.Session(), facade::ImportDiaList, FacadeDelta(*list), FacadeDelta(*m_folders), FacadeDelta(*m_items),
                      FacadeDelta(*folderLinks), FacadeDelta(*links));
    }

private:
    // Appends the folder, its diagnoses and then its subfolders. A file with folder A holding B
    // and C, followed by D, gives A number 1, B number 2 and C number 3, both with parent 1, and D
    // number 4 with no parent.
    void AppendFolder(TXMLDiaFolder folder, int parentNumber)
    {
        m_form.ShowProgress(kImportLabel + QLatin1Char(' ') + folder.Code());
        // Taken before Append, while the count covers only finished folders: after three of them
        // the next is 4. The local keeps the number for the children, as the recursion adds
        // further rows to the same set.
        const int number = m_folders->RecordCount() + 1;
        m_folders->Append();
        m_folders->FieldByName(QStringLiteral("DiaFolderID")).SetAsInteger(number);
        m_folders->FieldByName(QStringLiteral("Name")).SetAsString(folder.Name());
        SetWhenGiven(*m_folders, "Code", folder.Code());
        SetWhenGiven(*m_folders, "Description", NormalizeText(folder.Description()));
        if (parentNumber > 0)
            m_folders->FieldByName(QStringLiteral("ParentFolderID")).SetAsInteger(parentNumber);
        // The row has to be finished before the descent, because each subfolder appends to this
        // set and takes its number from the count.
        m_folders->Post();
        TXMLDiaItemList items = folder.DiaItem();
        for (int i = 0; i < items.Count(); ++i)
            AppendItem(items.Items(i), number);
        TXMLDiaFolderList children = folder.DiaFolder();
        for (int i = 0; i < children.Count(); ++i)
            AppendFolder(children.Items(i), number);
    }

    void AppendItem(TXMLDiaItem item, int folderNumber)
    {
        m_items->Append();
        m_items->FieldByName(QStringLiteral("Name")).SetAsString(item.Name());
        SetWhenGiven(*m_items, "Code", item.Code());
        SetWhenGiven(*m_items, "Sex", item.Sex());
        SetWhenGiven(*m_items, "Description", NormalizeText(item.Description()));
        // The number AppendFolder gave out within this import, not an id from the server.
        m_items->FieldByName(QStringLiteral("DiaFolderID")).SetAsInteger(folderNumber);
        // None stays null, which the server stores as the diagnosis area's "N".
        SetWhenGiven(*m_items, "ForceLink", item.ForceLink());
        m_items->Post();
    }

    FacadeDataSet FolderRules(TXMLDiaFolderLinkList links)
    {
        // The query the export uses, here with id 0, supplies the columns; the file's rules are
        // appended to its set. The rows name diagnosis and folder by text and carry no folder
        // number.
        FacadeDataSet rows = m_remote.Call(m_form.Session(), facade::GetDiaListFolderLinks, 0);
        for (int i = 0; i < links.Count(); ++i) {
            ShowRuleProgress(i, links.Count());
            TXMLDiaFolderLink link = links.Items(i);
            AppendRule(*rows, {{"DiaFolderName", link.DiaFolderName()},
                               {"DiaFolderCode", link.DiaFolderCode()},
                               {"DiaItemName", link.DiaItemName()},
                               {"DiaItemCode", link.DiaItemCode()}});
        }
        return rows;
    }

    // A link's name only when the file gives one.
    FacadeDataSet ItemRules(TXMLDiaLinkList links)
    {
        FacadeDataSet rows = m_remote.Call(m_form.Session(), facade::GetDiaListLinks, 0);
        for (int i = 0; i < links.Count(); ++i) {
            ShowRuleProgress(i, links.Count());
            TXMLDiaLink link = links.Items(i);
            QList<std::pair<const char*, QString>> values = {{"LinkDiaItemCode", link.LinkDiaItemCode()},
                                                             {"LinkDiaItemName", link.LinkDiaItemName()},
                                                             {"DiaItemName", link.DiaItemName()},
                                                             {"DiaItemCode", link.DiaItemCode()}};
            if (!link.Name().isEmpty())
                values.append({"LinkName", link.Name()});
            AppendRule(*rows, values);
        }
        return rows;
    }

    // The index is that of the rule about to be added: 25 rules report 0, 10 and 20.
    void ShowRuleProgress(int index, int count)
    {
        if (index % kRuleProgressStep == 0)
            m_form.ShowProgress(kImportLabel + QStringLiteral(" %1 (%2)").arg(index).arg(count));
    }

    // Writes each pair as it comes, empty texts included, unlike SetWhenGiven. Every field name
    // must be a column of the given set.
    static void AppendRule(DataSet& rows, const QList<std::pair<const char*, QString>>& values)
    {
        rows.Append();
        for (const auto& [field, text] : values)
            rows.FieldByName(QLatin1String(field)).SetAsString(text);
        rows.Post();
    }

    TFormRegImport& m_form;
    // Must stay declared ahead of the two data sets: members are initialized in the order of
    // declaration, and both sets are fetched through this facade in the constructor.
    TRemoteFacade m_remote;
    FacadeDataSet m_folders;
    FacadeDataSet m_items;
};

} // namespace

void TDiaListExport::Write(TFormRegExport& form, TXMLData data) const
{
    form.ShowProgress(kExportLabel);
    const TDiaListWriter writer(form);
    const FacadeDataSet list = writer.Call(facade::GetDiaList, m_diaListId);
    TXMLRegDiagnose element = data.RegDiagnose().Add();
    if (list->IsEmpty())
        return;
    element.SetName(FieldText(*list, "Name"));
    element.SetActive(list->FieldByName(QStringLiteral("Active")).AsBoolean());
    // Starts the recursion with the register's own folders; the deeper levels come from
    // GetDiaSubFolders.
    writer.WriteFolders(writer.Call(facade::GetDiaListFolders, m_diaListId), element.DiaFolder());
    writer.WriteRules(element.DiaRules(), m_diaListId);
}

void TFormRegExport::ExportDiaList(int diaListId)
{
    Export(TDiaListExport(diaListId));
}

QString DiaListCaption(TFormRegImport& form, const TRegisterItem& item)
{
    const QString name = item.As<TXMLRegDiagnose>().Name();
    return OverwriteCaption(kImportLabel, name, FindDiaList(form, name) != -1);
}

void ImportRegDiagnose(TFormRegImport& form, const TRegisterItem& item)
{
    // The reader lives for this one statement, so each register begins with its own sets and with
    // folder number 1.
    TDiaListReader(form).Import(item.As<TXMLRegDiagnose>());
}

} // namespace qor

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
// Diagnoses are sent once more than this many wait.
constexpr int kItemBatch = 1000;
constexpr int kRuleProgressStep = 10;

bool Present(const DataSet& rows, const char* field)
{
    return !rows.FieldByName(QLatin1String(field)).IsNull();
}

class TDiaListWriter {
public:
    explicit TDiaListWriter(TFormRegExport& form) : m_form(form), m_remote(CoAdminDiaList::CreateRemote(form.ServerName())) {}

    void WriteFolders(const FacadeDataSet& folders, TXMLDiaFolderList list) const
    {
        for (folders->First(); !folders->Eof(); folders->Next()) {
            QApplication::processEvents();
            if (m_form.Cancelled())
                continue;
            TXMLDiaFolder folder = list.Add();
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

    void WriteRules(TXMLDiaRules rules, int diaListId) const
    {
        m_form.ShowProgress(kExportLabel);
        const FacadeDataSet links = Call(facade::GetDiaListLinks, diaListId);
        for (links->First(); !links->Eof(); links->Next()) {
            QApplication::processEvents();
            if (m_form.Cancelled())
                continue;
            TXMLDiaLink link = rules.DiaLink().Add();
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

    FacadeDataSet Call(const FacadeOp<FacadeDataSet(int)>& operation, int id) const
    {
        return m_remote.Call(m_form.SessionTicket(), operation, id);
    }

private:
    TFormRegExport& m_form;
    TRemoteFacade m_remote;
};

int FindDiaList(TFormRegImport& form, const QString& name)
{
    return CoAdminDiaList::CreateRemote(form.Server()).Call(form.Session(), facade::FindDiaList, name);
}

void SetWhenGiven(DataSet& row, const char* field, const QString& text)
{
    if (!text.isEmpty())
        row.FieldByName(QLatin1String(field)).SetAsString(text);
}

class TDiaListReader {
public:
    TDiaListReader(TFormRegImport& form, int diaListId)
        : m_form(form), m_remote(CoAdminDiaList::CreateRemote(form.Server())), m_diaListId(diaListId),
          m_items(m_remote.Call(form.Session(), facade::NewDiaItem))
    {
    }

    // The folder at once, for its id; its diagnoses wait in the batch.
    void ImportFolder(TXMLDiaFolder folder, int parentFolderId)
    {
        m_form.ShowProgress(kImportLabel + QLatin1Char(' ') + folder.Code());
        FacadeDataSet row = m_remote.Call(m_form.Session(), facade::NewDiaFolder);
        row->Append();
        row->FieldByName(QStringLiteral("DiaListID")).SetAsInteger(m_diaListId);
        row->FieldByName(QStringLiteral("Name")).SetAsString(folder.Name());
        SetWhenGiven(*row, "Code", folder.Code());
        SetWhenGiven(*row, "Description", NormalizeText(folder.Description()));
        if (parentFolderId > 0)
            row->FieldByName(QStringLiteral("ParentFolderID")).SetAsInteger(parentFolderId);
        row->Post();
        const int folderId = m_remote.Call(m_form.Session(), facade::UpdateDiaFolders, FacadeDelta(*row));
        TXMLDiaItemList items = folder.DiaItem();
        for (int i = 0; i < items.Count(); ++i)
            AppendItem(items.Items(i), folderId);
        TXMLDiaFolderList children = folder.DiaFolder();
        for (int i = 0; i < children.Count(); ++i)
            ImportFolder(children.Items(i), folderId);
        if (m_items->RecordCount() > kItemBatch)
            SaveItems();
    }

    void SaveItems()
    {
        m_remote.Call(m_form.Session(), facade::UpdateDiaItems, FacadeDelta(*m_items));
        m_items = m_remote.Call(m_form.Session(), facade::NewDiaItem);
    }

    void ImportRules(TXMLDiaRules rules)
    {
        TXMLDiaFolderLinkList folderLinks = rules.DiaFolderLink();
        FacadeDataSet rows = m_remote.Call(m_form.Session(), facade::GetDiaListFolderLinks, m_diaListId);
        for (int i = 0; i < folderLinks.Count(); ++i) {
            ShowRuleProgress(i, folderLinks.Count());
            TXMLDiaFolderLink link = folderLinks.Items(i);
            AppendRule(*rows, {{"DiaFolderName", link.DiaFolderName()}, {"DiaFolderCode", link.DiaFolderCode()},
                               {"DiaItemName", link.DiaItemName()}, {"DiaItemCode", link.DiaItemCode()}});
        }
        m_remote.Call(m_form.Session(), facade::SaveDiaListFolderLinks, m_diaListId, FacadeDelta(*rows));
        TXMLDiaLinkList links = rules.DiaLink();
        rows = m_remote.Call(m_form.Session(), facade::GetDiaListLinks, m_diaListId);
        for (int i = 0; i < links.Count(); ++i) {
            ShowRuleProgress(i, links.Count());
            TXMLDiaLink link = links.Items(i);
            AppendRule(*rows, {{"LinkDiaItemCode", link.LinkDiaItemCode()}, {"LinkDiaItemName", link.LinkDiaItemName()},
                               {"DiaItemName", link.DiaItemName()}, {"DiaItemCode", link.DiaItemCode()}});
        }
        m_remote.Call(m_form.Session(), facade::SaveDiaListLinks, m_diaListId, FacadeDelta(*rows));
    }

private:
    void AppendItem(TXMLDiaItem item, int folderId)
    {
        m_items->Append();
        m_items->FieldByName(QStringLiteral("DiaListID")).SetAsInteger(m_diaListId);
        m_items->FieldByName(QStringLiteral("Name")).SetAsString(item.Name());
        SetWhenGiven(*m_items, "Code", item.Code());
        SetWhenGiven(*m_items, "Sex", item.Sex());
        SetWhenGiven(*m_items, "Description", NormalizeText(item.Description()));
        m_items->FieldByName(QStringLiteral("DiaFolderID")).SetAsInteger(folderId);
        // None stays null, which the server stores as the diagnosis area's "N".
        SetWhenGiven(*m_items, "ForceLink", item.ForceLink());
        m_items->Post();
    }

    void ShowRuleProgress(int index, int count)
    {
        if (index % kRuleProgressStep == 0)
            m_form.ShowProgress(kImportLabel + QStringLiteral(" %1 (%2)").arg(index).arg(count));
    }

    static void AppendRule(DataSet& rows, const QList<std::pair<const char*, QString>>& values)
    {
        rows.Append();
        for (const auto& [field, text] : values)
            rows.FieldByName(QLatin1String(field)).SetAsString(text);
        rows.Post();
    }

    TFormRegImport& m_form;
    TRemoteFacade m_remote;
    int m_diaListId;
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
    TXMLRegDiagnose element = item.As<TXMLRegDiagnose>();
    const TRemoteFacade remote = CoAdminDiaList::CreateRemote(form.Server());
    int diaListId = FindDiaList(form, element.Name());
    if (diaListId == -1) {
        FacadeDataSet list = remote.Call(form.Session(), facade::NewDiaList);
        list->Append();
        list->FieldByName(QStringLiteral("Name")).SetAsString(element.Name());
        list->FieldByName(QStringLiteral("Active")).SetAsBoolean(element.Active());
        list->Post();
        diaListId = remote.Call(form.Session(), facade::UpdateDiaLists, FacadeDelta(*list));
    } else {
        remote.Call(form.Session(), facade::ClearDiaList, diaListId);
    }
    TDiaListReader reader(form, diaListId);
    TXMLDiaFolderList folders = element.DiaFolder();
    for (int i = 0; i < folders.Count(); ++i)
        reader.ImportFolder(folders.Items(i), 0);
    reader.SaveItems();
    reader.ImportRules(element.DiaRules());
}

} // namespace qor

#include "DataRowLinks.h"

#include "BusPoster.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "Error.h"
#include "ZVFrameData.h"

#include <utility>

namespace qor {

TDataRowLinkKind TZVDataRowLink::GetKind() const
{
    if (DataRowID != -1)
        return TDataRowLinkKind::lkDataRow;
    if (JournalTypeID != -1)
        return TDataRowLinkKind::lkCasebook;
    return TDataRowLinkKind::lkNone;
}

QString TZVDataRowLink::GetDisplayText() const
{
    return Text.isEmpty() ? Caption : Text;
}

TZVDataRowLinkList::TZVDataRowLinkList(IBusPoster* poster) : m_poster(poster) {}

TZVDataRowLink& TZVDataRowLinkList::GetLink(int index)
{
    return const_cast<TZVDataRowLink&>(std::as_const(*this).GetLink(index));
}

const TZVDataRowLink& TZVDataRowLinkList::GetLink(int index) const
{
    if (index < 0 || index >= Count())
        throw Exception(QStringLiteral("Link index out of range (%1)").arg(index));
    return *m_links[size_t(index)];
}

TZVDataRowLink& TZVDataRowLinkList::AddLink()
{
    const TZVDataRowLink empty;
    return AddLink(empty.DataRowID, empty.JournalTypeID, empty.PatientID);
}

TZVDataRowLink& TZVDataRowLinkList::AddLink(int dataRowId, int journalTypeId, int patientId)
{
    TZVDataRowLink& link = *m_links.emplace_back(std::make_unique<TZVDataRowLink>());
    link.DataRowID = dataRowId;
    link.JournalTypeID = journalTypeId;
    link.PatientID = patientId;
    if (m_poster)
        m_poster->Post(WM_LINK_CLIPBOARD_CHANGED, 0, 0);
    return link;
}

TZVDataRowLink LinkOfRow(const DataSet& rows, int patientId)
{
    TZVDataRowLink link;
    link.JournalTypeID = rows.FieldByName(QStringLiteral("JournalTypeID")).AsInteger();
    link.ModuleID = IntToModuleID(rows.FieldByName(QStringLiteral("ModuleID")).AsInteger());
    if (const Field& dataRow = rows.FieldByName(QStringLiteral("DataRowID")); !dataRow.IsNull())
        link.DataRowID = dataRow.AsInteger();
    link.PatientID = patientId;
    return link;
}

void AddStoredLinks(TZVDataRowLinkList& links, DataSet& rows, int patientId, const TZVFrameData& frameData)
{
    const int linkPatient = patientId > 0 ? patientId : TZVDataRowLink().PatientID;
    if (patientId > 0)
        links.AddLink(TZVDataRowLink().DataRowID, 0, patientId);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        TZVDataRowLink& link = links.AddLink();
        link = LinkOfRow(rows, linkPatient);
        link.Caption = frameData.GetModuleName(ModuleIDToInt(link.ModuleID));
    }
}

void TZVDataRowLinkList::Clear()
{
    m_links.clear();
    Subject.clear();
    Text.clear();
    ModuleName.clear();
}

void ReportLinkPasteProblem(int patientId, const TZVDataRowLinkList& links)
{
    int ownLinks = 0;
    for (int i = 0; i < links.Count(); ++i)
        ownLinks += links.GetLink(i).PatientID == patientId ? 1 : 0;
    if (ownLinks == links.Count())
        return;
    MessageRequest warning;
    warning.type = MsgDlgType::mtWarning;
    warning.buttons = mbOK;
    warning.text = ownLinks > 0
                       ? QStringLiteral("The clipboard contains links from another patient. Those links could not be pasted.")
                       : QStringLiteral("The clipboard contains another patient. The links cannot be pasted.");
    Dialogs().ShowMessage(warning);
}

} // namespace qor

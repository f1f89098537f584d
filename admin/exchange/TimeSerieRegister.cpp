/*
 * Carries time-series templates between the server and the XML document, in both directions. A
 * template is a group whose member records point to rows, and each row has items. The export walks
 * group, rows and items and writes their keywords through TTermWriter. The import finds or creates
 * the group, removes its old memberships, then for each row of the file stores the row, its
 * membership and its items. Parents are stored first because the children need the keys the server
 * answers.
 */
#include "TimeSerieRegister.h"

#include "AdminFacades.h"
#include "AdminTimeSerieFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"
#include "TermImport.h"
#include "TermWriters.h"

#include <QApplication>

namespace qor {

namespace facade = AdminTimeSerieFacade;

namespace {

// Measurements and keywords each have a pair of usages, one for the keyword and one for its
// values; ImportKeyword needs both numbers from the same pair.
constexpr int kMeasurementUsage = 15;
constexpr int kMeasurementValueUsage = 16;
constexpr int kKeywordUsage = 4;
constexpr int kKeywordValueUsage = 5;

// One item element of the row, after the first of its fields that is set; nothing for none.
void WriteItem(const TTermWriter& writer, DataSet& items, TXMLTimeSerieRow row)
{
    // The order of the tests decides: a record with both Analysis and KeyWord set is written as an
    // analysis only. Add stands inside the branches so that a record with nothing set leaves no
    // empty element.
    if (HasValue(items, "Analysis"))
        row.TimeSerieRowItem().Add().SetAnalysis(FieldText(items, "Analysis"));
    else if (HasValue(items, "MeasurementItem"))
        writer.WriteKeyword(row.TimeSerieRowItem().Add().MeasurementItem().Keyword(),
                            items.FieldByName(QStringLiteral("MeasurementItem")).AsInteger());
    else if (HasValue(items, "KeyWord"))
        writer.WriteKeyword(row.TimeSerieRowItem().Add().Keyword(), items.FieldByName(QStringLiteral("KeyWord")).AsInteger());
    else if (HasValue(items, "Growth"))
        row.TimeSerieRowItem().Add().SetGrowth(FieldText(items, "Growth"));
}

// Empties the delta's rows and stores the deletions.
template <typename R>
void DeleteAndStore(TFormRegImport& form, const TRemoteFacade& remote, DataSet& rows, const FacadeOp<R(FacadeDelta)>& update)
{
    // Deleting changes just the local record set; the server learns of it through the delta sent
    // next. The update's result is dropped, whatever its type.
    DeleteAllRows(rows);
    remote.Call(form.Session(), update, FacadeDelta(rows));
}

// The key the server answers for a written record; a stored record that did not change is not
// written and answered with 0, and keeps its key.
int SavedKey(int answered, int stored)
{
    // An answer of 57 for a new record (stored -1) gives 57; an answer of 0 for the unchanged
    // record 12 gives 12.
    return answered > 0 ? answered : stored;
}

// The template's description, or none when the file's is empty.
void SetDescription(DataSet& row, const QString& text)
{
    SetTextOrClear(row.FieldByName(QStringLiteral("Description")), NormalizeText(text));
}

// The row of the element's name, emptied of its items, or a new one; its id.
int ImportRow(TFormRegImport& form, const TRemoteFacade& remote, DataSet& serverRows, TXMLTimeSerieRow element)
{
    // The search covers all rows passed in, not just those of this template, so a row that other
    // templates share changes there too.
    const int found = FindIdByKey(serverRows, QStringLiteral("Name"), element.Name(), QStringLiteral("RowID"));
    FacadeDataSet row;
    if (found == -1) {
        row = remote.Call(form.Session(), facade::NewTimeSerieRow);
        row->Append();
        row->FieldByName(QStringLiteral("Name")).SetAsString(element.Name());
    } else {
        FacadeDataSet items = remote.Call(form.Session(), facade::GetRowItems, found);
        // ImportItems only appends, so the old items have to go first or they would remain beside
        // the file's.
        DeleteAndStore(form, remote, *items, facade::UpdateRowItems);
        row = remote.Call(form.Session(), facade::GetTimeSerieRow, found);
        row->First();
        row->Edit();
    }
    SetDescription(*row, element.Description());
    row->Post();
    // For a new row this is the first time its id is known; the membership and the items are both
    // stored under it.
    return SavedKey(remote.Call(form.Session(), facade::UpdateTimeSerieRows, FacadeDelta(*row)), found);
}

void ImportItems(TFormRegImport& form, const TRemoteFacade& remote, int rowId, TXMLTimeSerieRow element)
{
    // The importer belongs to the form, and its term cache was loaded at the start of
    // ImportRegTimeSerie.
    TTermImporter& terms = form.TermImporter();
    const FacadeDataSet items = remote.Call(form.Session(), facade::NewRowItems);
    TXMLTimeSerieRowItemList list = element.TimeSerieRowItem();
    for (int i = 0; i < list.Count(); ++i) {
        TXMLTimeSerieRowItem item = list.Items(i);
        // An element without children would otherwise become an item record with an empty Growth.
        if (item.Node().ChildElements().isEmpty())
            continue;
        items->Append();
        items->FieldByName(QStringLiteral("RowID")).SetAsInteger(rowId);
        // The same order as in WriteItem, so an exported item returns to the field it came from.
        // Growth is what remains when none of the others applies.
        if (!item.Analysis().isEmpty())
            items->FieldByName(QStringLiteral("Analysis")).SetAsString(item.Analysis());
        else if (item.HasChild(QStringLiteral("MeasurementItem")))
            items->FieldByName(QStringLiteral("MeasurementItem"))
                .SetAsInteger(terms.ImportKeyword(item.MeasurementItem().Keyword(), kMeasurementUsage, kMeasurementValueUsage));
        else if (item.HasChild(QStringLiteral("Keyword")))
            items->FieldByName(QStringLiteral("KeyWord"))
                .SetAsInteger(terms.ImportKeyword(item.Keyword(), kKeywordUsage, kKeywordValueUsage));
        else
            items->FieldByName(QStringLiteral("Growth")).SetAsString(item.Growth());
        items->Post();
    }
    // All items of the row were collected locally and go to the server in this one call.
    remote.Call(form.Session(), facade::UpdateRowItems, FacadeDelta(*items));
}

} // namespace

void TTimeSerieTemplateExport::Write(TFormRegExport& form, TXMLData data) const
{
    const QString caption = QStringLiteral("Time serie:");
    form.ShowProgress(caption);
    const TRemoteFacade remote = CoAdminTimeSerie::CreateRemote(form.ServerName());
    const QString& ticket = form.SessionTicket();
    TXMLRegTimeSerie element = data.RegTimeSerie().Add();
    const FacadeDataSet group = remote.Call(ticket, facade::GetTimeSerieGroup, m_groupId);
    // For an unknown group the element stays without name and description.
    if (!group->IsEmpty()) {
        group->First();
        element.SetName(FieldText(*group, "Name"));
        if (HasValue(*group, "Description"))
            element.SetDescription(FieldText(*group, "Description"));
    }
    const FacadeDataSet rows = remote.Call(ticket, facade::GetGroupRows, m_groupId);
    const TTermWriter writer(form);
    int number = 0;
    for (rows->First(); !rows->Eof() && !form.Cancelled(); rows->Next()) {
        // Progress is shown, and waiting events handled, at every tenth row: with 25 rows at 10
        // and 20, the first as "Time serie: 10 (25)". Cancel is tested for each row, but a click
        // may have to wait for the next tenth one.
        if (++number % 10 == 0) {
            form.ShowProgress(caption + QStringLiteral(" %1 (%2)").arg(number).arg(rows->RecordCount()));
            QApplication::processEvents();
        }
        TXMLTimeSerieRow row = element.TimeSerieRow().Add();
        // The membership records carry the row's name and description under these prefixed fields,
        // so the row itself need not be read.
        row.SetName(FieldText(*rows, "RowName"));
        if (HasValue(*rows, "RowDescription"))
            row.SetDescription(FieldText(*rows, "RowDescription"));
        const FacadeDataSet items = remote.Call(ticket, facade::GetRowItems,
                                                rows->FieldByName(QStringLiteral("RowID")).AsInteger());
        for (items->First(); !items->Eof(); items->Next())
            WriteItem(writer, *items, row);
    }
}

void TFormRegExport::ExportTimeSerieTemplate(int groupId)
{
    Export(TTimeSerieTemplateExport(groupId));
}

int FindTimeSerieGroup(TFormRegImport& form, const QString& name)
{
    // The list is fetched anew on each call, so the caption and the later import each go by the
    // server's state at that moment.
    const FacadeDataSet groups = CoAdminTimeSerie::CreateRemote(form.Server()).Call(form.Session(), facade::GetTimeSerieGroups);
    return FindIdByKey(*groups, QStringLiteral("Name"), name, QStringLiteral("GroupID"));
}

QString TimeSerieCaption(TFormRegImport& form, const TRegisterItem& item)
{
    const QString name = item.As<TXMLRegTimeSerie>().Name();
    return OverwriteCaption(QStringLiteral("Time serie"), name, FindTimeSerieGroup(form, name) != -1);
}

void ImportRegTimeSerie(TFormRegImport& form, const TRegisterItem& item)
{
    const QString caption = QStringLiteral("Time serie");
    // Must come before the first ImportKeyword, which matches terms against this cache.
    form.TermImporter().LoadTermCache();
    form.ShowProgress(caption);
    TXMLRegTimeSerie element = item.As<TXMLRegTimeSerie>();
    const TRemoteFacade remote = CoAdminTimeSerie::CreateRemote(form.Server());
    int groupId = FindTimeSerieGroup(form, element.Name());
    FacadeDataSet group;
    if (groupId == -1) {
        group = remote.Call(form.Session(), facade::NewTimeSerieGroup);
        group->Append();
        group->FieldByName(QStringLiteral("Name")).SetAsString(element.Name());
        // Set for a new template only; an existing one keeps its Active value.
        group->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
    } else {
        // These records are the links between template and rows. Deleting them takes the rows out
        // of the template but does not delete the rows, and leaves room for the file's order
        // below.
        FacadeDataSet members = remote.Call(form.Session(), facade::GetGroupRows, groupId);
        DeleteAndStore(form, remote, *members, facade::UpdateGroupRows);
        group = remote.Call(form.Session(), facade::GetTimeSerieGroup, groupId);
        group->First();
        group->Edit();
    }
    SetDescription(*group, element.Description());
    group->Post();
    // A new template has no id until this call, and the membership records below need it.
    groupId = SavedKey(remote.Call(form.Session(), facade::UpdateTimeSerieGroups, FacadeDelta(*group)), groupId);

    // Read once for the whole loop; ImportRow looks up each name in this set.
    const FacadeDataSet serverRows = remote.Call(form.Session(), facade::GetTimeSerieRows);
    TXMLTimeSerieRowList rows = element.TimeSerieRow();
    for (int i = 0; i < rows.Count(); ++i) {
        // Both numbers count from 0: four rows run from "Time serie 0 (3)" to "Time serie 3 (3)".
        form.ShowProgress(caption + QStringLiteral(" %1 (%2)").arg(i).arg(rows.Count() - 1));
        const int rowId = ImportRow(form, remote, *serverRows, rows.Items(i));
        const FacadeDataSet member = remote.Call(form.Session(), facade::NewGroupRows);
        member->Append();
        member->FieldByName(QStringLiteral("GroupID")).SetAsInteger(groupId);
        member->FieldByName(QStringLiteral("RowID")).SetAsInteger(rowId);
        // The position in the file becomes the sort order, starting at 0, which is what keeps the
        // rows in file order.
        member->FieldByName(QStringLiteral("SortOrder")).SetAsInteger(i);
        member->Post();
        remote.Call(form.Session(), facade::UpdateGroupRows, FacadeDelta(*member));
        // Comes after ImportRow, which supplied the row's id and emptied a reused row of its
        // items.
        ImportItems(form, remote, rowId, rows.Items(i));
    }
}

} // namespace qor

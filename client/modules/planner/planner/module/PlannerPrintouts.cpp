/*
 * Builds the in-memory datasets that the planner's reports print and passes them to the report
 * manager. The row builders first copy field definitions from a source dataset and then the
 * values, with one name list for both steps, so a column always exists before it is filled. A
 * TPlannerPrintout only points at its datasets, so the caller must keep them alive until the
 * printer has returned.
 */
#include "PlannerPrintouts.h"

#include "DataSet.h"
#include "ZVReportManager.h"

namespace qor {

namespace {

// Every name here has to exist in the Items rows: AppointmentCardRow copies them without the
// PresentFields filter, and CopyValues dereferences the source field unchecked.
const char* const kCardFields[] = {"UnitID",      "UserID",     "CreatedBy", "Created",
                                   "Description", "CancelType", "AppStart",  "AppStop"};

// Optional fields, filtered by PresentFields. CreatedBy is left out on purpose of the copy, since
// the rows define that column themselves as text for the user's name.
const char* const kCallAndCardFields[] = {"TmWItemVersion", "Created",    "Description", "Booked", "Duration", "WaitedSince",
                                          "BookFrom",       "BookBefore", "Called",      "Todo",   "Why"};

// The list report has one line per patient, so it copies name and address fields; it gets no
// creator or list name.
const char* const kListFields[] = {"TmWItemVersion", "Description", "WaitedSince", "BookFrom",     "BookBefore", "Called",
                                   "PatientID",      "Name",        "Title",       "CodeNumber",   "BirthDate",  "CodeNumberType",
                                   "NMark",          "Sex",         "HomePhone",   "MobilePhone",  "Email",      "WorkPhone",
                                   "Deceased",       "CareOf",      "Address1",    "Address2",     "ZipCode",    "City",
                                   "Country",        "State",       "AddressType", "AddressPhone", "Language",   "Nationality"};

// The size counts for the callers too: they cut texts with left() to the same length.
FieldDef StringDef(const char* name, int size)
{
    return {QString::fromLatin1(name), FieldType::String, size};
}

// Field names are compared without regard to case ("Todo" is the entries' "ToDo").
const Field* SourceField(const DataSet& rows, const char* name)
{
    return rows.FindField(QString::fromLatin1(name));
}

// Count is deduced from the array, so a name can be added to a list without changing a number
// elsewhere.
template <std::size_t Count>
QList<const char*> PresentFields(const DataSet& rows, const char* const (&names)[Count])
{
    QList<const char*> present;
    for (const char* name : names)
        if (SourceField(rows, name))
            present << name;
    return present;
}

// The definitions of the source's fields of those names (each present), not required.
void AddCopiedDefs(DataSet& target, const DataSet& source, const QList<const char*>& names)
{
    // Names form the outer loop, so the target's columns follow the list's order and not the
    // source's.
    for (const char* name : names)
        for (FieldDef def : source.FieldDefs())
            if (def.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                // def is a copy, so the source's own definition keeps its required flag.
                def.required = false;
                target.AddFieldDef(def);
            }
}

void CopyValues(DataSet& target, const DataSet& source, const QList<const char*>& names)
{
    for (const char* name : names)
        target.FieldByName(QString::fromLatin1(name)).SetValue(SourceField(source, name)->Value());
}

// H, N and L become 1, 2 and 3. Other values pass through unchanged, so an empty priority stays
// empty.
QString PriorityNumber(const Field& priority)
{
    const QString value = priority.AsString();
    if (value == QLatin1String("H"))
        return QStringLiteral("1");
    if (value == QLatin1String("N"))
        return QStringLiteral("2");
    if (value == QLatin1String("L"))
        return QStringLiteral("3");
    return value;
}

} // namespace

TPlannerPrinter ReportManagerPrinter(const TZVParty* party)
{
    // The callable keeps the bare party pointer, so the party must outlive it. The manager lives
    // for one call only.
    return [party](const TPlannerPrintout& printout) {
        TZVReportManager manager;
        manager.Party = party;
        manager.ReportName = printout.reportName;
        manager.AddMainDataSet(*printout.main, printout.mainName);
        for (const auto& [data, name] : printout.extras)
            manager.AddXDataset(*data, name);
        manager.SetPatientID(printout.patientId);
        manager.SetDirectPrint(printout.directPrint);
        manager.SetKeepLastReport(true);
        return manager.SelectAndPrint();
    };
}

// Copies the row the cursor of items stands on and moves nothing, so the caller positions items
// first.
std::unique_ptr<DataSet> AppointmentCardRow(const DataSet& items)
{
    auto row = std::make_unique<DataSet>();
    const QList<const char*> names(std::begin(kCardFields), std::end(kCardFields));
    AddCopiedDefs(*row, items, names);
    row->Append();
    CopyValues(*row, items, names);
    row->Post();
    return row;
}

std::unique_ptr<DataSet> NewAppointmentPersons()
{
    auto persons = std::make_unique<DataSet>();
    persons->AddFieldDef(StringDef("ResourceName", 100));
    persons->AddFieldDef(StringDef("Title", 50));
    persons->AddFieldDef(StringDef("Initial", 50));
    return persons;
}

std::unique_ptr<DataSet> NewAppointmentResources()
{
    auto resources = std::make_unique<DataSet>();
    resources->AddFieldDef(StringDef("ResourceName", 100));
    return resources;
}

std::unique_ptr<DataSet> WaitingPrintRows(const QString& reportName, DataSet& entries, const TWaitingPrintNames& names)
{
    // The call and card reports share one field set and both show creator and list names.
    const bool card = reportName == QLatin1String(kWaitingCallReport) || reportName == QLatin1String(kWaitingCardReport);
    if (!card && reportName != QLatin1String(kWaitingListReport))
        return nullptr;
    const QList<const char*> copied = card ? PresentFields(entries, kCallAndCardFields) : PresentFields(entries, kListFields);
    auto rows = std::make_unique<DataSet>();
    for (const char* name : {"TmWaitListName", "CategoryName", "CreatedBy"})
        rows->AddFieldDef(StringDef(name, 50));
    rows->AddFieldDef(StringDef("Priority", 1));
    AddCopiedDefs(*rows, entries, copied);
    // Walks the caller's cursor through all entries and leaves it at the end.
    for (entries.First(); !entries.Eof(); entries.Next()) {
        rows->Append();
        CopyValues(*rows, entries, copied);
        if (card) {
            if (const Field* createdBy = SourceField(entries, "CreatedBy"); createdBy && !createdBy->IsNull())
                rows->FieldByName("CreatedBy").SetAsString(names.userName(createdBy->AsInteger()).left(50));
            if (const Field* list = SourceField(entries, "TmWaitListID"); list && !list->IsNull())
                rows->FieldByName("TmWaitListName").SetAsString(names.listName(list->AsInteger()).left(50));
        }
        // A null category leaves the name empty instead of asking for a term.
        if (const Field* category = SourceField(entries, "CategoryID"); category && !category->IsNull())
            rows->FieldByName("CategoryName").SetAsString(names.termName(category->AsInteger()).left(50));
        if (const Field* priority = SourceField(entries, "Priority"))
            rows->FieldByName("Priority").SetAsString(PriorityNumber(*priority).left(1));
        rows->Post();
    }
    // Appending left the cursor on the last row; the report starts from the first.
    rows->First();
    return rows;
}

} // namespace qor

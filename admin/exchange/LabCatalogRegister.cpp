/*
 * Writes an analysis register to a "RegLabCatalog" element and reads one back. The export walks
 * the server's recordsets one kind after the other and replaces ids by names, so the file stands
 * on its own. The import fills recordsets in memory, laid out as the facade's ImportLayout says,
 * and sends them all in one call. Until then the rows refer to each other by name, group members
 * to their group by its position; only categories go as term ids, which is why the term cache is
 * loaded before the analyses are read.
 */
#include "AdminFacades.h"
#include "AdminLabListFacade.h"
#include "CatalogueImports.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"
#include "RegExport.h"
#include "TermImport.h"
#include "TermWriters.h"

#include <QHash>

namespace qor {

namespace {

namespace facade = AdminLabListFacade;
namespace layout = facade::ImportLayout;

// The category terms of lab analyses.
constexpr int kCategoryUsage = 18;
// The analysis progress is shown at every tenth analysis.
constexpr int kAnalysisProgressStep = 10;

// The leading blank sets the counter off from the caption before it: Counter(20, 135) gives " 20
// (135)".
QString Counter(int index, int count)
{
    return QStringLiteral(" %1 (%2)").arg(index).arg(count);
}

// The analysis with its categories, locations and the names of its types.
void WriteAnalysis(const TFormRegExport& form, const TRemoteFacade& remote, DataSet& analyses,
                   const QHash<int, QString>& typeNames, TXMLLabAnalysis element, int catId)
{
    // Together with catId the name is the key of the three queries below, so it must go to the
    // server exactly as it was read.
    const QString name = FieldText(analyses, "Analysis");
    element.SetAnalysis(name);
    // Takes the setter as a member pointer so that each optional text needs one line. A null field
    // writes no element, and the import then leaves the field unset.
    const auto writeText = [&](const char* field, void (TXMLLabAnalysis::*set)(const QString&)) {
        if (HasValue(analyses, field))
            (element.*set)(FieldText(analyses, field));
    };
    writeText("Description", &TXMLLabAnalysis::SetDescription);
    writeText("Unit", &TXMLLabAnalysis::SetUnit);
    writeText("ExternalCode", &TXMLLabAnalysis::SetExternalCode);
    // The raw amount counts ten-thousandths: 125000 is written as 12.5. Converting to double
    // before the division matters, as a whole-number division would give 12. A null cost writes no
    // element, which keeps it apart from a cost of 0.
    if (HasValue(analyses, "Cost"))
        element.SetCost(double(analyses.FieldByName(QStringLiteral("Cost")).AsCurrencyRaw()) / 10000);
    writeText("Specimen", &TXMLLabAnalysis::SetSpecimen);
    element.SetResultOnly(analyses.FieldByName(QStringLiteral("ResultOnly")).AsBoolean());
    writeText("InfoURL", &TXMLLabAnalysis::SetInfoURL);
    const TTermWriter terms(form);
    // This and the two queries below run for every analysis, so a register of 500 analyses makes
    // 1500 calls here.
    const FacadeDataSet categories = remote.Call(form.SessionTicket(), facade::GetAnalysisCategories, catId, name);
    for (categories->First(); !categories->Eof(); categories->Next())
        terms.WriteTerm(element.Category().Add(), categories->FieldByName(QStringLiteral("TermID")).AsInteger());
    const FacadeDataSet locations = remote.Call(form.SessionTicket(), facade::GetAnalysisLocations, catId, name);
    for (locations->First(); !locations->Eof(); locations->Next())
        element.Location().Add(FieldText(*locations, "Location"));
    const FacadeDataSet links = remote.Call(form.SessionTicket(), facade::GetAnalysisAddInfoTypes, catId, name);
    // A link holds only the type's id, and the name comes from the map built by the caller. A link
    // whose id is not in the map is skipped, as there is no name to write for it.
    for (links->First(); !links->Eof(); links->Next())
        if (const auto type = typeNames.constFind(links->FieldByName(QStringLiteral("InfoTypeID")).AsInteger());
            type != typeNames.cend())
            element.AddInfo().Add(*type);
}

// One analysis register with its specimens, locations, types, analyses and active groups, as
// "RegLabCatalog". After a cancel the remaining rows add nothing.
class TLabCatalogExport : public TRegisterExport {
public:
    explicit TLabCatalogExport(int catId) : m_catId(catId) {}

    void Write(TFormRegExport& form, TXMLData data) const override
    {
        const TRemoteFacade remote = CoAdminLabList::CreateRemote(form.ServerName());
        const QString ticket = form.SessionTicket();
        form.ShowProgress(QStringLiteral("Lab catalog"));
        TXMLRegLabCatalog element = data.RegLabCatalog().Add();
        const FacadeDataSet catalog = remote.Call(ticket, facade::GetLabCatalog, m_catId);
        catalog->First();
        element.SetName(FieldText(*catalog, "Name"));
        if (HasValue(*catalog, "Description"))
            element.SetDescription(FieldText(*catalog, "Description"));
        form.ShowProgress(QStringLiteral("Lab specimen"));
        // The recordset is a temporary that lives until the statement ends, so the reference
        // passed on stays valid throughout. With false the specimens are written in full even
        // after a cancel; the locations below stop at one.
        WriteNamedCodes(form, *remote.Call(ticket, facade::GetLabSpecimens, m_catId), element.LabSpecimen(), false);
        form.ShowProgress(QStringLiteral("Lab Location"));
        WriteNamedCodes(form, *remote.Call(ticket, facade::GetLabLocations, m_catId), element.LabLocation(), true);
        form.ShowProgress(QStringLiteral("Lab Additional info"));
        const FacadeDataSet infoTypes = remote.Call(ticket, facade::GetLabAddInfoTypes, m_catId);
        WriteInfoTypes(form, *infoTypes, element.LabAddInfo());
        // Analyses link to types by id but the file names them, so the ids are mapped to names
        // before the first analysis is written. WriteInfoTypes has already moved through this
        // recordset, hence the second First.
        QHash<int, QString> typeNames;
        for (infoTypes->First(); !infoTypes->Eof(); infoTypes->Next())
            typeNames.insert(infoTypes->FieldByName(QStringLiteral("InfoTypeID")).AsInteger(), FieldText(*infoTypes, "Name"));
        const FacadeDataSet analyses = remote.Call(ticket, facade::GetLabAnalyses, m_catId);
        for (analyses->First(); !analyses->Eof() && !form.Cancelled(); analyses->Next()) {
            const int recNo = analyses->RecNo();
            // With 35 analyses the caption changes at records 10, 20 and 30.
            if (recNo % kAnalysisProgressStep == 0)
                form.ShowProgress(QStringLiteral("Lab analysis:") + Counter(recNo, analyses->RecordCount()));
            WriteAnalysis(form, remote, *analyses, typeNames, element.LabAnalysis().Add(), m_catId);
        }
        form.ShowProgress(QStringLiteral("Lab group"));
        const FacadeDataSet groups = remote.Call(ticket, facade::GetLabGroups, m_catId);
        for (groups->First(); !groups->Eof() && !form.Cancelled(); groups->Next()) {
            // An inactive group is left out with its members, so the file bears no trace of it.
            if (!groups->FieldByName(QStringLiteral("Active")).AsBoolean())
                continue;
            TXMLLabGroup group = element.LabGroup().Add();
            group.SetName(FieldText(*groups, "Name"));
            if (HasValue(*groups, "Description"))
                group.SetDescription(FieldText(*groups, "Description"));
            group.SetOrderGroup(groups->FieldByName(QStringLiteral("OrderGroup")).AsBoolean());
            group.SetResultGroup(groups->FieldByName(QStringLiteral("ResultGroup")).AsBoolean());
            // The members are asked for by the group's id but written as analysis names, which the
            // import passes on as they are.
            const FacadeDataSet members = remote.Call(ticket, facade::GetLabGroupAnalyses,
                                                      groups->FieldByName(QStringLiteral("GroupID")).AsInteger());
            for (members->First(); !members->Eof(); members->Next())
                group.Analysis().Add(FieldText(*members, "Analysis"));
        }
    }

private:
    // Serves any list whose items have a name and an optional code. Cancelled is asked only when
    // cancellable is true.
    template <typename List>
    static void WriteNamedCodes(const TFormRegExport& form, DataSet& rows, List list, bool cancellable)
    {
        for (rows.First(); !rows.Eof() && !(cancellable && form.Cancelled()); rows.Next()) {
            auto item = list.Add();
            item.SetName(FieldText(rows, "Name"));
            if (HasValue(rows, "Code"))
                item.SetCode(FieldText(rows, "Code"));
        }
    }

    // Name and InfoType are written for every type; the code, the limits and the items only when
    // they are not null.
    static void WriteInfoTypes(const TFormRegExport& form, DataSet& rows, TXMLLabAddInfoList list)
    {
        for (rows.First(); !rows.Eof() && !form.Cancelled(); rows.Next()) {
            TXMLLabAddInfo item = list.Add();
            item.SetName(FieldText(rows, "Name"));
            if (HasValue(rows, "Code"))
                item.SetCode(FieldText(rows, "Code"));
            item.SetInfoType(FieldText(rows, "InfoType"));
            const auto writeText = [&](const char* field, void (TXMLLabAddInfo::*set)(const QString&)) {
                if (HasValue(rows, field))
                    (item.*set)(FieldText(rows, field));
            };
            writeText("LimitLow", &TXMLLabAddInfo::SetLimitLow);
            writeText("LimitHigh", &TXMLLabAddInfo::SetLimitHigh);
            writeText("LimitUnit", &TXMLLabAddInfo::SetLimitUnit);
            writeText("Items", &TXMLLabAddInfo::SetItems);
        }
    }

    int m_catId;
};

const QString kLabel = QStringLiteral("Analysis-register:");

// Reads all registers of the server and compares their names here; -1 means that none has this
// name.
int FindLabCatalog(TFormRegImport& form, const QString& name)
{
    const FacadeDataSet catalogs = CoAdminLabList::CreateRemote(form.Server()).Call(form.Session(), facade::GetLabCatalogs);
    return FindIdByKey(*catalogs, QStringLiteral("Name"), name, QStringLiteral("CatID"));
}

// Makes an empty recordset in memory from field definitions, without a call to the server. The
// caller owns it and must keep it until the rows have been sent.
std::unique_ptr<DataSet> Rows(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& def : fields)
        rows->AddFieldDef(def);
    return rows;
}

// One row for each item in the file's order. The name is set even when it is empty, whereas an
// empty code leaves its field unset.
template <typename List>
std::unique_ptr<DataSet> NamedCodeRows(List list)
{
    std::unique_ptr<DataSet> rows = Rows(layout::NamedCodes());
    for (int i = 0; i < list.Count(); ++i) {
        rows->Append();
        rows->FieldByName(QStringLiteral("Name")).SetAsString(list.Items(i).Name());
        SetTextIfNotEmpty(*rows, "Code", list.Items(i).Code());
        rows->Post();
    }
    return rows;
}

// Items is the one text here that goes through NormalizeText; the others are stored as the file
// has them.
std::unique_ptr<DataSet> InfoTypeRows(TXMLLabAddInfoList list)
{
    std::unique_ptr<DataSet> rows = Rows(layout::InfoTypes());
    for (int i = 0; i < list.Count(); ++i) {
        TXMLLabAddInfo type = list.Items(i);
        rows->Append();
        rows->FieldByName(QStringLiteral("Name")).SetAsString(type.Name());
        SetTextIfNotEmpty(*rows, "Code", type.Code());
        rows->FieldByName(QStringLiteral("InfoType")).SetAsString(type.InfoType());
        SetTextIfNotEmpty(*rows, "LimitLow", type.LimitLow());
        SetTextIfNotEmpty(*rows, "LimitHigh", type.LimitHigh());
        SetTextIfNotEmpty(*rows, "LimitUnit", type.LimitUnit());
        SetTextIfNotEmpty(*rows, "Items", NormalizeText(type.Items()));
        rows->Post();
    }
    return rows;
}

// One recordset holds three kinds of link: "L" for a location and "I" for a type, both by name,
// and "T" for a category, by term id. An empty name or a term id of 0 leaves its field unset, so a
// "T" row has no name and the other two have no term id.
void AppendLink(DataSet& links, const QString& analysis, const char* kind, const QString& name, int termId = 0)
{
    links.Append();
    links.FieldByName(QStringLiteral("Analysis")).SetAsString(analysis);
    links.FieldByName(QStringLiteral("Kind")).SetAsString(QLatin1StringView(kind));
    if (!name.isEmpty())
        links.FieldByName(QStringLiteral("Name")).SetAsString(name);
    if (termId > 0)
        links.FieldByName(QStringLiteral("TermID")).SetAsInteger(termId);
    links.Post();
}

// The analyses and, in links, their locations, categories (imported as terms) and types.
void FillAnalyses(TFormRegImport& form, TXMLLabAnalysisList list, DataSet& analyses, DataSet& links)
{
    form.ShowProgress(QStringLiteral("Lab analysis:"));
    for (int i = 0; i < list.Count(); ++i) {
        // The index starts at 0, so with 35 analyses the caption shows 0, 10, 20 and 30, each
        // before that analysis is read.
        if (i % kAnalysisProgressStep == 0)
            form.ShowProgress(QStringLiteral("Lab analysis:") + Counter(i, list.Count()));
        TXMLLabAnalysis analysis = list.Items(i);
        const QString name = analysis.Analysis();
        analyses.Append();
        analyses.FieldByName(QStringLiteral("Analysis")).SetAsString(name);
        SetTextIfNotEmpty(analyses, "Description", NormalizeText(analysis.Description()));
        SetTextIfNotEmpty(analyses, "Unit", analysis.Unit());
        SetTextIfNotEmpty(analyses, "ExternalCode", analysis.ExternalCode());
        // A missing cost leaves the field unset, while a cost of 0 is stored, because the test
        // asks whether there is a value and not what it is. The text "12.5" becomes 125000 without
        // passing through a double. Text that is no amount throws and ends the import before the
        // register is sent.
        if (const std::optional<qint64> cost = ChildMoney(analysis, QStringLiteral("Cost")))
            analyses.FieldByName(QStringLiteral("Cost")).SetAsCurrencyRaw(*cost);
        SetTextIfNotEmpty(analyses, "Specimen", analysis.Specimen());
        analyses.FieldByName(QStringLiteral("ResultOnly")).SetAsBoolean(analysis.ResultOnly());
        SetTextIfNotEmpty(analyses, "InfoURL", NormalizeText(analysis.InfoURL()));
        analyses.Post();
        // The links repeat the analysis name, since an analysis has no id before the server has
        // stored it.
        for (int j = 0; j < analysis.Location().Count(); ++j)
            AppendLink(links, name, "L", analysis.Location().Items(j));
        TXMLCategory categories = analysis.Category();
        // Each category is imported as a term right here, ahead of the call that sends the
        // register, because its link row needs the term id.
        for (int j = 0; j < categories.Count(); ++j)
            AppendLink(links, name, "T", QString(), form.TermImporter().ImportTerm(categories.Items(j), kCategoryUsage));
        for (int j = 0; j < analysis.AddInfo().Count(); ++j)
            AppendLink(links, name, "I", analysis.AddInfo().Items(j));
    }
}

// Fills two recordsets side by side: one row for each group and one for each analysis named in it.
// The members' names are not checked against the analyses here.
void FillGroups(TXMLLabGroupList list, DataSet& groups, DataSet& members)
{
    for (int i = 0; i < list.Count(); ++i) {
        TXMLLabGroup group = list.Items(i);
        groups.Append();
        groups.FieldByName(QStringLiteral("Name")).SetAsString(group.Name());
        SetTextIfNotEmpty(groups, "Description", NormalizeText(group.Description()));
        // A flag missing from the file leaves its field unset instead of storing false; the same
        // holds for the flag below.
        if (group.HasChild(QStringLiteral("OrderGroup")))
            groups.FieldByName(QStringLiteral("OrderGroup")).SetAsBoolean(group.OrderGroup());
        if (group.HasChild(QStringLiteral("ResultGroup")))
            groups.FieldByName(QStringLiteral("ResultGroup")).SetAsBoolean(group.ResultGroup());
        groups.Post();
        for (int j = 0; j < group.Analysis().Count(); ++j) {
            members.Append();
            // The group has no id yet, so its members carry its position counted from 1: those of
            // the third group get 3. This works only as long as the groups are sent in the order
            // they were appended.
            members.FieldByName(QStringLiteral("GroupNo")).SetAsInteger(i + 1);
            members.FieldByName(QStringLiteral("Analysis")).SetAsString(group.Analysis().Items(j));
            members.Post();
        }
    }
}

} // namespace

void TFormRegExport::ExportLabCatalog(int catId)
{
    Export(TLabCatalogExport(catId));
}

// Asks the server for its registers on each call, so the mark tells the state at that moment.
QString LabCatalogCaption(TFormRegImport& form, const TRegisterItem& item)
{
    const QString name = item.As<TXMLRegLabCatalog>().Name();
    return OverwriteCaption(kLabel, name, FindLabCatalog(form, name) != -1);
}

// Everything is read into memory first and the register goes out in the last call, so a file that
// throws while being read leaves the server's register untouched.
void ImportRegLabCatalog(TFormRegImport& form, const TRegisterItem& item)
{
    TXMLRegLabCatalog element = item.As<TXMLRegLabCatalog>();
    // Must come before FillAnalyses, which imports the categories through this importer.
    form.TermImporter().LoadTermCache();
    form.ShowProgress(QStringLiteral("Lab catalog:"));
    form.ShowProgress(QStringLiteral("Lab specimen:"));
    const std::unique_ptr<DataSet> specimens = NamedCodeRows(element.LabSpecimen());
    form.ShowProgress(QStringLiteral("Lab location:"));
    const std::unique_ptr<DataSet> locations = NamedCodeRows(element.LabLocation());
    form.ShowProgress(QStringLiteral("Lab additional info:"));
    const std::unique_ptr<DataSet> infoTypes = InfoTypeRows(element.LabAddInfo());
    const std::unique_ptr<DataSet> analyses = Rows(layout::Analyses());
    const std::unique_ptr<DataSet> links = Rows(layout::AnalysisLinks());
    FillAnalyses(form, element.LabAnalysis(), *analyses, *links);
    form.ShowProgress(QStringLiteral("Lab group:"));
    const std::unique_ptr<DataSet> groups = Rows(layout::Groups());
    const std::unique_ptr<DataSet> members = Rows(layout::Members());
    FillGroups(element.LabGroup(), *groups, *members);
    // All seven recordsets are passed in the same form, so their order alone tells the server
    // which is which: specimens, locations, types, analyses, links, groups, members.
    CoAdminLabList::CreateRemote(form.Server())
        .Call(form.Session(), facade::ImportLabCatalog, element.Name(), NormalizeText(element.Description()),
              FacadeRows(*specimens), FacadeRows(*locations), FacadeRows(*infoTypes), FacadeRows(*analyses), FacadeRows(*links),
              FacadeRows(*groups), FacadeRows(*members));
}

} // namespace qor

/*
 * Runs the console's laboratory facade against a test server and checks the results through the
 * same facade and through LabFacade, which the ordering side reads. SetUp builds one unit, one
 * laboratory and one register, and the helpers add rows the way the console does: fetch a layout,
 * append, post, send the delta. The tests cover rights, deletes that reach linked rows, refused
 * input, sort order and the import. They run once for each database backend.
 */
#include "AdminLabListFacade.h"
#include "AdminLabServer.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "LabFacade.h"
#include "LabFacadeOperations.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
namespace facade = AdminLabListFacade;

// Moves the cursor of the dataset it is given, although the handle is const, and leaves it at the
// end. A test that then reads a field of the same dataset has to call First() again. The texts
// come in row order, so comparing them also checks the sorting.
QStringList Column(const FacadeDataSet& rows, const QString& field)
{
    QStringList texts;
    for (rows->First(); !rows->Eof(); rows->Next())
        texts << rows->FieldByName(field).AsString();
    return texts;
}

// eva administers the system, dora a unit, anna nothing. "Kemi" offers P-Glukos (specimen
// "Plasma") and B-Hb; Klinlab offers it to every unit.
class AdminLabFacadeTest : public test::AdminLabServer {
protected:
    // The order matters: the sessions must exist before the first facade call, and the address
    // must be a laboratory before a register is tied to it, since AddLaboratoryCatalog refuses an
    // unknown laboratory.
    void SetUp() override
    {
        AdminLabServer::SetUp();
        // A skip in the base SetUp only returns from that function. Without this check the code
        // below would go on without a usable database.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        m_unit = rows.AddUnit(QStringLiteral("Norrby"));
        m_eva = {kEmbeddedServerName, OpenSession(rows.AddUser({"eva", "pw"}), m_unit, kSystemAdminLevel)};
        m_dora = {kEmbeddedServerName, OpenSession(rows.AddUser({"dora", "pw"}), m_unit, kUnitAdminLevel)};
        const int anna = rows.AddUser({"anna", "pw"});
        rows.AddMembership(anna, m_unit);
        // No level is passed for anna, so she gets in as a plain member of the unit. She plays
        // both the user the console refuses and the orderer who reads the catalogue.
        m_anna = {kEmbeddedServerName, OpenSession(anna, m_unit)};
        m_klinlab = AddAddress(QStringLiteral("Klinlab"));
        FacadeProxy::Call(m_eva, facade::SetLaboratory, m_klinlab, true);
        FacadeProxy::Call(m_eva, facade::AddUnitLaboratory, m_unit, m_klinlab);
        m_kemi = NewCatalog(QStringLiteral("Kemi"));
        FacadeProxy::Call(m_eva, facade::AddLaboratoryCatalog, m_klinlab, m_kemi);
        AddNamed(facade::NewLabSpecimen, facade::UpdateLabSpecimens, m_kemi, QStringLiteral("Plasma"), QStringLiteral("P"));
        AddNamed(facade::NewLabLocation, facade::UpdateLabLocations, m_kemi, QStringLiteral("Hembesök"), QStringLiteral("HEM"));
        // P-Glukos is added before B-Hb on purpose. The console lists analyses by name and the
        // ordering side in the order they were added, so the two lists differ and a mix-up shows.
        AddAnalysis(m_kemi, QStringLiteral("P-Glukos"), QStringLiteral("Plasma"));
        AddAnalysis(m_kemi, QStringLiteral("B-Hb"), QString());
    }

    // Writes the address with plain SQL, because an address is not yet a laboratory; SetLaboratory
    // makes it one. RETURNING gives the new id from the insert itself.
    int AddAddress(const QString& name)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, address1, active) VALUES (:name, 'Provgatan 1', "
                                             "TRUE) RETURNING address_id"))
            .Bind(QStringLiteral("name"), name)
            .ExecScalar()
            .toInt();
    }

    // Returns what the update returns, the id of the new register, which later rows carry as
    // CatID. An empty name makes the update fail, and the error passes through to the caller.
    int NewCatalog(const QString& name)
    {
        FacadeDataSet catalog = FacadeProxy::Call(m_eva, facade::NewLabCatalog);
        catalog->Append();
        catalog->FieldByName("Name").SetAsString(name);
        catalog->Post();
        return FacadeProxy::Call(m_eva, facade::UpdateLabCatalogs, FacadeDelta(*catalog));
    }

    // Specimens and locations have the same three fields, so one template serves both. The two
    // operations must belong together: the layout fetched with newOp is the one updateOp reads the
    // delta by.
    template <typename New, typename Update>
    void AddNamed(const New& newOp, const Update& updateOp, int catId, const QString& name, const QString& code)
    {
        FacadeDataSet rows = FacadeProxy::Call(m_eva, newOp);
        rows->Append();
        rows->FieldByName("CatID").SetAsInteger(catId);
        rows->FieldByName("Name").SetAsString(name);
        rows->FieldByName("Code").SetAsString(code);
        rows->Post();
        FacadeProxy::Call(m_eva, updateOp, FacadeDelta(*rows));
    }

    void AddAnalysis(int catId, const QString& name, const QString& specimen)
    {
        FacadeDataSet analysis = FacadeProxy::Call(m_eva, facade::NewLabAnalysis);
        analysis->Append();
        analysis->FieldByName("CatID").SetAsInteger(catId);
        analysis->FieldByName("Analysis").SetAsString(name);
        analysis->FieldByName("Specimen").SetAsString(specimen);
        // Raw currency counts ten-thousandths, so 305000 is 30.5, the value the ordering side is
        // expected to read as a float.
        analysis->FieldByName("Cost").SetAsCurrencyRaw(305000);
        analysis->Post();
        FacadeProxy::Call(m_eva, facade::UpdateLabAnalyses, FacadeDelta(*analysis));
    }

    // Puts the group in Kemi and returns its GroupID. SortOrder is left unset, so a test that
    // depends on the order of groups must set it.
    int NewGroup(const QString& name)
    {
        FacadeDataSet group = FacadeProxy::Call(m_eva, facade::NewLabGroup);
        group->Append();
        group->FieldByName("CatID").SetAsInteger(m_kemi);
        group->FieldByName("Name").SetAsString(name);
        group->Post();
        return FacadeProxy::Call(m_eva, facade::UpdateLabGroups, FacadeDelta(*group));
    }

    // The member names its analysis by text and its group by id. Nothing is checked here: an
    // unknown group or analysis is refused by the update, and the refusal tests rely on that error
    // coming through.
    void AddMember(int groupId, const QString& analysis, int sortOrder)
    {
        FacadeDataSet member = FacadeProxy::Call(m_eva, facade::NewLabGroupAnalysis);
        member->Append();
        member->FieldByName("GroupID").SetAsInteger(groupId);
        member->FieldByName("CatID").SetAsInteger(m_kemi);
        member->FieldByName("Analysis").SetAsString(analysis);
        member->FieldByName("SortOrder").SetAsInteger(sortOrder);
        member->Post();
        FacadeProxy::Call(m_eva, facade::UpdateLabGroupAnalyses, FacadeDelta(*member));
    }

    // Takes the register as an argument, unlike NewGroup, so that a test can create a type in
    // another register and try to link it from Kemi.
    int AddInfoType(int catId, const QString& name, const QString& type)
    {
        FacadeDataSet info = FacadeProxy::Call(m_eva, facade::NewLabAddInfoType);
        info->Append();
        info->FieldByName("CatID").SetAsInteger(catId);
        info->FieldByName("Name").SetAsString(name);
        info->FieldByName("InfoType").SetAsString(type);
        info->Post();
        return FacadeProxy::Call(m_eva, facade::UpdateLabAddInfoTypes, FacadeDelta(*info));
    }

    // The lab module's catalogue of Klinlab as an orderer reads it.
    LabFacade::CatalogSet OrderCatalog() { return FacadeProxy::Call(m_anna, LabFacade::GetCatalog, m_kemi); }

    int m_unit = 0;
    FacadeSession m_eva;
    FacadeSession m_dora;
    FacadeSession m_anna;
    // The address id of Klinlab, which is also its laboratory id. Tests add 100 to it to get an id
    // that no row has.
    int m_klinlab = 0;
    int m_kemi = 0;
};

TEST_P(AdminLabFacadeTest, ReadsNeedAdministrationRightsAndWritesASystemAdministrator)
{
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_anna, facade::GetLabCatalogs); }), 197);
    EXPECT_EQ(Column(FacadeProxy::Call(m_dora, facade::GetLabCatalogs), "Name"), QStringList{"Kemi"});
    // The code is kept instead of written as a number, because the point is that both writes are
    // refused alike. The check against 0 is needed, since two calls that both succeeded would also
    // compare equal.
    const int denied = FacadeErrorCodeOf([&] { FacadeProxy::Call(m_dora, facade::DeleteLabCatalog, m_kemi); });
    EXPECT_NE(denied, 0);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_dora, facade::SetLaboratory, m_klinlab, false); }), denied);
    // Read after the refused delete, so it also shows that the register kept its contents.
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetLabAnalyses, m_kemi), "Analysis"), (QStringList{"B-Hb", "P-Glukos"}));
}

TEST_P(AdminLabFacadeTest, TheLabModuleReadsWhatTheConsoleWrites)
{
    // The catalogue is a tuple read by position. In these tests 0 holds the analyses, 1 the
    // locations, 2 the categories, 5 the info types and 6 the links between analyses and info
    // types.
    const FacadeDataSet analyses = std::get<0>(OrderCatalog());
    EXPECT_EQ(Column(analyses, "Analysis"), (QStringList{"P-Glukos", "B-Hb"})) << "in the order they were added";
    // Column() has run to the end of the rows, so the cursor must go back before a field is read.
    // The first row is P-Glukos, whose specimen Plasma has the code P.
    analyses->First();
    EXPECT_EQ(analyses->FieldByName("SpecimenCode").AsString(), QStringLiteral("P"));
    EXPECT_DOUBLE_EQ(analyses->FieldByName("Cost").AsFloat(), 30.5);
    EXPECT_EQ(Column(FacadeProxy::Call(m_anna, LabFacade::GetLabs, m_unit), "Name"), QStringList{"Klinlab"});
    FacadeProxy::Call(m_eva, facade::SetLaboratory, m_klinlab, false);
    EXPECT_TRUE(Column(FacadeProxy::Call(m_anna, LabFacade::GetLabs, m_unit), "Name").isEmpty()) << "inactive";
    // The laboratory is made active again before its link to the unit is removed. Otherwise the
    // last list would be empty because of the inactive laboratory and would say nothing about the
    // link.
    FacadeProxy::Call(m_eva, facade::SetLaboratory, m_klinlab, true);
    FacadeProxy::Call(m_eva, facade::RemoveUnitLaboratory, m_unit, m_klinlab);
    EXPECT_TRUE(Column(FacadeProxy::Call(m_anna, LabFacade::GetLabs, m_unit), "Name").isEmpty()) << "not of the unit";
}

TEST_P(AdminLabFacadeTest, DeletingASpecimenOrLocationLeavesTheAnalysesThatNamedIt)
{
    // P-Glukos has no locations yet. The empty answer is fetched for its layout, and the new link
    // is appended to it.
    FacadeDataSet link = FacadeProxy::Call(m_eva, facade::GetAnalysisLocations, m_kemi, QStringLiteral("P-Glukos"));
    link->Append();
    link->FieldByName("CatID").SetAsInteger(m_kemi);
    link->FieldByName("Analysis").SetAsString(QStringLiteral("P-Glukos"));
    link->FieldByName("Location").SetAsString(QStringLiteral("Hembesök"));
    link->Post();
    FacadeProxy::Call(m_eva, facade::UpdateAnalysisLocations, FacadeDelta(*link));
    EXPECT_EQ(Column(std::get<1>(OrderCatalog()), "Code"), QStringList{"HEM"});

    // The first of two ways to delete a specimen: a direct call with the name first and the
    // register second. The lookup GetLabSpecimen takes them the other way round.
    FacadeProxy::Call(m_eva, facade::DeleteLabSpecimen, QStringLiteral("Plasma"), m_kemi);
    AddNamed(facade::NewLabSpecimen, facade::UpdateLabSpecimens, m_kemi, QStringLiteral("Blod"), QStringLiteral("B"));
    // B-Hb is moved to the new specimen Blod, so that each analysis loses its specimen in a
    // different way: P-Glukos through the delete call, B-Hb through a delta with a deleted row.
    FacadeDataSet blood = FacadeProxy::Call(m_eva, facade::GetLabAnalysis, m_kemi, QStringLiteral("B-Hb"));
    blood->Edit();
    blood->FieldByName("Specimen").SetAsString(QStringLiteral("Blod"));
    blood->Post();
    FacadeProxy::Call(m_eva, facade::UpdateLabAnalyses, FacadeDelta(*blood));
    FacadeDataSet specimen = FacadeProxy::Call(m_eva, facade::GetLabSpecimen, m_kemi, QStringLiteral("Blod"));
    specimen->Delete();
    FacadeProxy::Call(m_eva, facade::UpdateLabSpecimens, FacadeDelta(*specimen));
    FacadeDataSet location = FacadeProxy::Call(m_eva, facade::GetLabLocation, m_kemi, QStringLiteral("Hembesök"));
    location->Delete();
    FacadeProxy::Call(m_eva, facade::UpdateLabLocations, FacadeDelta(*location));

    // Two empty texts mean that both analyses are still there and just their specimen is gone. Had
    // the delete taken the analyses too, the list would have had no elements.
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetLabAnalyses, m_kemi), "Specimen"), (QStringList{"", ""}))
        << "by the delete and by the update";
    EXPECT_TRUE(Column(FacadeProxy::Call(m_eva, facade::GetLabSpecimens, m_kemi), "Name").isEmpty());
    EXPECT_TRUE(
        Column(FacadeProxy::Call(m_eva, facade::GetAnalysisLocations, m_kemi, QStringLiteral("P-Glukos")), "Location").isEmpty());
}

TEST_P(AdminLabFacadeTest, AnAnalysisIsWrittenByNameAndItsDeleteTakesItsLinksAndMemberships)
{
    const int group = NewGroup(QStringLiteral("Diabetes"));
    AddMember(group, QStringLiteral("P-Glukos"), 1);
    const int fasting = AddInfoType(m_kemi, QStringLiteral("Fastande"), QStringLiteral("B"));
    // Links P-Glukos to the info type, so that the analysis has both a group membership and a link
    // when it is deleted.
    FacadeDataSet info = FacadeProxy::Call(m_eva, facade::GetAnalysisAddInfoTypes, m_kemi, QStringLiteral("P-Glukos"));
    info->Append();
    info->FieldByName("CatID").SetAsInteger(m_kemi);
    info->FieldByName("Analysis").SetAsString(QStringLiteral("P-Glukos"));
    info->FieldByName("InfoTypeID").SetAsInteger(fasting);
    info->Post();
    FacadeProxy::Call(m_eva, facade::UpdateAnalysisAddInfoTypes, FacadeDelta(*info));
    EXPECT_EQ(Column(std::get<6>(OrderCatalog()), "Analysis"), QStringList{"P-Glukos"});

    FacadeDataSet analysis = FacadeProxy::Call(m_eva, facade::GetLabAnalysis, m_kemi, QStringLiteral("P-Glukos"));
    analysis->Edit();
    // The name is what links and members refer to, so an existing analysis can't be renamed
    // through the update. The code isn't pinned down, just that there is one.
    analysis->FieldByName("Analysis").SetAsString(QStringLiteral("P-Glucose"));
    analysis->Post();
    EXPECT_NE(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_eva, facade::UpdateLabAnalyses, FacadeDelta(*analysis)); }), 0)
        << "a name is given once";

    // Works with the old name, which shows that the refused rename changed nothing. The group
    // itself stays and can still be asked for its members.
    FacadeProxy::Call(m_eva, facade::DeleteLabAnalysis, QStringLiteral("P-Glukos"), m_kemi);
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetLabAnalyses, m_kemi), "Analysis"), QStringList{"B-Hb"});
    EXPECT_TRUE(Column(FacadeProxy::Call(m_eva, facade::GetLabGroupAnalyses, group), "Analysis").isEmpty());
    EXPECT_TRUE(Column(std::get<6>(OrderCatalog()), "Analysis").isEmpty());
}

TEST_P(AdminLabFacadeTest, RowsThatNameNothingOfTheRegisterAreRefused)
{
    const int group = NewGroup(QStringLiteral("Diabetes"));
    const int other = NewCatalog(QStringLiteral("Mikro"));
    const int otherType = AddInfoType(other, QStringLiteral("Vikt"), QStringLiteral("V"));
    // Sends the link without checking it, so the caller chooses which part is wrong. In the case
    // below the analysis exists but the type belongs to Mikro, which the update has to notice by
    // itself.
    const auto link = [&](const QString& analysis, int infoType) {
        FacadeDataSet rows = FacadeProxy::Call(m_eva, facade::GetAnalysisAddInfoTypes, m_kemi, analysis);
        rows->Append();
        rows->FieldByName("CatID").SetAsInteger(m_kemi);
        rows->FieldByName("Analysis").SetAsString(analysis);
        rows->FieldByName("InfoTypeID").SetAsInteger(infoType);
        rows->Post();
        FacadeProxy::Call(m_eva, facade::UpdateAnalysisAddInfoTypes, FacadeDelta(*rows));
    };
    // The writes are stored as functions and run in the loop below, so the captured locals must
    // outlive the array. Ids such as group + 1 and m_unit + 100 are chosen to match no row. A name
    // of one space counts as missing, just as an empty one does.
    const struct {
        const char* what;
        std::function<void()> write;
        int code;
    } cases[] = {
        {"member of no analysis", [&] { AddMember(group, QStringLiteral("U-Albumin"), 1); }, facade::kAnalysisUnknownCode},
        {"member of no group", [&] { AddMember(group + 1, QStringLiteral("B-Hb"), 1); }, facade::kGroupUnknownCode},
        {"type of another register", [&] { link(QStringLiteral("B-Hb"), otherType); }, facade::kLinkTargetUnknownCode},
        {"type letter", [&] { AddInfoType(m_kemi, QStringLiteral("Längd"), QStringLiteral("X")); }, facade::kInfoTypeInvalidCode},
        {"type without name", [&] { AddInfoType(m_kemi, QString(), QStringLiteral("K")); }, facade::kNameMissingCode},
        {"analysis without name", [&] { AddAnalysis(m_kemi, QStringLiteral(" "), QString()); }, facade::kAnalysisNameMissingCode},
        {"register without name", [&] { NewCatalog(QString()); }, facade::kCatalogNameMissingCode},
        {"unit", [&] { FacadeProxy::Call(m_eva, facade::AddUnitLaboratory, m_unit + 100, m_klinlab); }, facade::kUnitUnknownCode},
        {"laboratory", [&] { FacadeProxy::Call(m_eva, facade::AddLaboratoryCatalog, m_klinlab + 100, m_kemi); },
         facade::kLaboratoryUnknownCode},
        {"address", [&] { FacadeProxy::Call(m_eva, facade::SetLaboratory, m_klinlab + 100, true); }, facade::kAddressUnknownCode},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FacadeErrorCodeOf(c.write), c.code) << c.what;
    // After the refusals nothing may be left behind: the group has no members and Kemi no info
    // types. Vikt doesn't show up because it belongs to Mikro.
    EXPECT_TRUE(Column(FacadeProxy::Call(m_eva, facade::GetLabGroupAnalyses, group), "Analysis").isEmpty());
    EXPECT_TRUE(Column(FacadeProxy::Call(m_eva, facade::GetLabAddInfoTypes, m_kemi), "Name").isEmpty());
}

// The console takes names of up to 100 characters; the register and the ordering client keep them whole.
TEST_P(AdminLabFacadeTest, AnInfoTypeNameOfAHundredCharactersIsKeptWhole)
{
    // The phrase has 43 characters, so three copies give 129 and the cut leaves 100. The cut falls
    // right after the word "sedan", so the name doesn't end in a space that trimming could remove.
    // With its Swedish letters it takes more than 100 bytes in UTF-8, so a limit counted in bytes
    // would also fail.
    const QString name = QStringLiteral("Fastande sedan kvällen före provtagningen, ").repeated(3).left(100);
    ASSERT_EQ(name.size(), 100);
    const int infoType = AddInfoType(m_kemi, name, QStringLiteral("K"));
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetLabAddInfoType, infoType), "Name"), QStringList{name});
    EXPECT_EQ(Column(std::get<5>(OrderCatalog()), "Name"), QStringList{name}) << "as the order dialog reads it";
}

TEST_P(AdminLabFacadeTest, GroupsAndMembersKeepTheirSortOrderAndAGroupsDeleteTakesItsMembers)
{
    const int first = NewGroup(QStringLiteral("Diabetes"));
    const int second = NewGroup(QStringLiteral("Anemi"));
    // P-Glukos goes in first but has sort number 2, so a list in order of insertion would come out
    // the other way round.
    AddMember(first, QStringLiteral("P-Glukos"), 2);
    AddMember(first, QStringLiteral("B-Hb"), 1);
    FacadeDataSet groups = FacadeProxy::Call(m_eva, facade::GetLabGroups, m_kemi);
    for (groups->First(); !groups->Eof(); groups->Next()) {
        groups->Edit();
        // Diabetes, the older group, gets 2 and Anemi gets 1, which reverses the order they were
        // created in. Both changed rows go to the server in one delta after the loop.
        groups->FieldByName("SortOrder").SetAsInteger(groups->FieldByName("GroupID").AsInteger() == first ? 2 : 1);
        groups->Post();
    }
    FacadeProxy::Call(m_eva, facade::UpdateLabGroups, FacadeDelta(*groups));
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetLabGroups, m_kemi), "Name"), (QStringList{"Anemi", "Diabetes"}));
    const FacadeDataSet members = FacadeProxy::Call(m_eva, facade::GetLabGroupAnalyses, first);
    EXPECT_EQ(Column(members, "Analysis"), (QStringList{"B-Hb", "P-Glukos"}));
    EXPECT_EQ(Column(members, "ResultOnly"), (QStringList{"False", "False"}));

    // Deletes the group through a delta, the way the console saves a removed row. The answer holds
    // a single group, so the delete falls on that row.
    FacadeDataSet group = FacadeProxy::Call(m_eva, facade::GetLabGroup, first);
    group->Delete();
    FacadeProxy::Call(m_eva, facade::UpdateLabGroups, FacadeDelta(*group));
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetLabGroups, m_kemi), "GroupID"), QStringList{QString::number(second)});
    // Asking for the members of a group that is gone gives an empty list, not an error.
    EXPECT_TRUE(Column(FacadeProxy::Call(m_eva, facade::GetLabGroupAnalyses, first), "Analysis").isEmpty());
}

TEST_P(AdminLabFacadeTest, ClearingARegisterKeepsItAndItsLaboratoriesDeletingItTakesEverything)
{
    NewGroup(QStringLiteral("Diabetes"));
    AddInfoType(m_kemi, QStringLiteral("Fastande"), QStringLiteral("B"));
    // Clearing empties the register but keeps its row, so its id stays valid and Klinlab still
    // offers it.
    FacadeProxy::Call(m_eva, facade::ClearLabCatalog, m_kemi);
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetLaboratoryCatalogs, m_klinlab), "Name"), QStringList{"Kemi"});
    for (const FacadeDataSet& rows :
         {FacadeProxy::Call(m_eva, facade::GetLabAnalyses, m_kemi), FacadeProxy::Call(m_eva, facade::GetLabSpecimens, m_kemi),
          FacadeProxy::Call(m_eva, facade::GetLabLocations, m_kemi), FacadeProxy::Call(m_eva, facade::GetLabGroups, m_kemi),
          FacadeProxy::Call(m_eva, facade::GetLabAddInfoTypes, m_kemi)})
        EXPECT_EQ(rows->RecordCount(), 0);
    // Shows that a cleared register takes new rows, and gives the delete below some contents to
    // remove along with the register.
    AddAnalysis(m_kemi, QStringLiteral("P-Glukos"), QString());
    FacadeProxy::Call(m_eva, facade::DeleteLabCatalog, m_kemi);
    EXPECT_TRUE(Column(FacadeProxy::Call(m_eva, facade::GetLabCatalogs), "Name").isEmpty());
    EXPECT_TRUE(Column(FacadeProxy::Call(m_eva, facade::GetLaboratoryCatalogs, m_klinlab), "Name").isEmpty());
    // The id no longer names a register, so clearing it is an error and not a silent success.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_eva, facade::ClearLabCatalog, m_kemi); }), facade::kCatalogUnknownCode);
}

TEST_P(AdminLabFacadeTest, CategoriesAreTermsOfTheirUsageAndALinkTakesTheTermsName)
{
    const int term =
        SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES ('Kemi') RETURNING term_id")).ExecScalar().toInt();
    // The list is looked up through its usage, not by a fixed id. If the usage had no list, the
    // insert would add no rows and the next check would find no category.
    SqlQuery(Db(), QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) "
                                  "SELECT list_id, ?, 1 FROM term_usage_lists WHERE usage_id = 18"))
        .Bind(0, term)
        .Exec();
    // A term outside the list. It must not come back as a category, so the check would fail if the
    // facade returned all terms.
    SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES ('Other')")).Exec();
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetLabCategories), "TermName"), QStringList{"Kemi"});
    FacadeDataSet links = FacadeProxy::Call(m_eva, facade::GetAnalysisCategories, m_kemi, QStringLiteral("B-Hb"));
    links->Append();
    links->FieldByName("CatID").SetAsInteger(m_kemi);
    links->FieldByName("Analysis").SetAsString(QStringLiteral("B-Hb"));
    // The link is sent with the term's id and no name. The TermName read back below has therefore
    // been filled in by the server.
    links->FieldByName("TermID").SetAsInteger(term);
    links->Post();
    FacadeProxy::Call(m_eva, facade::UpdateAnalysisCategories, FacadeDelta(*links));
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetAnalysisCategories, m_kemi, QStringLiteral("B-Hb")), "TermName"),
              QStringList{"Kemi"});
    EXPECT_EQ(Column(std::get<2>(OrderCatalog()), "TermName"), QStringList{"Kemi"});
}

TEST_P(AdminLabFacadeTest, LaboratoriesListTheirRegistersAndUnitsTheirLaboratories)
{
    const int other = AddAddress(QStringLiteral("Aalab"));
    // The address wasn't a laboratory before, so false here registers it as an inactive one and
    // doesn't remove it.
    FacadeProxy::Call(m_eva, facade::SetLaboratory, other, false);
    FacadeProxy::Call(m_eva, facade::AddUnitLaboratory, m_unit, other);
    // The same link is added twice on purpose. The second call must neither fail nor list Aalab
    // twice.
    FacadeProxy::Call(m_eva, facade::AddUnitLaboratory, m_unit, other);
    const FacadeDataSet labs = FacadeProxy::Call(m_eva, facade::GetUnitLaboratories, m_unit);
    // Aalab was added last but is listed first, so the list goes by name. Unlike the list an
    // orderer gets, it includes inactive laboratories.
    EXPECT_EQ(Column(labs, "Name"), (QStringList{"Aalab", "Klinlab"}));
    EXPECT_EQ(Column(labs, "Active"), (QStringList{"False", "True"}));
    // Kemi is first offered by the second laboratory as well, so the removal takes away one of two
    // links and must not touch the register.
    FacadeProxy::Call(m_eva, facade::AddLaboratoryCatalog, other, m_kemi);
    FacadeProxy::Call(m_eva, facade::RemoveLaboratoryCatalog, m_klinlab, m_kemi);
    EXPECT_TRUE(Column(FacadeProxy::Call(m_eva, facade::GetLaboratoryCatalogs, m_klinlab), "Name").isEmpty());
    // Aalab still has a unit and a register linked to it. The delete must work all the same and
    // remove it from the unit's list too.
    FacadeProxy::Call(m_eva, facade::DeleteLaboratory, other);
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetLaboratories), "Name"), QStringList{"Klinlab"});
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetUnitLaboratories, m_unit), "Name"), QStringList{"Klinlab"});
}

// The rows of a layout, each given as its values in field order.
std::unique_ptr<DataSet> ImportRows(const QList<FieldDef>& fields, const QList<QVariantList>& rows)
{
    auto set = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        set->AddFieldDef(field);
    for (const QVariantList& values : rows) {
        set->Append();
        for (int i = 0; i < int(values.size()); ++i)
            set->FieldByIndex(i).SetValue(values[i]);
        set->Post();
    }
    return set;
}

TEST_P(AdminLabFacadeTest, AnImportReplacesTheRegistersContentsInOneCall)
{
    namespace layout = facade::ImportLayout;
    NewGroup(QStringLiteral("Gammal"));
    // The letter is the one thing that varies, so the same data fails with X and goes through with
    // B, and the difference can come from nothing else.
    const auto import = [&](const QString& infoType) {
        const auto specimens = ImportRows(layout::NamedCodes(), {{QStringLiteral("Serum"), QVariant()}});
        const auto locations = ImportRows(layout::NamedCodes(), {});
        const auto types = ImportRows(layout::InfoTypes(), {{QStringLiteral("Fastande"), QVariant(), infoType}});
        const auto analyses = ImportRows(layout::Analyses(), {{QStringLiteral("S-Krea"), QVariant(), QVariant(), QVariant(),
                                                               QVariant(), QStringLiteral("Serum"), true}});
        // The link refers to the type by name, in capitals, while the type is called Fastande. It
        // must still be found, because the rows have no ids before the import.
        const auto links = ImportRows(layout::AnalysisLinks(),
                                      {{QStringLiteral("S-Krea"), QStringLiteral("I"), QStringLiteral("FASTANDE")}});
        const auto groups = ImportRows(layout::Groups(), {{QStringLiteral("Njure")}});
        // The group has no id yet, so the member carries the number 1 instead of a GroupID. After
        // the import it is expected in Njure with sort number 1.
        const auto members = ImportRows(layout::Members(), {{1, QStringLiteral("S-Krea")}});
        return FacadeProxy::Call(m_eva, facade::ImportLabCatalog, QStringLiteral("Kemi"), QString(), FacadeRows(*specimens),
                                 FacadeRows(*locations), FacadeRows(*types), FacadeRows(*analyses), FacadeRows(*links),
                                 FacadeRows(*groups), FacadeRows(*members));
    };
    // The failing import comes first, while Gammal is still there. If the old contents were
    // removed and not restored on an error, the next check would find no group.
    EXPECT_EQ(FacadeErrorCodeOf([&] { import(QStringLiteral("X")); }), facade::kInfoTypeInvalidCode);
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetLabGroups, m_kemi), "Name"), QStringList{"Gammal"})
        << "a failing import leaves the register as it was";

    // The import is given a name, not an id. Kemi already exists, so its id comes back and the
    // register is refilled instead of a second one being created.
    EXPECT_EQ(import(QStringLiteral("B")), m_kemi);
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetLabAnalyses, m_kemi), "Analysis"), QStringList{"S-Krea"});
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetLabSpecimens, m_kemi), "Name"), QStringList{"Serum"});
    EXPECT_EQ(Column(std::get<6>(OrderCatalog()), "Analysis"), QStringList{"S-Krea"}) << "linked by name, case ignored";
    const FacadeDataSet groups = FacadeProxy::Call(m_eva, facade::GetLabGroups, m_kemi);
    EXPECT_EQ(Column(groups, "Name"), QStringList{"Njure"});
    // The import row gave no value for OrderGroup, so True comes from the server's side.
    EXPECT_EQ(Column(groups, "OrderGroup"), QStringList{"True"});
    groups->First();
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetLabGroupAnalyses, groups->FieldByName("GroupID").AsInteger()),
                     "SortOrder"),
              QStringList{"1"});
    // The import replaces the contents but not the register row, so Klinlab still offers it.
    EXPECT_EQ(Column(FacadeProxy::Call(m_eva, facade::GetLaboratoryCatalogs, m_klinlab), "Name"), QStringList{"Kemi"});
}

// Parameterised tests run only when a suite is instantiated. This line runs the tests above for
// each backend, and the name function makes the backend visible in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, AdminLabFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

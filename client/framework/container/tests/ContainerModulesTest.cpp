/*
 * Checks which modules a container creates and how it then works with them. The choice depends on
 * the container's kind and, for a casebook, on installed session rights together with the party's
 * journal type. Tests replace the fixture's registry with a small one, so that the expected lists
 * can be spelled out in registration order. The rest covers what passes between container, modules
 * and frames: timer ticks, refusals to close, changed-row messages and the casebook's units sent
 * to the server. A party is set before the modules are first asked for, since they are created
 * once.
 */
#include "ContainerFixture.h"
#include "SessionRights.h"
#include "UserRights.h"
#include "ZVApplicationEvents.h"
#include "ZVParty.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace qor::test {
namespace {

// Keeps the container's order, so comparing the result checks the order as well as the choice of
// modules.
QList<TModuleID> IdsOf(const QList<TZVdaModule*>& modules)
{
    QList<TModuleID> ids;
    for (const TZVdaModule* module : modules)
        ids.append(module->ModuleID());
    return ids;
}

struct KindCase {
    const char* name;
    ContainerType kind;
    // The expected IDs in the order in which the registry got them.
    QList<TModuleID> created;
};

// Modules of My work, of casebooks, of patient administration, and of none of them.
class KindRegistryTest : public FramesetContainerTest {
protected:
    KindRegistryTest()
    {
        // Drops what the base fixture registered; otherwise those modules would show up in the
        // expected lists too.
        m_registry = ModuleRegistry();
        m_registry.Add(ContainerModuleClass<TModuleID::miTimeSerie, kContextMyWork>());
        m_registry.Add(ContainerModuleClass<TModuleID::miLab, kContextCasebook>());
        m_registry.Add(ContainerModuleClass<TModuleID::miAddress, kContextPatientAdm>());
        m_registry.Add(ContainerModuleClass<TModuleID::miReport, kContextMiniPanels>());
    }
};

class ModulesPerKindTest : public KindRegistryTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ModulesPerKindTest, ContainerCreatesTheModulesOfItsKind)
{
    TZVFramesetContainer container(nullptr, GetParam().kind, m_registry);
    // Kept as a reference so that a later call can be compared by address: the same list has to
    // come back, not a rebuilt one.
    const QList<TZVdaModule*>& modules = container.GetModules();

    EXPECT_EQ(IdsOf(modules), GetParam().created);
    QSet<QString> names;
    for (TZVdaModule* module : modules) {
        EXPECT_EQ(module->Party(), &container.GetParty());
        EXPECT_TRUE(module->Events().IsEnabled()) << "messages started";
        EXPECT_TRUE(module->objectName().startsWith(QStringLiteral("DA_"))) << module->objectName().toStdString();
        names.insert(module->objectName());
    }
    // The set swallows duplicates, so equal sizes mean that no two modules share an object name.
    EXPECT_EQ(names.size(), modules.size()) << "each instance has a name of its own";
    EXPECT_EQ(&container.GetModules(), &modules);
    EXPECT_EQ(container.GetModules().size(), modules.size()) << "created once";
}

// My work takes all four modules whatever context they are registered for, while the other two
// kinds take just those of their own. The report module is registered for neither of these, so it
// appears in My work alone.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ModulesPerKindTest,
    ::testing::Values(KindCase{"MyWorkTakesEveryModule",
                               ContainerType::ctUser,
                               {TModuleID::miTimeSerie, TModuleID::miLab, TModuleID::miAddress, TModuleID::miReport}},
                      KindCase{"CasebookTakesCasebookModules", ContainerType::ctCasebook, {TModuleID::miLab}},
                      KindCase{"PatientAdministrationTakesItsModules", ContainerType::ctPatientAdm, {TModuleID::miAddress}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KindRegistryTest, NavigatorListsOnlyModulesOfTheKindsBit)
{
    TZVFramesetContainer container(nullptr, ContainerType::ctUser, m_registry);
    container.OpenParty();
    // Creation and listing follow different rules: My work creates the lab module as well, but its
    // navigator shows only modules registered with the My work context.
    const QString dump = container.DumpNavigatorActions();
    EXPECT_TRUE(dump.contains(QStringLiteral("[actOverview%1]").arg(int(TModuleID::miTimeSerie)))) << dump.toStdString();
    EXPECT_FALSE(dump.contains(QStringLiteral("[actOverview%1]").arg(int(TModuleID::miLab))))
        << "the casebook module is in My work but not in its navigator";
}

// The session's rights installed while it lives.
struct InstalledRights {
    // Installs a bare pointer, so the rights object has to outlive this guard. The destructor
    // clears the installation and does not bring back an earlier one, so guards must not be
    // nested.
    explicit InstalledRights(TZVUserRights& rights) { InstallSessionUserRights(&rights); }
    ~InstalledRights() { InstallSessionUserRights(nullptr); }
};

struct RightsCase {
    const char* name;
    // A function and not an ID, because the case table is built before a fixture exists to supply
    // the demo IDs. The lambdas in the table capture nothing and so convert to this pointer.
    int (*journalType)(const DemoIds&);
    QList<TModuleID> created;
};

// Casebook modules: two journal modules, of which "School health" offers only the diagnoses,
// and one from id 100 up, which every journal type permits.
class ModulesByRightsTest : public FramesetContainerTest, public ::testing::WithParamInterface<RightsCase> {
protected:
    ModulesByRightsTest()
    {
        m_registry = ModuleRegistry();
        m_registry.Add(ContainerModuleClass<TModuleID::miDiagnose, kContextCasebook>());
        m_registry.Add(ContainerModuleClass<TModuleID::miLab, kContextCasebook>());
        m_registry.Add(ContainerModuleClass<TModuleID::miReport, kContextCasebook>());
    }
};

TEST_P(ModulesByRightsTest, ACasebookCreatesTheModulesTheRightsGrantInItsJournalType)
{
    StartSessionAs("anna");
    TZVUserRights rights(m_frameData.Facade(), {});
    // Declared after the rights, so it is destroyed before them and no pointer to a dead object
    // stays installed.
    const InstalledRights installed(rights);
    auto party = std::make_unique<TZVParty>();
    party->SetFrameData(&m_frameData);
    party->SetJournalTypeID(GetParam().journalType(Ids()));
    TZVFramesetContainer casebook(nullptr, ContainerType::ctCasebook, m_registry);
    // Has to come before GetModules: the journal type in the party decides which modules are made,
    // and the list is not made a second time.
    casebook.SetParty(std::move(party));

    EXPECT_EQ(IdsOf(casebook.GetModules()), GetParam().created);
}

INSTANTIATE_TEST_SUITE_P(JournalTypes, ModulesByRightsTest,
                         ::testing::Values(RightsCase{"PrimaryCareOffersBoth",
                                                      [](const DemoIds& ids) { return ids.primaryCareJournalTypeId; },
                                                      {TModuleID::miDiagnose, TModuleID::miLab, TModuleID::miReport}},
                                           RightsCase{"SchoolHealthOffersNoLab",
                                                      [](const DemoIds& ids) { return ids.schoolHealthJournalTypeId; },
                                                      {TModuleID::miDiagnose, TModuleID::miReport}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KindRegistryTest, WithoutRightsInstalledACasebookTakesEveryModuleOfItsKind)
{
    // Guards the premise: rights left installed by an earlier test would change the choice without
    // a hint as to why.
    ASSERT_EQ(SessionUserRights(), nullptr);
    auto party = std::make_unique<TZVParty>();
    // With rights installed this journal type leaves the lab out, as the case table above shows.
    // Here the lab is still created, so without rights the journal type does not limit anything.
    party->SetJournalTypeID(Ids().schoolHealthJournalTypeId);
    TZVFramesetContainer casebook(nullptr, ContainerType::ctCasebook, m_registry);
    casebook.SetParty(std::move(party));
    EXPECT_EQ(IdsOf(casebook.GetModules()), QList<TModuleID>{TModuleID::miLab});
}

TEST_F(FramesetContainerTest, TimerGoesOnPastAFailingModule)
{
    m_registry = ModuleRegistry();
    // The failing module is registered ahead of a healthy one, so that giving up at the first
    // failure would leave the second without its tick.
    m_registry.Add(ContainerModuleClass<TModuleID::miLab, kContextMyWork>());
    m_registry.Add(ContainerModuleClass<TModuleID::miTimeSerie, kContextMyWork>());
    m_registry.Add(ContainerModuleClass<TModuleID::miAddress, kContextCasebook>());
    TZVFramesetContainer container(nullptr, ContainerType::ctUser, m_registry);
    ModuleOf(container, TModuleID::miLab).timerFails = true;

    EXPECT_NO_THROW(container.NotifyModulesTimer());

    // The failing module counts its tick too, which proves that it was called and not passed over.
    EXPECT_EQ(ModuleOf(container, TModuleID::miLab).timerTicks, 1);
    EXPECT_EQ(ModuleOf(container, TModuleID::miTimeSerie).timerTicks, 1);
    // A My work container creates this module, as it does all others, but the timer reaches only
    // modules registered for the My work context.
    EXPECT_EQ(ModuleOf(container, TModuleID::miAddress).timerTicks, 0) << "not a My work module";
}

struct RefusalCase {
    const char* name;
    bool moduleRefuses;
    bool frameRefuses;
    bool canChange;
    bool canClose;
};

class PartyCloseTest : public FramesetContainerTest, public ::testing::WithParamInterface<RefusalCase> {};

// Changing the party succeeds in all three cases, while one refusal from a module or a frame is
// enough to prevent closing. A refusal to close therefore says nothing about changing.
TEST_P(PartyCloseTest, ModulesAndFramesMayRefuse)
{
    auto container = NewContainer();
    container->ExecuteCommand(LabEdit(1));
    // The refusing module is not the one whose frame is open, so modules have to be asked even
    // when they show nothing.
    ModuleOf(*container, TModuleID::miTimeSerie).closable = !GetParam().moduleRefuses;
    FrameAt<TLabEditFrame>(*container, 0)->closable = !GetParam().frameRefuses;

    EXPECT_EQ(container->CanChangeParty(), GetParam().canChange);
    EXPECT_EQ(container->CanCloseParty(), GetParam().canClose);
}

INSTANTIATE_TEST_SUITE_P(Refusals, PartyCloseTest,
                         ::testing::Values(RefusalCase{"NobodyRefuses", false, false, true, true},
                                           RefusalCase{"FrameRefusesClosing", false, true, true, false},
                                           RefusalCase{"ModuleRefusesClosing", true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BusCase {
    const char* name;
    TModuleID poster;
    // Both frames belong to the lab, so a row posted by the lab is their own module's and one
    // posted by the time series is another's.
    bool overviewHears;
    bool editHears;
};

// The overview accepts changed rows of other modules; the edit frame only its own module's.
class BusDeliveryTest : public FramesetContainerTest, public ::testing::WithParamInterface<BusCase> {};

TEST_P(BusDeliveryTest, ChangedRowReachesTheFramesWhoseFlagsAcceptIt)
{
    auto container = NewContainer();
    container->ExecuteCommand(kLabOverview);
    container->SplitCurrentTab(true);
    container->ExecuteCommand(LabEdit(1));
    auto* overview = FrameAt<TLabOverviewFrame>(*container, 0, 0);
    auto* edit = FrameAt<TLabEditFrame>(*container, 0, 1);
    // Only the overview's flags are changed; the edit keeps the ones it opened with and so serves
    // as the comparison.
    overview->SetMessageFlags(kBusAcceptOtherChanged);

    ModuleOf(*container, GetParam().poster).Events().PostDataRowChanged(77);
    // Posting only queues the message. Without this call both lists would stay empty, and the
    // expectation that the edit hears nothing would hold for the wrong reason.
    QCoreApplication::sendPostedEvents();

    // Comparing the whole list also catches a row delivered twice, which would give 77, 77.
    EXPECT_EQ(overview->changedRows, GetParam().overviewHears ? QList<int>{77} : QList<int>());
    EXPECT_EQ(edit->changedRows, GetParam().editHears ? QList<int>{77} : QList<int>());
}

INSTANTIATE_TEST_SUITE_P(Posters, BusDeliveryTest,
                         ::testing::Values(BusCase{"OtherModule", TModuleID::miTimeSerie, true, false},
                                           BusCase{"OwnModule", TModuleID::miLab, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FramesetContainerTest, CasebookUnitsReachTheServer)
{
    StartSessionAs("anna");
    auto party = std::make_unique<TZVParty>();
    party->SetFrameData(&m_frameData);
    party->SetJournalTypeID(Ids().primaryCareJournalTypeId);
    party->Patient().SetID(Ids().obergPatientId);
    party->unitFilter = {m_frameData.UnitID()};
    TZVFramesetContainer casebook(nullptr, ContainerType::ctCasebook, m_registry);
    casebook.SetParty(std::move(party));
    // Clears the calls recorded during the set-up, so the counts below start at 0 and belong to
    // the casebook's own steps.
    Calls().Forget();

    // Opening asks the server once for the units with entries and once for those with private
    // ones.
    casebook.OpenParty();
    EXPECT_EQ(Calls().CallsOf("GetUnitsWithEntries"), 1);
    EXPECT_EQ(Calls().CallsOf("GetUnitsWithPrivateEntries"), 1);

    casebook.SaveCasebookUnits();
    EXPECT_EQ(Calls().CallsOf("SaveCasebookUnits"), 1);

    TZVFramesetContainer myWork(nullptr, ContainerType::ctUser, m_registry);
    myWork.SaveCasebookUnits();
    // The count is still the 1 from the casebook's save, so the call on My work sent nothing.
    EXPECT_EQ(Calls().CallsOf("SaveCasebookUnits"), 1) << "only a casebook has units to save";
}

} // namespace
} // namespace qor::test

#include "Error.h"
#include "FrameDataServerFixture.h"
#include "ModuleRegistry.h"
#include "OverviewPage.h"
#include "SessionRights.h"
#include "TestDataModule.h"
#include "UserRights.h"
#include "ZVFrame.h"
#include "ZVFramesetContainer.h"
#include "ZVMiniFrame.h"
#include "ZVPanel.h"
#include "ZVParty.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace qor::test {
namespace {

// A mini frame that counts its loads and refreshes and fails to load for the variant "fails".
class TCountingMini : public TZVMiniFrame {
public:
    using TZVMiniFrame::TZVMiniFrame;

    void LoadData() override
    {
        ++loads;
        if (Params() == QLatin1String("fails"))
            throw Exception(QStringLiteral("the server is away"));
    }
    void RefreshData() override { ++refreshes; }

    int loads = 0;
    int refreshes = 0;
};

// A module whose mini panels the test lists as "variant;caption" (a variant 150 high), hidden in
// the kinds listed, with an overview frame.
class TMiniModule : public TTestDataModule {
public:
    TMiniModule(QObject* owner, TModuleID id, qor::ModuleContexts contexts, const QStringList& variants,
                QList<ContainerType> hiddenIn = {})
        : TTestDataModule(owner, id, contexts), m_hiddenIn(std::move(hiddenIn))
    {
        SetCaption(QStringLiteral("Module %1").arg(int(id)));
        for (const QString& variant : variants)
            Frames().AddMiniPanel<TCountingMini>(variant.section(u';', 0, 0), variant.section(u';', 1), QSize(200, 150));
        Frames().AddFrame(TModuleCommand::mcOverView,
                          [](QWidget* owner, QWidget*, const TZVOpenModuleCommand&) -> QWidget* { return new TZVFrame(owner); });
    }

    void GetMiniVariants(ContainerType kind, QString& caption, bool& visible, QStringList& items) override
    {
        TTestDataModule::GetMiniVariants(kind, caption, visible, items);
        visible = !m_hiddenIn.contains(kind);
    }

private:
    QList<ContainerType> m_hiddenIn;
};

template <TModuleID Id, qor::ModuleContexts Contexts>
ModuleClass MiniModuleClass(TZVdaModule* (*make)(QObject* owner))
{
    return ModuleClass{QStringLiteral("MiniModule%1").arg(int(Id)), Id, Contexts, make};
}

struct InstalledRights {
    explicit InstalledRights(TZVUserRights& rights) { InstallSessionUserRights(&rights); }
    ~InstalledRights() { InstallSessionUserRights(nullptr); }
};

constexpr qor::ModuleContexts kWithMinis = kContextMiniPanels | kContextMyWork | kContextCasebook;

class OverviewPageTest : public FrameDataServerTest {
protected:
    // Registered: the lab with two panels (the second's caption follows the module's), the
    // diagnoses with one panel it hides in "My work", the time series with a panel but without
    // the mini-panel flag.
    OverviewPageTest()
    {
        m_registry.Add(MiniModuleClass<TModuleID::miLab, kWithMinis>([](QObject* owner) -> TZVdaModule* {
            return new TMiniModule(owner, TModuleID::miLab, kWithMinis, {"events;Recent events", "year; by year"});
        }));
        m_registry.Add(MiniModuleClass<TModuleID::miDiagnose, kWithMinis>([](QObject* owner) -> TZVdaModule* {
            return new TMiniModule(owner, TModuleID::miDiagnose, kWithMinis, {"0;Diagnoses"}, {ContainerType::ctUser});
        }));
        m_registry.Add(
            MiniModuleClass<TModuleID::miTimeSerie, kContextMyWork | kContextCasebook>([](QObject* owner) -> TZVdaModule* {
                return new TMiniModule(owner, TModuleID::miTimeSerie, kContextMyWork | kContextCasebook, {"0;Series"});
            }));
    }

    // A container of the kind on a party of the journal type, its page given and the container
    // shown.
    std::unique_ptr<TZVFramesetContainer> Shown(ContainerType kind, int journalTypeId = 0)
    {
        auto container = std::make_unique<TZVFramesetContainer>(nullptr, kind, m_registry);
        auto party = std::make_unique<TZVParty>();
        party->SetFrameData(&m_frameData);
        party->SetJournalTypeID(journalTypeId);
        container->SetParty(std::move(party));
        container->SetOverviewPage(new TOverviewPage(*container));
        container->resize(900, 700);
        container->OpenParty();
        container->show();
        return container;
    }

    static TOverviewPage& PageOf(const TZVFramesetContainer& container)
    {
        return *qobject_cast<TOverviewPage*>(container.OverviewPage());
    }

    static QStringList Captions(const TZVFramesetContainer& container)
    {
        QStringList captions;
        for (const TZVPanel* panel : PageOf(container).Panels())
            captions << panel->Caption();
        return captions;
    }

    static TCountingMini& MiniAt(const TZVFramesetContainer& container, int index)
    {
        return *static_cast<TCountingMini*>(PageOf(container).Panels().at(index)->GetMiniModule());
    }

    ModuleRegistry m_registry;
};

TEST_F(OverviewPageTest, EachKindPlacesThePanelsItsModulesOfferInTheirOrderBoundToTheParty)
{
    const struct {
        ContainerType kind;
        QStringList captions;
        QStringList variants;
    } cases[] = {{ContainerType::ctUser, {"Recent events", "Module 4 by year"}, {"events", "year"}},
                 {ContainerType::ctCasebook, {"Recent events", "Module 4 by year", "Diagnoses"}, {"events", "year", "0"}}};
    StartSessionAs("anna");
    for (const auto& expected : cases) {
        SCOPED_TRACE(int(expected.kind));
        auto container = Shown(expected.kind, expected.kind == ContainerType::ctUser ? 0 : Ids().primaryCareJournalTypeId);
        ASSERT_EQ(Captions(*container), expected.captions) << "hidden panels and modules without the flag stay out";
        for (int index = 0; index < expected.variants.size(); ++index) {
            const TCountingMini& mini = MiniAt(*container, index);
            EXPECT_EQ(mini.Params(), expected.variants[index]);
            EXPECT_EQ(mini.Party(), &container->Party());
            EXPECT_EQ(mini.size(), QSize(200, 150)) << "the mini frame keeps its default size";
            EXPECT_EQ(mini.loads, 1);
            EXPECT_TRUE(mini.isVisibleTo(container.get()));
        }
    }
}

// "School health" grants the diagnoses but not the lab: the lab's panels are not placed.
TEST_F(OverviewPageTest, AModuleTheRightsDenyInTheCasebookTypeIsNotPlaced)
{
    StartSessionAs("anna");
    TZVUserRights rights(m_frameData.Facade(), {});
    const InstalledRights installed(rights);
    auto container = Shown(ContainerType::ctCasebook, Ids().schoolHealthJournalTypeId);
    EXPECT_EQ(Captions(*container), QStringList{"Diagnoses"});
}

// A mini frame's command opens its frame in the container, whose page gives way to the tabs;
// with the last tab closed the page is back, its mini frames refreshed.
TEST_F(OverviewPageTest, TheMinisCommandsOpenFramesInTheContainerAndThePageRefreshesWhenBack)
{
    StartSessionAs("anna");
    auto container = Shown(ContainerType::ctUser);
    TOverviewPage& page = PageOf(*container);
    TCountingMini& mini = MiniAt(*container, 0);
    ASSERT_TRUE(page.isVisibleTo(container.get()));

    mini.ExecuteCommand(&mini, QStringLiteral("miLab;mcOverView;-1:"));
    ASSERT_EQ(container->PageCount(), 1);
    EXPECT_FALSE(page.isVisibleTo(container.get()));
    EXPECT_EQ(mini.refreshes, 0);

    container->CloseAllTabs();
    EXPECT_TRUE(page.isVisibleTo(container.get()));
    EXPECT_EQ(mini.refreshes, 1);
    EXPECT_EQ(mini.loads, 1) << "placed and loaded once";
}

// A mini frame that cannot load leaves the failure in its place; the other panels load.
TEST_F(OverviewPageTest, AMiniThatFailsToLoadShowsWhyAndTheOthersLoad)
{
    m_registry = ModuleRegistry();
    m_registry.Add(MiniModuleClass<TModuleID::miLab, kWithMinis>([](QObject* owner) -> TZVdaModule* {
        return new TMiniModule(owner, TModuleID::miLab, kWithMinis, {"fails;Broken", "events;Recent events"});
    }));
    StartSessionAs("anna");
    auto container = Shown(ContainerType::ctUser);
    const QList<TZVPanel*> panels = PageOf(*container).Panels();
    ASSERT_EQ(panels.size(), 2);
    const auto* failure = panels[0]->findChild<QLabel*>(QStringLiteral("lblFailure"));
    ASSERT_NE(failure, nullptr);
    EXPECT_TRUE(failure->isVisibleTo(panels[0]));
    EXPECT_TRUE(failure->text().contains(QLatin1String("the server is away"))) << failure->text().toStdString();
    EXPECT_FALSE(panels[0]->GetMiniModule()->isVisibleTo(panels[0]));
    EXPECT_EQ(MiniAt(*container, 1).loads, 1);
    EXPECT_TRUE(panels[1]->GetMiniModule()->isVisibleTo(panels[1]));
}

// The panels wrap into rows that fit the page's width and do not overlap.
TEST_F(OverviewPageTest, ThePanelsWrapIntoRowsWithinThePageWidthWithoutOverlapping)
{
    StartSessionAs("anna");
    auto container = Shown(ContainerType::ctCasebook, Ids().primaryCareJournalTypeId);
    container->resize(480, 700);
    QCoreApplication::processEvents();
    const QList<TZVPanel*> panels = PageOf(*container).Panels();
    ASSERT_EQ(panels.size(), 3);
    const int width = PageOf(*container).viewport()->width();
    for (int i = 0; i < panels.size(); ++i) {
        EXPECT_LE(panels[i]->geometry().right(), width) << i;
        for (int j = i + 1; j < panels.size(); ++j)
            EXPECT_FALSE(panels[i]->geometry().intersects(panels[j]->geometry())) << i << " and " << j;
    }
    EXPECT_GT(panels[2]->y(), panels[0]->y()) << "the third panel starts a new row";
}

} // namespace
} // namespace qor::test

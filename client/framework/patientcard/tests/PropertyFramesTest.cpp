#include "CardTestSupport.h"
#include "HelpService.h"
#include "OpenModuleCommand.h"
#include "ZVEditPropertyFrame.h"
#include "ZVFrameData.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

// A page that overrides only what every page must.
class TBarePage final : public TZVEditPropertyFrame {
public:
    using TZVEditPropertyFrame::TZVEditPropertyFrame;
    void SavePage() override {}
    void CancelPage() override {}
};

// A frame that overrides only what every frame must.
class TBareFrame final : public TZVPatientPropertyFrame {
public:
    using TZVPatientPropertyFrame::TZVPatientPropertyFrame;
    void SavePage() override {}
    void CancelPage() override {}
    void Change(bool modified) { SetModified(modified); }
};

// --- The page base ---

struct MarkCase {
    const char* name;
    bool bound;
    bool busy;
    bool counts;
};

class EditPropertyFrameMarkTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(EditPropertyFrameMarkTest, AChangeCountsOnlyOnAnIdleBoundPage)
{
    TBarePage page;
    int fired = 0;
    if (GetParam().bound)
        page.SetOnModified([&](TZVEditPropertyFrame& sender) {
            EXPECT_EQ(&sender, &page);
            ++fired;
        });
    if (GetParam().busy)
        page.BeginBusy();

    EXPECT_EQ(page.MarkModified(), GetParam().counts);
    EXPECT_EQ(page.Modified(), GetParam().counts);
    EXPECT_EQ(fired, GetParam().counts ? 1 : 0);

    page.EndBusy();
    EXPECT_EQ(page.MarkModified(), GetParam().bound) << "once idle again, a bound page counts changes";
}

INSTANTIATE_TEST_SUITE_P(States, EditPropertyFrameMarkTest,
                         ::testing::Values(MarkCase{"IdleAndBound", true, false, true},
                                           MarkCase{"BusyAndBound", true, true, false},
                                           MarkCase{"IdleUnbound", false, false, false},
                                           MarkCase{"BusyUnbound", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditPropertyFrameTest, ThePageKeyHandlerSeesThePageWhateverControlTheKeyCameFrom)
{
    TBarePage page;
    QWidget control(&page);
    int key = Qt::Key_Escape;
    page.DoPageKeyDown(&control, key);
    EXPECT_EQ(key, Qt::Key_Escape) << "nothing without a handler";

    QObject* sender = nullptr;
    page.SetOnPageKeyDown([&](QObject& from, int& pressed) {
        sender = &from;
        pressed = Qt::Key_Enter;
    });
    page.DoPageKeyDown(&control, key);
    EXPECT_EQ(sender, &page);
    EXPECT_EQ(key, Qt::Key_Enter) << "the handler may change the key";
}

TEST(EditPropertyFrameTest, APageOverridingOnlySaveAndCancelIsValidAndLoadsNothing)
{
    TBarePage page;
    page.SetOnModified([](TZVEditPropertyFrame&) {});
    page.MarkModified();

    EXPECT_TRUE(page.ValidatePage());
    page.LoadPage();
    page.RefreshPage();
    EXPECT_TRUE(page.Modified()) << "the base loads nothing, so the mark stays";
    EXPECT_FALSE(page.Loaded());
    page.ActivatePage();
    EXPECT_TRUE(page.Loaded());
}

TEST(EditPropertyFrameTest, ThePageKeepsPatientFlagAndItsOwnReferenceToTheDocument)
{
    TBarePage page;
    EXPECT_EQ(page.PatientID(), 0);
    EXPECT_FALSE(page.PatientDocument().has_value());
    {
        PatientAttributes::TXMLPatientAttributes document = PatientAttributes::NewPatientAttributes();
        document.Patient().SetName(QStringLiteral("Öberg, Märta"));
        page.SetPatientDocument(document);
    }
    page.SetPatientID(42);
    page.SetNewPatient(true);

    ASSERT_TRUE(page.PatientDocument().has_value());
    EXPECT_EQ(page.PatientDocument()->Patient().Name(), QStringLiteral("Öberg, Märta"));
    EXPECT_EQ(page.PatientID(), 42);
    EXPECT_TRUE(page.NewPatient());
    page.SetPatientDocument(std::nullopt);
    EXPECT_FALSE(page.PatientDocument().has_value());
}

// --- The frame base ---

TEST(PatientPropertyFrameTest, TheBaseAnswersWithItsCaptionAndModifiedMark)
{
    TBareFrame frame;
    frame.SetCaption(QStringLiteral("Economy"));

    EXPECT_EQ(frame.GetPageCaption(0), QStringLiteral("Economy"));
    EXPECT_EQ(frame.GetPageCaption(1), QString());
    EXPECT_EQ(frame.PageCount(), 0);
    EXPECT_FALSE(frame.CreatesPatient());
    EXPECT_TRUE(frame.ValidatePage());
    EXPECT_FALSE(frame.IsModified());
    frame.Change(true);
    EXPECT_TRUE(frame.IsModified());
    EXPECT_TRUE(frame.IsPageModified(3));
    frame.SelectSubPage(2);
    EXPECT_EQ(frame.PageIndex(), 2);
    EXPECT_FALSE(frame.Loaded());
    frame.ActivatePage();
    EXPECT_TRUE(frame.Loaded());
}

TEST(PatientPropertyFrameTest, TheCreatingModuleBindsItsFrame)
{
    TZVFrameData frameData;
    TZVBusDispatcher bus;
    PatientCardModules modules(frameData, bus);
    TCardTestModule& module = modules.Add(modules.casebook, TModuleID::miEconomyDk, TFrameRecipe{});
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miEconomyDk));
    command.SetCommand(TModuleCommand::mcPatAttributes);

    QWidget owner;
    QWidget* frame = nullptr;
    module.CreateFrameForCommand(&owner, frame, command);
    ASSERT_EQ(frame, module.Frame());
    EXPECT_EQ(module.Frame()->ModuleId(), TModuleID::miEconomyDk);
    EXPECT_EQ(module.Frame()->DataModule(), &module);
    EXPECT_EQ(module.Frame()->Party(), &modules.casebook.party);
}

TEST(PatientPropertyFrameTest, ModuleMessagesArePostedAsTheFramesModuleOrTheOneGiven)
{
    TZVBusDispatcher bus;
    BusRecorder recorder(bus);
    TBareFrame frame(nullptr, bus);
    frame.SetModuleId(TModuleID::miPatAttributes);

    frame.PostModuleMessage(3);
    frame.PostModuleMessageAs(TModuleID::miEconomyDk, 6);
    EXPECT_EQ(recorder.Drain(), QStringList({BusText(WM_MODULE_NOTIFY, TModuleID::miPatAttributes, 3),
                                             BusText(WM_MODULE_NOTIFY, TModuleID::miEconomyDk, 6)}));
}

TEST(PatientPropertyFrameTest, EventsReachTheHostsHandlersWithTheFrame)
{
    TBareFrame frame;
    QWidget control(&frame);
    QStringList heard;
    frame.SetOnModified([&](TZVPatientPropertyFrame& sender) { heard << (&sender == &frame ? "modified" : "?"); });
    frame.SetOnShowPage([&](TZVPatientPropertyFrame&, int page) { heard << QStringLiteral("show %1").arg(page); });
    frame.SetOnPageKeyDown([&](QObject& sender, int& key) { heard << (&sender == &frame ? "key" : "?"); });

    frame.NotifyModified();
    frame.ShowPage(4);
    int key = Qt::Key_Escape;
    frame.DoPageKeyDown(&control, key);
    EXPECT_EQ(heard, QStringList({QStringLiteral("modified"), QStringLiteral("show 4"), QStringLiteral("key")}));
}

TEST(PatientPropertyFrameTest, HelpOpensTheFramesHelpContext)
{
    struct Recorded final : HelpService {
        Recorded() : previous(InstallHelpService(this)) {}
        ~Recorded() override { InstallHelpService(previous); }
        void ShowHelpTopic(int context) override { contexts.append(context); }
        HelpService* previous;
        QList<int> contexts;
    } help;
    QWidget host;
    SetHelpContext(&host, 104007);
    TBareFrame frame(&host);

    frame.ShowHelp();
    EXPECT_EQ(help.contexts, QList<int>{104007});
}

} // namespace
} // namespace qor::test

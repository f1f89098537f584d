#include "CommonIcons.h"
#include "FrameTestSupport.h"
#include "ManualTimers.h"
#include "PreViewSlide.h"
#include "ModuleContexts.h"
#include "RegItem.h"
#include "SettingsPaths.h"
#include "ZVCustomcxTreeList.h"
#include "ZVCustomSettings.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"

#include <QScrollArea>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

const QString kUserPath = ModuleSettingsPath(TModuleID::miLab);
const QString kLocalPath = LocalModuleSettingsPath(TModuleID::miLab);

class FrameSettingsTest : public FrameFixture {};

TEST_F(FrameSettingsTest, InitializeReadsTheStoredUserItemAndShowsTheFrame)
{
    TZVCustomSettings(&Settings()).WriteInteger(kUserPath + QStringLiteral("\\Lab_Width"), 240);
    TTestFrame* frame = NewFrame();

    frame->InitializeFrame();

    EXPECT_TRUE(frame->userItemLoaded);
    EXPECT_EQ(frame->loadedWidth, 240);
    EXPECT_TRUE(frame->localItemLoaded);
    EXPECT_TRUE(frame->IsInitialized());
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(FrameSettingsTest, AMissingUserItemIsCreatedOnlyForAModuleWithASettingsPage)
{
    const struct {
        qor::ModuleContexts contexts;
        bool created;
    } cases[] = {{kContextSettings | kContextCasebook, true}, {kContextCasebook, false}, {0, false}};
    for (const auto& c : cases) {
        Settings().DeletePath(kUserPath);
        TTestFrame* frame = NewFrame(TModuleID::miLab, c.contexts);

        frame->InitializeFrame();

        SCOPED_TRACE(testing::Message() << "contexts " << c.contexts);
        EXPECT_EQ(frame->userItemLoaded, c.created);
        EXPECT_EQ(Settings().Find(kUserPath) != nullptr, c.created);
        EXPECT_TRUE(frame->localItemLoaded);
        ASSERT_NE(Settings().Find(kLocalPath), nullptr);
        EXPECT_EQ(Settings().Find(kLocalPath)->DataType(), TRegDataType::dtKey);
        delete frame;
    }
}

TEST_F(FrameSettingsTest, SavingWritesTheFramesKeysUnderItsPrefix)
{
    TTestFrame* frame = NewFrame();
    frame->InitializeFrame();
    frame->width = 310;

    frame->SaveSettings();

    EXPECT_EQ(TZVCustomSettings(&Settings()).ReadInteger(kUserPath + QStringLiteral("\\Lab_Width"), -1), 310);
    EXPECT_EQ(TZVCustomSettings(&Settings()).ReadString(kLocalPath + QStringLiteral("\\Lab_Slide"), QString()),
              QStringLiteral("spSlide"));
}

TEST_F(FrameSettingsTest, AnEmptyUserItemIsDroppedWhenTheFrameGoes)
{
    TTestFrame* frame = NewFrame(TModuleID::miLab, kContextSettings);
    frame->InitializeFrame();
    ASSERT_NE(Settings().Find(kUserPath), nullptr);

    delete frame;

    EXPECT_EQ(Settings().Find(kUserPath), nullptr);
    EXPECT_NE(Settings().Find(kLocalPath), nullptr);
}

TEST_F(FrameSettingsTest, AFrameNeverInitializedLeavesTheTreeAlone)
{
    TZVCustomSettings(&Settings()).WriteInteger(kUserPath + QStringLiteral("\\Lab_Width"), 5);
    TTestFrame* frame = NewFrame();
    frame->width = 99;

    delete frame;

    EXPECT_EQ(TZVCustomSettings(&Settings()).ReadInteger(kUserPath + QStringLiteral("\\Lab_Width"), -1), 5);
    EXPECT_EQ(Settings().Find(kLocalPath), nullptr);
}

TEST_F(FrameSettingsTest, TheSlidePanelStateComesBackFromTheLocalItem)
{
    TTestFrame* first = NewFrame();
    first->InitializeFrame();
    EXPECT_EQ(first->SlidePanel()->PanelState(), TPanelState::spSlide);
    first->ToggleSlide();
    first->SaveSettings();
    EXPECT_EQ(TZVCustomSettings(&Settings()).ReadString(kLocalPath + QStringLiteral("\\Lab_Slide"), QString()),
              QStringLiteral("spFixed"));

    TTestFrame* second = NewFrame();
    second->InitializeFrame();

    EXPECT_EQ(second->SlidePanel()->PanelState(), TPanelState::spFixed);
}

TEST_F(FrameSettingsTest, WithoutAStoredStateTheSlidePanelKeepsTheStateTheFrameGaveIt)
{
    for (const TPanelState start : {TPanelState::spFixed, TPanelState::spSlide}) {
        Settings().DeletePath(kLocalPath);
        TTestFrame* frame = NewFrame();
        frame->SlidePanel()->SetPanelState(start);

        frame->InitializeFrame();

        EXPECT_EQ(frame->SlidePanel()->PanelState(), start) << PanelStateToStr(start).toStdString();
        delete frame;
    }
}

// The pin and the folded strip's arrow show the common pictures in every slide frame.
TEST_F(FrameSettingsTest, TheSlidePanelsButtonsShowTheCommonPinAndArrowPictures)
{
    TTestFrame* frame = NewFrame();
    auto* pin = frame->SlidePanel()->findChild<QToolButton*>(QStringLiteral("btnPin"));
    auto* arrow = frame->SlidePanel()->findChild<QToolButton*>(QStringLiteral("btnArrow"));
    ASSERT_NE(pin, nullptr);
    ASSERT_NE(arrow, nullptr);
    const QList<QIcon> common = CommonImageIcons();
    const auto picture = [](const QIcon& icon) { return icon.pixmap(16).toImage(); };

    EXPECT_EQ(picture(pin->icon()), picture(common.at(50))) << "sliding";
    EXPECT_EQ(picture(arrow->icon()), picture(common.at(47)));
    frame->SlidePanel()->SetPanelState(TPanelState::spFixed);
    EXPECT_EQ(picture(pin->icon()), picture(common.at(49))) << "fixed";
}

TEST_F(FrameSettingsTest, ThePreviewStateIsReadAsBooleanTextAndLeftAloneWhenEmpty)
{
    const struct {
        const char* stored;
        bool minimised;
    } cases[] = {{"-1", true}, {"0", false}, {"True", true}, {"false", false}, {"", true}, {"1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TZVCustomSettings(&Settings()).WriteString(kLocalPath + QStringLiteral("\\PreView"), QString::fromLatin1(c.stored));
        TTestFrame* frame = NewFrame();
        frame->PreViewSlide()->Button()->SetMiniMized(true);

        frame->InitializeFrame();

        EXPECT_EQ(frame->PreViewSlide()->IsMiniMized(), c.minimised);
        delete frame;
    }
}

TEST_F(FrameSettingsTest, ThePreviewStateIsSavedAsMinusOneOrZero)
{
    for (const bool minimised : {true, false}) {
        TTestFrame* frame = NewFrame();
        frame->InitializeFrame();
        frame->PreViewSlide()->Button()->SetMiniMized(minimised);

        frame->SaveSettings();

        const TRegItem* stored = Settings().Find(kLocalPath + QStringLiteral("\\PreView"));
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->DataType(), TRegDataType::dtString);
        EXPECT_EQ(stored->GetValueText(), minimised ? QStringLiteral("-1") : QStringLiteral("0"));
        delete frame;
    }
}

TEST_F(FrameSettingsTest, AFrameThatKeepsNoPreviewStateNeitherReadsNorWritesIt)
{
    const QString path = kLocalPath + QStringLiteral("\\PreView");
    TZVCustomSettings(&Settings()).WriteString(path, QStringLiteral("0"));
    TTestFrame* frame = NewFrame(TModuleID::miLab, 0, false);
    frame->PreViewSlide()->Button()->SetMiniMized(true);

    frame->InitializeFrame();
    EXPECT_TRUE(frame->PreViewSlide()->IsMiniMized());
    frame->SaveSettings();

    EXPECT_EQ(TZVCustomSettings(&Settings()).ReadString(path, QString()), QStringLiteral("0"));
    delete frame;
}

TEST_F(FrameSettingsTest, AnOverviewsPreviewSlideShowsTheRowAsItsSelectionModeSays)
{
    const struct {
        const char* name;
        TPreviewSelection selection;
        int showsWhenMinimised;
        bool timerWhenMinimised;
    } cases[] = {{"keep reporting", TPreviewSelection::KeepReporting, 0, true},
                 {"pause", TPreviewSelection::PauseWhileMinimised, 0, true},
                 {"timer while open", TPreviewSelection::TimerWhileOpen, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTestFrame* frame = NewFrame(TModuleID::miLab, 0, false);
        auto* list = new TZVTreeList(frame);
        frame->PlaceOverviewList(*list, new QWidget, new QWidget);
        frame->PreViewSlide()->Button()->SetMiniMized(false);
        int shows = 0;
        frame->ConnectOverviewRows(*list, {.updateButtons = [] {},
                                           .open = [] { return true; },
                                           .showPreview = [&shows] { ++shows; },
                                           .selection = c.selection});

        frame->PreViewSlide()->Button()->SetMiniMized(true);
        EXPECT_EQ(shows, c.showsWhenMinimised);
        EXPECT_EQ(list->GetGrid().GetSelectRowTimer(), c.timerWhenMinimised);
        frame->PreViewSlide()->Button()->SetMiniMized(false);
        EXPECT_EQ(shows, c.showsWhenMinimised + 1);
        EXPECT_TRUE(list->GetGrid().GetSelectRowTimer());
        delete frame;
    }
}

// A fresh overview shows its preview minimised, and its list behaves from the start as it does
// after the user minimised the preview: no preview is shown for a row chosen meanwhile, and
// opening the preview shows the chosen row.
TEST_F(FrameSettingsTest, AnOverviewStartsWithItsPreviewMinimisedAndItsListFollowsThatState)
{
    const struct {
        const char* name;
        TPreviewSelection selection;
        bool timerWhileMinimised;
        bool reportsWhileMinimised;
    } cases[] = {{"keep reporting", TPreviewSelection::KeepReporting, true, true},
                 {"pause", TPreviewSelection::PauseWhileMinimised, true, false},
                 {"timer while open", TPreviewSelection::TimerWhileOpen, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualTimers timers;
        TTestFrame* frame = NewFrame(TModuleID::miLab, 0, false);
        EXPECT_TRUE(frame->PreViewSlide()->IsMiniMized());
        auto* list = new TZVTreeList(frame);
        list->SetColCount(1);
        for (const char* text : {"a", "b"})
            list->AddRow(0, false, QString::fromLatin1(text));
        frame->PlaceOverviewList(*list, new QWidget, new QWidget);
        int reports = 0;
        int shows = 0;
        frame->ConnectOverviewRows(*list, {.updateButtons = [] {},
                                           .open = [] { return true; },
                                           .showPreview =
                                               [&] {
                                                   ++shows;
                                                   reports += frame->PreViewSlide()->IsMiniMized() ? 1 : 0;
                                               },
                                           .selection = c.selection});
        EXPECT_EQ(list->GetGrid().GetSelectRowTimer(), c.timerWhileMinimised);

        list->SetSelectedIndex(1);
        timers.Advance(1000);
        EXPECT_EQ(reports > 0, c.reportsWhileMinimised);

        shows = 0;
        frame->PreViewSlide()->Button()->SetMiniMized(false);
        timers.Advance(1000);
        EXPECT_GE(shows, 1) << "opening the preview shows the chosen row";
        EXPECT_TRUE(list->GetGrid().GetSelectRowTimer());
        delete frame;
    }
}

class ToolFrameGradientTest : public FrameFixture, public testing::WithParamInterface<bool> {};

TEST_P(ToolFrameGradientTest, TheWorkspaceGetsItsGradientUnlessTheSchemaIsFlat)
{
    const bool flat = GetParam();
    m_frameData.FramesetColor().SetFlatCaption(flat);
    TTestFrame* frame = NewFrame();
    ASSERT_EQ(frame->findChild<QScrollArea*>(QStringLiteral("scrWorkSpace")), frame->WorkSpace());
    ASSERT_NE(frame->findChild<TZVShadowPanel*>(QStringLiteral("pnlBack")), nullptr);

    frame->InitializeFrame();

    const QBrush brush = frame->WorkSpace()->viewport()->palette().brush(QPalette::Window);
    EXPECT_EQ(brush.gradient() != nullptr, !flat);
    EXPECT_EQ(frame->BackPanel()->Shadow(), flat);
}

// Only the workspace's own background is a gradient: a control on the back panel paints with a
// window colour, not with a gradient's missing one (which came out black).
TEST_P(ToolFrameGradientTest, ControlsOnTheBackPanelKeepAPlainWindowColour)
{
    m_frameData.FramesetColor().SetFlatCaption(GetParam());
    TTestFrame* frame = NewFrame();
    auto* tabs = new QTabBar(frame->BackPanel());
    frame->InitializeFrame();
    auto* later = new QTabBar(frame->BackPanel());
    for (const QTabBar* bar : {tabs, later}) {
        const QBrush window = bar->palette().brush(QPalette::Window);
        EXPECT_EQ(window.gradient(), nullptr);
        EXPECT_EQ(window.color(), frame->palette().color(QPalette::Window));
    }
}

INSTANTIATE_TEST_SUITE_P(FlatOrNot, ToolFrameGradientTest, testing::Bool());

TEST_F(FrameSettingsTest, AHiddenCaptionHidesTheCaptionBar)
{
    TTestFrame* frame = NewFrame();
    frame->InitializeFrame();
    ASSERT_TRUE(frame->CaptionPanel()->isVisible());

    frame->SetCaptionHidden(true);

    EXPECT_FALSE(frame->findChild<QFrame*>(QStringLiteral("pnlCaption"))->isVisible());
}

} // namespace
} // namespace qor::test

#include "ChildCareCasebookTest.h"
#include "ChildCare_PlugIn.h"
#include "ModuleFrameBinding.h"
#include "OverviewRows.h"
#include "PanelHead.h"
#include "PreViewSlide.h"
#include "PreViewRich.h"
#include "PreviewRecording.h"
#include "RegItem.h"
#include "SettingsPaths.h"
#include "TreeListChecks.h"
#include "ZVCustomSettings.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using PlugInColumn = TfrmChildCarePlugIn::Column;

// Elsa (girl, 2021), Theo (boy, 2022) and Maja (girl, 2015) at BVC Norrby today.
class ChildCarePlugInTest : public test::ChildCareCasebookTest {
protected:
    void SetUp() override
    {
        ChildCareCasebookTest::SetUp();
        if (IsSkipped())
            return;
        AddRegistration(m_childPatient, m_centre, QDate(2024, 1, 1), {}, m_annaUserId);
        AddRegistration(AddPatient(QStringLiteral("Nilsson, Theo"), QDate(2022, 11, 3), QStringLiteral("M")), m_centre,
                        QDate(2023, 1, 1));
        AddRegistration(AddPatient(QStringLiteral("Berg, Maja"), QDate(2015, 2, 2)), m_centre, QDate(2016, 1, 1));
    }

    std::unique_ptr<TfrmChildCarePlugIn> OpenPage()
    {
        auto page = std::make_unique<TfrmChildCarePlugIn>();
        page->BindToModule({.party = &m_party,
                            .kind = TModuleCommand::mcGetPatient,
                            .module = m_module.get(),
                            .moduleId = TModuleID::miChildCare});
        page->ActivatePage();
        return page;
    }

    static QStringList Names(const TZVTreeList& list)
    {
        QStringList names;
        for (int index = 0; index < list.GetRowCount(); ++index)
            if (const TZVTreeListRow* row = list.GetRow(index); !row->GetIsGroup())
                names << CellText(row, PlugInColumn::colName);
        return names;
    }

    static void Choose(QComboBox& list, const QString& text)
    {
        list.setCurrentIndex(list.findText(text));
        emit list.activated(list.currentIndex());
    }

    TZVCustomSettings Stored() { return TZVCustomSettings(ModuleSettingsFolder(*m_session.Settings(), TModuleID::miChildCare)); }
};

TEST_P(ChildCarePlugInTest, TheResponsibleColumnTakesTheFreeWidthAndTheFirstTwoKeepTheirLeastWidths)
{
    const auto page = OpenPage();
    TZVTreeList& list = page->TreeList();
    EXPECT_EQ(test::UncoveredWidth(*page, list, QSize(800, 500)), 0);
    EXPECT_GT(list.GetColumn(PlugInColumn::colResponsible)->GetWidth(), 75);
    EXPECT_EQ(list.GetColumn(PlugInColumn::colCodeNumber)->GetMinWidth(), 120);
    EXPECT_EQ(list.GetColumn(PlugInColumn::colSex)->GetMinWidth(), 25);
}

TEST_P(ChildCarePlugInTest, WithoutACentreTheListIsEmptyAndOnlyShowAllIsOffered)
{
    auto page = OpenPage();
    EXPECT_EQ(page->Centres().currentText(), QStringLiteral("[Select child care centre]"));
    EXPECT_EQ(page->Responsibles().count(), 1);
    EXPECT_EQ(Names(page->TreeList()), QStringList{});
    Choose(page->Centres(), QStringLiteral("BVC Norrby"));
    EXPECT_EQ(Names(page->TreeList()), (QStringList{"Berg, Maja", "Lindqvist, Elsa", "Nilsson, Theo"}));
    EXPECT_EQ(page->Responsibles().count(), 2);
}

TEST_P(ChildCarePlugInTest, GenderAndBirthYearFilterTogether)
{
    auto page = OpenPage();
    Choose(page->Centres(), QStringLiteral("BVC Norrby"));
    page->Girls().setChecked(true);
    EXPECT_EQ(Names(page->TreeList()), (QStringList{"Berg, Maja", "Lindqvist, Elsa"}));
    page->BirthYear().setText(QStringLiteral("2021"));
    page->BirthYearEntered();
    EXPECT_EQ(Names(page->TreeList()), QStringList{"Lindqvist, Elsa"});
    page->BirthYear().setText(QStringLiteral("2015"));
    m_dialogs.AnswerMessage(mrOk);
    page->BirthYearEntered();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u) << "ten years back is refused";
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Only children between 0 and 10 years"));
    page->BirthYear().setText(QStringLiteral("2016"));
    page->BirthYearEntered();
    EXPECT_EQ(Names(page->TreeList()), QStringList{}) << "nine years back is accepted";
}

TEST_P(ChildCarePlugInTest, TheFocusedChildIsTheSelectionAndAGroupRowNone)
{
    auto page = OpenPage();
    Choose(page->Centres(), QStringLiteral("BVC Norrby"));
    TZVTreeList& list = page->TreeList();
    list.SetSelectedIndex(list.FindRow(PlugInColumn::colName, QStringLiteral("Lindqvist, Elsa")));
    ASSERT_TRUE(page->HasSelection());
    EXPECT_EQ(page->GetSelectedPatients(), QList<int>{m_childPatient});
    EXPECT_EQ(page->Preview().Head()->ColCount(), 0) << "nothing is built while the slide is minimised";
    page->PreviewSlide().Button()->SetMiniMized(false);
    EXPECT_EQ(page->Preview().Head()->GetColumn(0)->Text(), QStringLiteral("Lindqvist, Elsa")) << "opening builds it at once";
    list.SetSelectedIndex(0);
    EXPECT_FALSE(page->HasSelection());
}

TEST_P(ChildCarePlugInTest, TheChoicesAreKeptAndAStoredCentreNoLongerOfferedLeavesThePageEmpty)
{
    {
        auto page = OpenPage();
        Choose(page->Centres(), QStringLiteral("BVC Norrby"));
        Choose(page->Responsibles(), QStringLiteral("Anna Berg"));
        page->SavePageState();
    }
    EXPECT_EQ(Stored().ReadInteger(QStringLiteral("DefaultCentre"), 0), m_centre);
    auto page = OpenPage();
    EXPECT_EQ(page->Responsibles().currentText(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(Names(page->TreeList()), QStringList{"Lindqvist, Elsa"});

    Stored().WriteInteger(QStringLiteral("DefaultCentre"), 99999);
    auto gone = OpenPage();
    EXPECT_EQ(gone->Centres().currentText(), QStringLiteral("[Select child care centre]"));
    EXPECT_EQ(Names(gone->TreeList()), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Backends, ChildCarePlugInTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

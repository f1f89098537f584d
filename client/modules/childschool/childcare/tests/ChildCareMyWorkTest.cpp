/*
 * Tests the registration overview shown to a user under my work, and the dialog that moves
 * children from one responsible to another. SetUp stores a small set of children at one centre;
 * the tests change filters or check marks, press the buttons and compare the rows of the tree list
 * by name. Choices in the overview reach the list only through the update button. The chosen
 * centre and responsible are in the settings once the overview is closed, and a later overview
 * starts from them.
 */
#include "ChildCareCasebookTest.h"
#include "ChildCareSettings.h"
#include "ChildCare_OverView_User.h"
#include "OverviewRows.h"
#include "ServerTestData.h"
#include "TreeListChecks.h"
#include "TreeListModel.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "frmResponsibles.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ChildCareFacade::Fields;
using MyWorkColumn = TfrmChildCareOverViewUser::Column;

// "My work" of Anna at Norrby: Elsa (Anna's) and Theo (no responsible) at BVC Norrby today, Maja
// born too long ago to be shown by default.
class ChildCareMyWorkTest : public test::ChildCareCasebookTest {
protected:
    void SetUp() override
    {
        ChildCareCasebookTest::SetUp();
        // A skip raised in the base SetUp ends only that function, so IsSkipped is asked before
        // anything is stored.
        if (IsSkipped())
            return;
        // The kind decides which overview class the module builds, so it is set before any
        // overview is opened.
        m_container.kind = ContainerType::ctUser;
        m_theo = AddPatient(QStringLiteral("Nilsson, Theo"), QDate(2022, 11, 3), QStringLiteral("M"));
        m_maja = AddPatient(QStringLiteral("Berg, Maja"), QDate(2015, 2, 2));
        // Bo is a responsible of the centre without children, which makes him a free target for
        // the dialog tests.
        AddResponsible(m_centre, m_boUserId);
        m_elsaItem = AddRegistration(m_childPatient, m_centre, QDate(2024, 1, 1), {}, m_annaUserId);
        m_theoItem = AddRegistration(m_theo, m_centre, QDate(2023, 1, 1));
        AddRegistration(m_maja, m_centre, QDate(2016, 1, 1));
    }

    std::unique_ptr<TfrmChildCareOverViewUser> OpenOverview()
    {
        return OpenCommand<TfrmChildCareOverViewUser>(TModuleCommand::mcOverView, TViewState::vsNone);
    }

    // Lists the rows from top to bottom, with a group's text in brackets. Group rows count too:
    // one centre with Elsa and Theo gives three entries.
    static QStringList Names(const TZVTreeList& list)
    {
        QStringList names;
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow* row = list.GetRow(index);
            names << (row->GetIsGroup() ? QStringLiteral("[") + CellText(row, 0) + QLatin1Char(']')
                                        : CellText(row, MyWorkColumn::colName));
        }
        return names;
    }

    static void Choose(QComboBox& list, const QString& text)
    {
        const int index = list.findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list.setCurrentIndex(index);
    }

    int m_theo = 0;
    int m_maja = 0;
    QString m_elsaItem;
    QString m_theoItem;
};

TEST_P(ChildCareMyWorkTest, TheCentresOfTheUnitAreOfferedAndInactiveOnesOnlyWithChildrenToday)
{
    // Three centres are added beside BVC Norrby: an inactive one without children, an inactive one
    // with Olle registered, and an active one at another unit. Only the second may join the list.
    const int empty = AddAddress(QStringLiteral("BVC Closed"));
    AddCentre(empty, m_norrby, false);
    const int busy = AddAddress(QStringLiteral("BVC Old"));
    AddCentre(busy, m_norrby, false);
    AddRegistration(AddPatient(QStringLiteral("Ek, Olle"), QDate(2023, 3, 3)), busy, QDate(2024, 2, 2));
    const int elsewhere = AddAddress(QStringLiteral("BVC Söderby"));
    AddCentre(elsewhere, m_soderby);
    auto overview = OpenOverview();
    ASSERT_TRUE(overview);
    QStringList offered;
    for (int index = 0; index < overview->Centres().count(); ++index)
        offered << overview->Centres().itemText(index);
    EXPECT_EQ(offered, (QStringList{"BVC Norrby", "BVC Old"}));
    EXPECT_EQ(Names(overview->TreeList()), (QStringList{"[BVC Norrby]", "Lindqvist, Elsa", "Nilsson, Theo"}))
        << "born within the last seven years";
}

TEST_P(ChildCareMyWorkTest, ChoicesTakeEffectWithUpdateAndAreKeptWhenClosed)
{
    auto overview = OpenOverview();
    ASSERT_TRUE(overview);
    Choose(overview->Responsibles(), QStringLiteral("Anna Berg"));
    overview->FromBirthDate().SetDate(QDate(2010, 1, 1));
    // The signal is emitted directly to stand in for the user's edit.
    emit overview->FromBirthDate().OnEditValueChanged();
    // The centre's group row plus Elsa and Theo still make three, although Anna is already chosen.
    EXPECT_EQ(Names(overview->TreeList()).size(), 3) << "nothing reloads before Update";
    overview->UpdateButton().click();
    // Maja, born in 2015, now falls inside the birth range, but she has no responsible, so the
    // choice of Anna still keeps her out.
    EXPECT_EQ(Names(overview->TreeList()), (QStringList{"[BVC Norrby]", "Lindqvist, Elsa"}));

    overview->ToolButton(QStringLiteral("btnAvbryt")).click();
    EXPECT_EQ(m_closed, 1);
    const TZVChildCareSettings settings(*m_session.Settings());
    EXPECT_EQ(settings.ChildCareCenterOverview(), m_centre);
    EXPECT_EQ(settings.ResponsibleOverview(), m_annaUserId);

    // The second overview has only the stored settings to go by, so Anna being chosen shows that
    // they were read.
    auto reopened = OpenOverview();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->Responsibles().currentText(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(Names(reopened->TreeList()), (QStringList{"[BVC Norrby]", "Lindqvist, Elsa"}));
}

TEST_P(ChildCareMyWorkTest, TheCommentColumnTakesTheFreeWidthAndTheResponsibleKeepsFifty)
{
    auto overview = OpenOverview();
    ASSERT_TRUE(overview);
    TZVTreeList& list = overview->TreeList();
    // Zero uncovered width means that the columns fill the whole list at this size.
    EXPECT_EQ(test::UncoveredWidth(*overview, list, QSize(1000, 500)), 0);
    EXPECT_GT(list.GetColumn(MyWorkColumn::colComment)->GetWidth(), 70);
    EXPECT_EQ(list.GetColumn(MyWorkColumn::colResponsible)->GetMinWidth(), 50);
    EXPECT_EQ(list.GetColumn(MyWorkColumn::colComment)->GetMinWidth(), 30);
}

TEST_P(ChildCareMyWorkTest, TheSettingsButtonStaysHiddenWhereTheToolBarHasRoom)
{
    auto overview = OpenOverview();
    ASSERT_TRUE(overview);
    overview->resize(1800, 500);
    overview->show();
    // Showing the widget leaves part of the layout work in the event queue; it must run before a
    // button's visibility is checked.
    QCoreApplication::processEvents();
    ASSERT_TRUE(overview->ToolButton(QStringLiteral("btnResponsibles")).isVisible());
    EXPECT_FALSE(overview->ToolButton(QStringLiteral("btnSettings")).isVisible());
}

TEST_P(ChildCareMyWorkTest, AStoredResponsibleTheCentreLacksGivesAllResponsibles)
{
    // No responsible of this centre has this ID, so the stored choice cannot be found in the list.
    TZVChildCareSettings(*m_session.Settings()).SetResponsibleOverview(99999);
    auto overview = OpenOverview();
    ASSERT_TRUE(overview);
    EXPECT_EQ(overview->Responsibles().currentText(), QStringLiteral("[All Responsibles]"));
}

TEST_P(ChildCareMyWorkTest, TheBirthRangeKeepsItsOrder)
{
    auto overview = OpenOverview();
    ASSERT_TRUE(overview);
    // A start after the end drags the end along: with the start at tomorrow, the end becomes
    // tomorrow. Moving the end to 2019-01-01 then pulls the start back to that day.
    overview->FromBirthDate().SetDate(kToday.addDays(1));
    emit overview->FromBirthDate().OnEditValueChanged();
    EXPECT_EQ(overview->ToBirthDate().GetDate(), kToday.addDays(1));
    overview->ToBirthDate().SetDate(QDate(2019, 1, 1));
    emit overview->ToBirthDate().OnEditValueChanged();
    EXPECT_EQ(overview->FromBirthDate().GetDate(), QDate(2019, 1, 1));
}

TEST_P(ChildCareMyWorkTest, CheckedRegistrationsAreDeletedAfterOneQuestion)
{
    auto overview = OpenOverview();
    ASSERT_TRUE(overview);
    TZVTreeList& list = overview->TreeList();
    // Group rows are passed over; the two children left account for the 2 in the question.
    for (int index = 0; index < list.GetRowCount(); ++index)
        if (!list.GetRow(index)->GetIsGroup())
            list.GetRow(index)->SetChecked(true);
    m_dialogs.AnswerMessage(mrOk);
    overview->DeleteRegistrations();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to delete 2 registrations?"));
    // The group row goes as well once its last child is deleted.
    EXPECT_EQ(Names(list), QStringList{});
    EXPECT_EQ(FacadeProxy::Call(Anna(), ChildCareFacade::GetPatientCentreRegistrations, m_maja)->RecordCount(), 1)
        << "a child not listed is not deleted";
}

TEST_P(ChildCareMyWorkTest, PrintingCasebooksWithoutAnInstalledPrintoutSaysSo)
{
    auto overview = OpenOverview();
    ASSERT_TRUE(overview);
    m_dialogs.AnswerMessage(mrOk);
    overview->ToolButton(QStringLiteral("btnPrintCasebook")).click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("BVC-printout is not installed."));
}

TEST_P(ChildCareMyWorkTest, TheResponsibleDialogMovesTheCheckedChildren)
{
    // An ID of 0 opens the dialog for no particular responsible; Bo's ID further down preselects
    // him.
    TZVResponsible dialog(*m_module, 0, m_centre);
    dialog.FillAndLoad();
    EXPECT_EQ(dialog.ResponsiblesTo().itemText(0), QStringLiteral("[No responsible]"));
    Choose(dialog.Responsibles(), QStringLiteral("[No responsible]"));
    // Maja is hidden in the overview by her birth date, but the dialog lists her too.
    ASSERT_EQ(dialog.TreeList().GetRowCount(), 2) << "Theo and Maja have no responsible";
    for (int index = 0; index < 2; ++index)
        dialog.TreeList().GetRow(index)->SetChecked(true);
    Choose(dialog.ResponsiblesTo(), QStringLiteral("Bo Ek"));
    dialog.Confirm();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QDateTime now = QDateTime(kToday, QTime(9, 0));
    EXPECT_EQ(test::ColumnTexts(*FacadeProxy::Call(Anna(), ChildCareFacade::GetResponsibleChildren, m_boUserId, m_centre, now),
                                kName),
              (QStringList{"Berg, Maja", "Nilsson, Theo"}));

    TZVResponsible back(*m_module, m_boUserId, m_centre);
    back.FillAndLoad();
    EXPECT_EQ(back.Responsibles().currentText(), QStringLiteral("Bo Ek"));
    // The target list is left as it opened, on the entry for no responsible, so confirming takes
    // the child away from Bo without giving it to anyone else.
    back.TreeList().GetRow(0)->SetChecked(true);
    back.Confirm();
    // ID 0 asks for the children without a responsible: one was moved back, the other stays with
    // Bo.
    EXPECT_EQ(FacadeProxy::Call(Anna(), ChildCareFacade::GetResponsibleChildren, 0, m_centre, now)->RecordCount(), 1)
        << "[No responsible] removes the responsible";
}

TEST_P(ChildCareMyWorkTest, TheResponsibleDialogOffersOkWhileARowIsChecked)
{
    TZVResponsible dialog(*m_module, 0, m_centre);
    dialog.FillAndLoad();
    ASSERT_GE(dialog.TreeList().GetRowCount(), 2);
    EXPECT_TRUE(dialog.OKButton().isEnabled()) << "OK is offered when the dialog opens";
    TreeListModel& model = dialog.TreeList().GetModel();
    // As the user's clicks on the rows' boxes set them.
    const auto setCheck = [&](int index, Qt::CheckState state) {
        ASSERT_TRUE(model.setData(model.IndexOf(*dialog.TreeList().GetRow(index)), state, Qt::CheckStateRole));
    };
    // The steps build on each other. The checked rows go from 0, to 0 and 1, to 1 alone, to none,
    // and back to 1, so OK is off only at the fourth step.
    const struct {
        int row;
        Qt::CheckState state;
        bool offered;
    } steps[] = {
        {0, Qt::Checked, true},    {1, Qt::Checked, true}, {0, Qt::Unchecked, true},
        {1, Qt::Unchecked, false}, {1, Qt::Checked, true},
    };
    for (const auto& step : steps) {
        setCheck(step.row, step.state);
        EXPECT_EQ(dialog.OKButton().isEnabled(), step.offered) << "row " << step.row << " to " << int(step.state);
    }
    dialog.show();
    // Row 1 is the only one left checked by the steps, so this click clears the last mark; the
    // dialog is shown first because a mouse click needs rows that are laid out.
    test::MouseClickCheckBox(dialog.TreeList(), *dialog.TreeList().GetRow(1));
    ASSERT_FALSE(dialog.TreeList().GetRow(1)->GetChecked()) << "the click reached the box";
    EXPECT_FALSE(dialog.OKButton().isEnabled()) << "a click that clears the last mark takes OK away";
    test::MouseClickCheckBox(dialog.TreeList(), *dialog.TreeList().GetRow(1));
    EXPECT_TRUE(dialog.OKButton().isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Backends, ChildCareMyWorkTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

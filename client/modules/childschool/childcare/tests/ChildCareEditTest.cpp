/*
 * Opens the admission, care and registration editors of the child-care casebook through module
 * commands, operates their widgets as a user would and reads saved rows back through the facade.
 * The base fixture supplies the child, the centre, the place and the school, and records closed
 * frames, posted messages and dialogs for the tests to check. An expected message box gets its
 * answer queued before the save that raises it. The suite is instantiated over a list of backends,
 * so the same expectations must hold on all of them.
 */
#include "ChildCareAdmit_Edit.h"
#include "ChildCareCare_Edit.h"
#include "ChildCareCasebookTest.h"
#include "ChildCare_Edit.h"
#include "ZVDropDownMonthCalendar.h"

#include "SqlQuery.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ChildCareFacade::Fields;

class ChildCareEditTest : public test::ChildCareCasebookTest {
protected:
    // An unknown text fails here with the text in the message, but a fatal assertion ends only
    // this helper: the calling test goes on with the old selection. The helper returns void
    // because ASSERT_GE requires it.
    static void Choose(QComboBox& list, const QString& text)
    {
        const int index = list.findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list.setCurrentIndex(index);
    }

    // Gives the text of every recorded dialog in order, so comparing it with a one-element list
    // also proves that no other question was asked before.
    QStringList AskedMessages() const
    {
        QStringList texts;
        for (const test::DialogCall& call : m_dialogs.Calls())
            texts << call.text;
        return texts;
    }
};

TEST_P(ChildCareEditTest, AChildIsAdmittedAndLaterDischargedToASchool)
{
    auto admit = OpenCommand<TfrmChildCareAdmitEdit>(TModuleCommand::mcCustom1, TViewState::vsNew);
    ASSERT_TRUE(admit);
    EXPECT_EQ(admit->FromDate().GetDate(), kToday);
    EXPECT_FALSE(admit->Discharged().isChecked());
    EXPECT_FALSE(admit->EntryList().isEnabled()) << "the school waits for the discharge";
    EXPECT_FALSE(admit->SaveButton().isEnabled());
    admit->FromDate().SetDate(QDate(2021, 4, 26));
    // Button 1 answers no: the column is expected to hold false afterwards, while the neonatal
    // period, left untouched, stays null.
    admit->Fact(TfrmChildCareAdmitEdit::fNeonatalWard).Button(1).click();
    admit->Adopted().click();
    QTest::keyClicks(&admit->ChildOrder(), QStringLiteral("2"));
    EXPECT_TRUE(admit->SaveButton().isEnabled());
    admit->SaveButton().click();
    EXPECT_EQ(m_closed, 1);
    EXPECT_EQ(Posted(WM_DATAROW_ADDED).size(), 1);

    FacadeDataSet admissions = Admissions();
    ASSERT_EQ(admissions->RecordCount(), 1);
    admissions->First();
    EXPECT_EQ(admissions->FieldByName(kStartDate).AsDateTime().date(), QDate(2021, 4, 26));
    EXPECT_TRUE(admissions->FieldByName(kEndDate).IsNull());
    EXPECT_TRUE(admissions->FieldByName(kSchoolAddressID).IsNull());
    EXPECT_FALSE(admissions->FieldByName(kNeonatalWard).AsBoolean());
    EXPECT_TRUE(admissions->FieldByName(kNeonatalPerionUA).IsNull()) << "Unknown stays unknown";
    EXPECT_TRUE(admissions->FieldByName(kAdoptedChild).AsBoolean());
    EXPECT_EQ(admissions->FieldByName(kChildInOrder).AsInteger(), 2);
    const QString item = admissions->FieldByName(kCCAdmittedID).AsString();

    auto discharge = OpenCommand<TfrmChildCareAdmitEdit>(TModuleCommand::mcCustom1, TViewState::vsEdit, item);
    ASSERT_TRUE(discharge);
    EXPECT_EQ(discharge->Fact(TfrmChildCareAdmitEdit::fNeonatalWard).Value(), QVariant(false));
    EXPECT_EQ(discharge->ChildOrder().text(), QStringLiteral("2"));
    // Loading a row into the widgets must not count as a change, or an untouched editor would
    // already report edits.
    EXPECT_FALSE(discharge->IsModified());
    // One click does two things: it fills the end date with today and opens the school list, which
    // the first editor showed disabled.
    discharge->Discharged().click();
    EXPECT_EQ(discharge->ToDate().GetDate(), kToday);
    EXPECT_TRUE(discharge->EntryList().isEnabled());
    Choose(discharge->EntryList(), QStringLiteral("Norrby skola"));
    EXPECT_EQ(discharge->AddressLabel().text(), QStringLiteral("Norrby skola street 1"));
    ASSERT_TRUE(discharge->SaveButton().isEnabled());
    discharge->SaveButton().click();
    EXPECT_EQ(Posted(WM_DATAROW_CHANGED), QList<qintptr>{-1});

    admissions = Admissions();
    admissions->First();
    // The admission was saved twice, once as new and once as a discharge, hence version 2.
    EXPECT_EQ(admissions->FieldByName(kVersion).AsInteger(), 2);
    EXPECT_EQ(admissions->FieldByName(kEndDate).AsDateTime().date(), kToday);
    EXPECT_EQ(admissions->FieldByName(kSchoolAddressID).AsInteger(), m_school);
}

TEST_P(ChildCareEditTest, UncheckingDischargedDropsTheDateAndTheSchool)
{
    // The discharged admission is written through the facade instead of the editor, so the test
    // starts from a stored end date and school.
    FacadeDataSet row = FacadeProxy::Call(Anna(), ChildCareFacade::NewAdmission);
    row->Append();
    row->FieldByName(kPatientID).SetAsInteger(m_childPatient);
    row->FieldByName(kStartDate).SetAsDateTime(QDate(2021, 4, 26).startOfDay());
    row->FieldByName(kEndDate).SetAsDateTime(QDate(2024, 8, 1).startOfDay());
    row->FieldByName(kSchoolAddressID).SetAsInteger(m_school);
    row->Post();
    FacadeProxy::Call(Anna(), ChildCareFacade::SaveAdmission, *row);
    FacadeDataSet stored = Admissions();
    stored->First();

    auto editor = OpenCommand<TfrmChildCareAdmitEdit>(TModuleCommand::mcCustom1, TViewState::vsEdit,
                                                      stored->FieldByName(kCCAdmittedID).AsString());
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->Discharged().isChecked());
    EXPECT_EQ(editor->EntryList().currentText(), QStringLiteral("Norrby skola"));
    editor->Discharged().click();
    EXPECT_TRUE(editor->ToDate().IsDateEmpty());
    EXPECT_TRUE(editor->Save());

    // Both columns must come back null: a school left behind without an end date would belong to
    // no discharge.
    stored = Admissions();
    stored->First();
    EXPECT_TRUE(stored->FieldByName(kEndDate).IsNull());
    EXPECT_TRUE(stored->FieldByName(kSchoolAddressID).IsNull());
}

TEST_P(ChildCareEditTest, AChildOrderThatIsNoNumberIsClearedWhenLeft)
{
    auto admit = OpenCommand<TfrmChildCareAdmitEdit>(TModuleCommand::mcCustom1, TViewState::vsNew);
    ASSERT_TRUE(admit);
    // The cases run on one editor and their order matters: 7x is cleared as a whole instead of
    // being cut to 7, 3 is kept, and the empty text comes last so that the save below has no order
    // to store.
    for (const auto& [typed, kept] : {std::pair{"7x", ""}, {"3", "3"}, {"", ""}}) {
        admit->ChildOrder().setText(QString::fromLatin1(typed));
        // setText does not raise editingFinished, so the signal that follows leaving the field is
        // emitted by hand.
        emit admit->ChildOrder().editingFinished();
        EXPECT_EQ(admit->ChildOrder().text(), QString::fromLatin1(kept)) << typed;
    }
    EXPECT_TRUE(admit->Save());
    FacadeDataSet stored = Admissions();
    stored->First();
    EXPECT_TRUE(stored->FieldByName(kChildInOrder).IsNull()) << "an empty order saves null";
}

TEST_P(ChildCareEditTest, TheCommentOfEveryEditorTakesTheUsersAutoCorrections)
{
    SqlQuery(Db(), QStringLiteral("INSERT INTO auto_corrections (UserID, KeySequence, Substitute) "
                                  "VALUES (:user, 'fu', 'follow-up')"))
        .Bind(QStringLiteral("user"), m_annaUserId)
        .Exec();
    // Takes the common base class, so one helper serves all three editors. Key clicks arrive one
    // character at a time, and the space after fu ends the word: fu plus space becomes follow-up
    // plus space.
    const auto typedInto = [](TfrmChildCareEditBase& editor) {
        editor.show();
        QTest::keyClicks(&editor.Comment(), QStringLiteral("fu "));
        return editor.Comment().toPlainText();
    };
    auto registration = OpenCommand<TfrmChildCareEdit>(TModuleCommand::mcNew, TViewState::vsNew);
    auto admission = OpenCommand<TfrmChildCareAdmitEdit>(TModuleCommand::mcCustom1, TViewState::vsNew);
    auto care = OpenCommand<TfrmChildCareCareEdit>(TModuleCommand::mcCustom2, TViewState::vsNew);
    ASSERT_TRUE(registration && admission && care);
    EXPECT_EQ(typedInto(*registration), QStringLiteral("follow-up "));
    EXPECT_EQ(typedInto(*admission), QStringLiteral("follow-up "));
    EXPECT_EQ(typedInto(*care), QStringLiteral("follow-up "));
}

TEST_P(ChildCareEditTest, ACarePeriodNeedsAPlaceOrAnotherAddress)
{
    auto care = OpenCommand<TfrmChildCareCareEdit>(TModuleCommand::mcCustom2, TViewState::vsNew);
    ASSERT_TRUE(care);
    EXPECT_FALSE(care->AddressEdit(TfrmChildCareCareEdit::aeName).isEnabled());
    // The answer must be waiting before Save, because the message is raised during that call.
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(care->Save());
    EXPECT_EQ(AskedMessages(), QStringList{"You have to enter address information or choose an address from the listbox."});
    EXPECT_EQ(Cares()->RecordCount(), 0);

    care->OtherAddress().click();
    EXPECT_TRUE(care->AddressEdit(TfrmChildCareCareEdit::aeName).isEnabled());
    EXPECT_FALSE(care->EntryList().isEnabled());
    care->AddressEdit(TfrmChildCareCareEdit::aeName).setText(QStringLiteral("Grandmother"));
    care->AddressEdit(TfrmChildCareCareEdit::aeCity).setText(QStringLiteral("Ystad"));
    // The start date is left as the editor set it, and an end on the same day gives a period of
    // one day, the shortest that passes.
    care->ToDate().SetDate(kToday);
    EXPECT_TRUE(care->Save()) << "a period of one day is accepted";

    FacadeDataSet cares = Cares();
    ASSERT_EQ(cares->RecordCount(), 1);
    cares->First();
    EXPECT_TRUE(cares->FieldByName(kAddressID).IsNull());
    EXPECT_EQ(cares->FieldByName(kName).AsString(), QStringLiteral("Grandmother"));
    EXPECT_EQ(cares->FieldByName(kCity).AsString(), QStringLiteral("Ystad"));
}

TEST_P(ChildCareEditTest, ACarePeriodEndingBeforeItStartsIsRefused)
{
    auto care = OpenCommand<TfrmChildCareCareEdit>(TModuleCommand::mcCustom2, TViewState::vsNew);
    ASSERT_TRUE(care);
    Choose(care->EntryList(), QStringLiteral("Förskolan Solrosen"));
    EXPECT_EQ(care->ZipCodeLabel().text(), QStringLiteral("21120 Lund"));
    care->ToDate().SetDate(kToday.addDays(-1));
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(care->Save());
    EXPECT_EQ(AskedMessages(), QStringList{"Start date can not be later then end date"});
    EXPECT_TRUE(care->IsModified()) << "the refused care period stays open with its changes";
    // A null date clears the end, which makes the period open and lets the same editor save.
    care->ToDate().SetDate(QDate());
    EXPECT_TRUE(care->Save());
    FacadeDataSet cares = Cares();
    cares->First();
    EXPECT_EQ(cares->FieldByName(kAddressID).AsInteger(), m_place);
    EXPECT_EQ(cares->FieldByName(kChildCareName).AsString(), QStringLiteral("Förskolan Solrosen"));
}

TEST_P(ChildCareEditTest, ARegistrationInTheCasebookIsOfItsPatientAndOverlapsAreReported)
{
    // The earlier registration has no end, so it covers each day from 2024-01-01 onwards.
    AddRegistration(m_childPatient, m_centre, QDate(2024, 1, 1));
    auto editor = OpenCommand<TfrmChildCareEdit>(TModuleCommand::mcNew, TViewState::vsNew);
    ASSERT_TRUE(editor);
    // isVisibleTo asks whether the button would show once the editor does; isVisible would be
    // false for an editor that has not been shown.
    EXPECT_FALSE(editor->FindButton().isVisibleTo(editor.get()));
    EXPECT_EQ(editor->CardPatientID(), m_childPatient);
    EXPECT_EQ(editor->EntryList().count(), 1);
    EXPECT_EQ(editor->EntryList().currentIndex(), -1);
    EXPECT_FALSE(editor->SaveButton().isEnabled()) << "no centre is chosen yet";

    Choose(editor->EntryList(), QStringLiteral("BVC Norrby"));
    EXPECT_EQ(editor->ResponsibleList().count(), 2);
    EXPECT_EQ(editor->ResponsibleList().itemText(0), QString()) << "the list starts with a blank entry";
    EXPECT_TRUE(editor->SaveButton().isEnabled());
    // The dates are still those the editor opened with, and they run into the open registration.
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(editor->Save());
    EXPECT_EQ(AskedMessages(), QStringList{"Start/end date overlapps a previous child care center registration"});
    // Unlike the care editor, which stays modified after a refusal, this one drops its changed
    // mark.
    EXPECT_FALSE(editor->SaveButton().isEnabled()) << "the changed mark is cleared";

    // The new period ends on 2023-12-31, the day before the stored one begins, so the two touch
    // without overlapping.
    editor->FromDate().SetDate(QDate(2023, 1, 1));
    editor->ToDate().SetDate(QDate(2023, 12, 31));
    EXPECT_TRUE(editor->Save());
    FacadeDataSet registrations = Registrations();
    ASSERT_EQ(registrations->RecordCount(), 2);
    registrations->First();
    EXPECT_TRUE(registrations->FieldByName(kPersonID).IsNull()) << "the blank responsible saves null";
    EXPECT_EQ(registrations->FieldByName(kChildCareCentralID).AsInteger(), m_centre);
}

TEST_P(ChildCareEditTest, AnInactiveCentreOfTheRowStaysListedAndItsResponsibleChosen)
{
    const QString item = AddRegistration(m_childPatient, m_centre, QDate(2024, 1, 1), {}, m_annaUserId);
    // Centre and responsible are switched off after the registration was stored; the lists must
    // still hold both, or the editor would show blanks for a row that has them.
    SqlQuery(Db(), QStringLiteral("UPDATE childcare_centres SET active = FALSE")).Exec();
    SqlQuery(Db(), QStringLiteral("UPDATE childcare_responsibles SET active = FALSE")).Exec();
    auto editor = OpenCommand<TfrmChildCareEdit>(TModuleCommand::mcEdit, TViewState::vsEdit, item);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->Caption(), QStringLiteral("Edit child care centre"));
    EXPECT_EQ(editor->EntryList().currentText(), QStringLiteral("BVC Norrby"));
    EXPECT_EQ(editor->ResponsibleList().currentText(), QStringLiteral("Anna Berg"));
    EXPECT_FALSE(editor->IsModified());
}

TEST_P(ChildCareEditTest, OnlyAdministratorsMaintainTheEntries)
{
    // Level 0 must leave both buttons off and level 1 must turn them on; the level is set before
    // the editor opens.
    for (const int level : {0, 1}) {
        SCOPED_TRACE(level);
        SetAdminLevel(level);
        auto care = OpenCommand<TfrmChildCareCareEdit>(TModuleCommand::mcCustom2, TViewState::vsNew);
        ASSERT_TRUE(care);
        EXPECT_EQ(care->NewButton().isEnabled(), level != 0);
        // Remove is checked with an entry chosen, so that an empty selection cannot explain a
        // disabled button.
        Choose(care->EntryList(), QStringLiteral("Förskolan Solrosen"));
        EXPECT_EQ(care->RemoveButton().isEnabled(), level != 0);
    }
}

// Each test above runs once for each backend, and BackendParamName supplies the suffix that tells
// the runs apart.
INSTANTIATE_TEST_SUITE_P(Backends, ChildCareEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

/*
 * Drives the group edit frame through its named child controls and checks what a save leaves in
 * the database. A test opens the frame by the module's command, for a new or a stored group, and
 * sets up the answer to a dialog before the click that raises it, since a modal dialog holds the
 * click until it closes. Results are then read back through the facade or by SQL, and the close
 * callback set while opening counts in m_closed whether the frame went away. The suite runs once
 * for each backend.
 */
#include "ChildControls.h"
#include "ContactRows.h"
#include "FrameContactList.h"
#include "GroupsClientTest.h"
#include "Groups_Edit.h"
#include "ModalDialogs.h"
#include "PatientFinder.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "USelectUsers.h"
#include "frmGroupContact.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace GroupFacade;
using namespace GroupFacade::Fields;
using GroupEdit = TfrmGroupsEdit;

// The message number looked for among the posted ones; one save of a new group must post it
// exactly once.
constexpr uint kDataRowAdded = 1042;

// Answers each patient search with the same single patient, whatever the flag says, so a click on
// the patients button picks without showing a dialog.
class ChosenPatient final : public PatientFinder {
public:
    explicit ChosenPatient(int patientId) : m_patientId(patientId) {}
    std::optional<TDynIntegerArray> ChoosePatients(bool) override { return TDynIntegerArray{m_patientId}; }

private:
    int m_patientId;
};

class GroupsEditTest : public test::GroupsClientTest {
protected:
    // A new group has no row yet, so -1 goes in as the row id.
    std::unique_ptr<GroupEdit> OpenNew()
    {
        return OpenCommand<GroupEdit>(TModuleCommand::mcNew, TViewState::vsNew, -1, kGroupsParam);
    }
    std::unique_ptr<GroupEdit> OpenStored(int groupId)
    {
        return OpenCommand<GroupEdit>(TModuleCommand::mcEdit, TViewState::vsEdit, groupId, kGroupsParam);
    }
    template <typename Control>
    static Control& Find(GroupEdit& edit, const char* name)
    {
        return *test::Control<Control>(edit, name);
    }
    // Picks a casebook as a user would. QComboBox does not emit activated when the index is set
    // from code, so the signal is sent by hand; without it the frame would not hear of the choice.
    void ChooseCasebook(GroupEdit& edit, const QString& name)
    {
        QComboBox& casebooks = Find<QComboBox>(edit, "cbxCaseBookNames");
        casebooks.setCurrentIndex(casebooks.findText(name));
        emit casebooks.activated(casebooks.currentIndex());
    }
    // Creates a term and ties it to the primary casebook as a contact type. The term comes first
    // because the second insert needs its id. That term id is returned, and it is what the edit
    // frame reports as its contact type.
    int AddContactType(const QString& name)
    {
        const int term = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"))
                             .Bind(QStringLiteral("name"), name)
                             .ExecScalar()
                             .toInt();
        SqlQuery(Db(), QStringLiteral("INSERT INTO contact_types (journal_type_id, term_id) VALUES (:type, :term)"))
            .Bind(QStringLiteral("type"), m_primary)
            .Bind(QStringLiteral("term"), term)
            .Exec();
        return term;
    }
};

TEST_P(GroupsEditTest, ANewGroupIsSavedWithItsMembers)
{
    const std::unique_ptr<GroupEdit> edit = OpenNew();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Caption(), QStringLiteral("New group"));
    // Three blanks are not an empty name: they pass the check on saving and are stored untrimmed,
    // as the read-back below expects.
    Find<QLineEdit>(*edit, "edtGroupName").setText(QStringLiteral("   "));
    ChosenPatient finder(m_patients[1]);
    // The finder is a local installed by address, so it has to be taken out again before the test
    // ends.
    InstallPatientFinder(&finder);
    Find<QPushButton>(*edit, "btnPatients").click();
    // Resets the flag between the two picks, so that the later IsModified can only come from the
    // second one.
    edit->ClearModified();
    Find<QPushButton>(*edit, "btnPatients").click();
    InstallPatientFinder(nullptr);
    EXPECT_EQ(Find<QTreeWidget>(*edit, "cxMembers").topLevelItemCount(), 1) << "a member once";
    EXPECT_TRUE(edit->IsModified()) << "picking a member again still marks the frame";
    test::OnNextModal<TfrmSelectUsers>([this](TfrmSelectUsers& picker) {
        picker.AddSelectedUsers({{QStringLiteral("Anna Berg"), m_annaUserId}});
        picker.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    Find<QPushButton>(*edit, "btnUsers").click();
    QTreeWidget& members = Find<QTreeWidget>(*edit, "cxMembers");
    ASSERT_EQ(members.topLevelItemCount(), 2);
    EXPECT_EQ(members.topLevelItem(0)->text(GroupEdit::MemberName), QStringLiteral("Anna Berg")) << "users at the top";

    Find<QToolButton>(*edit, "btnSave").click();
    EXPECT_EQ(m_closed, 1);
    EXPECT_EQ(Posted(kDataRowAdded).size(), 1);
    // The group was saved without a start date and must still be found among those active right
    // now.
    auto [groups, patients, users] = FacadeProxy::Call(Anna(), GetActiveGroups, m_norrby, QDateTime::currentDateTime());
    ASSERT_EQ(groups->RecordCount(), 1);
    groups->First();
    EXPECT_EQ(groups->FieldByName(kName).AsString(), QStringLiteral("   ")) << "blanks are a name";
    EXPECT_TRUE(groups->FieldByName(kStartDate).IsNull());
    EXPECT_TRUE(groups->FieldByName(kCategoryId).IsNull());
    EXPECT_TRUE(groups->FieldByName(kComment).IsNull());
    // One id here also shows that picking the patient twice did not store the member twice.
    EXPECT_EQ(test::ColumnIds(*patients, kPatientId), QList<int>{m_patients[1]});
    EXPECT_EQ(test::ColumnIds(*users, kUserId), QList<int>{m_annaUserId});
}

TEST_P(GroupsEditTest, AnEmptyNameIsRefusedAndNothingIsSaved)
{
    const std::unique_ptr<GroupEdit> edit = OpenNew();
    // Typing and then clearing leaves a field that was edited to empty, not one that was never
    // touched.
    Find<QLineEdit>(*edit, "edtGroupName").setText(QStringLiteral("x"));
    Find<QLineEdit>(*edit, "edtGroupName").clear();
    // The answer is queued first, because the save raises the message box during the click.
    m_dialogs.AnswerMessage(mrOk);
    Find<QToolButton>(*edit, "btnSave").click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Group name can not be empty"));
    // A refused save leaves the frame open, so the close callback has not run.
    EXPECT_EQ(m_closed, 0);
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM gr_groups")).ExecScalar().toInt(), 0);
}

TEST_P(GroupsEditTest, TheContactTypeBelongsToTheChosenCasebook)
{
    const int visit = AddContactType(QStringLiteral("Visit"));
    // The group is stored without a casebook, which is why the contact button starts out disabled.
    const int group = AddGroup(QStringLiteral("Back school"));
    const std::unique_ptr<GroupEdit> edit = OpenStored(group);
    EXPECT_EQ(edit->Caption(), QStringLiteral("Edit group"));
    EXPECT_FALSE(Find<QPushButton>(*edit, "btnContact").isEnabled()) << "no casebook";
    ChooseCasebook(*edit, QStringLiteral("Primary care"));
    ASSERT_TRUE(Find<QPushButton>(*edit, "btnContact").isEnabled());
    // The dialog selects by term id, so the id from AddContactType can be used directly.
    test::OnNextModal<TZVGroupContact>([visit](TZVGroupContact& dialog) {
        EXPECT_FALSE(dialog.Comment().isEnabled());
        dialog.Contacts().SelectTermID(visit);
        dialog.OkButton().click();
    });
    Find<QPushButton>(*edit, "btnContact").click();
    EXPECT_EQ(edit->ContactTypeID(), visit);
    EXPECT_EQ(Find<QLabel>(*edit, "lblContact").text(), QStringLiteral("Visit"));
    // The signal fires again although the index stays the same; the contact type may only be
    // dropped when the casebook really changes.
    ChooseCasebook(*edit, QStringLiteral("Primary care"));
    EXPECT_EQ(edit->ContactTypeID(), visit) << "the same casebook keeps it";
    Find<QToolButton>(*edit, "btnSave").click();
    {
        auto [row, patients, users] = FacadeProxy::Call(Anna(), GetGroup, group);
        row->First();
        EXPECT_EQ(row->FieldByName(kJournalTypeId).AsInteger(), m_primary);
        EXPECT_EQ(row->FieldByName(kContactTypeId).AsInteger(), visit);
    }
    // A second frame on the same group shows that the casebook was stored and is loaded again.
    const std::unique_ptr<GroupEdit> again = OpenStored(group);
    EXPECT_EQ(Find<QComboBox>(*again, "cbxCaseBookNames").currentText(), QStringLiteral("Primary care"));
    // Leaving the casebook takes its contact type along: the id falls back to -1 and there is
    // nothing left to clear.
    ChooseCasebook(*again, QStringLiteral("[None]"));
    EXPECT_EQ(again->ContactTypeID(), -1);
    EXPECT_FALSE(Find<QPushButton>(*again, "btnClearContact").isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Backends, GroupsEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

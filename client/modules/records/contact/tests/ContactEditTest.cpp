/*
 * Tests the contact edit frame from opening it to what the server stores. Open gives a frame its
 * party, data module and parameters, and the tests then change its controls, press its buttons and
 * read the row back through the facade as Anna. The default type in the settings is shared state
 * that a test sets before it opens a frame. Messages the frame shows are answered by m_dialogs,
 * whose answers must be queued before the action that asks.
 */
#include "ContactCasebookTest.h"

#include "Kontakt_Edit.h"
#include "ModuleParamCommand.h"
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

namespace qor {
namespace {

using namespace ContactFacade::Fields;

class ContactEditTest : public test::ContactCasebookTest {
protected:
    std::unique_ptr<TfrmKontaktEdit> Open(TViewState viewState, int dataRowId = -1)
    {
        // Party, data module and parameters go in before InitializeFrame, so the frame has them
        // when it starts. A row id of -1 stands for no stored row, as with a new contact. Closing
        // only counts up m_closed; the returned pointer owns the frame, so a test can still
        // inspect it after a save.
        auto frame = std::make_unique<TfrmKontaktEdit>();
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        TZVModuleParamCommand params;
        params.SetViewState(viewState);
        params.SetDataRowID(dataRowId);
        frame->SetParams(params.ToString());
        frame->SetOnClose([this](TZVFrame&) { ++m_closed; });
        frame->InitializeFrame();
        return frame;
    }
    static QToolButton* Button(QWidget& frame, const char* name)
    {
        return frame.findChild<QToolButton*>(QString::fromLatin1(name));
    }
    FacadeDataSet Stored() { return FacadeProxy::Call(Anna(), ContactFacade::GetLatestContacts, kPatient, m_primary, 10); }
    int SavedContact(int termId, const QString& name, const QString& comment = {})
    {
        // Stores the contact straight through the server, without a frame, and takes the id from
        // the row that comes back.
        return AddContact(Anna(), {termId, name, m_workingDate, comment})->FieldByName(QStringLiteral("DataRowID")).AsInteger();
    }

    int m_closed = 0;
};

TEST_P(ContactEditTest, ANewContactStartsWithTheDefaultTypeAndIsAnnounced)
{
    // Must come before Open, since a new frame takes its preselected type from this setting.
    Settings().SetDefaultContact(m_letter);
    const auto edit = Open(TViewState::vsNew);
    EXPECT_EQ(edit->ContactList().GetSelectedTermID(), m_letter);
    ASSERT_TRUE(Button(*edit, "btnSave")->isEnabled()) << "savable without an edit";
    edit->findChild<QPlainTextEdit*>(QStringLiteral("memComments"))->setPlainText(QStringLiteral("Sent"));
    Button(*edit, "btnSave")->click();
    EXPECT_EQ(m_closed, 1);
    const FacadeDataSet rows = Stored();
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName(kName).AsString(), QStringLiteral("Letter"));
    EXPECT_EQ(rows->FieldByName(kComment).AsString(), QStringLiteral("Sent"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_annaDataId);
    // Saving with btnSave leaves the contact unsigned.
    EXPECT_TRUE(rows->FieldByName(QStringLiteral("SignedBy")).IsNull());
    Deliver();
    ASSERT_EQ(m_busListener->documents.size(), 1);
    EXPECT_TRUE(m_busListener->documents.front().contains(QStringLiteral("<Comment>Sent</Comment>")));
}

// The caption bar names what the frame does.
TEST_P(ContactEditTest, TheCaptionBarNamesANewOrAnEditedContact)
{
    const int dataRowId = SavedContact(m_visit, QStringLiteral("Visit"));
    const struct {
        TViewState state;
        int dataRowId;
        const char* caption;
    } cases[] = {{TViewState::vsNew, -1, "New contact"}, {TViewState::vsEdit, dataRowId, "Edit contact"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const auto edit = Open(c.state, c.dataRowId);
        EXPECT_EQ(edit->findChild<QLabel*>(QStringLiteral("lblCaption"))->text(), QString::fromLatin1(c.caption));
    }
}

// However tall the frame, the comment stays 100 pixels high below the type list.
TEST_P(ContactEditTest, TheCommentKeepsItsHeightBelowTheTypes)
{
    const auto edit = Open(TViewState::vsNew);
    // The comment stays at 100 while the frame grows from 500 to 900, so the extra height has to
    // go to the type list, which must remain the taller of the two.
    for (const int height : {500, 900}) {
        edit->resize(600, height);
        edit->show();
        // Lets the pending layout work run; without it the geometries below could still be those
        // from before the resize.
        QApplication::processEvents();
        const auto* comment = edit->findChild<QWidget*>(QStringLiteral("pnlComment"));
        ASSERT_NE(comment, nullptr);
        EXPECT_EQ(comment->height(), 100) << height;
        EXPECT_TRUE(comment->isAncestorOf(edit->findChild<QPlainTextEdit*>(QStringLiteral("memComments"))));
        // A geometry is relative to the widget's parent, so comparing these two works only while
        // the list and the comment panel have the same parent.
        const QRect types = edit->ContactList().geometry();
        EXPECT_LE(types.bottom(), comment->geometry().top()) << height;
        EXPECT_GT(types.height(), comment->height()) << height;
    }
}

TEST_P(ContactEditTest, WithoutATypeNothingIsStored)
{
    const auto edit = Open(TViewState::vsNew);
    // No default type is stored in this test, so the frame opens with nothing selected.
    EXPECT_EQ(edit->ContactList().GetSelectedTermID(), -1);
    // Queued first, because the message appears inside the Save call.
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(edit->Save());
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("No contact type is selected"));
    EXPECT_EQ(Stored()->RecordCount(), 0);
}

TEST_P(ContactEditTest, TheRememberedDefaultFollowsSaveAndCancel)
{
    const struct {
        const char* name;
        const char* button;
        bool closeUnsaved; // answered "Yes" to closing without saving
    } cases[] = {{"saved", "btnSave", false}, {"cancelled", "btnAvbryt", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases start with "Letter" as the default and then select "Visit" with the remember
        // box checked. Saving makes "Visit" the default; cancelling leaves 0, which is neither of
        // the two.
        Settings().SetDefaultContact(m_letter);
        const auto edit = Open(TViewState::vsNew);
        edit->ContactList().SelectTermID(m_visit);
        edit->ContactList().Remember().setChecked(true);
        // Cancelling with a changed selection asks before it closes, so that case needs an answer
        // ready.
        if (c.closeUnsaved)
            m_dialogs.AnswerMessage(mrYes);
        Button(*edit, c.button)->click();
        EXPECT_EQ(Settings().GetDefaultContact(), QByteArray(c.button) == "btnSave" ? m_visit : 0);
    }
}

TEST_P(ContactEditTest, ATypeNoLongerOfferedStillShowsAndIsKept)
{
    // Inserted straight into the terms and not through AddContactType, so the casebook type does
    // not offer it. The frame has to take its name from the stored row.
    const int retired = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES ('Group visit') RETURNING term_id"))
                            .ExecScalar()
                            .toInt();
    const int dataRowId = SavedContact(retired, QStringLiteral("Group visit"), QStringLiteral("old"));
    const auto edit = Open(TViewState::vsEdit, dataRowId);
    EXPECT_EQ(edit->Caption(), QStringLiteral("Edit contact"));
    EXPECT_EQ(edit->ContactList().GetSelectedTermID(), retired);
    EXPECT_EQ(edit->ContactList().GetSelectedName(), QStringLiteral("Group visit"));
    edit->findChild<QPlainTextEdit*>(QStringLiteral("memComments"))->setPlainText(QStringLiteral("new"));
    ASSERT_TRUE(edit->Save());
    const FacadeDataSet row = FacadeProxy::Call(Anna(), ContactFacade::kRows.GetDataRow, dataRowId);
    // SavedContact made version 1 and the one save here makes version 2, with the type unchanged
    // although the list does not offer it.
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_EQ(row->FieldByName(kTermID).AsInteger(), retired);
    EXPECT_EQ(row->FieldByName(kComment).AsString(), QStringLiteral("new"));
    EXPECT_TRUE(m_busListener->documents.isEmpty()) << "an edit is no new contact";
}

TEST_P(ContactEditTest, SignSignsTheShownVersionOrSavesTheChangeSigned)
{
    // Signing an untouched contact puts the signature on version 1 and creates no new version.
    // With a changed comment, Sign saves first, and the signature belongs to version 2.
    const struct {
        const char* name;
        bool change;
        int version;
    } cases[] = {{"unchanged", false, 1}, {"changed", true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int dataRowId = SavedContact(m_visit, QStringLiteral("Visit"));
        const auto edit = Open(TViewState::vsEdit, dataRowId);
        if (c.change)
            edit->findChild<QPlainTextEdit*>(QStringLiteral("memComments"))->setPlainText(QStringLiteral("signed"));
        ASSERT_TRUE(Button(*edit, "btnSign")->isEnabled());
        Button(*edit, "btnSign")->click();
        const FacadeDataSet row = FacadeProxy::Call(Anna(), ContactFacade::kRows.GetDataRow, dataRowId);
        EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), c.version);
        EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    }
    // One close for each of the two cases: Sign closes the frame with or without a change.
    EXPECT_EQ(m_closed, 2);
}

// Runs each test of the fixture once for every backend, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, ContactEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

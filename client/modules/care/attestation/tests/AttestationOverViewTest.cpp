/*
 * Runs the attestation worklist against the embedded demo server and checks both what the list
 * shows and what the server has recorded. OpenAs starts a session and opens the frame; the tests
 * then drive it through its real buttons, combo boxes and list rows. After a signature, Unsigned
 * asks the server again, so a row that merely vanished from the list does not pass for a signed
 * one. The demo notes are the entries of an available module, while entries of other modules
 * appear as disabled rows.
 */
#include "ActionCategory.h"
#include "AttestationFacade.h"
#include "Attestation_Data.h"
#include "Attestation_OverView.h"
#include "ChildControls.h"
#include "DataRowFacadeProxy.h"
#include "DataSetField.h"
#include "DemoNoteModule.h"
#include "FacadeProxy.h"
#include "ModuleMenuPlaces.h"
#include "ZVActionManager.h"
#include "ZVCustomcxTreeList.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "TreeListModel.h"
#include "TreeListSpans.h"
#include "WorklistFixture.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using Overview = TfrmAttestationOverView;
using test::Control;

// The data module is a member of the fixture while the frame belongs to the test body, so the
// frame is destroyed before the module it points to.
class AttestationOverViewTest : public test::WorklistTest {
protected:
    std::unique_ptr<Overview> OpenAs(const QString& user)
    {
        // The session comes first: it gives the party its frame data and container, which the
        // frame is then opened on.
        StartAs(user);
        return Open<Overview>(m_module, TModuleID::miAttestation);
    }

    // Each row as its level, "+" for a group, and its first two texts.
    static QStringList Tree(Overview& overview)
    {
        QStringList rows;
        TZVTreeList& list = *overview.List();
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow& row = *list.GetRow(index);
            rows << QStringLiteral("%1%2%3|%4")
                        .arg(row.GetLevel())
                        .arg(row.GetIsGroup() ? u'+' : u' ')
                        .arg(row.GetCell(0)->GetText(), row.GetCell(1)->GetText());
        }
        return rows;
    }
    // The entry rows whose module is the demo notes'.
    static QList<int> NoteRows(Overview& overview)
    {
        // The indexes hold for the list as it is now. Signing or a new filter moves rows, so call
        // this again afterwards, or keep data row ids instead.
        QList<int> rows;
        TZVTreeList& list = *overview.List();
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow& row = *list.GetRow(index);
            if (!row.GetIsGroup() && row.GetCell(Overview::colModuleID)->GetText() == QString::number(kDemoNoteModuleID))
                rows << index;
        }
        return rows;
    }
    // Takes the facade operation as a parameter, so the same helper reads the user's own unsigned
    // entries or those to sign for others. It goes to the server and never looks at the list.
    QSet<int> Unsigned(const FacadeOp<FacadeDataSet()>& list) const
    {
        QSet<int> ids;
        const FacadeDataSet entries = FacadeProxy::Call(m_frameData.Facade(), list);
        for (entries->First(); !entries->Eof(); entries->Next())
            ids << entries->FieldByName(AttestationFacade::Fields::kDataRowID).AsInteger();
        return ids;
    }
    static QToolButton* Button(Overview& overview, const char* name) { return Control<QToolButton>(overview, name); }
    static void Choose(QComboBox& combo, int index)
    {
        // Qt emits activated() when the user picks an item, not when code sets the index. The
        // signal is therefore sent by hand, after the index, so that a slot reading the combo box
        // sees the new choice.
        combo.setCurrentIndex(index);
        emit combo.activated(index);
    }

    TZVAttestationData m_module{nullptr};
};

TEST(AttestationMenuTest, TheItemGoesUnderTrackingInEveryContainerAndItsActionIsAnOverview)
{
    EXPECT_EQ(test::ModuleMenuPlaces<TZVAttestationData>({"Signera1"}),
              (QStringList{"My work: Signera1 OvTracking", "casebook: Signera1 OvTracking",
                           "patient administration: Signera1 OvTracking"}));
    // The action is looked up by name and checked for null before ActionCategory dereferences it.
    TZVAttestationData module{nullptr};
    QAction* action = module.ModuleActions().FindAction(QStringLiteral("act0BAttestation"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(ActionCategory(*action), QStringLiteral("catOverView"));
}

TEST_F(AttestationOverViewTest, OwnEntriesStandUnderTheirPatientsAndOnlyAvailableModulesAreEnabled)
{
    auto overview = OpenAs(QStringLiteral("anna"));
    TZVTreeList& list = *overview->List();
    ASSERT_GT(list.GetRowCount(), 0);
    int entries = 0;
    for (int index = 0; index < list.GetRowCount(); ++index) {
        const TZVTreeListRow& row = *list.GetRow(index);
        // In this layout the tree has two levels: patients at level 0, whose caption spans the
        // columns, and their entries at level 1.
        EXPECT_EQ(test::RunsAcross(list, row), row.GetIsGroup()) << "a patient's caption runs across the row " << index;
        if (row.GetIsGroup()) {
            EXPECT_EQ(row.GetLevel(), 0);
            continue;
        }
        ++entries;
        EXPECT_EQ(row.GetLevel(), 1);
        const bool note = row.GetCell(Overview::colModuleID)->GetText() == QString::number(kDemoNoteModuleID);
        // An entry is enabled exactly when its module is in the container. Otherwise the row is
        // still listed, but disabled and with a type text that starts with "Module " instead of
        // the module's caption.
        EXPECT_EQ(row.GetEnabled(), note);
        EXPECT_EQ(row.GetCell(Overview::colType)->GetText().startsWith(QStringLiteral("Module ")), !note);
        if (note) {
            EXPECT_EQ(row.GetCell(Overview::colType)->GetText(), QStringLiteral("Demo notes"));
        }
    }
    EXPECT_FALSE(NoteRows(*overview).isEmpty());
    auto* casebooks = Control<QComboBox>(*overview, "cmbJournalSelect");
    // The number counts entries and leaves out the patient rows: two patients with three entries
    // between them give "All  (3)", not 5.
    EXPECT_EQ(casebooks->itemText(0), QStringLiteral("All  (%1)").arg(entries));
    // The frame opens on the user's own entries, where the writer can vary but the owner cannot,
    // so one filter is enabled and the other is not.
    EXPECT_TRUE(Control<QComboBox>(*overview, "cmbCreatedBy")->isEnabled());
    EXPECT_FALSE(Control<QComboBox>(*overview, "cmbSignForName")->isEnabled());
}

// Each entry's creation date and time stand whole, however wide the locale writes them.
TEST_F(AttestationOverViewTest, TheCreatedDateColumnShowsEveryEntrysDateAndTimeWhole)
{
    auto overview = OpenAs(QStringLiteral("anna"));
    TZVTreeList& list = *overview->List();
    int entries = 0;
    for (int index = 0; index < list.GetRowCount(); ++index) {
        const TZVTreeListRow& row = *list.GetRow(index);
        if (row.GetIsGroup())
            continue;
        ++entries;
        const QModelIndex created = list.GetModel().IndexOf(row, Overview::colCreated);
        // sizeHintForIndex gives the width the grid needs to draw this cell in full. Comparing
        // with it instead of a fixed number keeps the test valid for any locale's date format.
        EXPECT_GE(list.GetColumn(Overview::colCreated)->GetWidth(), list.GetGrid().sizeHintForIndex(created).width())
            << row.GetCell(Overview::colCreated)->GetText().toStdString();
    }
    // Without an entry the loop would have compared nothing and the test would pass empty.
    EXPECT_GT(entries, 0);
}

TEST_F(AttestationOverViewTest, SigningTheFocusedEntrySignsItAtTheServerAndRemovesItsRow)
{
    auto overview = OpenAs(QStringLiteral("anna"));
    TZVTreeList& list = *overview->List();
    const int row = NoteRows(*overview).front();
    const int dataRowId = list.GetRow(row)->GetCell(Overview::colDataRowID)->GetText().toInt();
    // Makes sure the entry is unsigned at the server beforehand; otherwise its absence after the
    // click would prove nothing.
    ASSERT_TRUE(Unsigned(AttestationFacade::GetOwnUnsigned).contains(dataRowId));
    // The preview slide is opened before the row is selected, so that ShowPreview has a visible
    // place for the entry's frame.
    overview->PreViewSlide()->Button()->SetMiniMized(false);
    list.SetSelectedIndex(row);
    overview->ShowPreview();
    ASSERT_NE(overview->EntryPreview(), nullptr);
    // The cast relies on the fixture, whose preview frame for the demo notes is a QLabel with the
    // data row id as its text.
    EXPECT_EQ(static_cast<QLabel*>(overview->EntryPreview())->text(), QString::number(dataRowId));

    Button(*overview, "btnSign")->click();
    EXPECT_FALSE(Unsigned(AttestationFacade::GetOwnUnsigned).contains(dataRowId));
    // FindRow gives a negative index when no row has the value.
    EXPECT_LT(list.FindRow(Overview::colDataRowID, QString::number(dataRowId)), 0);
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(AttestationOverViewTest, SignAllSignsThePatientsAvailableEntriesAndRemovesTheGroup)
{
    auto overview = OpenAs(QStringLiteral("anna"));
    TZVTreeList& list = *overview->List();
    // The patient row is reached from one of its notes, which ensures that the group has an
    // enabled entry to sign.
    TZVTreeListRow* group = list.GetRow(NoteRows(*overview).front())->GetParent();
    const QString patient = group->GetCell(Overview::colPatientID)->GetText();
    QList<int> notes;
    // The ids are copied before signing, because the group and its children are gone from the list
    // afterwards and must not be read again.
    for (int child = 0; child < group->GetChildCount(); ++child)
        if (group->GetChild(child)->GetEnabled())
            notes << group->GetChild(child)->GetCell(Overview::colDataRowID)->GetText().toInt();
    list.SetSelectedIndex(group->GetAbsoluteIndex());
    overview->UpdateToolBar();
    // With a patient row focused and nothing checked there is no single entry to sign, so only the
    // command for the whole patient is offered.
    EXPECT_FALSE(Button(*overview, "btnSign")->isEnabled());
    ASSERT_TRUE(Button(*overview, "btnSignAll")->isEnabled());

    Button(*overview, "btnSignAll")->click();
    const QSet<int> left = Unsigned(AttestationFacade::GetOwnUnsigned);
    for (int id : notes)
        EXPECT_FALSE(left.contains(id)) << id;
    EXPECT_LT(list.FindRow(Overview::colKey, patient), 0);
}

TEST_F(AttestationOverViewTest, CheckedRowsAreSignedWhetherOrNotTheirModuleIsAvailableAndTheFocusedRowStays)
{
    auto overview = OpenAs(QStringLiteral("anna"));
    TZVTreeList& list = *overview->List();
    QList<int> checked;
    int focusedIndex = -1;
    // The first two entries are checked and the third takes the focus, at which point the loop
    // ends. With rows patient, entry, entry, entry, the checked indexes are 1 and 2 and
    // focusedIndex becomes 3.
    for (int index = 0; index < list.GetRowCount() && focusedIndex < 0; ++index) {
        TZVTreeListRow& row = *list.GetRow(index);
        if (row.GetIsGroup())
            continue;
        if (checked.size() < 2) {
            row.SetChecked(true);
            checked << row.GetCell(Overview::colDataRowID)->GetText().toInt();
        } else {
            focusedIndex = index;
        }
    }
    ASSERT_EQ(checked.size(), 2);
    ASSERT_GE(focusedIndex, 0);
    // Rows above the focused one are about to disappear, so its index will change; the data row id
    // still identifies it afterwards.
    const int focusedId = list.GetRow(focusedIndex)->GetCell(Overview::colDataRowID)->GetText().toInt();
    list.SetSelectedIndex(focusedIndex);
    overview->UpdateToolBar();

    Button(*overview, "btnSign")->click();
    const QSet<int> left = Unsigned(AttestationFacade::GetOwnUnsigned);
    for (int id : checked) {
        EXPECT_FALSE(left.contains(id)) << id;
        EXPECT_LT(list.FindRow(Overview::colDataRowID, QString::number(id)), 0) << id;
    }
    // Checked rows take precedence over the focused one: the focused entry was not checked, so it
    // stays unsigned and listed.
    EXPECT_TRUE(left.contains(focusedId));
    EXPECT_GE(list.FindRow(Overview::colDataRowID, QString::number(focusedId)), 0);
}

TEST_F(AttestationOverViewTest, ChangingSignForRebuildsTheListsAndSwitchesTheOwnerAndWriterFilters)
{
    auto overview = OpenAs(QStringLiteral("anna"));
    auto* signFor = Control<QComboBox>(*overview, "cmbSignFor");
    auto* owners = Control<QComboBox>(*overview, "cmbSignForName");
    auto* writers = Control<QComboBox>(*overview, "cmbCreatedBy");
    auto* modules = Control<QComboBox>(*overview, "cmbInfoType");
    // The module names of the own list are kept to compare with after switching away and back.
    const QStringList ownModules = [&] {
        QStringList items;
        for (int index = 0; index < modules->count(); ++index)
            items << modules->itemText(index);
        return items;
    }();

    Choose(*signFor, 2); // sign for others: mads's demo note
    EXPECT_TRUE(owners->isEnabled());
    EXPECT_FALSE(writers->isEnabled());
    // Item 0 stands for no particular owner, so two items mean one colleague, whose user id is the
    // data of item 1.
    ASSERT_EQ(owners->count(), 2);
    EXPECT_EQ(owners->itemData(1).toInt(), Ids().madsUserId);
    // The modules are collected anew from the entries of the chosen list: "All" and the one module
    // of mads's entry.
    EXPECT_EQ(modules->count(), 2);
    EXPECT_EQ(modules->itemText(1), QStringLiteral("Demo notes"));
    EXPECT_EQ(NoteRows(*overview).size(), 1);

    Choose(*signFor, 0);
    EXPECT_FALSE(owners->isEnabled());
    EXPECT_TRUE(writers->isEnabled());
    EXPECT_EQ(modules->count(), ownModules.size());

    // Another filter keeps the lists built for the choice.
    const int types = Control<QComboBox>(*overview, "cmbJournalSelect")->count();
    // Item 2 keeps the entries written by others. It narrows the rows, but the casebook list must
    // keep its items, or the user could not choose among them any longer.
    Choose(*writers, 2);
    EXPECT_EQ(Control<QComboBox>(*overview, "cmbJournalSelect")->count(), types);
    EXPECT_TRUE(NoteRows(*overview).isEmpty()) << "anna wrote all her own demo notes";
    // A frame without the caption label is accepted; where the label exists, its text must end
    // with the name of the chosen filter.
    EXPECT_TRUE(Control<QLabel>(*overview, "lblCaption") == nullptr ||
                Control<QLabel>(*overview, "lblCaption")->text().endsWith(QStringLiteral("Records created by others")));
}

// A demo server of its own: this signs and rewrites the demo notes.
class AttestationModuleListTest : public AttestationOverViewTest {};

TEST_F(AttestationModuleListTest, AModuleNewToTheListIsSortedInOnAReloadThatKeepsTheLists)
{
    auto overview = OpenAs(QStringLiteral("anna"));
    TZVTreeList& list = *overview->List();
    const QList<int> notes = NoteRows(*overview);
    ASSERT_FALSE(notes.isEmpty());
    // The id is read while the row still exists, since the note is fetched by it after signing.
    const int rewritten = list.GetRow(notes.front())->GetCell(Overview::colDataRowID)->GetText().toInt();
    for (int index : notes)
        list.GetRow(index)->SetChecked(true);
    Button(*overview, "btnSign")->click();
    // Reloading after the signatures drops the module from the filter, as none of its entries
    // waits any more. This sets up the case below, where the module has to come back.
    overview->RefreshData();
    auto* modules = Control<QComboBox>(*overview, "cmbInfoType");
    ASSERT_EQ(modules->findText(QStringLiteral("Demo notes")), -1);
    ASSERT_GE(modules->count(), 2) << "the other modules' entries stay listed";

    // A new version of a signed note waits for the signature again.
    const FacadeSession session = m_frameData.Facade();
    // The note is changed through its own module's facade, behind the frame's back, so the list
    // learns of it at the next reload.
    const std::unique_ptr<IDRFacade> facade = CreateDRFacade(DemoNoteModule(), session.serverName);
    std::unique_ptr<DataSet> note = facade->GetDataRow(session.ticket, rewritten);
    note->Edit();
    note->FieldByName(DemoNoteFields::kNote).SetAsString(QStringLiteral("Rewritten"));
    note->Post();
    facade->SaveRecordset(session.ticket, *note);

    // Choosing a writer filter reloads the entries but keeps the filter lists, so the module has
    // to be inserted into the existing items. Its place is index 1, right after "All".
    Choose(*Control<QComboBox>(*overview, "cmbCreatedBy"), 0);
    EXPECT_EQ(modules->itemText(0), QStringLiteral("All"));
    EXPECT_EQ(modules->itemText(1).toStdString(), "Demo notes") << "sorted before the modules not available";
    EXPECT_EQ(NoteRows(*overview).size(), 1);
}

TEST_F(AttestationOverViewTest, ViewAndOpenCasebookRunTheEntrysCommands)
{
    auto overview = OpenAs(QStringLiteral("anna"));
    TZVTreeList& list = *overview->List();
    const int row = NoteRows(*overview).front();
    list.SetSelectedIndex(row);
    overview->UpdateToolBar();
    const TZVTreeListRow& entry = *list.GetRow(row);
    Button(*overview, "btnView")->click();
    Button(*overview, "btnOpenJournal")->click();
    ASSERT_EQ(m_executed.size(), 2);
    // For journal type 1, patient 7 and data row 42 this is "Journal:1:7#". View appends
    // "NoPopUp#NoMacro#", the module and ";mcView;vsView:42:", while opening the casebook sends
    // the first part alone.
    const QString casebook = QStringLiteral("Journal:%1:%2#")
                                 .arg(entry.GetCell(Overview::colJournalTypeID)->GetText(),
                                      entry.GetCell(Overview::colPatientID)->GetText());
    EXPECT_EQ(m_executed[0], casebook + QStringLiteral("NoPopUp#NoMacro#%1;mcView;vsView:%2:")
                                            .arg(ModuleIDToStr(IntToModuleID(kDemoNoteModuleID)),
                                                 entry.GetCell(Overview::colDataRowID)->GetText()));
    EXPECT_EQ(m_executed[1], casebook) << "pop-ups and the casebook's default macro";
}

TEST_F(AttestationOverViewTest, AGroupRowPreviewsItsPatientAndTheByDateLayoutGroupsByDateFirst)
{
    auto overview = OpenAs(QStringLiteral("anna"));
    TZVTreeList& list = *overview->List();
    overview->PreViewSlide()->Button()->SetMiniMized(false);
    // Row 0 is a patient row in the layout the frame opens with, so there is a patient to preview
    // but no entry.
    list.SetSelectedIndex(0);
    overview->ShowPreview();
    EXPECT_EQ(overview->EntryPreview(), nullptr);
    EXPECT_FALSE(overview->PatientPreview()->isHidden());

    // The by-date layout has three levels: date at 0, patient at 1 and entry at 2. Rows are walked
    // from top to bottom, so the last level 0 row seen must be the grandparent of the next entry.
    Control<QRadioButton>(*overview, "rdoDescending")->click();
    ASSERT_GT(list.GetRowCount(), 0);
    // Every entry stands under its patient under the date group last added, also when the
    // patient is the one of the entry before on an earlier date.
    const TZVTreeListRow* date = nullptr;
    for (int index = 0; index < list.GetRowCount(); ++index) {
        const TZVTreeListRow& row = *list.GetRow(index);
        EXPECT_EQ(row.GetIsGroup(), row.GetLevel() < 2) << index;
        EXPECT_EQ(test::RunsAcross(list, row), row.GetIsGroup()) << index;
        if (row.GetLevel() == 0)
            date = &row;
        if (row.GetLevel() != 2)
            continue;
        EXPECT_EQ(row.GetParent()->GetParent(), date) << index;
        EXPECT_EQ(row.GetParent()->GetCell(Overview::colPatientID)->GetText(), row.GetCell(Overview::colPatientID)->GetText())
            << index;
    }
    EXPECT_EQ(list.GetColumn(Overview::colDate)->GetCaption(), QStringLiteral("Date/Name/Type of record"));
}

TEST_F(AttestationOverViewTest, AnEmptyListLeavesEveryRowCommandDisabled)
{
    auto overview = OpenAs(QStringLiteral("admin"));
    EXPECT_EQ(overview->List()->GetRowCount(), 0);
    for (const char* button : {"btnView", "btnSign", "btnSignAll", "btnOpenJournal"})
        EXPECT_FALSE(Button(*overview, button)->isEnabled()) << button;
    // The item for all casebooks remains when there is nothing to list, with a count of zero.
    EXPECT_EQ(Control<QComboBox>(*overview, "cmbJournalSelect")->itemText(0), QStringLiteral("All  (0)"));
}

// A demo server of its own: these sign what the others expect to find.
class AttestationSigningEdgesTest : public AttestationOverViewTest {};

TEST_F(AttestationSigningEdgesTest, AFailedSignatureIsReportedAndTheRowStays)
{
    // The entry is signed through the facade after the list was loaded, so the frame still shows
    // it as waiting and sends a signature the server refuses.
    auto overview = OpenAs(QStringLiteral("anna"));
    TZVTreeList& list = *overview->List();
    const int row = NoteRows(*overview).front();
    const TZVTreeListRow& entry = *list.GetRow(row);
    const int dataRowId = entry.GetCell(Overview::colDataRowID)->GetText().toInt();
    // Signed meanwhile in another window.
    FacadeProxy::Call(m_frameData.Facade(), AttestationFacade::SignDataRow, dataRowId,
                      entry.GetCell(Overview::colVersion)->GetText().toInt());
    list.SetSelectedIndex(row);
    overview->UpdateToolBar();
    // The answer is queued before the click, because the message is shown while the click is being
    // handled.
    m_dialogs.AnswerMessage(mrOk);

    Button(*overview, "btnSign")->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().type, MsgDlgType::mtError);
    // The row leaves the list only on a successful signature, so after the error it must still be
    // there.
    EXPECT_GE(list.FindRow(Overview::colDataRowID, QString::number(dataRowId)), 0);
}

TEST_F(AttestationSigningEdgesTest, SigningTheOnlyEntryLeavesAnEmptyListWithoutAFocusedRow)
{
    auto overview = OpenAs(QStringLiteral("anna"));
    Choose(*Control<QComboBox>(*overview, "cmbSignFor"), 2);
    TZVTreeList& list = *overview->List();
    // Leave mads's demo note the only entry.
    while (list.GetRowCount() > 0 && NoteRows(*overview).size() < list.GetRowCount() - 1) {
        // Signs one disabled entry per pass and then searches again, since signing shifts the
        // indexes. With one note and five rows, 1 < 4 continues; with two rows, 1 < 1 is false and
        // the loop ends.
        for (int index = 0; index < list.GetRowCount(); ++index)
            if (!list.GetRow(index)->GetIsGroup() && !list.GetRow(index)->GetEnabled()) {
                list.GetRow(index)->SetChecked(true);
                break;
            }
        Button(*overview, "btnSign")->click();
    }
    ASSERT_EQ(NoteRows(*overview).size(), 1);
    ASSERT_EQ(list.GetRowCount(), 2) << "the patient and the note";
    // Index 0 is the patient, so index 1 is the note.
    list.SetSelectedIndex(1);
    overview->UpdateToolBar();
    Button(*overview, "btnSign")->click();
    // The patient row goes together with its last entry, and the selection falls back to -1
    // instead of pointing at a removed row.
    EXPECT_EQ(list.GetRowCount(), 0);
    EXPECT_EQ(overview->List()->GetSelectedIndex(), -1);
    EXPECT_FALSE(Button(*overview, "btnSign")->isEnabled());
    EXPECT_TRUE(Unsigned(AttestationFacade::GetToSignForOthers).isEmpty());
}

} // namespace
} // namespace qor

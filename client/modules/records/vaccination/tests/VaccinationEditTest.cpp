/*
 * Works the vaccination editor through its own controls, found by object name, and checks what
 * reaches the database, the bus and the executed commands. A test opens an editor with NewEditor
 * or EditorOf, changes the vaccine list and the entry fields, and reads stored rows back through
 * the facade. Vaccines are addressed by their place in the register. Where bus messages are
 * counted, Posted is called once beforehand so that earlier messages stay out of the result. The
 * whole suite runs against the backends listed at the end.
 */
#include "BusMessages.h"
#include "ChildControls.h"
#include "OpenModuleCommand.h"
#include "PreViewSlide.h"
#include "SqlQuery.h"
#include "VaccinationCasebookTest.h"
#include "Vaccination_Edit.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;
using namespace VaccinationFacade::Fields;

class VaccinationEditTest : public test::VaccinationCasebookTest {
protected:
    // InitializeFrame is called here as a step of its own after opening. A failed opening comes
    // back as null, which is why tests assert the pointer before they use it.
    TfrmVaccinationEdit* NewEditor()
    {
        TfrmVaccinationEdit* editor = Open<TfrmVaccinationEdit>(TModuleCommand::mcNew, TViewState::vsNew);
        if (editor)
            editor->InitializeFrame();
        return editor;
    }

    // The row must already be stored, since its id is handed over on opening; the entries shown
    // are those of its newest version.
    TfrmVaccinationEdit* EditorOf(int dataRowId)
    {
        TfrmVaccinationEdit* editor = Open<TfrmVaccinationEdit>(TModuleCommand::mcEdit, TViewState::vsEdit, dataRowId);
        if (editor)
            editor->InitializeFrame();
        return editor;
    }

    // Gives null for an index outside the list, so it is meant for 0 to 2 with the register
    // filled.
    static QTreeWidgetItem* Vaccine(TfrmVaccinationEdit& editor, int index)
    {
        return Control<QTreeWidget>(editor, "TreeList")->topLevelItem(index);
    }

    // Setting the check state in code emits the tree's change signal just as a mouse click does.
    // Tests call SetLot straight afterwards, so they also rely on ticking to make that vaccine the
    // one being edited.
    static void Tick(TfrmVaccinationEdit& editor, int index, bool ticked = true)
    {
        Vaccine(editor, index)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    }

    static void SetLot(TfrmVaccinationEdit& editor, const QString& lot)
    {
        Control<QComboBox>(editor, "edtBatch")->setCurrentText(lot);
    }

    // Keyed by vaccine name, so the order of the stored rows does not matter. Two rows of the same
    // name would collapse into the later one, so the names must differ. The cursor is left at the
    // end of the set.
    static QMap<QString, QString> ByName(DataSet& rows, const QString& field)
    {
        QMap<QString, QString> values;
        for (rows.First(); !rows.Eof(); rows.Next())
            values.insert(rows.FieldByName(kName).AsString(), rows.FieldByName(field).AsString());
        return values;
    }
};

TEST_P(VaccinationEditTest, TickedVaccinesBecomeRowsOfTheirOwnWithOneWorkingDateAndOneAddedMessage)
{
    TfrmVaccinationEdit* editor = NewEditor();
    ASSERT_NE(editor, nullptr);
    // Stops the test here if the count is wrong, because the loop below uses the items 0 to 2
    // without checking them.
    ASSERT_EQ(Control<QTreeWidget>(*editor, "TreeList")->topLevelItemCount(), 3);
    EXPECT_EQ(Control<QLineEdit>(*editor, "edtQuantity")->text(), QStringLiteral("0.5 ml")) << "the first vaccine's defaults";
    EXPECT_EQ(Control<QComboBox>(*editor, "cmbAdmin")->currentText(), QStringLiteral("Intramuscular"));

    const QStringList lots = {"FL-1", "DT-2", "MM-3"};
    for (int index = 0; index < 3; ++index) {
        Tick(*editor, index);
        SetLot(*editor, lots[index]);
    }
    // Going back to the first vaccine shows that its lot was kept while the same field was used
    // for the other two.
    Control<QTreeWidget>(*editor, "TreeList")->setCurrentItem(Vaccine(*editor, 0));
    EXPECT_EQ(Control<QComboBox>(*editor, "edtBatch")->currentText(), QStringLiteral("FL-1")) << "a ticked row's entries";
    Posted(WM_DATAROW_ADDED);
    ASSERT_TRUE(editor->Save());

    const FacadeDataSet stored = Stored();
    ASSERT_EQ(stored->RecordCount(), 3);
    EXPECT_EQ(ByName(*stored, kBatchNr), (QMap<QString, QString>{{"Influenza", "FL-1"}, {"DTP-IPV", "DT-2"}, {"MMR", "MM-3"}}));
    EXPECT_EQ(ByName(*stored, kDisease).value("MMR"), QStringLiteral("Measles\r\nMumps\r\nRubella"));
    // Putting the dates of the three rows into a set leaves one element only if they are all
    // equal.
    const QStringList dates = ByName(*stored, QStringLiteral("DataDate")).values();
    EXPECT_EQ(QSet<QString>(dates.begin(), dates.end()).size(), 1);
    for (stored->First(); !stored->Eof(); stored->Next()) {
        // The owner is recorded by Anna's data id, which the fixture keeps apart from her user id
        // and her ticket.
        EXPECT_EQ(stored->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_annaDataId);
        EXPECT_EQ(stored->FieldByName(QStringLiteral("UnitID")).AsInteger(), m_norrby);
        // Saving alone leaves the rows unsigned.
        EXPECT_TRUE(stored->FieldByName(QStringLiteral("SignedBy")).IsNull());
    }
    // Three rows were added, yet one message is expected for the whole save.
    EXPECT_EQ(Posted(WM_DATAROW_ADDED).size(), 1);
}

TEST_P(VaccinationEditTest, AnUntickedVaccineIsNotStoredAndNothingTickedStoresTheFocusedOne)
{
    TfrmVaccinationEdit* editor = NewEditor();
    ASSERT_NE(editor, nullptr);
    Tick(*editor, 0);
    SetLot(*editor, QStringLiteral("FL-1"));
    Tick(*editor, 1);
    SetLot(*editor, QStringLiteral("DT-2"));
    // Influenza is unticked after its lot was entered, so neither the vaccine nor the typed lot
    // may reach the database.
    Tick(*editor, 0, false);
    ASSERT_TRUE(editor->Save());
    FacadeDataSet stored = Stored();
    // Comparing the whole map also proves that no influenza row was stored.
    EXPECT_EQ(ByName(*stored, kBatchNr), (QMap<QString, QString>{{"DTP-IPV", "DT-2"}}));

    TfrmVaccinationEdit* nothingTicked = NewEditor();
    ASSERT_NE(nothingTicked, nullptr);
    // Makes MMR current without ticking it; with no tick at all, Save takes the current vaccine.
    Control<QTreeWidget>(*nothingTicked, "TreeList")->setCurrentItem(Vaccine(*nothingTicked, 2));
    ASSERT_TRUE(nothingTicked->Save());
    stored = Stored();
    // DTP-IPV is left from the first save and MMR comes from the second. QMap sorts its keys, so
    // the expected list is alphabetical.
    EXPECT_EQ(ByName(*stored, kATC).keys(), QStringList({"DTP-IPV", "MMR"}));
    EXPECT_EQ(ByName(*stored, kATC).value("MMR"), QStringLiteral("J07BD52"));
}

TEST_P(VaccinationEditTest, UntickingTheContraindicationStoresItAsNotStated)
{
    // "X" is the stored form of a contraindication and shows as the Yes box ticked; "O" shows as
    // No, and null as neither.
    const int id = Store({.name = "MMR", .counterIndication = QStringLiteral("X")});
    TfrmVaccinationEdit* editor = EditorOf(id);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(Control<QTreeWidget>(*editor, "TreeList")->isEnabled()) << "the vaccine is fixed";
    auto* yes = Control<QCheckBox>(*editor, "chkCounterYes");
    auto* no = Control<QCheckBox>(*editor, "chkCounterNo");
    ASSERT_TRUE(yes->isChecked());
    // click() acts as the user does and sets off the clicked handlers, which setChecked would not.
    // The first click moves the tick from Yes to No, the second removes it, so neither box is
    // ticked when the row is saved.
    no->click();
    EXPECT_FALSE(yes->isChecked()) << "one of the two at most";
    no->click();
    EXPECT_FALSE(no->isChecked());
    Posted(WM_DATAROW_CHANGED);
    ASSERT_TRUE(editor->Save());

    const FacadeDataSet row = m_module->Facade().GetDataRow(id);
    // Store made version 1, so one save of the changed row gives version 2.
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_TRUE(row->FieldByName(kCounterIndication).IsNull());
    EXPECT_EQ(Posted(WM_DATAROW_CHANGED), QList<qintptr>({id}));
}

TEST_P(VaccinationEditTest, TheCaptionBarNamesANewOrAnEditedVaccination)
{
    const int id = Store({.name = "MMR", .iteration = 1});
    // Both editors stay open side by side, one for a new row and one for the stored row, so each
    // caption is checked while the other exists.
    TfrmVaccinationEdit* created = NewEditor();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(Control<QLabel>(*created, "lblCaption")->text(), QStringLiteral("New vaccination"));
    TfrmVaccinationEdit* edited = EditorOf(id);
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(Control<QLabel>(*edited, "lblCaption")->text(), QStringLiteral("Edit vaccination"));
    // The entries stand on the single page "Vaccination", which is shown.
    const auto* pages = Control<QTabWidget>(*created, "PageControl2");
    ASSERT_EQ(pages->count(), 1);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Vaccination"));
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheet3"));
    // isAncestorOf accepts a control at whatever depth below the page, so layouts and panels in
    // between do not matter.
    for (const char* name : {"TreeList", "edtQuantity", "memComment"})
        EXPECT_TRUE(pages->currentWidget()->isAncestorOf(Control<QWidget>(*created, name))) << name;
}

TEST_P(VaccinationEditTest, PickingAnOlderVersionShowsItsEntries)
{
    // The two versions differ in dose and contraindication, 1 with "X" and then 2 with "O", so
    // either field tells which version is on show.
    const int id = Store({.name = "MMR", .iteration = 1, .counterIndication = QStringLiteral("X")});
    FacadeDataSet row = m_module->Facade().GetDataRow(id);
    row->Edit();
    row->FieldByName(kIteration).SetAsInteger(2);
    row->FieldByName(kCounterIndication).SetAsString(QStringLiteral("O"));
    row->Post();
    // Saving the edited row adds version 2 before the editor is opened.
    m_module->Facade().SaveDataRows(*row);

    TfrmVaccinationEdit* editor = EditorOf(id);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Control<QLineEdit>(*editor, "edtDose")->text(), QStringLiteral("2"));
    EXPECT_TRUE(Control<QCheckBox>(*editor, "chkCounterNo")->isChecked());
    auto* strip = Control<TfrmNotatInfo>(*editor, "frmNotatInfo1");
    strip->SetEditMode(false);
    QMenu* versions = Control<QToolButton>(*editor, "btnVersions")->menu();
    // The menu is not opened on screen, so the signal is emitted by hand, and the entries are
    // counted only after it.
    emit versions->aboutToShow();
    ASSERT_EQ(versions->actions().size(), 2);
    // The versions are listed newest first, so the last of the two entries is version 1.
    versions->actions().last()->trigger();
    EXPECT_EQ(Control<QLineEdit>(*editor, "edtDose")->text(), QStringLiteral("1"));
    EXPECT_TRUE(Control<QCheckBox>(*editor, "chkCounterYes")->isChecked());
    EXPECT_FALSE(Control<QToolButton>(*editor, "btnSign")->isEnabled()) << "only the newest version is signed";
}

TEST_P(VaccinationEditTest, SigningChangedEntriesSignsEverySavedRowAsTheSessionsUser)
{
    TfrmVaccinationEdit* editor = NewEditor();
    ASSERT_NE(editor, nullptr);
    Tick(*editor, 0);
    Tick(*editor, 1);
    // Save is not called: signing with unsaved entries has to store the two ticked vaccines first
    // and then sign both rows.
    Control<QToolButton>(*editor, "btnSign")->click();

    const FacadeDataSet stored = Stored();
    ASSERT_EQ(stored->RecordCount(), 2);
    for (stored->First(); !stored->Eof(); stored->Next())
        EXPECT_EQ(stored->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    // The session still holds Anna's ticket after signing.
    EXPECT_EQ(m_module->Session().ticket, m_anna);
}

TEST_P(VaccinationEditTest, SigningAnUnchangedRowSignsItsVersionWithoutSaving)
{
    const int id = Store({.name = "Influenza"});
    TfrmVaccinationEdit* editor = EditorOf(id);
    ASSERT_NE(editor, nullptr);
    Posted(WM_DATAROW_SIGNED);
    Control<QToolButton>(*editor, "btnSign")->click();
    const FacadeDataSet row = m_module->Facade().GetDataRow(id);
    // The version is still 1, so signing an untouched row adds no version, unlike a save.
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 1);
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(Posted(WM_DATAROW_SIGNED), QList<qintptr>({id}));
}

TEST_P(VaccinationEditTest, TheWarningButtonShowsForAMatchingWarningInForceOnly)
{
    const FacadeSession anna{kEmbeddedServerName, m_anna, m_norrby};
    // J07BB is a prefix of the influenza code J07BB02 and would match it, but this warning is
    // discontinued. J07C below is in force and matches J07CA02 of DTP-IPV, not influenza.
    test::SaveDiscontinuedWarning(anna, m_annaUserId,
                                  {.patientId = m_marta, .journalTypeId = m_primary, .text = "Egg", .atcCode = "J07BB"});
    test::SaveNewWarning(anna, {.patientId = m_marta, .journalTypeId = m_primary, .text = "Egg", .atcCode = "J07C"});
    TfrmVaccinationEdit* editor = NewEditor();
    ASSERT_NE(editor, nullptr);
    auto* warning = Control<QToolButton>(*editor, "sbWarning");
    // The window is never shown in this test, so isVisible would be false either way; isHidden
    // tells whether the button itself was hidden.
    EXPECT_TRUE(warning->isHidden()) << "influenza J07BB02: the warning J07BB is cancelled";
    Control<QTreeWidget>(*editor, "TreeList")->setCurrentItem(Vaccine(*editor, 1));
    EXPECT_FALSE(warning->isHidden()) << "DTP-IPV J07CA02 under J07C";
    EXPECT_TRUE(Control<QToolButton>(*editor, "sbAttention")->isHidden());
    warning->click();
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand opened;
    // The executed command is kept as text and has to be parsed before its module and command can
    // be compared.
    opened.Parse(m_executed[0]);
    EXPECT_EQ(opened.GetModuleID(), 3);
    EXPECT_EQ(opened.GetCommand(), TModuleCommand::mcOverView);
}

TEST_P(VaccinationEditTest, TheInformationLinkOpensWebAddressesOnly)
{
    TfrmVaccinationEdit* editor = NewEditor();
    ASSERT_NE(editor, nullptr);
    auto* link = Control<QLabel>(*editor, "HyperLink");
    EXPECT_TRUE(link->text().contains(QStringLiteral("About influenza")));
    // The argument is just "#": the address that is opened comes from the current vaccine's
    // register entry, not from the link clicked.
    emit link->linkActivated(QStringLiteral("#"));
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand opened;
    opened.Parse(m_executed[0]);
    EXPECT_EQ(opened.GetModuleID(), int(TModuleID::miWebBrowser));
    EXPECT_EQ(opened.GetCommand(), TModuleCommand::mcOverView);
    EXPECT_TRUE(m_executed[0].contains(QStringLiteral("vaccines.example.org/flu"))) << m_executed[0].toStdString();

    Control<QTreeWidget>(*editor, "TreeList")->setCurrentItem(Vaccine(*editor, 1));
    // The answer is laid down before the click, because the message is answered while
    // linkActivated is being handled.
    m_dialogs.AnswerMessage(mrOk);
    emit link->linkActivated(QStringLiteral("#"));
    // The one command still counted is that of the web link above.
    EXPECT_EQ(m_executed.size(), 1) << "a file link is not handed on";
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_TRUE(m_dialogs.Calls()[0].text.contains(QStringLiteral("file:///usr/bin/xterm")));

    Control<QTreeWidget>(*editor, "TreeList")->setCurrentItem(Vaccine(*editor, 2));
    // MMR has an empty link in the register, so a fixed text takes its place.
    EXPECT_EQ(link->text(), QStringLiteral("No information available"));
}

TEST_P(VaccinationEditTest, DoseNotTakenEmptiesAndLocksTheGivenEntries)
{
    TfrmVaccinationEdit* editor = NewEditor();
    ASSERT_NE(editor, nullptr);
    Control<QToolButton>(*editor, "btnDoseUp")->click();
    Control<QToolButton>(*editor, "btnDoseUp")->click();
    // Two steps up on a new vaccination end at 1, not at 2.
    EXPECT_EQ(Control<QLineEdit>(*editor, "edtDose")->text(), QStringLiteral("1"));
    Control<QCheckBox>(*editor, "chkDoseTaken")->click();
    // The first click marks the dose as not taken. Quantity and route are emptied, while the
    // manufacturer is locked but keeps its text.
    EXPECT_TRUE(Control<QLineEdit>(*editor, "edtQuantity")->text().isEmpty());
    EXPECT_TRUE(Control<QComboBox>(*editor, "cmbAdmin")->currentText().isEmpty());
    EXPECT_FALSE(Control<QLineEdit>(*editor, "edtManufact")->isEnabled());
    EXPECT_EQ(Control<QLineEdit>(*editor, "edtManufact")->text(), QStringLiteral("Nordvakcin"));
    Control<QCheckBox>(*editor, "chkDoseTaken")->click();
    EXPECT_TRUE(Control<QLineEdit>(*editor, "edtQuantity")->isEnabled());
    // Taking the mark back unlocks the field but does not bring back the default of "0.5 ml".
    EXPECT_TRUE(Control<QLineEdit>(*editor, "edtQuantity")->text().isEmpty());
    // No vaccine is ticked, so the current one, influenza, is stored with the dose number 1 set
    // above.
    ASSERT_TRUE(editor->Save());
    const FacadeDataSet stored = Stored();
    stored->First();
    EXPECT_EQ(stored->FieldByName(kIteration).AsInteger(), 1);
    EXPECT_FALSE(stored->FieldByName(kNotTaken).AsBoolean());
}

TEST_P(VaccinationEditTest, TheCommentTakesTheUsersAutoCorrections)
{
    // The correction is in the table before the editor is opened, so it is there whenever the
    // editor reads the user's corrections.
    SqlQuery(Db(), QStringLiteral("INSERT INTO auto_corrections (UserID, KeySequence, Substitute) "
                                  "VALUES (:user, 'im', 'intramuscular')"))
        .Bind(QStringLiteral("user"), m_annaUserId)
        .Exec();
    TfrmVaccinationEdit* editor = NewEditor();
    ASSERT_NE(editor, nullptr);
    editor->show();
    auto* comment = Control<QPlainTextEdit>(*editor, "memComment");
    // The space after "im" ends the word and so sets off the replacement; it is kept in the
    // expected text.
    QTest::keyClicks(comment, QStringLiteral("given im "));
    EXPECT_EQ(comment->toPlainText(), QStringLiteral("given intramuscular "));
}

TEST_P(VaccinationEditTest, ThePaperFollowsTheWorkspaceWithinItsBounds)
{
    TfrmVaccinationEdit* editor = NewEditor();
    ASSERT_NE(editor, nullptr);
    // The paper is 20 smaller than the workspace in both directions, at least 620 wide and between
    // 465 and 490 high. For 900 by 480 this gives 880 and 460, and the height is raised to 465;
    // for 1000 by 900 the height of 880 is cut to 490.
    const struct {
        QSize space;
        QSize paper;
    } cases[] = {
        {{300, 200}, {620, 465}},  // the minimum
        {{900, 480}, {880, 465}},  // wider, the minimum height
        {{1000, 500}, {980, 480}}, // both follow
        {{1000, 900}, {980, 490}}, // the height stops at 490
    };
    QScrollArea* space = editor->WorkSpace();
    for (const auto& c : cases) {
        space->resize(c.space);
        // A widget that is not shown gets no resize event from resize() itself, so one is sent by
        // hand. sendEvent returns after the event was handled, so the new size can be read at
        // once.
        QResizeEvent resized(c.space, QSize());
        QCoreApplication::sendEvent(space, &resized);
        EXPECT_EQ(editor->BackPanel()->size(), c.paper) << c.space.width() << "x" << c.space.height();
    }
}

TEST_P(VaccinationEditTest, TheInformationListAndEntriesShowWholeOnTheSmallestPaper)
{
    TfrmVaccinationEdit* editor = NewEditor();
    ASSERT_NE(editor, nullptr);
    editor->window()->resize(640, 485);
    editor->window()->show();
    QScrollArea* space = editor->WorkSpace();
    // 485 less the margin of 20 is 465, the smallest height the paper takes.
    space->resize(640, 485);
    QResizeEvent resized(space->size(), QSize());
    QCoreApplication::sendEvent(space, &resized);
    // Lets pending layout events run, so the heights measured below are the final ones.
    QCoreApplication::processEvents();
    ASSERT_EQ(editor->BackPanel()->height(), 465);

    const auto* slide = Control<TZVPreViewSlide>(*editor, "VaccinePreViewSlide");
    // A minimised slide would not show its content, and the height check below would say nothing
    // about it.
    ASSERT_FALSE(slide->IsMiniMized());
    EXPECT_GE(slide->height(), TZVPreViewSlide::kBarHeight + slide->Content()->minimumSizeHint().height())
        << "every line of the information shows";
    for (const char* name : {"lblPreViewVaccine", "HyperLink"}) {
        const auto* label = Control<QLabel>(*editor, name);
        EXPECT_GE(label->height(), label->sizeHint().height()) << name;
    }
    const auto* list = Control<QTreeWidget>(*editor, "TreeList");
    EXPECT_GE(list->height(), 4 * list->fontMetrics().height()) << "the list keeps a few rows";
    for (const char* name : {"edtQuantity", "edtBatch", "memComment", "chkCounterNo"}) {
        const auto* control = Control<QWidget>(*editor, name);
        EXPECT_GE(control->height(), control->minimumSizeHint().height()) << name;
        // The point below the control's last row is mapped into the paper's coordinates. If it
        // lies beyond the paper's height, the control is cut off at the bottom.
        EXPECT_LE(control->mapTo(editor->BackPanel(), QPoint(0, control->height())).y(), editor->BackPanel()->height())
            << name << " lies on the paper";
    }
}

TEST_P(VaccinationEditTest, AnEmptyRegisterStoresNothing)
{
    // The fixture has filled the register, so it is emptied here, before the editor is opened.
    SqlQuery(Db(), QStringLiteral("DELETE FROM vaccine_register")).Exec();
    TfrmVaccinationEdit* editor = NewEditor();
    ASSERT_NE(editor, nullptr);
    // Save reports the empty register in a message, which needs its scripted answer beforehand.
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(editor->Save());
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("No vaccines registered"));
    // The message alone is not enough: the refused save must not leave a row behind either.
    EXPECT_TRUE(Stored()->IsEmpty());
}

// Runs the tests above once for each backend that AllBackends returns, with the backend as part of
// the test name.
INSTANTIATE_TEST_SUITE_P(Backends, VaccinationEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

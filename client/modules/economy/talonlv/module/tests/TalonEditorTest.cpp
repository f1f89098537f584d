/*
 * Drives the talon editor frame on each storage backend and checks what it shows, when it counts
 * as modified, what a save stores or refuses, and how diagnoses reach it from dialogs and from the
 * bus. A test opens the frame through a module command, runs InitializeFrame and then works on
 * child controls looked up by object name. Anything the editor reads while opening, such as saved
 * diagnoses, referral presets or auto corrections, has to be stored before that. Dialog answers
 * and modal handlers are likewise queued before the click or save that opens the dialog, since
 * that call does not return until the dialog closes.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "DiagnoseServer.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "ModuleFrameTesting.h"
#include "RegItem.h"
#include "SqlQuery.h"
#include "TalonReferrals.h"
#include "TalonSettings.h"
#include "TalonCasebookTest.h"
#include "ChildControls.h"
#include "ModalDialogs.h"
#include "ModuleMessage.h"
#include "OpenModuleCommand.h"
#include "TalonSelectManipulationForm.h"
#include "ZVDiagnosPicker.h"
#include "frDiagnosis.h"
#include "frmGetPatDia.h"
#include "frmVersionInfo.h"
#include "Talon_Edit.h"
#include "ZVApplicationEvents.h"
#include "ZVBusClient.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace TalonLvFacade::Fields;

// The diagnosis module's end of the bus, as its new-diagnosis frame posts.
class DiagnosisPoster final : public TZVBusClient {
public:
    // Posting is switched on during construction, so a test can post as soon as the object exists.
    explicit DiagnosisPoster(TZVBusDispatcher& bus) : events(*this, bus) { events.SetEnabled(true); }

    // The editor filters notices by sender: the same text coming from miLab adds no rows, so this
    // ID is what gets the posted diagnoses accepted.
    TModuleID BusModuleID() const override { return TModuleID::miDiagnose; }
    bool QueryPartyActive() const override { return true; }
    bool QueryCanFocus() const override { return true; }

    TZVApplicationEvents events;
};

class TalonEditorTest : public test::TalonCasebookTest {
protected:
    // Opens a frame for a talon that is not stored yet. The contact type selects the counter that
    // starts at 1, and "-1" stands for a true emergency flag while "0" is false: with "1" and "-1"
    // the spins cxSpinContactType1 and cxSpinEmergency1 both show 1. The result may be null, so
    // callers assert on it before using it.
    TfrmTalonEdit* OpenNewEditor(const QString& contactType, const QString& emergency)
    {
        TfrmTalonEdit* editor = test::OpenModuleFrame<TfrmTalonEdit>(
            *m_module, m_owner, TModuleCommand::mcNew, TViewState::vsNew, -1,
            {{QStringLiteral("ContactType"), contactType}, {QStringLiteral("Emergency"), emergency}});
        // InitializeFrame is a separate step after opening. The null check leaves a failed open to
        // the caller's ASSERT_NE instead of crashing here.
        if (editor)
            editor->InitializeFrame();
        return editor;
    }

    // Looks up a control by object name at any depth below the editor. It throws instead of
    // returning null, so a renamed control, or one whose class no longer matches Control, fails
    // the test with the name in the message and callers can use the reference unchecked.
    template <typename Control>
    static Control& Child(const TfrmTalonEdit& editor, const char* name)
    {
        auto* control = editor.findChild<Control*>(QString::fromLatin1(name));
        if (!control)
            throw Exception(QStringLiteral("no control %1").arg(QString::fromLatin1(name)));
        return *control;
    }

    // Every mandatory choice made, one main diagnosis.
    static void FillMandatory(TfrmTalonEdit& editor)
    {
        // Index 1 is a real choice, while index 0 of the territory list counts as missing when
        // saving. ComboSpecialityCode is not set here because a new talon already opens with a
        // speciality selected.
        for (const char* name : {"ComboPayer", "ComboTerritory", "ComboUnitType", "ComboEpisode", "ComboKPV_KODS"})
            Child<QComboBox>(editor, name).setCurrentIndex(1);
        // The third argument makes this the main diagnosis. A save accepts exactly one of them, so
        // a test that adds a second or unchecks this one gets a refusal.
        editor.AddDiagnosis(QStringLiteral("J06.9"), QStringLiteral("Acute upper respiratory infection"), true, false);
    }

    // A diagnosis of Märta's casebook named after its code.
    void SaveDiagnosis(const QString& code, bool main, const QDateTime& when)
    {
        // The name is derived from the code, for example "R05 name", so that tests can find the
        // entry by name and tell the code column from the name column. An editor that is to start
        // with the diagnosis must be opened after this call.
        test::SaveNewDiagnose(Anna(), {.patientId = m_marta,
                                       .journalTypeId = m_primary,
                                       .code = code,
                                       .name = code + QStringLiteral(" name"),
                                       .main = main,
                                       .dataDate = when});
    }

    // Returns the texts from the top row down, so comparing the list checks the order of the rows
    // as well as their content.
    static QStringList Column(const QTreeWidget& list, int column)
    {
        QStringList texts;
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            texts << list.topLevelItem(row)->text(column);
        return texts;
    }

    // Counts rows in the table itself, without going through the editor or the facade, so that a
    // refused save is proved by what the database holds.
    int StoredTalons() { return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM talons")).ExecScalar().toInt(); }

    // Owner passed for the opened frames. It stays hidden until a test shows it, and as a member
    // of this class it is destroyed before the members inherited from the casebook fixture.
    QWidget m_owner;
};

// The contact is counted by the program while the frame opens, so it must not look like an edit by
// the user. The payer change at the end is the counter-check that the modified mark does react to
// a real change.
TEST_P(TalonEditorTest, ANewTalonCountsTheCommandsContactWithoutMarkingTheFrameModified)
{
    TfrmTalonEdit* editor = OpenNewEditor(QStringLiteral("1"), QStringLiteral("-1"));
    ASSERT_NE(editor, nullptr);
    const int totals[] = {Child<QSpinBox>(*editor, "cxSpinContactType0").value(),
                          Child<QSpinBox>(*editor, "cxSpinContactType1").value(),
                          Child<QSpinBox>(*editor, "cxSpinContactType2").value()};
    EXPECT_EQ(totals[0], 0);
    EXPECT_EQ(totals[1], 1);
    EXPECT_EQ(totals[2], 0);
    EXPECT_EQ(Child<QSpinBox>(*editor, "cxSpinEmergency1").value(), 1);
    EXPECT_EQ(Child<QSpinBox>(*editor, "cxSpinEmergency0").value(), 0);
    EXPECT_FALSE(editor->IsModified());
    EXPECT_EQ(Child<QComboBox>(*editor, "ComboSpecialityCode").currentText(), QStringLiteral("A157 - Bernu nefrologs"));
    Child<QComboBox>(*editor, "ComboPayer").setCurrentIndex(2);
    EXPECT_TRUE(editor->IsModified());
}

// The same stored talon is continued twice, and the StartDate parameter decides whether another
// contact is counted. With 1 March the total becomes 2, with the working date it is 1, so one day
// is not counted twice. The party's data date must differ from 1 March 2026, or both cases would
// give the same input and expect different totals.
TEST_P(TalonEditorTest, ContinuingATalonOnAnotherDayLoadsItAndCountsTheContact)
{
    const QString talonId = AddMartaTalon(QDate(2026, 3, 1));
    const struct {
        QString startDate;
        int total;
    } cases[] = {{QStringLiteral("2026-03-01"), 2}, {m_casebook.party.GetDataDate().date().toString(Qt::ISODate), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startDate.toStdString());
        TfrmTalonEdit* editor = test::OpenModuleFrame<TfrmTalonEdit>(*m_module, m_owner, TModuleCommand::mcEdit,
                                                                     TViewState::vsEdit, -1,
                                                                     {{QStringLiteral("TALONGUID"), talonId},
                                                                      {QStringLiteral("Continue"), QStringLiteral("Continue")},
                                                                      {QStringLiteral("StartDate"), c.startDate},
                                                                      {QStringLiteral("ContactType"), QStringLiteral("0")},
                                                                      {QStringLiteral("Emergency"), QStringLiteral("0")}});
        ASSERT_NE(editor, nullptr);
        editor->InitializeFrame();
        EXPECT_EQ(Child<QSpinBox>(*editor, "cxSpinContactType0").value(), c.total);
        // Asserted, not just expected, because the next checks dereference row 0.
        ASSERT_EQ(editor->Diagnoses().topLevelItemCount(), 1);
        EXPECT_EQ(editor->Diagnoses().topLevelItem(0)->text(2), QStringLiteral("J06.9"));
        EXPECT_EQ(editor->Diagnoses().topLevelItem(0)->checkState(0), Qt::Checked);
        EXPECT_EQ(Child<QComboBox>(*editor, "ComboPayer").currentText(), QStringLiteral("Valsts"));
        // The contact added by continuing is the program's own change, so the frame still counts
        // as unmodified.
        EXPECT_FALSE(editor->IsModified());
        // Nothing was saved, so the next round opens a fresh editor on the same stored talon.
        delete editor;
    }
}

TEST_P(TalonEditorTest, AStoredTalonShowsItsSeriesNumberAndVersionAndItsSaveAnnouncesTheCommandsRow)
{
    const QString talonId = AddMartaTalon(QDate(2026, 3, 1));
    // The value 77 is the row the command came from. The editor has to carry it until the save,
    // whose announcement is expected to name it again.
    TfrmTalonEdit* editor = test::OpenModuleFrame<TfrmTalonEdit>(*m_module, m_owner, TModuleCommand::mcEdit, TViewState::vsEdit,
                                                                 77,
                                                                 {{QStringLiteral("TALONGUID"), talonId},
                                                                  {QStringLiteral("ContactType"), QStringLiteral("0")},
                                                                  {QStringLiteral("Emergency"), QStringLiteral("0")}});
    ASSERT_NE(editor, nullptr);
    editor->InitializeFrame();
    // isHidden() is used because the owner is not shown here: isVisible() would be false for every
    // child, whereas isHidden() is true just for widgets that were hidden themselves or not meant
    // to appear.
    EXPECT_FALSE(editor->SerieLabel().isHidden());
    EXPECT_EQ(editor->SerieLabel().text(), QStringLiteral("01"));
    EXPECT_EQ(editor->NumberLabel().text(), QStringLiteral("1"));
    EXPECT_FALSE(editor->VersionInfo().isHidden());
    EXPECT_EQ(editor->VersionInfo().Version(), 1);

    // Listens on the module's bus and on the application's bus, since the test does not care which
    // one carries the announcement. Each message is noted as "number:lParam", so message 1038 for
    // row 77 reads "1038:77".
    QStringList heard;
    for (TZVBusDispatcher* bus : {&m_bus, &ApplicationBus()})
        QObject::connect(bus, &TZVBusDispatcher::WindowMessage, &m_owner,
                         [&heard](uint msg, quintptr, qintptr lParam) { heard << QStringLiteral("%1:%2").arg(msg).arg(lParam); });
    // The payer is left out because the stored talon already brings one. The other choices are
    // made here so that the save is not refused for a missing mandatory field.
    for (const char* name : {"ComboTerritory", "ComboSpecialityCode", "ComboUnitType", "ComboEpisode", "ComboKPV_KODS"})
        Child<QComboBox>(*editor, name).setCurrentIndex(1);
    ASSERT_TRUE(editor->Save());
    // Delivers events still waiting in the queue, so that an announcement which was posted and not
    // sent directly is heard before the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(heard.contains(QStringLiteral("1038:77"))) << heard.join(u' ').toStdString();
    delete editor;

    // A talon that was not stored yet has no series, number or version, so the three widgets have
    // to be hidden and not merely empty.
    TfrmTalonEdit* fresh = OpenNewEditor(QStringLiteral("0"), QStringLiteral("0"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->SerieLabel().isHidden());
    EXPECT_TRUE(fresh->NumberLabel().isHidden());
    EXPECT_TRUE(fresh->VersionInfo().isHidden());
}

// QTreeWidgetItem flags cover a whole row, so making the code editable makes the check box columns
// editable too unless they are held back by column. An editor opened there would write its text
// back when left and so mark an untouched talon as modified.
TEST_P(TalonEditorTest, TheCheckBoxColumnsOfTheDiagnosesOpenNoTextEditorThatWouldMarkTheTalonChanged)
{
    const QString talonId = AddMartaTalon(QDate(2026, 3, 1));
    TfrmTalonEdit* editor = test::OpenModuleFrame<TfrmTalonEdit>(*m_module, m_owner, TModuleCommand::mcEdit, TViewState::vsEdit,
                                                                 -1,
                                                                 {{QStringLiteral("TALONGUID"), talonId},
                                                                  {QStringLiteral("ContactType"), QStringLiteral("0")},
                                                                  {QStringLiteral("Emergency"), QStringLiteral("0")}});
    ASSERT_NE(editor, nullptr);
    editor->InitializeFrame();
    m_owner.show();
    QTreeWidget& list = editor->Diagnoses();
    ASSERT_EQ(list.topLevelItemCount(), 1);
    // What the list's current-cell trigger does when it gets the focus, and what leaving it does.
    const auto openAndLeave = [&list](int column) {
        const QModelIndex cell = list.model()->index(0, column);
        list.edit(cell);
        QWidget* cellEditor = list.indexWidget(cell);
        if (cellEditor)
            emit list.itemDelegateForIndex(cell)->commitData(cellEditor);
        return cellEditor != nullptr;
    };
    EXPECT_FALSE(openAndLeave(0)) << "Main";
    EXPECT_FALSE(openAndLeave(1)) << "Complication";
    EXPECT_FALSE(editor->IsModified());
    EXPECT_EQ(list.topLevelItem(0)->checkState(0), Qt::Checked);
    // The counter-check for the two columns above: edit() does open an editor where one is wanted,
    // so their false results are not just a view that refuses every edit. Writing back the same
    // code must not count as a change either.
    EXPECT_TRUE(openAndLeave(2)) << "the code is typed";
    EXPECT_FALSE(editor->IsModified()) << "the code left as it was";
}

TEST_P(TalonEditorTest, OnlyTheInsurerPayerEnablesTheInsurerChoice)
{
    TfrmTalonEdit* editor = OpenNewEditor(QStringLiteral("0"), QStringLiteral("0"));
    ASSERT_NE(editor, nullptr);
    auto& payer = Child<QComboBox>(*editor, "ComboPayer");
    auto& insurer = Child<QComboBox>(*editor, "ComboInsurance");
    // An insurer is chosen first so that switching the payer away has something to undo: the list
    // must be disabled and also fall back to index 0, or a hidden insurer would stay with the
    // talon.
    payer.setCurrentIndex(kTalonInsurerPayerIndex);
    ASSERT_TRUE(insurer.isEnabled());
    insurer.setCurrentIndex(2);
    payer.setCurrentIndex(1);
    EXPECT_FALSE(insurer.isEnabled());
    EXPECT_EQ(insurer.currentIndex(), 0);

    editor->show();
    // The payer stands at 1 here, so this is a genuine change of index. QComboBox reports it
    // through currentIndexChanged but not through activated, which it keeps for choices made by
    // the user.
    payer.setCurrentIndex(kTalonInsurerPayerIndex);
    EXPECT_FALSE(insurer.view()->isVisible()) << "a payer set by the program opens nothing";
    // Emitting activated stands for the user's click, and opening the insurer list has to hang on
    // this signal.
    emit payer.activated(kTalonInsurerPayerIndex);
    EXPECT_TRUE(insurer.view()->isVisible()) << "the user's choice opens the insurer list";
    // Closes the popup so that it is not left open when the test ends.
    insurer.hidePopup();
}

// Stores a complete talon through the editor and reads it back through the facade, so the checks
// see the stored codes and not the controls' own state.
TEST_P(TalonEditorTest, SaveStoresTheCodesAndStartsTheSeriesWithTheNumberGiven)
{
    TfrmTalonEdit* editor = OpenNewEditor(QStringLiteral("0"), QStringLiteral("0"));
    ASSERT_NE(editor, nullptr);
    FillMandatory(*editor);
    // Adding the same code twice must give one row with a count of 2, which is checked on the
    // stored manipulations below.
    editor->AddManipulation(QStringLiteral("01016"), QStringLiteral("Apskate"));
    editor->AddManipulation(QStringLiteral("01016"), QStringLiteral("Apskate"));
    // Queued before Save(), which asks for the first number of the series while it runs. The
    // answer 1001 has to come back as the talon's number.
    m_dialogs.AnswerText(QStringLiteral("1001"));

    ASSERT_TRUE(editor->Save());

    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].caption, QStringLiteral("Serial Number"));
    // The list supplies the new talon's ID, which the test cannot know beforehand and needs for
    // GetTalon.
    const FacadeDataSet listed = FacadeProxy::Call(Anna(), TalonLvFacade::GetPatientTalons, m_norrby, m_marta);
    ASSERT_EQ(listed->RecordCount(), 1);
    listed->First();
    auto [talon, manipulations, groups, diagnoses] = FacadeProxy::Call(Anna(), TalonLvFacade::GetTalon,
                                                                       listed->FieldByName(kTalonID).AsString(), m_norrby);
    talon->First();
    EXPECT_EQ(talon->FieldByName(kNumber).AsInteger(), 1001);
    // FillMandatory chose index 1 in the lists. What is stored is the code behind the entry, "0"
    // for this payer and "10" for the territory, not the index or the shown text.
    EXPECT_EQ(talon->FieldByName(kPayerCode).AsString(), QStringLiteral("0"));
    EXPECT_EQ(talon->FieldByName(kTerritoryCode).AsString(), QStringLiteral("10"));
    EXPECT_EQ(talon->FieldByName(kSpecialityCode).AsString(), QStringLiteral("A157"));
    // With a payer other than the insurer the field is stored as null, not as an empty string.
    EXPECT_TRUE(talon->FieldByName(kInsurerCode).IsNull());
    EXPECT_EQ(talon->FieldByName(kDiagnoseCode).AsString(), QStringLiteral("J06.9"));
    EXPECT_EQ(talon->FieldByName(kVisitAll).AsInteger(), 1);
    EXPECT_EQ(talon->FieldByName(kOwnedBy).AsInteger(), m_annaDataId);
    ASSERT_EQ(manipulations->RecordCount(), 1);
    manipulations->First();
    EXPECT_EQ(manipulations->FieldByName(kCount).AsInteger(), 2);
    EXPECT_FALSE(editor->IsModified());
}

// Each case starts from a talon that could be saved and spoils one thing, so the warning can be
// traced to that change. A refusal has to show one warning, switch to the tab with the faulty
// input, keep the rows and the modified mark, and store nothing.
TEST_P(TalonEditorTest, ARefusedSaveWarnsShowsItsTabAndKeepsTheInput)
{
    const struct {
        const char* what;
        std::function<void(TfrmTalonEdit&)> change;
        // The expected text is compared in full, so it has to follow the editor's wording letter
        // for letter.
        const char* message;
        int tab;
    } cases[] = {
        {"two main diagnoses",
         [](TfrmTalonEdit& editor) { editor.AddDiagnosis(QStringLiteral("R05"), QStringLiteral("Cough"), true, false); },
         "Only one Main Diagnois allowed", TfrmTalonEdit::kGeneralTab},
        {"no main diagnosis", [](TfrmTalonEdit& editor) { editor.Diagnoses().topLevelItem(0)->setCheckState(0, Qt::Unchecked); },
         "Main Diagnois is missing", TfrmTalonEdit::kGeneralTab},
        {"no territory", [](TfrmTalonEdit& editor) { Child<QComboBox>(editor, "ComboTerritory").setCurrentIndex(0); },
         "Mandatory field Territory code is missing", TfrmTalonEdit::kAdditionalTab},
        {"a short referral code",
         [](TfrmTalonEdit& editor) {
             // Ten digits are one short of the 11 characters demanded. The radio button is set
             // first, so the talon has the referral to which the code belongs.
             Child<QRadioButton>(editor, "RadioReferr2").setChecked(true);
             Child<QLineEdit>(editor, "EditCodeSender").setText(QStringLiteral("1234567890"));
         },
         "Senders person code not valid. Must be 11 characters.", TfrmTalonEdit::kAdditionalTab},
        {"more contacts than days", [](TfrmTalonEdit& editor) { Child<QSpinBox>(editor, "cxSpinContactType2").setValue(1); },
         "Too many contacts. Only one per day allowed", TfrmTalonEdit::kGeneralTab},
    };
    // In the last case the editor has already counted one contact of type 0 on opening, so setting
    // type 2 to 1 makes two contacts and breaks the rule of one per day.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TfrmTalonEdit* editor = OpenNewEditor(QStringLiteral("0"), QStringLiteral("0"));
        ASSERT_NE(editor, nullptr);
        FillMandatory(*editor);
        c.change(*editor);
        // Taken after the change, because the first case has two rows by now and the others one.
        const int diagnoses = editor->Diagnoses().topLevelItemCount();
        m_dialogs.AnswerMessage(mrOk);
        // The dialog log keeps growing through the loop, so the refusal is recognised by exactly
        // one call more than before and the newest entry is the one examined.
        const size_t asked = m_dialogs.Calls().size();

        EXPECT_FALSE(editor->Save());

        ASSERT_EQ(m_dialogs.Calls().size(), asked + 1);
        EXPECT_EQ(m_dialogs.Calls().back().text, QString::fromLatin1(c.message));
        EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtWarning);
        EXPECT_EQ(editor->Pages().currentIndex(), c.tab);
        EXPECT_EQ(editor->Diagnoses().topLevelItemCount(), diagnoses);
        EXPECT_TRUE(editor->IsModified());
        // This holds over the whole loop, so a talon stored by an earlier case would show up here
        // too.
        EXPECT_EQ(StoredTalons(), 0);
        delete editor;
    }
}

TEST_P(TalonEditorTest, ThePickerFiltersByLeadingDigitsAndAPickedManipulationAgainCountsTwice)
{
    // The shared list has to exist before it can be filled. Its entries are written "name=code",
    // and two of the three codes begin with 03.
    EnsureTalonManipulations();
    TalonManipulations->AssignFrom(
        {QStringLiteral("Apskate=01016"), QStringLiteral("Vizīte=03070"), QStringLiteral("Konsultācija=03085")});
    TfrmTalonEdit* editor = OpenNewEditor(QStringLiteral("0"), QStringLiteral("0"));
    ASSERT_NE(editor, nullptr);
    QStringList shownCodes;
    QString countText;
    QString typed;
    // Runs inside the picker's modal loop, while the click() that opened it is still waiting. It
    // types a filter, notes and checks the rows left visible, and accepts the dialog so that
    // click() can return.
    const auto pickAll03 = [&](TFormSelectManipulations& picker) {
        // The letters are mixed in to show that the filter drops them: "a0x3" must arrive as "03".
        QTest::keyClicks(&picker.Filter(), QStringLiteral("a0x3"));
        typed = picker.Filter().text();
        shownCodes.clear();
        for (int at = 0; at < picker.List().topLevelItemCount(); ++at) {
            QTreeWidgetItem* item = picker.List().topLevelItem(at);
            // The filter hides rows and leaves them in the list, so hidden ones have to be skipped
            // or 01016 would be picked as well.
            if (item->isHidden())
                continue;
            shownCodes << item->text(0);
            item->setCheckState(0, Qt::Checked);
        }
        countText = picker.CountLabel().text();
        picker.accept();
    };
    test::OnNextModal<TFormSelectManipulations>(pickAll03);
    Child<QToolButton>(*editor, "ButtonAddManiList").click();
    EXPECT_EQ(typed, QStringLiteral("03"));
    EXPECT_EQ(shownCodes, (QStringList{"03070", "03085"}));
    EXPECT_EQ(countText, QStringLiteral("Selectable manipulations: 2"));

    // The handler serves one dialog, so it is set again for the second click. Picking the same two
    // codes once more must raise their counts to 2 and add no rows.
    test::OnNextModal<TFormSelectManipulations>(pickAll03);
    Child<QToolButton>(*editor, "ButtonAddManiList").click();
    QTreeWidget& rows = editor->Manipulations();
    ASSERT_EQ(rows.topLevelItemCount(), 2);
    EXPECT_EQ(rows.topLevelItem(0)->text(1), QStringLiteral("03070"));
    EXPECT_EQ(rows.topLevelItem(0)->text(0), QStringLiteral("2"));
    EXPECT_EQ(rows.topLevelItem(1)->text(2), QStringLiteral("Konsultācija"));
    EXPECT_TRUE(editor->IsModified());
}

TEST_P(TalonEditorTest, TheDiagnosisModulesNoticeAddsItsNewDiagnosesButNoChronicContactOneNorAListedCode)
{
    TfrmTalonEdit* editor = OpenNewEditor(QStringLiteral("0"), QStringLiteral("0"));
    ASSERT_NE(editor, nullptr);
    // This code is already listed when the notice arrives, so the J06.9 sent below must not appear
    // a second time.
    editor->AddDiagnosis(QStringLiteral("J06.9"), QStringLiteral("Acute upper respiratory infection"), false, false);
    ModuleMessage::TXMLQorModuleMessage message = ModuleMessage::NewQorModuleMessage();
    // Of the six diagnoses sent, four are added. J06.9 is already listed and E11 is both chronic
    // and a contact diagnosis, so these two are dropped. The lower-case j06.9 counts as another
    // code, and E78 and Z00 carry just one of the two flags each. Type "M" makes I10 a main
    // diagnosis.
    const struct {
        const char* code;
        const char* type;
        bool chronic;
        bool contact;
    } sent[] = {{"I10", "M", false, false},   {"J06.9", "S", false, false}, {"E11", "S", true, true},
                {"j06.9", "S", false, false}, {"E78", "S", true, false},    {"Z00", "S", false, true}};
    for (const auto& d : sent) {
        ModuleMessage::TXMLDiagnose diagnosis = message.Module().Diagnose().Add();
        diagnosis.SetName(QStringLiteral("name of ") + QLatin1String(d.code));
        diagnosis.SetCode(QLatin1String(d.code));
        diagnosis.SetChronicDiagnose(d.chronic);
        diagnosis.SetDiagnoseType(QLatin1String(d.type));
        diagnosis.SetContactDiagnose(d.contact);
    }
    const QString text = message.OwnerDocument().ToString();
    // Emptied so that the single command found after the click is the one sent by the New button.
    m_executed.clear();
    Child<QToolButton>(*editor, "ButtonNewDiagnose").click();
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand opened;
    opened.Parse(m_executed.first());
    EXPECT_EQ(opened.GetModuleID(), ModuleIDToInt(TModuleID::miDiagnose)) << "New opens the diagnosis module's editor";
    EXPECT_EQ(opened.GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(opened.ParamCommand().ViewState(), TViewState::vsNew);
    // Flattens each row into one string. The two prefixes are empty when unchecked but the blank
    // after them stays, so a main diagnosis reads "main  I10 ..." with two blanks and a plain one
    // starts with a blank.
    const auto rows = [editor] {
        QStringList rows;
        QTreeWidget& list = editor->Diagnoses();
        for (int index = 0; index < list.topLevelItemCount(); ++index) {
            const QTreeWidgetItem* item = list.topLevelItem(index);
            rows << QStringLiteral("%1%2 %3 %4")
                        .arg(item->checkState(0) == Qt::Checked ? QStringLiteral("main ") : QString())
                        .arg(item->checkState(1) == Qt::Checked ? QStringLiteral("complication ") : QString())
                        .arg(item->text(2), item->text(3));
        }
        return rows;
    };
    const QStringList before = rows();

    editor->ReceiveNewWithData(TModuleID::miLab, text);
    EXPECT_EQ(rows(), before) << "another sender";
    // The XML is cut off after its opening tags. Text that cannot be parsed must leave the rows as
    // they were and must not let an exception out.
    editor->ReceiveNewWithData(TModuleID::miDiagnose, QStringLiteral("<QorModuleMessage><Module>"));
    EXPECT_EQ(rows(), before) << "text that does not parse";

    m_owner.show();
    DiagnosisPoster poster(ApplicationBus());
    poster.events.PostNewWithData(text);
    // Delivers what is queued for the application bus right now, so the rows can be checked
    // without running an event loop.
    QCoreApplication::sendPostedEvents(&ApplicationBus());
    EXPECT_EQ(rows(), (QStringList{before[0], QStringLiteral("main  I10 name of I10"), QStringLiteral(" j06.9 name of j06.9"),
                                   QStringLiteral(" E78 name of E78"), QStringLiteral(" Z00 name of Z00")}))
        << "codes compare with their case; only a chronic contact diagnosis is left out";
    EXPECT_TRUE(editor->IsModified());
}

// A new diagnosis is entered in the other module's editor, which covers this one. The notice must
// therefore be accepted although the talon editor is neither visible nor able to take the focus.
TEST_P(TalonEditorTest, TheDiagnosisModulesNoticeReachesTheEditorWhileItsEditorStandsInFront)
{
    TfrmTalonEdit* editor = OpenNewEditor(QStringLiteral("0"), QStringLiteral("0"));
    ASSERT_NE(editor, nullptr);
    ModuleMessage::TXMLQorModuleMessage message = ModuleMessage::NewQorModuleMessage();
    ModuleMessage::TXMLDiagnose diagnosis = message.Module().Diagnose().Add();
    diagnosis.SetCode(QStringLiteral("I10"));
    diagnosis.SetName(QStringLiteral("Essential hypertension"));
    diagnosis.SetDiagnoseType(QStringLiteral("M"));
    // New rows are appended, so the old count is also the index of the row to examine.
    const int before = editor->Diagnoses().topLevelItemCount();

    // The talon editor is hidden behind the diagnosis editor and cannot take the focus.
    ASSERT_FALSE(m_owner.isVisible());
    DiagnosisPoster poster(ApplicationBus());
    poster.events.PostNewWithData(message.OwnerDocument().ToString());
    QCoreApplication::sendPostedEvents(&ApplicationBus());

    ASSERT_EQ(editor->Diagnoses().topLevelItemCount(), before + 1);
    EXPECT_EQ(editor->Diagnoses().topLevelItem(before)->text(2), QStringLiteral("I10"));
    EXPECT_EQ(editor->Diagnoses().topLevelItem(before)->checkState(0), Qt::Checked);
}

// Renders the filled editor to a picture. grab() paints a widget without it being on screen, and
// the image measures 720 by 820 as long as the device pixel ratio is 1. The file goes to the
// working directory under one fixed name, so a later backend run there replaces it.
TEST_P(TalonEditorTest, AScreenshotShowsTheGeneralPage)
{
    TfrmTalonEdit* editor = OpenNewEditor(QStringLiteral("0"), QStringLiteral("-1"));
    ASSERT_NE(editor, nullptr);
    FillMandatory(*editor);
    editor->AddManipulation(QStringLiteral("01016"), QStringLiteral("Profilaktiska apskate"));
    editor->resize(720, 820);
    const QImage shot = editor->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(720, 820));
    EXPECT_TRUE(shot.save(QStringLiteral("talon-editor.png")));
}

TEST_P(TalonEditorTest, ANewTalonStartsWithTheContactDiagnosesOfTheWorkingDateMainFirst)
{
    const QDate today = m_casebook.party.GetDataDate().date();
    // R05 is saved first but I10 is the main diagnosis, so the expected order I10, R05 cannot come
    // from the order of saving. R50 belongs to the day before and must be left out.
    SaveDiagnosis(QStringLiteral("R05"), false, QDateTime(today, QTime(8, 0)));
    SaveDiagnosis(QStringLiteral("I10"), true, QDateTime(today, QTime(7, 0)));
    SaveDiagnosis(QStringLiteral("R50"), false, QDateTime(today.addDays(-1), QTime(8, 0)));

    TfrmTalonEdit* editor = OpenNewEditor(QStringLiteral("0"), QStringLiteral("0"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Column(editor->Diagnoses(), 2), QStringList({"I10", "R05"}));
    EXPECT_EQ(Column(editor->Diagnoses(), 3), QStringList({"I10 name", "R05 name"}));
    EXPECT_EQ(editor->Diagnoses().topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(editor->Diagnoses().topLevelItem(1)->checkState(0), Qt::Unchecked);
    // Rows filled in while opening are not an edit by the user.
    EXPECT_FALSE(editor->IsModified());
}

TEST_P(TalonEditorTest, FindAppendsTheDiagnosisChosenFromThePatientsDiagnoses)
{
    // Dated apart from the working date, so the new talon starts without it and it can come in
    // through the Find dialog alone.
    SaveDiagnosis(QStringLiteral("R05"), false, QDateTime(QDate(2026, 2, 1), QTime(8, 0)));
    TfrmTalonEdit* editor = OpenNewEditor(QStringLiteral("0"), QStringLiteral("0"));
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->Diagnoses().topLevelItemCount(), 0);
    auto& find = Child<QToolButton>(*editor, "ButtonFindDiagnose");
    EXPECT_EQ(find.text(), QStringLiteral("Find"));

    // Prepares the handler for the next Find dialog. The inner lambda copies the flag, because it
    // runs during the later click, when this call has long returned.
    const auto pick = [](bool accept) {
        test::OnNextModal<TFormGetPatDia>([accept](TFormGetPatDia& dialog) {
            TZVDiagnosPicker& list = *dialog.Frame()->List();
            // The diagnosis is selected in both runs, so the cancelled one proves that a selection
            // is discarded and not that nothing was chosen.
            list.setCurrentIndex(list.findText(QStringLiteral("R05 name")));
            test::Control<QPushButton>(dialog, accept ? "btnOK" : "btnCancel")->click();
        });
    };
    pick(false);
    find.click();
    EXPECT_EQ(editor->Diagnoses().topLevelItemCount(), 0) << "a cancelled pick adds nothing";
    EXPECT_FALSE(editor->IsModified());

    pick(true);
    find.click();
    ASSERT_EQ(editor->Diagnoses().topLevelItemCount(), 1);
    const QTreeWidgetItem& row = *editor->Diagnoses().topLevelItem(0);
    EXPECT_EQ(row.text(2), QStringLiteral("R05"));
    EXPECT_EQ(row.text(3), QStringLiteral("R05 name"));
    EXPECT_EQ(row.checkState(0), Qt::Unchecked);
    // The appended row also becomes the current one, compared by address.
    EXPECT_EQ(editor->Diagnoses().currentItem(), &row);
    EXPECT_TRUE(editor->IsModified());
}

TEST_P(TalonEditorTest, AddAppendsAnEmptyDiagnosisAndPutsTheCursorOnIt)
{
    TfrmTalonEdit* editor = OpenNewEditor(QStringLiteral("0"), QStringLiteral("0"));
    ASSERT_NE(editor, nullptr);
    editor->AddDiagnosis(QStringLiteral("J06.9"), QStringLiteral("Acute upper respiratory infection"), true, false);
    m_owner.show();
    m_owner.activateWindow();
    // A widget has the keyboard focus only inside the active window, so the focus check at the end
    // would mean nothing before the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_owner));
    // Puts the focus somewhere else first. A click() from code does not move it, so the list can
    // have it afterwards only if adding the row put it there.
    Child<QToolButton>(*editor, "ButtonFindDiagnose").setFocus();

    Child<QToolButton>(*editor, "ButtonAddDiagnose").click();

    QTreeWidget& list = editor->Diagnoses();
    ASSERT_EQ(list.topLevelItemCount(), 2);
    const QTreeWidgetItem& added = *list.topLevelItem(1);
    EXPECT_TRUE(added.text(2).isEmpty());
    EXPECT_TRUE(added.text(3).isEmpty());
    EXPECT_EQ(added.checkState(0), Qt::Unchecked);
    EXPECT_EQ(added.checkState(1), Qt::Unchecked);
    EXPECT_EQ(list.currentItem(), &added);
    EXPECT_TRUE(list.hasFocus());
}

TEST_P(TalonEditorTest, AManipulationsCountIsEditedAsAWholeNumber)
{
    TfrmTalonEdit* editor = OpenNewEditor(QStringLiteral("0"), QStringLiteral("0"));
    ASSERT_NE(editor, nullptr);
    editor->AddManipulation(QStringLiteral("01016"), QStringLiteral("Profilaktiska apskate"));
    m_owner.show();
    QTreeWidget& list = editor->Manipulations();
    QTreeWidgetItem& row = *list.topLevelItem(0);

    list.editItem(&row, 0);
    // Item views create their cell editors as children of the viewport, so the spin box is found
    // there by its type.
    auto* count = list.viewport()->findChild<QSpinBox*>();
    ASSERT_NE(count, nullptr) << "the count is edited in a spin edit";
    EXPECT_EQ(count->value(), 1);
    QTest::keyClicks(count, QStringLiteral("x"));
    EXPECT_EQ(count->value(), 1) << "letters cannot be typed";
    count->setValue(4);
    // setValue() changes the spin box alone. The commit writes 4 into the row, and it relies on
    // column 0 having a delegate of its own, since itemDelegateForColumn() returns null otherwise.
    emit list.itemDelegateForColumn(0)->commitData(count);

    EXPECT_EQ(row.text(0), QStringLiteral("4"));
    EXPECT_TRUE(editor->IsModified());
}

TEST_P(TalonEditorTest, AReferralPresetFillsTheReferringPhysiciansCodes)
{
    bool created = true;
    // The presets are read from the user's settings, so they have to be written before the editor
    // opens. Each holds a name, a person code, a speciality code and a unit code, in this order.
    TRegItem* talonItem = m_casebook.session.Settings()->FindOrAdd(TalonSettingsPath(), created);
    WriteTalonReferrals(
        *talonItem,
        {{QStringLiteral("Dr Ozols"), QStringLiteral("12345678901"), QStringLiteral("P02"), QStringLiteral("123456789")},
         {QStringLiteral("Dr Liepa"), QStringLiteral("23456789012"), QStringLiteral("A157"), QStringLiteral("234567890")}});
    TfrmTalonEdit* editor = OpenNewEditor(QStringLiteral("0"), QStringLiteral("0"));
    ASSERT_NE(editor, nullptr);
    auto& presets = Child<QComboBox>(*editor, "ComboSender");
    ASSERT_EQ(presets.count(), 2);
    EXPECT_EQ(presets.itemText(1), QStringLiteral("Dr Liepa"));
    // Selecting an entry from code does not emit activated, so the signal is sent by hand to stand
    // for the user's choice. The second preset is used so that a mix-up with the first would show.
    presets.setCurrentIndex(1);
    emit presets.activated(1);
    EXPECT_EQ(Child<QLineEdit>(*editor, "EditCodeSender").text(), QStringLiteral("23456789012"));
    EXPECT_EQ(Child<QLineEdit>(*editor, "EditUnitCodeSender").text(), QStringLiteral("234567890"));
    EXPECT_EQ(Child<QComboBox>(*editor, "ComboSpecialityCodeSender").currentText(), QStringLiteral("A157"));
}

// The fields send no change signal when the same texts are set again. The modified mark must
// therefore come from the choice itself and not from the controls it fills.
TEST_P(TalonEditorTest, ChoosingAReferralPresetMarksTheTalonModifiedThoughItsCodesAreAlreadyShown)
{
    bool created = true;
    TRegItem* talonItem = m_casebook.session.Settings()->FindOrAdd(TalonSettingsPath(), created);
    WriteTalonReferrals(*talonItem, {{QStringLiteral("Dr Ozols"), QStringLiteral("12345678901"), QStringLiteral("P02"),
                                      QStringLiteral("123456789")}});
    TfrmTalonEdit* editor = OpenNewEditor(QStringLiteral("0"), QStringLiteral("0"));
    ASSERT_NE(editor, nullptr);
    auto& presets = Child<QComboBox>(*editor, "ComboSender");
    ASSERT_EQ(presets.count(), 1);
    // The first choice fills the fields. Once the mark is cleared, the same choice can be repeated
    // with identical texts.
    emit presets.activated(0);
    ASSERT_EQ(Child<QLineEdit>(*editor, "EditCodeSender").text(), QStringLiteral("12345678901"));
    editor->ClearModified();
    ASSERT_FALSE(editor->IsModified());

    emit presets.activated(0);
    EXPECT_TRUE(editor->IsModified()) << "the same preset chosen again changes no field but is a change";
}

TEST_P(TalonEditorTest, TheCommentRunsTheUsersAutoCorrections)
{
    std::unique_ptr<DataSet> corrections = FacadeProxy::Call(Anna(), FrameSetFacade::GetAutoCorrections);
    corrections->Append();
    // The correction belongs to the user who opens the editor. It is saved before the editor is
    // opened below.
    corrections->FieldByName(QStringLiteral("UserID")).SetAsInteger(m_annaUserId);
    corrections->FieldByName(QStringLiteral("KeySequence")).SetAsString(QStringLiteral("bt"));
    corrections->FieldByName(QStringLiteral("Substitute")).SetAsString(QStringLiteral("blodtryck"));
    corrections->Post();
    ASSERT_EQ(FacadeProxy::Call(Anna(), FrameSetFacade::SaveAutoCorrections, *corrections), 1);
    TfrmTalonEdit* editor = OpenNewEditor(QStringLiteral("0"), QStringLiteral("0"));
    ASSERT_NE(editor, nullptr);
    auto& comment = Child<QPlainTextEdit>(*editor, "MemoComment");
    // The text is typed key by key, because a correction reacts to typing.
    QTest::keyClicks(&comment, QStringLiteral("hogt bt"));
    // The blank ends the word and triggers the replacement of "bt" by "blodtryck". It is kept
    // itself, hence the blank at the end of the expected text.
    QTest::keyClick(&comment, Qt::Key_Space);
    EXPECT_EQ(comment.toPlainText(), QStringLiteral("hogt blodtryck "));
}

// Runs the tests above once for each backend and puts the backend into the test name.
INSTANTIATE_TEST_SUITE_P(Backends, TalonEditorTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

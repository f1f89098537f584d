/*
 * Drives the case editor through its own controls and checks both what it shows and what the case
 * server has stored, for each of the backends. A test opens a frame with OpenNew or OpenCase,
 * changes controls, saves, and reads the rows back through Stored. Modal dialogs block the click
 * that opens them, so their answers are queued first, with OnNextModal for the item dialogs and
 * the user picker and with m_dialogs for messages. Setting a combo box's index does not send
 * activated, so the tests emit that signal themselves where the editor should react as it does to
 * a user's choice.
 */
#include "CaseCasebookTest.h"
#include "DataRowTable.h"
#include "DateUtils.h"
#include "DemoDataRows.h"
#include "DiagnoseFacade.h"
#include "HealthIssueFacade.h"
#include "CasePlanItemDialog.h"
#include "Case_Edit.h"
#include "ModalDialogs.h"
#include "OccasionTemplateFacade.h"
#include "OptionalDateEdit.h"
#include "ServerTestData.h"
#include "USelectUsers.h"
#include "UZVAddressCard.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace CasePlanFacade;
using namespace CasePlanFacade::Fields;

// Fills the plan item dialog shown next and presses OK.
template <typename Dialog>
void AnswerItemDialog(const QString& name, int status = csActive)
{
    // Call this before the click that opens the dialog, because that click does not return until
    // the dialog closes. The name and status are captured by value, since the function runs after
    // this one has returned.
    test::OnNextModal<Dialog>([name, status](Dialog& dialog) {
        dialog.NameEdit().setText(name);
        dialog.StatusButton(status).click();
        // The word template is required because Dialog is a template parameter; without it the
        // compiler reads the following angle bracket as a comparison.
        dialog.template findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
}

// Adds to the casebook fixture the ways to open the editor and to store the templates, diagnoses
// and health issues it offers. The tests store these before they open the frame that should list
// them.
class CaseEditTest : public test::CaseCasebookTest {
protected:
    std::unique_ptr<TfrmCaseEdit> OpenNew() { return OpenFrame<TfrmCaseEdit>(TViewState::vsNew); }
    // Each call makes a frame of its own, so a test can hold two editors that were opened on the
    // same version of one case.
    std::unique_ptr<TfrmCaseEdit> OpenCase(const QString& guid)
    {
        return OpenFrame<TfrmCaseEdit>(TViewState::vsEdit, {{QStringLiteral("CaseGUID"), guid}});
    }

    // The newest case of Märta's casebook.
    QString NewestCase()
    {
        // ExecScalar takes the first row, so the sort order makes the choice: the latest creation
        // time first, then case_id where times are equal. The tests that use this store a single
        // case each.
        return SqlQuery(Db(), QStringLiteral("SELECT case_id FROM case_plans ORDER BY created DESC, case_id"))
            .ExecScalar()
            .toString();
    }

    // Stores a template for the primary casebook type with the occasions in list order and no
    // activities, and returns the result of SaveTemplate.
    int AddTemplate(const QString& name, const QStringList& occasions)
    {
        namespace templates = OccasionTemplateFacade;
        // Templates are stored in a session opened with unit administrator level, separate from
        // that of Anna, the login user of the editor tests.
        const FacadeSession admin{kEmbeddedServerName, OpenSession(m_boUserId, m_norrby, kUnitAdminLevel, m_boDataId), m_norrby};
        auto [templateRow, templateOccasions, templateActivities] = FacadeProxy::Call(admin, templates::NewTemplate);
        templateRow->Append();
        templateRow->FieldByName(templates::Fields::kJournalTypeID).SetValue(m_primary);
        templateRow->FieldByName(templates::Fields::kName).SetAsString(name);
        templateRow->Post();
        // The position in the list becomes the sort order, counted from 0: "Nurse", "Doctor" is
        // stored as 0 and 1.
        for (int o = 0; o < occasions.size(); ++o) {
            templateOccasions->Append();
            templateOccasions->FieldByName(templates::Fields::kSortOrder).SetValue(o);
            templateOccasions->FieldByName(templates::Fields::kName).SetAsString(occasions[o]);
            templateOccasions->Post();
        }
        // The activities recordset is still empty here, but SaveTemplate takes the template as a
        // whole, so all three recordsets are passed.
        return FacadeProxy::Call(admin, templates::SaveTemplate, *templateRow, *templateOccasions, *templateActivities);
    }

    // A diagnosis of Märta's casebook written at the time, with its complements (code, name); its
    // row id.
    int AddDiagnosis(const QString& code, const QString& name, bool chronic, const QDateTime& written,
                     const QList<std::pair<QString, QString>>& complements = {})
    {
        // The diagnosis row is written first because its id is the key that the complements below
        // are stored under.
        const int dataRowId = AddRow(DiagnoseFacade::DiagnoseModule(), written,
                                     {{DiagnoseFacade::Fields::kCode, code},
                                      {DiagnoseFacade::Fields::kName, name},
                                      {DiagnoseFacade::Fields::kChronicDia, chronic}});
        // Complements are numbered from 0 in the order given, each with the version number 1
        // written into the statement.
        int sortOrder = 0;
        for (const auto& [complementCode, complementName] : complements)
            SqlQuery(Db(), QStringLiteral("INSERT INTO diagnose_complements (data_row_id, version, sort_order, code, name) "
                                          "VALUES (:id, 1, :sort, :code, :name)"))
                .Bind(QStringLiteral("id"), dataRowId)
                .Bind(QStringLiteral("sort"), sortOrder++)
                .Bind(QStringLiteral("code"), complementCode)
                .Bind(QStringLiteral("name"), complementName)
                .Exec();
        return dataRowId;
    }

    // A row of the module in Märta's casebook written at the time, with the fields given; its row id.
    int AddRow(const DataRowModule& module, const QDateTime& written, const QList<std::pair<QString, QVariant>>& fields)
    {
        const DataRowTable table(module);
        // Starts from a complete set of values for the patient, casebook type, unit and author, so
        // a caller names only the fields that matter to its test.
        DataRowValues values = DemoFirstVersion(Db(), table, {m_primary, m_norrby, m_annaDataId}, m_marta, written);
        const QList<FieldDef>& defs = table.FieldDefs();
        // The values lie in the same order as the field definitions, so the index of the matching
        // name is also the index to write to. A name that matches no definition is skipped without
        // an error, so a misspelt field shows up only as a missing value in the stored row.
        for (const auto& [field, value] : fields)
            for (int index = 0; index < defs.size(); ++index)
                if (defs[index].name == field)
                    values[index] = value;
        table.InsertVersion(Db(), values);
        return values[int(DataRowColumn::DataRowID)].toInt();
    }

    // A health issue of Märta's casebook stored by Anna; its row id.
    int AddHealthIssue(const QString& name, const QDateTime& started)
    {
        // The issue goes through the facade as a client would send it, unlike the diagnoses, which
        // AddRow writes directly to the table.
        const FacadeDataSet issue = FacadeProxy::Call(Anna(), HealthIssueFacade::kRows.NewRecordset);
        issue->Append();
        issue->FieldByName(kPatientID).SetAsInteger(m_marta);
        issue->FieldByName(kJournalTypeID).SetAsInteger(m_primary);
        issue->FieldByName(HealthIssueFacade::Fields::kName).SetAsString(name);
        issue->FieldByName(HealthIssueFacade::Fields::kStartDate).SetAsDateTime(started);
        issue->Post();
        // The row id is read from the recordset that the save returns, not from the one that was
        // sent.
        const FacadeDataSet saved = FacadeProxy::Call(Anna(), HealthIssueFacade::kRows.SaveRecordset, *issue);
        saved->First();
        return saved->FieldByName(kDataRowID).AsInteger();
    }

    // The stored case row after the editor saved with the first case type.
    FacadeDataSet SavedWithTheFirstCaseType(TfrmCaseEdit& frame)
    {
        // The type has to be chosen before the save: validation refuses a case without one, and
        // the activated signal also fills in the name, which is required as well.
        frame.CaseTypes().setCurrentIndex(0);
        emit frame.CaseTypes().activated(0);
        frame.SaveButton().click();
        // Stored returns five recordsets in a temporary tuple; the case row is moved out so that
        // it outlives the others.
        FacadeDataSet caseRow = std::move(std::get<0>(Stored(NewestCase())));
        caseRow->First();
        return caseRow;
    }

    static QStringList Items(const QComboBox& list)
    {
        QStringList items;
        for (int index = 0; index < list.count(); ++index)
            items << list.itemText(index);
        return items;
    }

    static QStringList Names(const QList<const TZVSelectItem*>& users)
    {
        QStringList names;
        for (const TZVSelectItem* user : users)
            names << user->Name;
        return names;
    }

    // The first column of the top-level rows in display order, so a comparison checks the order of
    // the occasions or activities as well as their names.
    static QStringList Rows(const QTreeWidget& list)
    {
        QStringList names;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            names << list.topLevelItem(i)->text(0);
        return names;
    }
};

TEST_P(CaseEditTest, ANewCaseWithAnOccasionAndAnActivityIsStoredWithItsPlan)
{
    auto frame = OpenNew();
    EXPECT_EQ(frame->PatientID(), m_marta);
    EXPECT_EQ(frame->CaseBooks().currentData().toInt(), m_primary);
    EXPECT_FALSE(frame->CaseBooks().isEnabled());
    EXPECT_EQ(frame->CareLiables().count(), 1) << "the login user is the first care provider";
    EXPECT_FALSE(frame->Button(QStringLiteral("btnAddPatient")).isVisibleTo(frame.get()));
    // There is no occasion yet that an activity could belong to.
    EXPECT_FALSE(frame->Button(QStringLiteral("btnNewActivity")).isEnabled());

    frame->CaseTypes().setCurrentIndex(0);
    emit frame->CaseTypes().activated(0);
    EXPECT_EQ(frame->NameEdit().text(), QStringLiteral("Care plan")) << "the type names the case";
    frame->Pages().setCurrentIndex(1);
    // The answer is queued before the click. The new occasion takes the focus, so the activity
    // added next goes under it without a call to FocusOccasion.
    AnswerItemDialog<TZVNewOccasion>(QStringLiteral("Nurse visit"));
    frame->Button(QStringLiteral("btnNewOccasion")).click();
    AnswerItemDialog<TZVActivity>(QStringLiteral("Weight"), csPending);
    frame->Button(QStringLiteral("btnNewActivity")).click();
    EXPECT_EQ(Rows(frame->OccasionList()), QStringList({"Nurse visit"}));
    EXPECT_EQ(Rows(frame->ActivityList()), QStringList({"Weight"}));
    ASSERT_TRUE(frame->SaveButton().isEnabled());

    // The frame gets a fixed size and is shown before each of the two pages is grabbed; the images
    // are written to the current directory of the test run.
    frame->resize(900, 700);
    frame->Pages().setCurrentIndex(0);
    frame->show();
    ASSERT_TRUE(frame->grab().toImage().save(QDir::current().filePath(QStringLiteral("case-editor.png"))));
    frame->Pages().setCurrentIndex(1);
    ASSERT_TRUE(frame->grab().toImage().save(QDir::current().filePath(QStringLiteral("case-editor-plan.png"))));

    frame->SaveButton().click();

    auto [caseRow, occasions, activities, careProviders, links] = Stored(NewestCase());
    caseRow->First();
    EXPECT_EQ(caseRow->FieldByName(kName).AsString(), QStringLiteral("Care plan"));
    EXPECT_EQ(caseRow->FieldByName(kType).AsInteger(), m_carePlanType);
    EXPECT_EQ(caseRow->FieldByName(kPatientID).AsInteger(), m_marta);
    EXPECT_EQ(Column(*occasions, kName), QStringList({"Nurse visit"}));
    EXPECT_EQ(Column(*activities, kName), QStringList({"Weight"}));
    // Column gives the values as text, so the pending status chosen in the dialog is compared as
    // "1".
    EXPECT_EQ(Column(*activities, kStatus), QStringList({"1"}));
    // The test never picks a care provider; the stored one is the login user that the editor put
    // in the list when it opened.
    EXPECT_EQ(Column(*careProviders, kUserDataID), QStringList({QString::number(m_annaDataId)}));
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_P(CaseEditTest, AnEditedCaseIsStoredWholeAsTheNextVersionAndAStaleOneIsRefused)
{
    const QString guid = AddCase(Anna(), {.occasions = {{QStringLiteral("A"), csActive, {{QStringLiteral("a1")}}},
                                                        {QStringLiteral("B"), csActive, {{QStringLiteral("b1")}}},
                                                        {QStringLiteral("C"), csActive, {{QStringLiteral("c1")}}}}});
    auto frame = OpenCase(guid);
    EXPECT_EQ(frame->NameEdit().text(), QStringLiteral("Asthma plan"));
    EXPECT_EQ(Rows(frame->OccasionList()), QStringList({"A", "B", "C"}));
    // Deleting B at position 1 moves C from 2 to 1, so the second call with the same position
    // focuses C and the activity list shows c1.
    frame->FocusOccasion(1);
    frame->Button(QStringLiteral("btnDeleteOccasion")).click();
    frame->FocusOccasion(1);
    EXPECT_EQ(Rows(frame->ActivityList()), QStringList({"c1"}));
    EXPECT_FALSE(frame->Button(QStringLiteral("btnOccasionDown")).isEnabled()) << "the last occasion cannot move down";
    frame->FocusOccasion(0);
    EXPECT_FALSE(frame->Button(QStringLiteral("btnOccasionUp")).isEnabled()) << "the first occasion cannot move up";

    // This editor is opened before the first one saves, so it still holds version 1 when the
    // server goes on to version 2.
    auto second = OpenCase(guid);
    frame->SaveButton().click();
    auto [caseRow, occasions, activities, careProviders, links] = Stored(guid);
    caseRow->First();
    EXPECT_EQ(caseRow->FieldByName(kVersion).AsInteger(), 2);
    EXPECT_EQ(Column(*occasions, kName), QStringList({"A", "C"}));
    // The activities follow their occasions to the new positions: c1 belonged to occasion 2 before
    // the deletion and is stored under 1.
    EXPECT_EQ(Column(*activities, kSortOrderOcc), QStringList({"0", "1"}));

    second->NameEdit().setText(QStringLiteral("Changed meanwhile"));
    second->MarkModified();
    // Save is called directly, not through the button, so that the server's error reaches the test
    // and its code can be compared.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { second->Save(); }), kStaleCaseVersionCode);
    EXPECT_TRUE(second->IsModified()) << "a refused save leaves the editor modified";
}

TEST_P(CaseEditTest, AStatusWithoutItsRadioItemIsKeptWhenTheCaseIsSaved)
{
    const QString guid = AddCase(Anna(), {.status = csDeviation});
    auto frame = OpenCase(guid);
    // The three radio buttons stand for the statuses 0 to 2. The case has a status outside them,
    // so none may appear checked.
    for (int status = 0; status < 3; ++status)
        EXPECT_FALSE(frame->StatusButton(status).isChecked()) << status;
    frame->NameEdit().setText(QStringLiteral("Renamed"));
    frame->MarkModified();
    ASSERT_TRUE(frame->Save());
    auto [caseRow, occasions, activities, careProviders, links] = Stored(guid);
    caseRow->First();
    // With no button checked the editor must send back the status it loaded; a default taken from
    // the buttons would change the case merely by renaming it.
    EXPECT_EQ(caseRow->FieldByName(kStatus).AsInteger(), int(csDeviation));
    EXPECT_EQ(caseRow->FieldByName(kName).AsString(), QStringLiteral("Renamed"));
}

TEST_P(CaseEditTest, ValidationNamesTheFirstMissingPartAndSendsNothing)
{
    // Each entry fills in one more part than the entry before it, which fixes the order of the
    // checks: type, name, care provider. The second sets the index without sending activated, as
    // that signal would name the case and the name check would pass.
    const struct {
        const char* what;
        std::function<void(TfrmCaseEdit&)> prepare;
        QString message;
    } cases[] = {
        {"no case type", [](TfrmCaseEdit&) {}, QStringLiteral("Select a casetype before saving")},
        {"no name", [](TfrmCaseEdit& f) { f.CaseTypes().setCurrentIndex(0); }, QStringLiteral("Select a casename before saving")},
        {"no care provider",
         [](TfrmCaseEdit& f) {
             f.CaseTypes().setCurrentIndex(0);
             f.NameEdit().setText(QStringLiteral("Plan"));
             f.CareLiables().setCurrentRow(0);
             f.btnDelCareLiableClick();
         },
         QStringLiteral("Select a care provider before saveing")},
    };
    for (const auto& c : cases) {
        auto frame = OpenNew();
        c.prepare(*frame);
        // The answer must be waiting before Validate runs, because the message is opened and
        // closed inside that call.
        m_dialogs.AnswerMessage(mrOk);
        EXPECT_FALSE(frame->Validate()) << c.what;
        ASSERT_FALSE(m_dialogs.Calls().empty()) << c.what;
        EXPECT_EQ(m_dialogs.Calls().back().text, c.message) << c.what;
    }
    // In the user's own container no patient comes with the frame. Patient and casebook are both
    // missing here, and the message shows which of them is checked first.
    m_container.kind = ContainerType::ctUser;
    auto myWork = OpenNew();
    myWork->CaseTypes().setCurrentIndex(0);
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(myWork->Validate());
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Select a patient before saving"))
        << "the patient is named before the casebook";
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("case_heads")), 0);
}

TEST_P(CaseEditTest, ThePatientsDiagnosesAreOfferedChronicFirstAndTheChosenOneIsStoredWithTheCase)
{
    const QDateTime written(QDate(2026, 2, 10), QTime(10, 0));
    AddDiagnosis(QStringLiteral("E11"), QStringLiteral("Diabetes"), true, written,
                 {{QStringLiteral("E11.9"), QStringLiteral("Without complications")}});
    const int asthma = AddDiagnosis(QStringLiteral("J45"), QStringLiteral("Asthma"), false, written);
    auto frame = OpenNew();
    QComboBox& list = frame->Diagnoses();
    const QString date = DateToShortStr(false, written);
    // Index 0 is the prompt, 1 and 4 are headings, 2 and 5 are the diagnoses and 3 is the
    // complement of the one above it. A row holds date, code and text between bars, and a
    // complement leaves its date empty.
    EXPECT_EQ(Items(list), QStringList({"[Choose from patient diagnoses]", "Chronic diagnoses", "|" + date + "|E11|Diabetes|",
                                        "||E11.9|Without complications|", "Contact diagnoses", "|" + date + "|J45|Asthma|"}));
    EXPECT_TRUE(frame->DiagnoseButton().isChecked());

    // The choices build on each other in one frame: a heading leaves code and text empty, the
    // complement fills them with its own values, and the asthma row replaces those. The last
    // choice is therefore the one that is saved below.
    const struct {
        int index;
        QString code;
        QString text;
    } choices[] = {{1, QString(), QString()},
                   {3, QStringLiteral("E11.9"), QStringLiteral("Without complications")},
                   {5, QStringLiteral("J45"), QStringLiteral("Asthma")}};
    for (const auto& c : choices) {
        list.setCurrentIndex(c.index);
        emit list.activated(c.index);
        EXPECT_EQ(frame->CodeEdit().text(), c.code) << c.index;
        EXPECT_EQ(frame->TextEdit().text(), c.text) << c.index;
        EXPECT_EQ(list.currentIndex(), 0) << "the list returns to its prompt";
    }
    const FacadeDataSet caseRow = SavedWithTheFirstCaseType(*frame);
    // Only the link that belongs to the chosen kind is set; the health issue link stays null.
    EXPECT_EQ(caseRow->FieldByName(kDiagnoseDataRowID).AsInteger(), asthma);
    EXPECT_TRUE(caseRow->FieldByName(kHealthIssueDataRowID).IsNull());

    // A second frame reads the case back, so the code and text come from what was stored and not
    // from the choice made above.
    auto edit = OpenCase(NewestCase());
    EXPECT_TRUE(edit->DiagnoseButton().isChecked());
    EXPECT_EQ(edit->CodeEdit().text(), QStringLiteral("J45"));
    EXPECT_EQ(edit->TextEdit().text(), QStringLiteral("Asthma"));
}

TEST_P(CaseEditTest, AChosenHealthIssueIsStoredAndTheCaseOpensWithItWithoutLoadingTheList)
{
    const QDateTime started(QDate(2025, 9, 1), QTime(8, 0));
    const int hearing = AddHealthIssue(QStringLiteral("Hearing"), started);
    auto frame = OpenNew();
    frame->HealthIssueButton().click();
    const QString date = DateToShortStr(false, started);
    // A health issue has no code, so the part between the date and the name is empty.
    EXPECT_EQ(Items(frame->Diagnoses()), QStringList({"[Choose from patient Health issues]", "|" + date + "||Hearing|"}));
    // Only the signal is sent and the current index is not moved, so the editor has to take the
    // row from the signal's argument.
    emit frame->Diagnoses().activated(1);
    EXPECT_EQ(frame->TextEdit().text(), QStringLiteral("Hearing"));
    EXPECT_TRUE(frame->CodeEdit().text().isEmpty());
    const FacadeDataSet caseRow = SavedWithTheFirstCaseType(*frame);
    EXPECT_EQ(caseRow->FieldByName(kHealthIssueDataRowID).AsInteger(), hearing);
    EXPECT_TRUE(caseRow->FieldByName(kDiagnoseDataRowID).IsNull());

    auto edit = OpenCase(NewestCase());
    EXPECT_TRUE(edit->HealthIssueButton().isChecked());
    EXPECT_EQ(edit->TextEdit().text(), QStringLiteral("Hearing"));
    EXPECT_EQ(edit->Diagnoses().count(), 0) << "the list waits until the choice is clicked again";
    // The click on the button that is already checked loads the list: the prompt and the one
    // stored issue make two entries.
    edit->HealthIssueButton().click();
    EXPECT_EQ(edit->Diagnoses().count(), 2);
    EXPECT_TRUE(edit->TextEdit().text().isEmpty()) << "a new choice clears the old one";
}

TEST_P(CaseEditTest, ASmallFrameScrollsTheCasePageInsteadOfSqueezingItsControls)
{
    auto frame = OpenNew();
    frame->resize(700, 450);
    frame->show();
    // The layout is worked out in posted events. They have to run before the heights are measured,
    // or the controls would still have their sizes from before the resize.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    for (QWidget* control : std::initializer_list<QWidget*>{&frame->Diagnoses(), &frame->CodeEdit(), &frame->TextEdit(),
                                                            &frame->Button(QStringLiteral("btnClear"))})
        EXPECT_GE(control->height(), control->minimumSizeHint().height()) << control->objectName().toStdString();
}

TEST_P(CaseEditTest, ATemplateReplacesThePlanAndAnotherCasebookInMyWorkEmptiesIt)
{
    AddTemplate(QStringLiteral("Asthma"), {QStringLiteral("Nurse"), QStringLiteral("Doctor")});
    auto frame = OpenNew();
    frame->Pages().setCurrentIndex(1);
    // An occasion entered by hand comes first, so that replacing can be told from appending: after
    // the template there must be two rows, not three.
    AnswerItemDialog<TZVNewOccasion>(QStringLiteral("Own"));
    frame->Button(QStringLiteral("btnNewOccasion")).click();
    frame->Templates().setCurrentIndex(0);
    emit frame->Templates().activated(0);
    EXPECT_EQ(Rows(frame->OccasionList()), QStringList({"Nurse", "Doctor"}));
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "no question before the plan is replaced";

    // The container kind is changed before the frame is opened, so the new frame starts up in the
    // user's own container while the first keeps the state it was opened with.
    m_container.kind = ContainerType::ctUser;
    auto myWork = OpenNew();
    EXPECT_TRUE(myWork->Button(QStringLiteral("btnAddPatient")).isVisibleTo(myWork.get()));
    const auto* card = myWork->findChild<TZVPatientAddressCard*>(QStringLiteral("PatientCard1"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->LineCount(), 6) << "the card's own lines, not doubled";
    // Casebooks are looked up by their type id, so the test does not depend on their order in the
    // list.
    const int primary = myWork->CaseBooks().findData(m_primary);
    myWork->CaseBooks().setCurrentIndex(primary);
    emit myWork->CaseBooks().activated(primary);
    myWork->Templates().setCurrentIndex(0);
    emit myWork->Templates().activated(0);
    // The plan must hold something at this point, or the check that the other casebook empties it
    // would prove nothing.
    ASSERT_EQ(myWork->Plan().OccasionCount(), 2);
    const int school = myWork->CaseBooks().findData(m_school);
    myWork->CaseBooks().setCurrentIndex(school);
    emit myWork->CaseBooks().activated(school);
    EXPECT_TRUE(myWork->Plan().IsEmpty());
    // The only template was stored for the primary casebook type, so the school casebook has none
    // to offer.
    EXPECT_EQ(myWork->Templates().count(), 0);
}

TEST_P(CaseEditTest, EndedStampsTheToDateAndAToDateBeforeTheFromDateIsRefused)
{
    auto frame = OpenNew();
    // The date comes from the fixture's clock, which is set to 2 March 2026.
    frame->StatusButton(csEnded).click();
    EXPECT_EQ(frame->ToDate().Date(), QDate(2026, 3, 2));

    // With the From date on 1 March, the stamped 2 March is valid and 1 February is too early, so
    // exactly one message is expected.
    frame->FromDate().setDate(QDate(2026, 3, 1));
    frame->ToDate().SetDate(QDate(2026, 2, 1));
    m_dialogs.AnswerMessage(mrOk);
    // Setting the date in code does not count as finished editing; the check runs on this signal.
    emit frame->ToDate().editingFinished();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text, QStringLiteral("To date cant be earlier then from date"));
    EXPECT_EQ(frame->ToDate().Date(), QDate(2026, 3, 2)) << "the To date goes back to the one accepted before";
}

TEST_P(CaseEditTest, ActivityDeletionKeepsTheFocusedRowOrTakesTheNewLast)
{
    const QString guid = AddCase(
        Anna(), {.occasions = {
                     {QStringLiteral("A"), csActive, {{QStringLiteral("a1")}, {QStringLiteral("a2")}, {QStringLiteral("a3")}}}}});
    auto frame = OpenCase(guid);
    frame->FocusOccasion(0);
    // The focus starts on a2 at position 1. The first deletion moves a3 up to that position, which
    // stays focused; the second removes a3, and only a1 at position 0 is left.
    frame->FocusActivity(1);
    frame->Button(QStringLiteral("btnDeleteActivity")).click();
    EXPECT_EQ(Rows(frame->ActivityList()), QStringList({"a1", "a3"}));
    EXPECT_EQ(frame->FocusedActivity(), 1);
    frame->Button(QStringLiteral("btnDeleteActivity")).click();
    EXPECT_EQ(frame->FocusedActivity(), 0) << "the last removed, the new last is focused";
    EXPECT_TRUE(frame->IsModified());
}

TEST_P(CaseEditTest, TheItemDialogsNeedANameAndCancelChangesNothing)
{
    TZVActivity activity;
    activity.Name = QStringLiteral("Kept");
    activity.Module = QStringLiteral("miGrowth;mcNew;vsNew:-1:");
    // The dialog passed in is the activity object itself, so its fields can be compared with its
    // controls after it closes. Both buttons are pressed in one run: OK without a name, which is
    // refused, and then Cancel after a new name was typed.
    test::OnNextModal<TZVActivity>([this](TZVActivity& dialog) {
        dialog.NameEdit().clear();
        m_dialogs.AnswerMessage(mrOk);
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        EXPECT_TRUE(dialog.isVisible()) << "no name keeps the dialog open";
        dialog.NameEdit().setText(QStringLiteral("Changed"));
        dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    EXPECT_EQ(activity.exec(), QDialog::Rejected);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text, QStringLiteral("Give the activity a name"));
    EXPECT_EQ(activity.Name, QStringLiteral("Kept")) << "Cancel hands nothing back";
    EXPECT_EQ(activity.ModuleEdit().text(), QStringLiteral(" ")) << "a module without kind and caption shows as such";

    // Clearing empties Module at once, whereas a typed name does not reach Name when the dialog is
    // cancelled.
    activity.btnClearModuleClick();
    EXPECT_TRUE(activity.Module.isEmpty());
    EXPECT_TRUE(activity.ModuleEdit().text().isEmpty());
}

TEST_P(CaseEditTest, ThePickedUsersReplaceTheCareProvidersAndDeleteKeepsTheRowIndex)
{
    auto frame = OpenNew();
    // The picker opens with Anna already selected, so adding Bo and accepting hands back both, and
    // the list then holds Anna at row 0 and Bo at row 1.
    test::OnNextModal<TfrmSelectUsers>([this](TfrmSelectUsers& picker) {
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("Add user"));
        EXPECT_EQ(Names(picker.GetSelectedUsers()), QStringList({"Anna Berg"})) << "preloaded with the care providers";
        picker.AddSelectedUsers({{QStringLiteral("Bo Ek"), m_boUserId}});
        picker.accept();
    });
    frame->Button(QStringLiteral("btnAddCareliable")).click();
    ASSERT_EQ(frame->CareLiables().count(), 2);
    EXPECT_EQ(frame->CareLiables().item(1)->text(), QStringLiteral("Bo Ek"));
    EXPECT_TRUE(frame->IsModified());

    // Row 1 is the last one, so its index is gone after the deletion and the selection falls back
    // to row 0. The second deletion empties the list, which leaves nothing to delete and disables
    // the button.
    frame->CareLiables().setCurrentRow(1);
    frame->btnDelCareLiableClick();
    EXPECT_EQ(frame->CareLiables().currentRow(), 0) << "the last removed, the one before it is selected";
    frame->btnDelCareLiableClick();
    EXPECT_FALSE(frame->Button(QStringLiteral("btnDelCareLiable")).isEnabled());
}

// Runs each test above once for every backend, with the backend's name in the test name so that a
// failure shows where it happened.
INSTANTIATE_TEST_SUITE_P(Backends, CaseEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

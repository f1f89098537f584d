/*
 * Tests the electronic attachments of a document against a real database and the server's facades:
 * radiology orders and results, referrals and referral answers. Some tests store contents through
 * the document facade and open them in the full document view or document editor; others make a
 * single part from its extension in a fake editor host. Reading catalogues, measures and diagnoses
 * goes through the server as well, so a refusal by the server is covered too. The fixture builds
 * on the document casebook, and the whole suite is repeated for each backend.
 */
#include "AttachmentPartKinds.h"
#include "AttachmentParts.h"
#include "ChildControls.h"
#include "ClinicalServer.h"
#include "Clock.h"
#include "DiagnoseServer.h"
#include "DocumentCasebookFixture.h"
#include "DocumentClinicalFacade.h"
#include "Document_Data.h"
#include "Document_View.h"
#include "MeasurementServer.h"
#include "ModalDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PatientClinicalValues.h"
#include "ScriptedDialogs.h"
#include "ZVDiagnosPicker.h"
#include "ZVDropDownMonthCalendar.h"
#include "frDiagnosis.h"
#include "frmDocumentEdit.h"
#include "frmGetPatDia.h"
#include "QorGeneralReferral.h"
#include "QorGeneralReferralAnswer.h"
#include "RadiologyDemoData.h"
#include "RadiologyFacadeOperations.h"
#include "RadiologyOrderXML.h"
#include "RadiologyResultXML.h"
#include "RadiologySchema.h"
#include "ReferralPartKinds.h"
#include "ReferralPartsTestSupport.h"
#include "SqlQuery.h"
#include "frGenRefAnswer.h"
#include "frGenRefOrder.h"
#include "frGenRefView.h"
#include "frRadOrder1.h"
#include "frRadOrderView.h"
#include "frRadResult.h"
#include "frRadResultView1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace Referrals;
using test::Control;

// The casebook with the radiology catalogues on the server.
class ReferralDocumentsTest : public test::DocumentCasebookTest {
protected:
    // The casebook's migrations stay first in the list; the radiology and clinical tables are
    // added after them.
    QList<Migration> Migrations() const override
    {
        return DocumentCasebookTest::Migrations() + RadiologyMigrations() + test::ClinicalTables();
    }
    // The tests call the document facade as well as the radiology and clinical ones, so the base
    // registration must be kept and not replaced.
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        DocumentCasebookTest::RegisterFacades(dispatcher);
        RegisterRadiologyFacade(dispatcher);
        test::RegisterClinicalReads(dispatcher);
    }
    void SetUp() override
    {
        DocumentCasebookTest::SetUp();
        // A skip in the base SetUp returns from that function alone, and control comes back here.
        // Without this test the lines below would run on a fixture that was not set up.
        if (IsSkipped())
            return;
        // MakeStoredAttachmentPart looks the extensions up in the shared AttachmentParts registry,
        // so both sets of kinds are registered before a test asks for a part.
        RegisterAttachmentPartKinds();
        RegisterReferralAttachmentPartKinds();
        // The party is given the rights to create and edit, which the editor tests depend on.
        m_party.SetAllowNew(true);
        m_party.SetAllowEdit(true);
    }

    // A register address taking radiology orders, with the demo catalogues.
    int AddRadiologyDepartment()
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name) VALUES ('Röntgen')")).Exec();
        // The address just inserted is taken to be the one with the highest id. That holds as long
        // as ids grow and nothing else inserts addresses in between.
        const int id = SqlQuery(Db(), QStringLiteral("SELECT MAX(address_id) FROM addresses")).ExecScalar().toInt();
        // This row is what makes the address a receiver of radiology orders. Without it the order
        // editor's ReceiverAcceptsOrder check would have nothing to go on.
        SqlQuery(Db(), QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) VALUES (:id, :type)"))
            .Bind(QStringLiteral("id"), id)
            .Bind(QStringLiteral("type"), QStringLiteral("QorRadiologyOrder"))
            .Exec();
        AddRadiologyDemoData(Db());
        return id;
    }

    // A document whose attachments are the electronic contents given, by extension.
    int AddElectronicDocument(const QList<std::pair<QString, QByteArray>>& contents)
    {
        using namespace DocumentFacade::Fields;
        // The facade hands out four data sets for a new document. Just the document and its
        // attachments are filled here; address and person go back to SaveDocument as they came.
        auto [document, attachments, address, person] = FacadeProxy::Call(Session(), DocumentFacade::GetNewDocument);
        document->Append();
        document->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatientId);
        document->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_journalType);
        document->FieldByName(kDocName).SetAsString(QStringLiteral("Referrals"));
        document->FieldByName(kDirection).SetAsString(QStringLiteral("O"));
        document->FieldByName(kValidated).SetAsString(QStringLiteral("U"));
        document->Post();
        // One attachment row for each pair, in the sequence given. Type E marks it as electronic,
        // and the extension decides which part shows it; the extension doubles as the name. Each
        // row is posted before the next is appended.
        for (const auto& [extension, content] : contents) {
            attachments->Append();
            attachments->FieldByName(kAttachmentName).SetAsString(extension);
            attachments->FieldByName(kAttachmentType).SetAsString(QStringLiteral("E"));
            attachments->FieldByName(kAttachment).SetAsBytes(content);
            attachments->FieldByName(kExtension).SetAsString(extension);
            attachments->Post();
        }
        // The returned number is used by callers as the data row id for opening the document
        // again.
        return FacadeProxy::Call(Session(), DocumentFacade::SaveDocument, *document, *attachments, *address, *person);
    }

    // The editor part of the extension as the document editor makes it, owned by the editor.
    template <class Part>
    Part* NewEditorPart(test::FakeEditorHost& editor, const QString& extension)
    {
        TAttachmentSource source;
        source.extension = extension;
        const TAttachmentPartContext context{.owner = &editor, .party = &m_party, .viewState = TViewState::vsNew};
        // The cast gives null when the registry makes a part of another class, or none, so callers
        // assert on the pointer before using it.
        return dynamic_cast<Part*>(MakeStoredAttachmentPart(AttachmentParts(), QStringLiteral("E"), context, source).frame);
    }

    // A measured term offered as a measurement item.
    int ItemTerm(const QString& name)
    {
        // The term is created first because the item list refers to it by id. The id is returned
        // so that a test can attach measured values to it.
        const int id = test::AddTestTerm(Db(), name, QStringLiteral("N")).id;
        test::AddTestItemTerms(Db(), {id});
        return id;
    }

    // findChildren searches all levels below owner, so parts are found however deeply the view or
    // editor nests them.
    template <class Part>
    static QList<Part*> PartsOf(QWidget& owner)
    {
        return owner.findChildren<Part*>();
    }

    // Shared by the document view and the document editor. As a member of the derived fixture it
    // is destroyed before the casebook's own members.
    TZVDocumentData m_module{nullptr};
};

TEST_P(ReferralDocumentsTest, EveryElectronicKindIsMadeAsItsEditorInTheEditorAndAsItsViewElsewhere)
{
    struct Case {
        const char* extension;
        TAttachmentNodeKind nodeKind;
        std::function<bool(TDocFrame*)> isEditor;
        std::function<bool(TDocFrame*)> isView;
    };
    // Turns a type into a test for that type. The argument is a null pointer used just to carry
    // the type; it is never dereferenced, and the returned function checks the frame with
    // dynamic_cast.
    const auto is = [](auto* type) {
        using Type = std::remove_pointer_t<decltype(type)>;
        return [](TDocFrame* frame) { return dynamic_cast<Type*>(frame) != nullptr; };
    };
    // Both referral kinds have an editor of their own but share one view class, so for them the
    // node kind is what tells the views apart here.
    const Case cases[] = {
        {"~R1", TAttachmentNodeKind::RadiologyOrder, is((TZVRadiologyOrder1*)nullptr), is((TFrameRadOrderView*)nullptr)},
        {"~R2", TAttachmentNodeKind::RadiologyResult, is((TZVRadiologyResult*)nullptr), is((TFrameRadResultView*)nullptr)},
        {"~G1", TAttachmentNodeKind::Referral, is((TZVGenRefOrder*)nullptr), is((TFrameGenRefView*)nullptr)},
        {"~G2", TAttachmentNodeKind::ReferralAnswer, is((TZVGenRefAnswer*)nullptr), is((TFrameGenRefView*)nullptr)},
    };
    test::FakeEditorHost editor;
    QWidget view;
    for (const Case& test : cases) {
        TAttachmentSource source;
        source.extension = QString::fromLatin1(test.extension);
        for (TViewState state : {TViewState::vsNew, TViewState::vsView}) {
            editor.viewState = state;
            // In view state the owner is a plain widget, otherwise the editor host. The state is
            // given twice, in the host and in the context, and the two have to agree.
            TAttachmentPartContext context{state == TViewState::vsView ? &view : &editor, &m_party, nullptr, state, false};
            const TAttachmentPart part = MakeStoredAttachmentPart(AttachmentParts(), QStringLiteral("E"), context, source);
            ASSERT_NE(part.frame, nullptr) << test.extension;
            EXPECT_EQ(part.nodeKind, test.nodeKind) << test.extension;
            EXPECT_TRUE(state == TViewState::vsView ? test.isView(part.frame) : test.isEditor(part.frame)) << test.extension;
            // The extension is asked of editors alone, since they are the parts that write the
            // attachment back.
            if (state != TViewState::vsView) {
                EXPECT_EQ(part.frame->GetFileExtension(), source.extension);
            }
            // The frame is a child of editor or view. Deleting it here takes it off its parent, so
            // the next round starts without leftovers and the parent does not delete it again.
            delete part.frame;
        }
    }
    EXPECT_NE(AttachmentParts().ForPickerKind(pkRadiologyOrder), nullptr);
    EXPECT_NE(AttachmentParts().ForPickerKind(pkReferralAnswer), nullptr);
}

TEST_P(ReferralDocumentsTest, TheDocumentViewShowsEachStoredElectronicDocumentInItsView)
{
    RadiologyOrder order;
    order.examinations = {{QStringLiteral("Knee"), QStringLiteral("NGC"), QStringLiteral("L")}};
    RadiologyResult result;
    result.medicalOpinion = QStringLiteral("Normal");
    GeneralReferral referral;
    referral.questionAtIssue = QStringLiteral("Why?");
    // Four attachments in one document, each with a single telling value, so that a part showing
    // the wrong content would be noticed.
    const int dataRowId = AddElectronicDocument(
        {{QStringLiteral("~R1"), WriteRadiologyOrder(order)},
         {QStringLiteral("~R2"), WriteRadiologyResult(result)},
         {QStringLiteral("~G1"), WriteGeneralReferral(referral)},
         {QStringLiteral("~G2"), WriteGeneralReferralAnswer({{}, {}, QStringLiteral("Yes")})}});
    TZVModuleParamCommand params;
    params.SetViewState(TViewState::vsView);
    params.SetDataRowID(dataRowId);
    TfrmDocumentView view;
    // Party, data module, module id and parameters are all set before InitializeFrame, which is
    // the step that loads the document and builds the parts. The parameters travel as a string.
    view.SetParty(&m_party);
    view.SetDataModule(&m_module);
    view.SetModuleId(TModuleID::miDocument);
    view.SetParams(params.ToString());
    view.InitializeFrame();

    const QList<TFrameRadOrderView*> orders = PartsOf<TFrameRadOrderView>(view);
    ASSERT_EQ(orders.size(), 1);
    // The order was stored with location code L and the view shows its caption, so the code went
    // through the whole round trip.
    EXPECT_TRUE(test::ValueOf(*orders[0], QStringLiteral("Examinations:")).contains(QStringLiteral("Left")));
    const QList<TFrameRadResultView*> results = PartsOf<TFrameRadResultView>(view);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(test::ValueOf(*results[0], QStringLiteral("Medical opinion:")), QStringLiteral("Normal"));
    const QList<TFrameGenRefView*> referrals = PartsOf<TFrameGenRefView>(view);
    // Two are expected because the referral and the answer are shown by the same class. IsReferral
    // tells which caption to ask for.
    ASSERT_EQ(referrals.size(), 2);
    QStringList shown;
    for (TFrameGenRefView* part : referrals)
        shown << (part->IsReferral ? test::ValueOf(*part, QStringLiteral("Question at issue:"))
                                   : test::ValueOf(*part, QStringLiteral("Answer")));
    // Sorted so that the check does not depend on the sequence in which the two parts are found.
    // Why? comes before Yes.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Why?"), QStringLiteral("Yes")}));
}

TEST_P(ReferralDocumentsTest, TheOrderEditorReadsTheDepartmentsCataloguesThroughTheServer)
{
    test::FakeEditorHost editor;
    // The address has to be in the host before Initialize, because the part reads the catalogues
    // of its receiver.
    editor.addressId = AddRadiologyDepartment();
    TZVRadiologyOrder1 part(&editor);
    part.SetParty(&m_party);
    part.Initialize();
    auto* lists = Control<QComboBox>(part, "ComboLists");
    ASSERT_EQ(lists->count(), 3) << "[None] and the two demo catalogues";
    // Index 0 is the [None] entry, so a new order starts with the first real catalogue chosen and
    // its examinations already in the tree.
    EXPECT_EQ(lists->currentIndex(), 1);
    EXPECT_GT(Control<QTreeWidget>(part, "cxTreeExam1")->topLevelItemCount(), 0);
    EXPECT_TRUE(part.ReceiverAcceptsOrder());
    EXPECT_EQ(part.GetReceiverAddressFilter(), QList<int>{editor.addressId});
}

TEST_P(ReferralDocumentsTest, TheDocumentEditorEditsAStoredOrderAndSavesItThroughThePart)
{
    RadiologyOrder order;
    order.examinations = {{QStringLiteral("Knee"), QStringLiteral("NGC"), QStringLiteral("L")}};
    const int dataRowId = AddElectronicDocument({{QStringLiteral("~R1"), WriteRadiologyOrder(order)}});
    // RETURNING gives the new term's id from the insert itself. The heading row below needs it, as
    // a heading is a reference to a term.
    const int heading = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES ('Radiology') RETURNING term_id"))
                            .ExecScalar()
                            .toInt();
    SqlQuery(Db(), QStringLiteral("INSERT INTO document_headings (term_id) VALUES (:term)"))
        .Bind(QStringLiteral("term"), heading)
        .Exec();
    // The module takes the same path as an open command: module, edit command, view state and data
    // row id. The view state has to be edit, since with view state the registry would make the
    // read-only part.
    m_module.SetParty(&m_party);
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miDocument));
    command.SetCommand(TModuleCommand::mcEdit);
    command.ParamCommand().SetViewState(TViewState::vsEdit);
    command.ParamCommand().SetDataRowID(dataRowId);
    QWidget owner;
    QWidget* frame = nullptr;
    // frame is passed by reference and filled with the created widget, whose parent is owner. The
    // cast then makes sure that the command led to the document editor.
    m_module.CreateFrameForCommand(&owner, frame, command);
    auto* editor = qobject_cast<TfrmDocumentEdit*>(frame);
    ASSERT_NE(editor, nullptr);
    editor->InitializeFrame();

    const QList<TZVRadiologyOrder1*> parts = PartsOf<TZVRadiologyOrder1>(*editor);
    ASSERT_EQ(parts.size(), 1);
    TZVRadiologyOrder1& part = *parts[0];
    ASSERT_EQ(part.SelectedExaminations().size(), 1);
    EXPECT_EQ(part.SelectedExaminations()[0].locationCaption, QStringLiteral("Left"));
    // Reading the stored order into the controls must leave the part unmodified; the click further
    // down is then the first change.
    EXPECT_FALSE(part.IsModified());
    EXPECT_FALSE(Control<QToolButton>(*editor, "btnNewAtta")->isEnabled()) << "nothing may be added beside an order";

    // click toggles the box as a user would. The stored order was not urgent, so this turns it on,
    // and that is the single difference expected in the saved order.
    Control<QCheckBox>(part, "CheckUrgent")->click();
    EXPECT_TRUE(part.IsModified());
    // No answer is scripted.
    test::ScriptedDialogs dialogs; // a complete order saves without a question
    ASSERT_TRUE(editor->Save());
    // The document is read again from the server, so the checks see what was stored and not what
    // the editor still holds. The edit call returns a fifth value, which is not used here.
    auto [document, attachments, address, person, watch] = FacadeProxy::Call(Session(), DocumentFacade::GetDocumentForEdit,
                                                                             dataRowId);
    ASSERT_EQ(attachments->RecordCount(), 1);
    EXPECT_EQ(attachments->FieldByName(DocumentFacade::Fields::kAttachmentType).AsString(), QStringLiteral("E"));
    EXPECT_EQ(attachments->FieldByName(DocumentFacade::Fields::kExtension).AsString(), QStringLiteral("~R1"));
    // The expected order is the original with urgent set. Comparing whole orders also proves that
    // the examination and its location survived the edit.
    RadiologyOrder expected = order;
    expected.urgent = true;
    EXPECT_EQ(ReadRadiologyOrder(attachments->FieldByName(DocumentFacade::Fields::kAttachment).AsBytes()), expected);
    editor->ClearModified();
    editor->CloseFrame();
}

// The facade's clinical values installed while the test runs.
class InstalledClinicalValues {
public:
    InstalledClinicalValues() : m_previous(InstallPatientClinicalValues(&m_values)) {}
    ~InstalledClinicalValues() { InstallPatientClinicalValues(m_previous); }

private:
    // Must be declared before m_previous. Members are built in this sequence, and the initializer
    // of m_previous already hands out the address of m_values.
    FacadePatientClinicalValues m_values;
    IPatientClinicalValues* m_previous;
};

TEST_P(ReferralDocumentsTest, UpdateTakesTheLatestRegisteredMeasuresOfTheCasebook)
{
    using namespace DocumentClinicalFacade;
    const int length = ItemTerm(kLengthTerm);
    const int weight = ItemTerm(kWeightTerm);
    const int creatinine = ItemTerm(kCreatinineTerm);
    // Three different times: 40 days ago for the outdated set, 3 days ago for the current length
    // and weight, and 2 days ago for the creatinine. The last one differs so that the date shown
    // can be traced to the creatinine item itself.
    const QDateTime old = Now().addDays(-40);
    const QDateTime recent = Now().addDays(-3);
    const QDateTime sampled = Now().addDays(-2);
    const auto measure = [this](const QString& name, const QList<test::TestItem>& items) {
        MeasurementFacade::MeasurementSet set = test::NewTestMeasurement(Session(), kPatientId, m_journalType, name, items);
        test::SaveTestMeasurement(Session(), set);
    };
    // Both sets hold a length and a weight, so the update has to choose: 178 over 150 and 81.8
    // over 60. Creatinine is in the newer set alone.
    measure(QStringLiteral("Before"),
            {{length, kLengthTerm, QStringLiteral("150"), {}, old}, {weight, kWeightTerm, QStringLiteral("60"), {}, old}});
    measure(QStringLiteral("Now"), {{length, kLengthTerm, QStringLiteral("178"), {}, recent},
                                    {weight, kWeightTerm, QStringLiteral("81.8"), {}, recent},
                                    {creatinine, kCreatinineTerm, QStringLiteral("84"), {}, sampled}});
    InstalledClinicalValues values;
    test::FakeEditorHost editor;
    // The part is owned by the unique_ptr and is also a child of editor. Being declared after
    // editor it is destroyed first and leaves its parent's list, so it is deleted just once.
    // Swapping the declarations would delete it twice.
    std::unique_ptr<TZVRadiologyOrder1> part(NewEditorPart<TZVRadiologyOrder1>(editor, QStringLiteral("~R1")));
    ASSERT_NE(part, nullptr);
    auto* update = Control<QPushButton>(*part, "ButtonGetValues");
    ASSERT_TRUE(update->isEnabled());

    test::ScriptedDialogs dialogs; // empty fields are filled without a question
    update->click();
    EXPECT_EQ(Control<QDoubleSpinBox>(*part, "cxSpinLength")->value(), 178);
    // The stored 81.8 becomes 82, while the length 178 was whole from the start.
    EXPECT_EQ(Control<QDoubleSpinBox>(*part, "cxSpinWeight")->value(), 82) << "a weight with decimals is rounded";
    EXPECT_EQ(Control<QLineEdit>(*part, "EditKreaValue")->text(), QStringLiteral("84"));
    EXPECT_EQ(Control<TZVDropDownMonthCalendar>(*part, "DateKreatinin")->GetDate(), sampled.date());
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_P(ReferralDocumentsTest, FindPicksOneOfThePatientsDiagnosesInTheOrderAndTheReferral)
{
    // The contact diagnosis is saved before the chronic one, yet the list below starts with the
    // chronic group, so the sequence does not come from the order of saving.
    test::SaveNewDiagnose(Session(), {.patientId = kPatientId,
                                      .journalTypeId = m_journalType,
                                      .code = QStringLiteral("J06"),
                                      .name = QStringLiteral("Common cold"),
                                      .complements = {QStringLiteral("Fever")}});
    test::SaveNewDiagnose(Session(), {.patientId = kPatientId,
                                      .journalTypeId = m_journalType,
                                      .code = QStringLiteral("E11"),
                                      .name = QStringLiteral("Diabetes"),
                                      .chronic = true});
    InstalledClinicalValues values;
    // The expected list by index: 0 is the prompt, 1 and 3 are group headings, 2 is the chronic
    // diagnosis, 4 the contact diagnosis and 5 its complement.
    const QStringList lines{
        "[Choose from patient´s diagnoses]", "Chronic diagnoses", "Diabetes", "Contact diagnoses", "Common cold", "Fever"};
    test::FakeEditorHost editor;
    std::unique_ptr<QWidget> order(NewEditorPart<TZVRadiologyOrder1>(editor, QStringLiteral("~R1")));
    std::unique_ptr<QWidget> referral(NewEditorPart<TZVGenRefOrder>(editor, QStringLiteral("~G1")));
    // The order and the referral name their button and tree alike, so one loop covers both. They
    // are held as plain widgets for that reason.
    for (QWidget* part : {order.get(), referral.get()}) {
        ASSERT_NE(part, nullptr);
        auto* find = Control<QPushButton>(*part, "ButtonGetDiagnosis");
        ASSERT_TRUE(find->isEnabled());
        QStringList shown;
        // The handler has to be set before the click, because the click opens a modal dialog and
        // returns when it closes. shown is captured by reference and is filled by the time the
        // click returns.
        test::OnNextModal<TFormGetPatDia>([&shown](TFormGetPatDia& dialog) {
            TZVDiagnosPicker& list = *dialog.Frame()->List();
            for (int index = 0; index < list.count(); ++index)
                shown << list.itemText(index);
            // Diabetes is looked up by its text, which gives index 2 in the list above.
            list.setCurrentIndex(int(shown.indexOf(QStringLiteral("Diabetes"))));
            Control<QPushButton>(dialog, "btnOK")->click();
        });
        find->click();
        EXPECT_EQ(shown, lines);
        auto* diagnoses = Control<QTreeWidget>(*part, "cxTLDia");
        ASSERT_EQ(diagnoses->topLevelItemCount(), 1);
        EXPECT_EQ(diagnoses->topLevelItem(0)->text(0), QStringLiteral("Diabetes"));
        EXPECT_EQ(diagnoses->topLevelItem(0)->text(1), QStringLiteral("E11"));

        test::OnNextModal<TFormGetPatDia>([](TFormGetPatDia& dialog) {
            // Index 4 is Common cold, a diagnosis that could be picked. That nothing is added is
            // therefore due to Cancel and not to an empty choice.
            dialog.Frame()->List()->setCurrentIndex(4);
            Control<QPushButton>(dialog, "btnCancel")->click();
        });
        find->click();
        EXPECT_EQ(diagnoses->topLevelItemCount(), 1) << "a cancelled pick adds nothing";
    }
}

TEST_P(ReferralDocumentsTest, AValueOrDiagnosisTheServerRefusesIsToldAndChangesNothing)
{
    // A newly added journal type is set on the party, and under it the server refuses to read the
    // patient's values and diagnoses. The change comes before the part is made, so the part works
    // with it from the start.
    m_party.SetJournalTypeID(test::CoreRows(Db()).AddJournalType(QStringLiteral("School health")));
    InstalledClinicalValues values;
    test::FakeEditorHost editor;
    std::unique_ptr<TZVRadiologyOrder1> part(NewEditorPart<TZVRadiologyOrder1>(editor, QStringLiteral("~R1")));
    ASSERT_NE(part, nullptr);
    auto* length = Control<QDoubleSpinBox>(*part, "cxSpinLength");
    // Values entered by hand stand in the fields first. If a refused update cleared or overwrote
    // them, the checks at the end would show it.
    length->setValue(165);
    auto* creatinine = Control<QLineEdit>(*part, "EditKreaValue");
    creatinine->setText(QStringLiteral("70"));

    test::ScriptedDialogs dialogs;
    // One answer for each button: the values and the diagnoses are refused separately, and each
    // refusal is told in a message of its own.
    dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    Control<QPushButton>(*part, "ButtonGetValues")->click();
    Control<QPushButton>(*part, "ButtonGetDiagnosis")->click();
    // An assertion and not an expectation, since the loop below would pass without checking
    // anything if no dialog had come up.
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    for (const test::DialogCall& call : dialogs.Calls()) {
        EXPECT_EQ(call.type, MsgDlgType::mtError);
        EXPECT_EQ(call.text, QStringLiteral("You dont have read access"));
    }
    EXPECT_EQ(length->value(), 165);
    EXPECT_EQ(creatinine->text(), QStringLiteral("70"));
    EXPECT_EQ(Control<QTreeWidget>(*part, "cxTLDia")->topLevelItemCount(), 0);
}

// Runs each TEST_P above once for every backend in AllBackends, with BackendParamName forming the
// suffix of the test name. Without this line none of them would run.
INSTANTIATE_TEST_SUITE_P(Backends, ReferralDocumentsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

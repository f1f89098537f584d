// A clinical day in the main window on the embedded demo, as anna at the Swedish unit: a new
// patient registered, a casebook note with keywords typed by name, a measurement, a diagnosis, a
// lab order, a prescription and a sick leave saved in the patient's primary care casebook, the
// journal and the certificate printed, a booking for the patient in her planner; then back to
// "My work". Each step checks what it stored and what the casebook shows, and the day ends
// without an unhandled exception or a message left unanswered.

#include "AttachmentParts.h"
#include "BookMemoEditPanel.h"
#include "ClientModules.h"
#include "Diagnose_New.h"
#include "DocumentStackView.h"
#include "ErrorLogFile.h"
#include "FormPrescPrint.h"
#include "FramePrescriptionDrug.h"
#include "KeywordEditor.h"
#include "KeywordTextEdit.h"
#include "LabOrderEdit.h"
#include "MeasurementCatalog.h"
#include "MeasurementEditLinks.h"
#include "MeasurementItemGrid.h"
#include "MedicalAdvice_Edit.h"
#include "Measurement_NewEdit.h"
#include "ModuleWorkflowTest.h"
#include "PlannerOverView.h"
#include "Planner_WaitingList.h"
#include "PrescriptionSettingsLookups.h"
#include "PrescriptionSvCommon.h"
#include "Prescription_Edit.h"
#include "ServerSettings.h"
#include "SickListEdit2007.h"
#include "SickListEditForm.h"
#include "SickListTestCertificates.h"
#include "SilStandIn.h"
#include "Status_Edit2.h"
#include "ZVFrameData.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeNavigator.h"
#include "frmBookMemoEditRV.h"
#include "frmContactNew.h"
#include "frmJournalOverView.h"
#include "frmPatSetContainer_EditModal.h"
#include "ufrmPlannerEdit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace qor::test {
namespace {

constexpr auto kNorrby = "Vårdcentralen Norrby";
constexpr auto kPrimaryCare = "Primary care";
// A personal id no demo patient has, its check digit valid.
constexpr auto kTypedCode = "19850214-1230";
constexpr auto kStoredCode = "198502141230";

class ClinicalDayWorkflowTest : public ModuleWorkflowTest {
protected:
    static void SetUpTestSuite()
    {
        RegisterClientModules();
        OpenDemoCopy("clinicalday.db");
    }

    // The installation's operator points the server at the drug database, here its stand-in.
    void SetUp() override
    {
        ModuleWorkflowTest::SetUp();
        SetServerSetting(DemoDatabase(), QString(PrescriptionSettings::kDrugDatabaseURLsSetting), m_drugDatabase.EndpointUrl());
    }

    // The patient's rows of the module stored in that table.
    int RowsOf(const char* moduleTable) const
    {
        return SqlQuery(DemoDatabase(), QStringLiteral("SELECT COUNT(*) FROM data_rows WHERE patient_id = :patient "
                                                       "AND module_table = :table AND NOT deleted"))
            .Bind(QStringLiteral("patient"), m_patient)
            .Bind(QStringLiteral("table"), QString::fromLatin1(moduleTable))
            .ExecScalar()
            .toInt();
    }

    // The find-patient dialog from the file menu: the id searched, not found, registered with
    // the name typed into the patient card, and opened in the primary care casebook.
    void RegisterAndOpenNewPatient()
    {
        QList<int> found{-1};
        QString cardCode;
        WhenShown<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
            PatientFinder user(dialog, m_timers);
            user.SearchByID(QString::fromLatin1(kTypedCode));
            found = user.ListedPatients();
            WhenShown<TfrmPatSetContainer_EditModal>([&cardCode](TfrmPatSetContainer_EditModal& card) {
                QApplication::setActiveWindow(&card);
                cardCode = Control<QLineEdit>(card, "edtCodeNumber")->text();
                TypeInto(*Control<QLineEdit>(card, "edtPatLastName"), QStringLiteral("Dagsson"));
                TypeInto(*Control<QLineEdit>(card, "edtPatFirstName"), QStringLiteral("Vera"));
                Click(*Control<QPushButton>(card, "btnOk"));
            });
            Click(user.RegisterNewButton());
            QApplication::setActiveWindow(user.Page().window());
            m_patient = PatientByCode(kStoredCode);
            user.ClickPatient(m_patient);
            user.ChooseCasebook(JournalType(kPrimaryCare));
            user.PressOk();
        });
        FileMenuEntry(kOpenFindPatientEntry).trigger();
        QCoreApplication::sendPostedEvents();

        EXPECT_TRUE(found.isEmpty()) << "the id is no patient's yet";
        EXPECT_EQ(cardCode.remove(QLatin1Char('-')), QString::fromLatin1(kStoredCode)) << "the card takes the id searched";
        ASSERT_GT(m_patient, 0) << "the patient is registered";
        EXPECT_EQ(Scalar(QStringLiteral("SELECT name FROM patients WHERE patient_id = :value"), m_patient).toString(),
                  QStringLiteral("Dagsson, Vera"));
        EXPECT_EQ(SessionFrameData().GetPatientPerson(m_patient).BirthDate().date(), QDate(1985, 2, 14))
            << "the birth date is the id's";
        ASSERT_EQ(Window().FindContainer(m_patient, JournalType(kPrimaryCare)), Window().ActiveIndex());
    }

    // A note whose keywords are typed by name, each with its value, saved.
    void WriteNote()
    {
        Choose("mnuNew", "miNewCasebookNote");
        auto& frame = Shown<TfrmBookMemoEditRV>();
        TypeInto(frame.Panel().TitleEdit(), QStringLiteral("Hypertension check"));
        TKeywordTextEdit& text = frame.Panel().Editor().TextEdit();
        frame.Panel().Editor().GotoTextStart(0);
        text.setFocus();
        QTest::keyClicks(&text, QStringLiteral("Blood pressure\t\t138/86"));
        QTest::keyClick(&text, Qt::Key_Return);
        QTest::keyClicks(&text, QStringLiteral("Body weight\t\t81"));
        // The casebook's first row today calls for the contact reminder; she dismisses it.
        WhenShown<TZVContactNew>([](TZVContactNew& reminder) { Click(*Control<QPushButton>(reminder, "btnCancel")); });
        ClickTool(frame, "btnSave");

        const QVariant note = Scalar(QStringLiteral("SELECT MAX(data_row_id) FROM data_rows WHERE patient_id = :value "
                                                    "AND module_table = 'casebook_note_rows'"),
                                     m_patient);
        ASSERT_FALSE(note.isNull()) << "the note is stored";
        SqlQuery keywords(DemoDatabase(), QStringLiteral("SELECT k.term_name, k.term_value, t.term_name FROM "
                                                         "casebook_note_keywords k JOIN data_rows d ON d.data_row_id = "
                                                         "k.data_row_id AND d.newest_version = k.version LEFT JOIN "
                                                         "terms t ON t.term_id = k.term_id WHERE k.data_row_id = :note "
                                                         "ORDER BY k.sort_order"));
        keywords.Bind(QStringLiteral("note"), note).Exec();
        QStringList stored;
        while (keywords.Next())
            stored << QStringLiteral("%1=%2 (%3)")
                          .arg(keywords.Value(0).toString(), keywords.Value(1).toString(), keywords.Value(2).toString());
        EXPECT_EQ(stored, (QStringList{QStringLiteral("Blood pressure=138/86 (Blood pressure)"),
                                       QStringLiteral("Body weight=81 (Body weight)")}))
            << "each keyword with its catalogue term";
    }

    // A measurement of the demo's template "Blood pressure", its pressure typed, saved.
    void MeasureBloodPressure()
    {
        const int before = RowsOf("measurement_rows");
        Choose("mnuNew", "muNewMeasurement");
        auto& frame = Shown<TfrmMeasurementNewEdit>();
        QTreeWidget& templates = *frame.Catalog()->Templates();
        const QList<QTreeWidgetItem*> pressure = templates.findItems(QStringLiteral("Blood pressure"), Qt::MatchExactly);
        ASSERT_EQ(pressure.size(), 1) << "the demo's template";
        templates.setCurrentItem(pressure.first());
        Click(*frame.Catalog()->AddButton());
        TMeasurementItemGrid& grid = *frame.Grid();
        ASSERT_FALSE(grid.Items().isEmpty());
        ASSERT_EQ(grid.CellText(0, kColName), QStringLiteral("Blood pressure"));
        const QModelIndex value = grid.model()->index(grid.verticalHeader()->logicalIndex(0), kColValue);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(value).center());
        auto* edit = qobject_cast<QLineEdit*>(grid.indexWidget(value));
        ASSERT_NE(edit, nullptr) << "the value's editor";
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, QStringLiteral("132/84"));
        grid.CloseEditor();
        ClickTool(frame, "btnSave");

        EXPECT_EQ(RowsOf("measurement_rows"), before + 1);
    }

    // The patient's diagnosis found by its code and saved.
    void Diagnose()
    {
        const int before = RowsOf("diagnose_rows");
        Choose("mnuNew", "muNewDiagnose");
        auto& frame = Shown<TfrmDiagnoseNew>();
        Control<QTabWidget>(frame, "pgcDiagnose")->setCurrentIndex(TfrmDiagnoseNew::ttSeek);
        TypeInto(*Control<QLineEdit>(frame, "edtDiaSeek"), QStringLiteral("I10"));
        Click(*Control<QPushButton>(frame, "btnDiaSeek"));
        Click(*Control<QPushButton>(frame, "btnAdd"));
        ClickTool(frame, "btnSave");

        EXPECT_EQ(RowsOf("diagnose_rows"), before + 1);
    }

    // The chronological records shown from Overviews.
    TfrmJournalOverView& ShowJournal()
    {
        Choose("mnuOverviews", "muViewJournal");
        return Shown<TfrmJournalOverView>();
    }

    // A lab order of the catalogue's first analysis, saved; the journal shown before shows it at once.
    void OrderLab()
    {
        TfrmJournalOverView& journal = ShowJournal();
        const int before = RowsOf("lab_orders");
        Choose("mnuNew", "Order1");
        auto& frame = Shown<TfrmLabOrderEdit>();
        auto* analyses = Control<QTableWidget>(frame, "dbgAnalysis");
        ASSERT_GT(analyses->rowCount(), 0);
        const QString analysis = analyses->item(0, 0)->text();
        analyses->setCurrentCell(0, 0);
        ClickTool(frame, "btnAddAna");
        ClickTool(frame, "btnSave");
        QCoreApplication::sendPostedEvents();

        EXPECT_EQ(RowsOf("lab_orders"), before + 1);
        // The day's note, measurement and diagnosis, and the new order with them.
        const QString shown = journal.JournalView()->PlainText();
        for (const QString& entry :
             {QStringLiteral("Hypertension check"), QStringLiteral("132/84"), QStringLiteral("I10"), analysis})
            EXPECT_TRUE(shown.contains(entry)) << entry.toStdString() << " in " << shown.toStdString();
    }

    // A printed prescription of the drug found by name. No printer is installed: she is told so,
    // the form is written through the report's print dialog, and it is saved.
    void Prescribe()
    {
        ASSERT_TRUE(QPrinterInfo::availablePrinters().isEmpty()) << "the day runs where no printer is installed";
        const int before = RowsOf("presc_prescriptions");
        Choose("mnuNew", "muNewPrescription");
        auto& frame = Shown<TfrmPrescriptionEdit>();
        auto* output = Control<QComboBox>(frame, "cmbOutput");
        output->setCurrentIndex(output->findData(otPrinter));
        auto* search = Control<QLineEdit>(frame, "SearchTextDrug");
        TypeInto(*search, QStringLiteral("Paracetamol"));
        QTest::keyClick(search, Qt::Key_Return);
        auto* found = Control<QTreeWidget>(frame, "cxTreeList");
        ASSERT_GT(found->topLevelItemCount(), 0) << "the drug database finds the drug";
        found->setCurrentItem(found->topLevelItem(0));
        ClickTool(frame, "btnPrescribe");
        ASSERT_EQ(frame.LineCount(), 1);
        auto& line = static_cast<TZVPrescriptionDrug&>(frame.LineFrame(0));
        TypeInto(*line.edtDosage, QStringLiteral("1x3"));
        line.memDosage->setPlainText(QStringLiteral("1 tablett 3 gånger dagligen"));
        ASSERT_GT(line.TreeListArticle->rowCount(), 0);
        line.TreeListArticle->item(0, TZVPrescriptionDrug::ColNumber)->setText(QStringLiteral("1"));
        QFile::remove(PdfPath());
        m_dialogs.AnswerMessage(mrOk); // "No Printers installed"
        // The printout's settings are offered before it prints; she takes them as they are.
        WhenShown<TZVFormPrescPrint>([](TZVFormPrescPrint& dialog) { Click(*Control<QPushButton>(dialog, "btnOK")); });
        ClickTool(frame, "btnSave");

        EXPECT_EQ(RowsOf("presc_prescriptions"), before + 1);
        EXPECT_EQ(m_dialogs.Texts().last(), QStringLiteral("No Printers installed"));
        EXPECT_TRUE(PrintedText().contains(QStringLiteral("Paracetamol"))) << PrintedText().toStdString();
    }

    // A complete sick leave certificate printed from the editor and saved.
    void WriteSickLeave()
    {
        const int before = RowsOf("sicklist_rows");
        Choose("mnuNew", "muNewSickList");
        auto& frame = Shown<TfrmSickListEdit2007>();
        // Every point the new user's settings make mandatory, filled in at once.
        frame.Form().SetFields(Complete());
        frame.Form().EnableDateControls();
        frame.MarkModified();
        ExpectThePatientOn(PrintShownFrame());
        ClickTool(frame, "btnSave");

        EXPECT_EQ(RowsOf("sicklist_rows"), before + 1);
    }

    // A booking for the patient in her planner in "My work": a new appointment there, the
    // patient added through the find-patient dialog, its reason typed, saved.
    void Book()
    {
        const QString booked = QStringLiteral("SELECT COUNT(*) FROM tm_item_patients p JOIN tm_items i ON i.tm_item_id = "
                                              "p.tm_item_id WHERE p.patient_id = :value AND NOT i.pending AND i.why = "
                                              "'Blodtryckskontroll'");
        Control<QAction>(Window(), "act03ToggleStart_patient")->trigger();
        ASSERT_EQ(Window().ActiveIndex(), 0) << "My work is shown";
        TZVCustomTreeNavigator& navigator = Window().ActiveContainer()->Navigator();
        const QList<QTreeWidgetItem*> planner = navigator.findItems(QStringLiteral("My planner"),
                                                                    Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(planner.size(), 1) << "My work's navigator offers her planner";
        navigator.setCurrentItem(planner.first());
        QTest::keyClick(&navigator, Qt::Key_Return);
        QCoreApplication::sendPostedEvents();
        ClickTool(Shown<TfrmplannerOverView>(), "tbtnNew");
        auto& frame = Shown<TfrmplannerEdit>();
        WhenShown<TfrmSelectPatient>([this](TfrmSelectPatient& dialog) {
            PatientFinder user(dialog, m_timers);
            user.SearchByID(QString::fromLatin1(kTypedCode));
            user.ClickPatient(m_patient);
            user.PressOk();
        });
        Click(*Control<QPushButton>(frame, "btnAddPatient"));
        EXPECT_EQ(frame.Details().PatientCount(), 1);
        auto* why = Control<QPlainTextEdit>(frame, "MemoWhy");
        why->setFocus();
        QTest::keyClicks(why, QStringLiteral("Blodtryckskontroll"));
        Click(*Control<QPushButton>(frame, "btnSave"));

        EXPECT_EQ(Scalar(booked, m_patient).toInt(), 1);
    }

    // The shown frame printed from the file menu; the report's printouts offered are printed.
    QString PrintShownFrame()
    {
        QFile::remove(PdfPath());
        Control<QAction>(Window(), "act02Print")->trigger();
        QCoreApplication::sendPostedEvents();
        QPdfDocument pdf;
        if (pdf.load(PdfPath()) != QPdfDocument::Error::None)
            return {};
        QString text;
        for (int page = 0; page < pdf.pageCount(); ++page)
            text += pdf.getAllText(page).text();
        return text;
    }

    // The patient's name and personal id on the printout.
    static void ExpectThePatientOn(const QString& printed)
    {
        EXPECT_TRUE(printed.contains(QStringLiteral("Dagsson"))) << printed.toStdString();
        EXPECT_TRUE(printed.contains(QString::fromLatin1(kTypedCode)) || printed.contains(QString::fromLatin1(kStoredCode)))
            << printed.toStdString();
    }

    sil::SilStandInServer m_drugDatabase;
    int m_patient = 0;
};

TEST_F(ClinicalDayWorkflowTest, AnnasDayWithANewPatientIsStoredShownAndPrinted)
{
    const qsizetype logged = ErrorLogFile::ForCurrentUser().Entries().size();
    LogIn("anna", kNorrby);
    ASSERT_NO_FATAL_FAILURE(RegisterAndOpenNewPatient());
    ASSERT_NO_FATAL_FAILURE(WriteNote());
    ASSERT_NO_FATAL_FAILURE(MeasureBloodPressure());
    ASSERT_NO_FATAL_FAILURE(Diagnose());
    ASSERT_NO_FATAL_FAILURE(OrderLab());
    ShowJournal();
    ExpectThePatientOn(PrintShownFrame());
    ASSERT_NO_FATAL_FAILURE(Prescribe());
    ASSERT_NO_FATAL_FAILURE(WriteSickLeave());
    ASSERT_NO_FATAL_FAILURE(Book());

    Control<QAction>(Window(), "act03ToggleStart_patient")->trigger();
    ASSERT_EQ(Window().ActiveIndex(), Window().FindContainer(m_patient, JournalType(kPrimaryCare)));
    Control<QAction>(Window(), "act03ClosePatient")->trigger();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Window().ContainerCount(), 1);
    EXPECT_EQ(Window().ActiveIndex(), 0) << "My work is shown";
    EXPECT_TRUE(Window().MyWorkContainer()->isVisible());
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const QList<ErrorLogEntry> entries = ErrorLogFile::ForCurrentUser().Entries();
    for (qsizetype index = logged; index < entries.size(); ++index)
        EXPECT_FALSE(entries.at(index).Text.contains(QLatin1String("Unhandled exception")))
            << entries.at(index).Text.toStdString();
}

// The medical advice editor previews the chosen health issue through the health issue module of
// the session, as the program's start set it up.
TEST_F(ClinicalDayWorkflowTest, ANewMedicalAdvicePreviewsTheChosenHealthIssue)
{
    LogIn("anna", kNorrby);
    ASSERT_NO_FATAL_FAILURE(OpenCasebook("201509014419", "Child health", true));
    ASSERT_NO_FATAL_FAILURE(Choose("mnuNew", "muNewMedicalAdvice"));
    auto& frame = Shown<TfrmMedicalAdviceEdit>();
    auto* issues = Control<QListWidget>(frame, "chkHealthIssues");
    ASSERT_GE(issues->count(), 2) << "the demo child's health issues";

    issues->setCurrentRow(1);
    QWidget* preview = frame.HealthIssuePreview();
    ASSERT_NE(preview, nullptr);
    issues->setCurrentRow(0);
    EXPECT_NE(frame.HealthIssuePreview(), nullptr) << "follows the choice";
    SaveScreen("medical-advice-preview.png");

    Control<QAction>(Window(), "act03TogleFullScreen")->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Control<QWidget>(Window(), "pnlControlBar")->isVisible()) << "full-screen mode leaves only the frames";
    EXPECT_TRUE(frame.isVisible());
    SaveScreen("medical-advice-full-screen.png");
}

// A new status check without a template drops its template list where the list drops when the
// user opens it: under the combo box, once the container has laid the new frame out.
TEST_F(ClinicalDayWorkflowTest, ANewStatusChecksTemplateListDropsUnderItsComboBox)
{
    LogIn("anna", kNorrby);
    Window().resize(760, 560); // the list stays inside the screen
    ASSERT_NO_FATAL_FAILURE(OpenCasebook("194803122383", kPrimaryCare, true));
    ASSERT_NO_FATAL_FAILURE(Choose("mnuNew", "muNewStatus"));
    auto* list = Control<QComboBox>(Shown<TfrmStatusEdit1>(), "cmbTemplateList");

    QCoreApplication::processEvents();

    ASSERT_TRUE(list->view()->isVisible());
    const QRect dropped = list->view()->window()->geometry();
    list->hidePopup();
    list->showPopup();
    EXPECT_EQ(dropped, list->view()->window()->geometry());
    list->hidePopup();
}

// The demo's waiting list from the Overviews menu: its call/book and book-before dates read whole.
TEST_F(ClinicalDayWorkflowTest, TheWaitingListShowsItsDatesWhole)
{
    LogIn("anna", kNorrby);
    ASSERT_NO_FATAL_FAILURE(Choose("mnuOverviews", "actWaitList1"));
    TZVTreeList& list = *Control<TZVTreeList>(Shown<TfrmplannerWaitingList>(), "TreeList");
    QCoreApplication::sendPostedEvents();
    ASSERT_GT(list.GetRowCount(), 2) << "the demo's entries below their groups";

    const QFontMetrics metrics(list.GetGrid().font());
    for (const int column : {TfrmplannerWaitingList::colBookFrom, TfrmplannerWaitingList::colBookBefore}) {
        for (int row = 0; row < list.GetRowCount(); ++row) {
            const QString date = list.GetCell(column, row)->GetText();
            EXPECT_LT(metrics.horizontalAdvance(date), list.GetColumn(column)->GetWidth())
                << list.GetColumn(column)->GetCaption().toStdString() << ": " << date.toStdString();
        }
    }
    SaveScreen("waiting-list.png");
}

// The program's start registers every attachment kind a stored document holds: the document
// module's own and the electronic kinds of the referrals, which register themselves.
TEST_F(ClinicalDayWorkflowTest, TheProgramRegistersEveryAttachmentKindAtStart)
{
    const std::pair<const char*, const char*> kinds[] = {
        {"T", "txt"}, {"O", "pdf"}, {"F", ""}, {"I", "jpg"}, {"E", "~R1"}, {"E", "~R2"}, {"E", "~G1"}, {"E", "~G2"},
    };
    for (const auto& [letter, extension] : kinds) {
        EXPECT_NE(AttachmentParts().ForStored(QString::fromLatin1(letter), QString::fromLatin1(extension)), nullptr)
            << letter << " " << extension;
    }
}

} // namespace
} // namespace qor::test

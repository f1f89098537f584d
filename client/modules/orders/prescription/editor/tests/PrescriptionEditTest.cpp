#include "AtcCodeDemoData.h"
#include "AtcCodeFacadeOperations.h"
#include "AtcCodeSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FormPrescSend.h"
#include "FramePrescriptionDrug.h"
#include "FramePrescriptionFass.h"
#include "FramePrescriptionInteraction.h"
#include "ManualTimers.h"
#include "ModalDialogs.h"
#include "ModuleFrameTesting.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PreViewSlide.h"
#include "PrescriptionEditFrames.h"
#include "PrescriptionFrames.h"
#include "PrescriptionSending.h"
#include "PrescriptionServerFixture.h"
#include "PrescriptionSvCommon.h"
#include "PrescTemplatesFacadeOperations.h"
#include "PrescTemplatesSchema.h"
#include "Prescription_Edit.h"
#include "PrinterCatalog.h"
#include "SilDB2.h"
#include "frmATC.h"
#include "SilStandIn.h"
#include "SilWire.h"
#include "SoapClient.h"
#include "SqlQuery.h"
#include "WarningServer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescSVFacade::Fields;

// Drugs of the stand-in's catalogue: Paracetamol Fictia (N02BE01), Ibuprofen Fictia (M01AE01),
// Warfarin Nordvik (B01AA03), which interacts with ibuprofen, and Omeprazol Fictia, which interacts
// with neither.
const QString kParacetamol = QStringLiteral("20010000000001");
const QString kIbuprofen = QStringLiteral("20010000000004");
const QString kWarfarin = QStringLiteral("20010000000005");
const QString kOmeprazol = QStringLiteral("20010000000011");

// The catalogue's distributed drug of a drug.
QString NplIdOf(const QString& drugId)
{
    // Swaps the first four characters for "1999" and keeps the rest: "20010000000001" becomes
    // "19990000000001".
    return QStringLiteral("1999") + drugId.mid(4);
}

// Offers one printer named "Forms" until installed is cleared; from then on the list and the
// default name are both empty, which is how a test gets a workstation without printers.
class NoPrinters final : public PrinterCatalog {
public:
    QList<PrinterInfo> Printers() const override
    {
        return installed ? QList<PrinterInfo>{{QStringLiteral("Forms")}} : QList<PrinterInfo>{};
    }
    QString DefaultPrinterName() const override { return installed ? QStringLiteral("Forms") : QString(); }
    bool installed = true;
    bool EditProperties(const QString&, QWidget*) const override { return false; }
};

// The checks and sending the module goes through, answering as told and recording the calls.
class RecordedSending final : public IPrescriptionSending {
public:
    QString Check(const TPrescriptionSendFacts& facts) override
    {
        // The id is noted whatever the answer, so a test can tell that the check ran even when it
        // reports problems. An empty text means that the checks passed.
        checked << facts.dataRowId;
        return problems;
    }
    bool Send(int dataRowId) override
    {
        // Throws before the id is recorded, so sent holds just the forms whose sending succeeded.
        if (fails)
            throw Exception(QStringLiteral("The pharmacy service does not answer"));
        sent << dataRowId;
        return true;
    }

    QString problems;
    bool fails = false;
    QList<int> checked;
    QList<int> sent;
};

class PrescriptionEditTest : public PrescriptionServerCasebookTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The base class's migrations come first and the template and ATC code tables are added
        // after them, matching the two extra facades registered below.
        return PrescriptionServerCasebookTest::Migrations() + PrescTemplatesMigrations() + AtcCodeMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        PrescriptionServerCasebookTest::RegisterFacades(dispatcher);
        RegisterPrescSVTemplatesFacade(dispatcher);
        RegisterAtcCodeFacade(dispatcher);
    }

    void SetUp() override
    {
        PrescriptionServerCasebookTest::SetUp();
        // A skip inside the base SetUp leaves that function alone and not this one, so it has to
        // be tested for here before going on.
        if (IsSkipped())
            return;
        SetPrescriptionSending(&m_sending);
    }

    void TearDown() override
    {
        // The sending was registered by address and m_sending dies with the fixture, so the
        // pointer is withdrawn here; otherwise it would dangle into the next test.
        SetPrescriptionSending(nullptr);
        PrescriptionServerCasebookTest::TearDown();
    }

    // Builds a frame as the module would: printing, party, data module and parameters are all in
    // place before InitializeFrame, which works from them. With serviceAnswers false the connector
    // returns null, standing for a drug service that cannot be reached. The caller owns the frame,
    // but see SaveAndForget for frames that close themselves.
    std::unique_ptr<TfrmPrescriptionEdit> Open(TViewState viewState, int dataRowId = -1, const QString& params = {},
                                               bool serviceAnswers = true)
    {
        TDrugServiceConnector connect = [this, serviceAnswers]() -> std::shared_ptr<SilDB2> {
            if (!serviceAnswers)
                return nullptr;
            return std::make_shared<SilDB2>(std::make_unique<SoapClient>(m_sil.EndpointUrl(), sil::kSilNamespace));
        };
        auto frame = std::make_unique<TfrmPrescriptionEdit>(nullptr, connect);
        // Notes one entry for each row of the job, such as "Prescription_Drug Paracetamol Fictia",
        // and does so before answering, so m_printed also fills when the printing is told to fail.
        frame->SetPrinting(&m_printers, [this](const TPrescFormPrintJob& job) {
            for (job.items.First(); !job.items.Eof(); job.items.Next())
                m_printed << job.reportItem + QLatin1Char(' ') + job.items.FieldByName(kName).AsString();
            return m_printingSucceeds;
        });
        TZVModuleParamCommand command;
        command.SetViewState(viewState);
        command.SetDataRowID(dataRowId);
        command.SetParamsText(params);
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        frame->SetParams(command.ToString());
        frame->InitializeFrame();
        return frame;
    }

    static void SelectOutput(TfrmPrescriptionEdit& frame, int outputType)
    {
        auto* combo = frame.findChild<QComboBox*>(QStringLiteral("cmbOutput"));
        // Looks the output up by its stored value, since its position can shift when entries leave
        // the list. A type that is not offered gives -1, which clears the selection.
        combo->setCurrentIndex(combo->findData(outputType));
    }

    // Searches the text in the search page and focuses the first drug found.
    static void FocusFirstFound(TfrmPrescriptionEdit& frame, const QString& text)
    {
        frame.findChild<QLineEdit*>(QStringLiteral("SearchTextDrug"))->setText(text);
        frame.SearchFrame()->Search();
        auto* found = frame.findChild<QTreeWidget*>(QStringLiteral("cxTreeList"));
        // A failed assertion leaves just this helper, not the test that called it, so callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_GT(found->topLevelItemCount(), 0);
        found->setCurrentItem(found->topLevelItem(0));
    }

    // Prescribes the drug with its first package and a dosage, as the search's choice.
    static void Prescribe(TfrmPrescriptionEdit& frame, const QString& drugId, const QString& dosage = QStringLiteral("1x3"))
    {
        const int before = frame.LineCount();
        frame.PrescribeDrug(drugId, NplIdOf(drugId), QString());
        ASSERT_EQ(frame.LineCount(), before + 1);
        // The cast is unchecked and relies on PrescribeDrug having added a drug line; other kinds
        // of line must not be passed through this helper.
        auto& line = static_cast<TZVPrescriptionDrug&>(frame.LineFrame(before));
        line.edtDosage->setText(dosage);
        line.memDosage->setPlainText(dosage + QStringLiteral(" tablett dagligen"));
        ASSERT_GT(line.TreeListArticle->rowCount(), 0);
        // Orders one of the first package. The row count is asserted first, because item(0, ...)
        // is null in an empty table.
        line.TreeListArticle->item(0, TZVPrescriptionDrug::ColNumber)->setText(QStringLiteral("1"));
    }

    // Saves and frees the frame; a first print shows the printer choice, which is confirmed.
    static bool SaveAndForget(std::unique_ptr<TfrmPrescriptionEdit>& frame, bool printsFirstTime = false)
    {
        // The choice appears inside Save, which does not return until the dialog closes, so the
        // handler must be waiting before Save is called.
        if (printsFirstTime)
            OnNextModal<TZVFormPrescPrint>(
                [](TZVFormPrescPrint& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click(); });
        const bool saved = frame->Save();
        // A saved frame may schedule its own deletion, so ownership is taken from the unique_ptr
        // to avoid deleting it twice. The posted deletion is then carried out, and the QPointer
        // turns null if the frame went with it; deleting null does nothing, while a frame still
        // there is freed here. The caller's pointer is empty afterwards.
        QPointer<TfrmPrescriptionEdit> open(frame.release());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete open.data();
        return saved;
    }

    // Asks the server and not the frame, so the answer shows what was really stored.
    QList<int> MedicationIds()
    {
        const FacadeDataSet rows = FacadeProxy::Call(Anna(), PrescSVFacade::GetMedications, m_marta, m_primary);
        QList<int> ids;
        for (rows->First(); !rows->Eof(); rows->Next())
            ids << rows->FieldByName(kDataRowID).AsInteger();
        return ids;
    }

    // The prescriptions of the casebook with drug rows, newest last.
    QList<int> PrescriptionIds()
    {
        const PrescSVFacade::PrescriptionLines lines = FacadeProxy::Call(Anna(), PrescSVFacade::GetPrescriptionLines, m_marta,
                                                                         m_primary, 100);
        QList<int> ids;
        DataSet& forms = *std::get<0>(lines);
        for (forms.First(); !forms.Eof(); forms.Next())
            if (!ids.contains(forms.FieldByName(kDataRowID).AsInteger()))
                ids << forms.FieldByName(kDataRowID).AsInteger();
        // Ascending ids let the tests take last() as the form saved most recently.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // The casebook's one warning in force gets the ATC code; the one before is discontinued.
    void ReplaceWarning(const QString& atcCode)
    {
        // m_warning remembers the row saved by the previous call. Without discontinuing it, a
        // warning for "N02B" would stay in force and still raise the question in a later round
        // that uses "J01".
        if (m_warning)
            test::DiscontinueSavedWarning(Anna(), m_annaUserId, *m_warning);
        m_warning = test::SaveNewWarning(
            Anna(), {.patientId = m_marta, .journalTypeId = m_primary, .text = QStringLiteral("Allergy"), .atcCode = atcCode});
    }

    sil::SilStandInServer m_sil;
    NoPrinters m_printers;
    RecordedSending m_sending;
    QStringList m_printed;
    bool m_printingSucceeds = true;
    std::unique_ptr<DataSet> m_warning;
};

TEST_P(PrescriptionEditTest, TheModulesNewAndEditFramesAreThisFrame)
{
    RegisterPrescriptionEditFrames();
    const PrescriptionFrameMakers::TMaker* make = PrescriptionFrameMakers::Find(TPrescriptionFrame::Edit);
    ASSERT_NE(make, nullptr);
    // The maker shows its message while it builds the frame, so the answer is queued beforehand.
    m_dialogs.AnswerMessage(mrOk); // no drug service is configured here
    const std::unique_ptr<QWidget> frame((*make)(*m_module, nullptr, TZVOpenModuleCommand()));
    EXPECT_NE(qobject_cast<TfrmPrescriptionEdit*>(frame.get()), nullptr);
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("SIL server-settings not found."));
    // The registry is reached through static calls and lives longer than the test, so the edit
    // maker is emptied again.
    PrescriptionFrameMakers::Set(TPrescriptionFrame::Edit, {});
}

TEST_P(PrescriptionEditTest, WithoutTheDrugServiceTheFrameClosesAtOnce)
{
    // The frame arranges its own deletion when it has no drug service. It is therefore released
    // from the unique_ptr, and the QPointer shows whether it is gone.
    QPointer<TfrmPrescriptionEdit> closed(Open(TViewState::vsNew, -1, {}, false).release());
    // A deferred deletion waits for an event loop, and none runs here, so the pending deletions
    // are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
}

TEST_P(PrescriptionEditTest, ANewPrescriptionOpensOnTheSearchAndAddsTheChosenDrug)
{
    auto frame = Open(TViewState::vsNew);
    // The frame itself is not shown, so isVisible would be false for every page. isVisibleTo asks
    // whether the page would appear if the frame did.
    EXPECT_TRUE(frame->SearchFrame()->isVisibleTo(frame.get()));
    EXPECT_FALSE(frame->findChild<QToolButton*>(QStringLiteral("btnSave"))->isEnabled());
    Prescribe(*frame, kParacetamol);
    ASSERT_EQ(frame->LineCount(), 1);
    EXPECT_TRUE(frame->LineFrame(0).isVisibleTo(frame.get()));
    EXPECT_FALSE(frame->SearchFrame()->isVisibleTo(frame.get()));
    EXPECT_TRUE(frame->IsModified());
    const auto* list = frame->findChild<QTreeWidget*>(QStringLiteral("TreeListDrugArt"));
    EXPECT_EQ(list->topLevelItem(0)->text(0), frame->LineFrame(0).DisplayName);
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_P(PrescriptionEditTest, AtcOpensTheCodeDialogAndItsCodeBecomesTheSearchText)
{
    AddAtcCodeDemoData(Db());
    auto frame = Open(TViewState::vsNew);
    auto* atc = frame->findChild<QPushButton*>(QStringLiteral("btnAtcDrug"));
    ASSERT_NE(atc, nullptr);
    EXPECT_TRUE(atc->isVisibleTo(frame.get()));
    // The click below does not return while the dialog is open, so the code is typed and confirmed
    // from this handler.
    test::OnNextModal<TfrmATC>([](TfrmATC& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("edtCode"))->setText(QStringLiteral("N02BE01"));
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    atc->click();
    EXPECT_EQ(frame->findChild<QLineEdit*>(QStringLiteral("SearchTextDrug"))->text(), QStringLiteral("N02BE01"));
    // Taking over a code fills the search field without starting a search, hence the list is still
    // empty.
    EXPECT_EQ(frame->findChild<QTreeWidget*>(QStringLiteral("cxTreeList"))->topLevelItemCount(), 0);
}

TEST_P(PrescriptionEditTest, PrescribeTakesTheDrugFocusedInTheSearch)
{
    auto frame = Open(TViewState::vsNew);
    ASSERT_NO_FATAL_FAILURE(FocusFirstFound(*frame, QStringLiteral("Ibuprofen%")));
    frame->findChild<QToolButton*>(QStringLiteral("btnPrescribe"))->click();
    ASSERT_EQ(frame->LineCount(), 1);
    EXPECT_EQ(frame->LineFrame(0).DrugID(), kIbuprofen);
    EXPECT_TRUE(frame->LineFrame(0).isVisibleTo(frame.get()));
}

TEST_P(PrescriptionEditTest, FassAndInteractionTakeTheDrugOfThePageShown)
{
    auto frame = Open(TViewState::vsNew);
    ASSERT_NO_FATAL_FAILURE(FocusFirstFound(*frame, QStringLiteral("Warfarin%")));
    auto* drugInfo = frame->findChild<TZVPrescriptionFass*>(QStringLiteral("DrugInfoFrame"));
    ASSERT_NE(drugInfo, nullptr);
    const auto shown = [&frame](QWidget* page) { return page->isVisibleTo(frame.get()); };

    frame->findChild<QToolButton*>(QStringLiteral("btnInter"))->click();
    ASSERT_TRUE(shown(frame->InteractionFrame()));
    EXPECT_EQ(frame->InteractionFrame()->DrugID(), kWarfarin);

    // No line is there: the drug comes from the interaction page, then from the drug information page.
    frame->findChild<QToolButton*>(QStringLiteral("btnFass"))->click();
    ASSERT_TRUE(shown(drugInfo));
    EXPECT_EQ(drugInfo->DrugID(), kWarfarin);
    // Emptying the page's own drug rules out a leftover: when warfarin is there again after the
    // click, it must have been fetched from elsewhere.
    frame->InteractionFrame()->SetDrugID(QString());
    frame->findChild<QToolButton*>(QStringLiteral("btnInter"))->click();
    EXPECT_TRUE(shown(frame->InteractionFrame()));
    EXPECT_EQ(frame->InteractionFrame()->DrugID(), kWarfarin);
}

TEST_P(PrescriptionEditTest, TheSearchStripShowsTheDrugDatabasesLactationAndPregnancyTexts)
{
    // Created before the frame, so that the delay of the summary is under the test's control from
    // the start.
    test::ManualTimers timers;
    auto frame = Open(TViewState::vsNew);
    frame->findChild<TZVPreViewSlide*>(QStringLiteral("PreViewSlideSearch"))->Button()->SetMiniMized(false);
    frame->findChild<QLineEdit*>(QStringLiteral("SearchTextDrug"))->setText(QStringLiteral("Warfarin%"));
    frame->SearchFrame()->Search();
    auto* found = frame->findChild<QTreeWidget*>(QStringLiteral("cxTreeList"));
    ASSERT_GT(found->topLevelItemCount(), 0);
    // A tree reports a change of current item just when the item differs. The search may already
    // have focused the first hit, so the focus is cleared to make the next line a real change.
    found->setCurrentItem(nullptr);
    found->setCurrentItem(found->topLevelItem(0));
    // The texts are loaded once the focus has rested for the delay; moving the timers on by
    // exactly that much triggers it without waiting.
    timers.Advance(TZVPrescriptionSearch::kSummaryDelayMs);

    // The demo warfarin is of lactation group "II" and pregnancy category "D".
    const QString text = frame->findChild<QTextBrowser*>(QStringLiteral("RichViewSearch"))->toPlainText();
    EXPECT_TRUE(text.contains(
        QStringLiteral("Lactation group:\nGår över i bröstmjölk; vid vanliga doser påverkas barnet sannolikt inte.")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Pregnancy category:\nHar gett ökad risk för fosterskador hos människa.")))
        << text.toStdString();
}

TEST_P(PrescriptionEditTest, AWarningOfAMatchingAtcCodeAsksBeforeTheDrugIsAdded)
{
    // questions is the number of dialogs a round should raise and lines the number of lines it
    // should leave behind; answer matters just where a question is expected.
    struct Case {
        const char* warningAtc;
        ModalResult answer;
        int questions;
        int lines;
    };
    // "N02B" is the beginning of paracetamol's N02BE01, so it raises the question and the answer
    // decides between 0 and 1 lines. "J01" does not match, so the drug is added unasked.
    for (const Case& c : {Case{"N02B", mrNo, 1, 0}, Case{"N02B", mrYes, 1, 1}, Case{"J01", mrYes, 0, 1}}) {
        ReplaceWarning(QLatin1String(c.warningAtc));
        // m_dialogs keeps its calls through all rounds, so each round counts from here: with 1
        // call before and 2 after, it asked 1 question.
        const size_t asked = m_dialogs.Calls().size();
        if (c.questions > 0)
            m_dialogs.AnswerMessage(c.answer);
        auto frame = Open(TViewState::vsNew);
        frame->PrescribeDrug(kParacetamol, QString(), QString());
        EXPECT_EQ(int(m_dialogs.Calls().size() - asked), c.questions) << c.warningAtc;
        if (c.questions > 0) {
            EXPECT_TRUE(m_dialogs.Calls().back().text.startsWith(
                QStringLiteral("The patient has registred warnings that are in conflict with \nN02BE01")));
        }
        EXPECT_EQ(frame->LineCount(), c.lines) << c.warningAtc;
    }
}

TEST_P(PrescriptionEditTest, ADrugInteractingWithACurrentDrugIsMarkedInTheList)
{
    const FacadeDataSet current = NewMedicationRow(
        {.name = QStringLiteral("Ibuprofen Fictia"), .start = QDate::currentDate().addDays(-5)});
    // Edit and Post change the local data set alone; SaveMedication is what stores the row. It
    // must be stored before the frame opens, so that the frame finds ibuprofen among the current
    // drugs.
    current->Edit();
    current->FieldByName(kDrugID).SetAsString(kIbuprofen);
    current->FieldByName(kNplID).SetAsString(NplIdOf(kIbuprofen));
    current->FieldByName(kATCCode).SetAsString(QStringLiteral("M01AE01"));
    current->Post();
    FacadeProxy::Call(Anna(), PrescSVFacade::SaveMedication, *current);

    auto frame = Open(TViewState::vsNew);
    Prescribe(*frame, kWarfarin);
    Prescribe(*frame, kOmeprazol);
    EXPECT_TRUE(frame->LineFrame(0).HasInteraction) << "warfarin with the current ibuprofen";
    EXPECT_FALSE(frame->LineFrame(1).HasInteraction);
    const auto* list = frame->findChild<QTreeWidget*>(QStringLiteral("TreeListDrugArt"));
    // The mark in the list is the icon: warfarin's row has one and omeprazole's has a null icon,
    // in line with HasInteraction above.
    EXPECT_FALSE(list->topLevelItem(0)->icon(0).isNull());
    EXPECT_TRUE(list->topLevelItem(1)->icon(0).isNull());
}

TEST_P(PrescriptionEditTest, TheFrameAsThePrescriberSeesIt)
{
    auto frame = Open(TViewState::vsNew);
    SelectOutput(*frame, otEPrescription);
    Prescribe(*frame, kWarfarin);
    Prescribe(*frame, kParacetamol);
    frame->resize(1280, 820);
    frame->show();
    // Showing a widget posts layout and paint events; they are handled here so that the picture
    // has the final layout.
    QCoreApplication::processEvents();
    const QImage image = frame->grab().toImage();
    ASSERT_TRUE(image.save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("prescription-edit.png"))));
    // The image is measured in device pixels, so the width is a lower bound: at a pixel ratio of
    // 2, a frame 1280 wide gives 2560.
    EXPECT_GE(image.width(), 1280);
    EXPECT_TRUE(frame->LineFrame(1).isVisible()) << "the focused line fills the work area";
}

TEST_P(PrescriptionEditTest, SavingForThePrinterPrintsTheFormThenStoresRowsAndForm)
{
    auto frame = Open(TViewState::vsNew);
    SelectOutput(*frame, otPrinter);
    Prescribe(*frame, kParacetamol);
    ASSERT_TRUE(SaveAndForget(frame, true));
    ASSERT_EQ(m_printed.size(), 1);
    // Compares just the start, because the stored name may go on after "Fictia", for instance with
    // the strength.
    EXPECT_TRUE(m_printed[0].startsWith(QStringLiteral("Prescription_Drug Paracetamol Fictia"))) << m_printed[0].toStdString();
    ASSERT_EQ(MedicationIds().size(), 1);
    const QList<int> forms = PrescriptionIds();
    ASSERT_EQ(forms.size(), 1);
    // Reads the stored form back as its three row sets, so that the links between form, drug rows
    // and articles are tested as the server returns them.
    auto [prescription, drugs, articles] = FacadeProxy::Call(Anna(), PrescSVFacade::GetPrescription, forms[0]);
    EXPECT_EQ(Value(*prescription, kDeliveryType).toString(), OutputTypeLetter(otPrinter));
    EXPECT_EQ(Value(*drugs, kPrescDataRowID).toInt(), MedicationIds()[0]) << "the drug row names its medication row";
    EXPECT_FALSE(articles->IsEmpty());
}

TEST_P(PrescriptionEditTest, AFailedPrintStoresNothing)
{
    m_printingSucceeds = false;
    auto frame = Open(TViewState::vsNew);
    SelectOutput(*frame, otPrinter);
    Prescribe(*frame, kParacetamol);
    // The printer choice is confirmed, so the failure comes from the print callback and not from a
    // cancelled dialog.
    OnNextModal<TZVFormPrescPrint>(
        [](TZVFormPrescPrint& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click(); });
    // Save is called directly, since a refused save leaves the frame open and still owned by the
    // unique_ptr.
    EXPECT_FALSE(frame->Save());
    EXPECT_TRUE(MedicationIds().isEmpty());
    EXPECT_TRUE(PrescriptionIds().isEmpty());
}

// Saving does not hang on a printer: with none installed the printout cannot be made, and the
// prescription is stored all the same and the user told so.
TEST_P(PrescriptionEditTest, WithoutAnyPrinterThePrescriptionIsSavedAndTheUserToldThereIsNoPrintout)
{
    m_printers.installed = false;
    // The print callback fails too, so a successful save cannot be due to a printout that worked
    // after all.
    m_printingSucceeds = false;
    auto frame = Open(TViewState::vsNew);
    SelectOutput(*frame, otPrinter);
    Prescribe(*frame, kParacetamol);
    m_dialogs.AnswerMessage(mrOk); // "No Printers installed"
    m_dialogs.AnswerMessage(mrOk); // saved without a printout
    OnNextModal<TZVFormPrescPrint>(
        [](TZVFormPrescPrint& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click(); });
    // The handler for the printer choice is already registered above, so printsFirstTime stays
    // false; passing true would register a second one.
    EXPECT_TRUE(SaveAndForget(frame));
    EXPECT_EQ(MedicationIds().size(), 1);
    EXPECT_EQ(PrescriptionIds().size(), 1);
    ASSERT_FALSE(m_dialogs.Calls().empty());
    EXPECT_EQ(m_dialogs.Calls().back().text,
              QStringLiteral("No printer is installed: the prescription is saved without a printout."));
    EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtWarning);
}

TEST_P(PrescriptionEditTest, AConfirmedEPrescriptionIsSentOnlyWhenItsChecksPassAndASendFailureIsReported)
{
    struct Case {
        const char* name;
        QString problems;
        bool fails;
        bool sent;
        // Serves twice: its size tells how many answers to queue, and its texts are the dialogs
        // expected, in order.
        QStringList messages;
    };
    const QString problems = QStringLiteral("The patient has no code number.\r\n");
    const QList<Case> cases{
        {"passes", {}, false, true, {}},
        {"check fails", problems, false, false, {problems, QStringLiteral("The prescription form was saved but not sent.")}},
        {"send fails",
         {},
         true,
         false,
         {QStringLiteral("The prescription form was saved but could not be sent:\nThe pharmacy service does not answer")}},
    };
    for (const Case& c : cases) {
        // Assigning a fresh value clears the records of the round before but keeps the object's
        // address, so the registration made in SetUp still holds.
        m_sending = RecordedSending();
        m_sending.problems = c.problems;
        m_sending.fails = c.fails;
        const size_t asked = m_dialogs.Calls().size();
        for (qsizetype i = 0; i < c.messages.size(); ++i)
            m_dialogs.AnswerMessage(mrOk);
        auto frame = Open(TViewState::vsNew);
        SelectOutput(*frame, otEPrescription);
        Prescribe(*frame, kParacetamol);
        OnNextModal<TZVPrescSvSend>([](TZVPrescSvSend& dialog) {
            // An arbitrary number that is easy to recognise; it must come back as the address id
            // of the stored form.
            dialog.ReceiverID = 77;
            dialog.accept();
        });
        ASSERT_TRUE(SaveAndForget(frame)) << c.name;
        // The forms of earlier rounds remain in the database, so the list grows by one each round
        // and last() is this round's form.
        const QList<int> forms = PrescriptionIds();
        ASSERT_FALSE(forms.isEmpty()) << c.name;
        EXPECT_EQ(m_sending.checked.last(), forms.last()) << c.name << ": the stored form is checked before it is sent";
        // When sending fails, the id is in checked but not in sent, because Send throws before it
        // records.
        EXPECT_EQ(m_sending.sent, c.sent ? QList<int>{forms.last()} : QList<int>{}) << c.name;
        EXPECT_EQ(
            Value(*std::get<0>(FacadeProxy::Call(Anna(), PrescSVFacade::GetPrescription, forms.last())), kAddressID).toInt(), 77);
        QStringList shown;
        for (size_t i = asked; i < m_dialogs.Calls().size(); ++i)
            shown << m_dialogs.Calls()[i].text;
        EXPECT_EQ(shown, c.messages) << c.name;
    }
}

TEST_P(PrescriptionEditTest, CancellingTheSendDialogStoresNothing)
{
    auto frame = Open(TViewState::vsNew);
    SelectOutput(*frame, otEPrescription);
    Prescribe(*frame, kParacetamol);
    // Rejecting the dialog makes Save return false, and this must happen before anything is
    // stored: neither a medication row nor a sending may be left.
    OnNextModal<TZVPrescSvSend>([](TZVPrescSvSend& dialog) { dialog.reject(); });
    EXPECT_FALSE(frame->Save());
    EXPECT_TRUE(MedicationIds().isEmpty());
    EXPECT_TRUE(m_sending.sent.isEmpty());
}

TEST_P(PrescriptionEditTest, EditingAPrescriptionRewritesItsLinesAndStoresAnEmptiedInformationAsNull)
{
    auto created = Open(TViewState::vsNew);
    SelectOutput(*created, otPrinter);
    created->findChild<QLineEdit*>(QStringLiteral("EditInfo"))->setText(QStringLiteral("Call first"));
    Prescribe(*created, kParacetamol);
    Prescribe(*created, kIbuprofen);
    // Two lines are saved and printed here, which leaves two entries in m_printed and gives the
    // count checked at the end.
    ASSERT_TRUE(SaveAndForget(created, true));
    const int form = PrescriptionIds().last();
    EXPECT_EQ(
        Value(*std::get<0>(FacadeProxy::Call(Anna(), PrescSVFacade::GetPrescription, form)), kPrescribersComment).toString(),
        QStringLiteral("Call first"));

    // Queued now, though the question does not come until the changed form is saved further down.
    m_dialogs.AnswerMessage(mrNo); // no printing of the change
    auto frame = Open(TViewState::vsEdit, form, QStringLiteral("Edit"));
    ASSERT_EQ(frame->LineCount(), 2);
    EXPECT_FALSE(frame->findChild<QToolButton*>(QStringLiteral("btnSearch"))->isVisibleTo(frame.get()));
    EXPECT_FALSE(frame->findChild<QComboBox*>(QStringLiteral("cmbOutput"))->isEnabled());
    auto* info = frame->findChild<QLineEdit*>(QStringLiteral("EditInfo"));
    EXPECT_EQ(info->text(), QStringLiteral("Call first"));
    info->clear();
    // Just the second line is changed. The first has to come back with its "1x3", which shows that
    // rewriting the lines loses neither content nor order.
    static_cast<TZVPrescriptionDrug&>(frame->LineFrame(1)).edtDosage->setText(QStringLiteral("1x2"));
    ASSERT_TRUE(SaveAndForget(frame));
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Would you like to print modified prescriptions ?"));
    auto [prescription, drugs, articles] = FacadeProxy::Call(Anna(), PrescSVFacade::GetPrescription, form);
    // Tested with IsNull because an empty string would also read back as an empty text and hide
    // the difference.
    EXPECT_TRUE(prescription->FieldByName(kPrescribersComment).IsNull());
    EXPECT_EQ(Column(*drugs, kShortDosage), (QStringList{QStringLiteral("1x3"), QStringLiteral("1x2")}));
    // One entry for each of the two drugs of the first save; a printout of the change would have
    // added more.
    EXPECT_TRUE(m_printed.size() == 2) << "only the first save printed";
}

TEST_P(PrescriptionEditTest, TheToolBarOffersSeekAndPrescribeForANewFormAndMarksOnlyAnApodosPatient)
{
    const int form = SavePrescription({.lines = {{QStringLiteral("Alvedon"), 1, 0, {QStringLiteral("1x3")}}}});
    auto created = Open(TViewState::vsNew);
    auto edited = Open(TViewState::vsEdit, form, QStringLiteral("Edit"));
    const QStringList shownNew = ShownToolButtonNames(*created->findChild<QToolBar*>());
    const QStringList shownEdited = ShownToolButtonNames(*edited->findChild<QToolBar*>());
    // A new form offers these three buttons, while editing a stored one must offer none of them.
    for (const QString name : {"btnSearch", "btnPrescribe", "btnFree"}) {
        EXPECT_TRUE(shownNew.contains(name)) << name.toStdString();
        EXPECT_FALSE(shownEdited.contains(name)) << name.toStdString();
    }
    EXPECT_TRUE(shownEdited.contains(QStringLiteral("btnSave")));
    for (const QStringList& shown : {shownNew, shownEdited})
        EXPECT_FALSE(shown.contains(QStringLiteral("PanelApoDosImage"))) << "the patient is no Apodos patient";

    // The setting is written straight to the database, so the module has to load the patient's
    // settings again before it can know of it. The frame tested is opened after that.
    SqlQuery(Db(), "INSERT INTO presc_patient_settings (patient_id, apodos) VALUES (:patient, TRUE)")
        .Bind("patient", m_marta)
        .Exec();
    m_module->LoadPatientSettings(true);
    auto apodos = Open(TViewState::vsEdit, form, QStringLiteral("Edit"));
    EXPECT_TRUE(ShownToolButtonNames(*apodos->findChild<QToolBar*>()).contains(QStringLiteral("PanelApoDosImage")));
}

TEST_P(PrescriptionEditTest, EditingAMedicationRowHidesTheFormFieldsAndSigningAnUnchangedRowSignsItsVersion)
{
    const int medication = SaveMedication({.name = QStringLiteral("Alvedon")});
    auto frame = Open(TViewState::vsEdit, medication, QStringLiteral("Edit"));
    ASSERT_EQ(frame->LineCount(), 1);
    EXPECT_EQ(frame->LineFrame(0).LineKind, lkFreeText) << "a row without NplID is a free-text line";
    EXPECT_FALSE(frame->findChild<QComboBox*>(QStringLiteral("cmbOutput"))->isVisibleTo(frame.get()));
    EXPECT_FALSE(frame->findChild<QLineEdit*>(QStringLiteral("cxCurrencyAmount"))->isVisibleTo(frame.get()));
    EXPECT_TRUE(frame->findChild<QTreeWidget*>(QStringLiteral("TreeListDrugArt"))->isVisibleTo(frame.get()));
    // Opening must not count as a change: Sign below is meant to sign the version already stored,
    // which requires an unmodified frame.
    EXPECT_FALSE(frame->IsModified());
    frame->Sign();
    // Fetches the row from the server again, so the signature is seen as stored and not merely as
    // set in the frame.
    EXPECT_FALSE(Medication(medication)->FieldByName(kSignedBy).IsNull());
}

TEST_P(PrescriptionEditTest, CopyingAFormLineMakesTheLineKindOfItsArticle)
{
    struct Case {
        const char* articleNo;
        quint8 kind;
    };
    // The article number alone decides the kind here, as the three forms are otherwise saved with
    // the same content.
    for (const Case& c : {Case{"670000", lkLicence}, Case{"660000", lkExtempore}, Case{"123456", lkFreeText}}) {
        const int form = SavePrescription({.lines = {{QStringLiteral("Special"), 1, 0, {QStringLiteral("1xBox")}}}});
        // SavePrescription is given no article number above, so it is set in the database
        // afterwards, and before the frame loads the line.
        SqlQuery(Db(), QStringLiteral("UPDATE presc_articles SET articleno = :no WHERE data_row_id = :id"))
            .Bind(QStringLiteral("no"), QLatin1String(c.articleNo))
            .Bind(QStringLiteral("id"), form)
            .Exec();
        m_module->CopyList().Add(form, 1, QStringLiteral("F"));
        auto frame = Open(TViewState::vsNew, -1, QStringLiteral("NewFormCopy"));
        ASSERT_EQ(frame->LineCount(), 1) << c.articleNo;
        EXPECT_EQ(frame->LineFrame(0).LineKind, c.kind) << c.articleNo;
        EXPECT_EQ(frame->LineFrame(0).LineState, lsCopyOfFormLine);
        // Loading a line takes it off the copy list. A leftover entry would also reach the next
        // round, which expects exactly one line.
        EXPECT_EQ(m_module->CopyList().Count(), 0);
        EXPECT_FALSE(frame->SearchFrame()->isVisibleTo(frame.get())) << "every copy loaded";
    }
}

TEST_P(PrescriptionEditTest, FreeTextLinesAndTheEPrescriptionOutputExcludeEachOther)
{
    // Answers the one refusal in this test, which comes when the free-text line is tried under the
    // e-prescription output.
    m_dialogs.AnswerMessage(mrOk);
    auto frame = Open(TViewState::vsNew);
    auto* output = frame->findChild<QComboBox*>(QStringLiteral("cmbOutput"));
    SelectOutput(*frame, otEPrescription);
    Prescribe(*frame, kParacetamol);
    frame->AddOtherLine(lkFreeText);
    // The refused line must leave no trace: the paracetamol line is still the sole one.
    EXPECT_EQ(frame->LineCount(), 1);
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Wrong type of prescription form output."));

    SelectOutput(*frame, otPrinter);
    frame->AddOtherLine(lkFreeText);
    ASSERT_EQ(frame->LineCount(), 2);
    // findData gives -1 when no entry has the value, so the output is taken out of the list and
    // not just disabled.
    EXPECT_EQ(output->findData(int(otEPrescription)), -1) << "e-Prescription leaves while a free-text line is there";
    EXPECT_EQ(frame->SelectedOutputType(), otPrinter);
    // Focuses the free-text line at index 1, so that this line is deleted and paracetamol stays.
    // With no free-text line left, the e-prescription output has to return.
    frame->FocusLine(1);
    frame->DeleteFocusedLine();
    EXPECT_NE(output->findData(int(otEPrescription)), -1);
    // No new focus is set, so this relies on the focus having moved to the remaining line after
    // the first deletion.
    frame->DeleteFocusedLine();
    EXPECT_EQ(frame->LineCount(), 0);
    EXPECT_TRUE(frame->SearchFrame()->isVisibleTo(frame.get()));
    EXPECT_FALSE(frame->IsModified()) << "deleting the last line clears the modified mark";
}

TEST_P(PrescriptionEditTest, AFullPrescriptionTakesNoFurtherDrug)
{
    auto frame = Open(TViewState::vsNew);
    // Extempore lines are added without a drug id, which makes them a simple way to reach the
    // limit.
    for (int i = 0; i < TPrescriptionLineList::kMaxLines; ++i)
        frame->AddOtherLine(lkExtempore);
    // Queued after the loop, because filling up to the limit should raise no dialog; the refusal
    // belongs to the one drug beyond it.
    m_dialogs.AnswerMessage(mrOk);
    frame->PrescribeDrug(kParacetamol, QString(), QString());
    EXPECT_EQ(frame->LineCount(), TPrescriptionLineList::kMaxLines);
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Maximum number of prescription in one prescriptionset is 99."));
}

// Runs each test of the fixture once for every backend that AllBackends returns, with the
// backend's name as part of the test name.
INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test

/*
 * Drives the Danish prescription editor the way its container and user do, and checks what it
 * shows and stores. Open builds a frame around an in-memory drug source and recording callbacks
 * for printing and sending; the tests then call its methods or click its widgets and read the
 * stored rows back through the facade. The fixture's members steer those callbacks and record what
 * they were given, so they are set before the step that uses them. Answers to message boxes are
 * likewise queued in m_dialogs before the step that opens the box.
 */
#include "PrescriptionDk_EDIT.h"

#include "AddressFacadeOperations.h"
#include "AtcCodeDemoData.h"
#include "AtcCodeFacadeOperations.h"
#include "AtcCodeSchema.h"
#include "DataRowMsgOut.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DkCatalogueSource.h"
#include "FacadeProxy.h"
#include "FramePrescriptionDkDrug.h"
#include "FramePrescriptionDkFass.h"
#include "FramePrescriptionDkFree.h"
#include "FramePrescriptionDkInteraction.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "ZVDropDownMonthCalendar.h"
#include "frmATC.h"
#include "frmNotatInfo.h"
#include "BusMessages.h"
#include "ModalDialogs.h"
#include "ModuleFrameTesting.h"
#include "PrescriptionDkCommon.h"
#include "PrescriptionDkSettings.h"
#include "PrescriptionDkServerFixture.h"
#include "SqlQuery.h"
#include "WarningServer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

namespace dk = PrescDkFacade;
using namespace PrescDkFacade::Fields;

// Strength and ATC code are the same for every drug made here. The strength becomes part of the
// list caption, as in "Panodil 500 mg", and the code N02BE01 falls under the group N02BE that the
// warning tests use.
vex::Drug DrugOf(const char* id, const char* name)
{
    vex::Drug drug;
    drug.VEXDrugId = QLatin1String(id);
    drug.TradeName = QLatin1String(name);
    drug.StrengthText = QStringLiteral("500 mg");
    drug.FormText = QStringLiteral("tabletter");
    drug.AtcCode = QStringLiteral("N02BE01");
    return drug;
}

// The price is in whole currency units, while the editor sums in ten-thousandths: 25.5 here counts
// as 255000 in TotalPrice. The article number is an integer here but is passed to AddChosenDrug as
// text.
vex::Article ArticleOf(const char* drugId, int articleNo, float price)
{
    vex::Article article;
    article.VEXDrugId = QLatin1String(drugId);
    article.ArticleNo = articleNo;
    article.PackageSizeText = QStringLiteral("20 stk");
    article.PriceTotal = price;
    return article;
}

class PrescriptionDkEditTest : public PrescriptionDkServerCasebookTest {
protected:
    // The ATC tables are created but left empty, so a test that needs the register fills it itself
    // with AddAtcCodeDemoData.
    QList<Migration> Migrations() const override { return PrescriptionDkServerCasebookTest::Migrations() + AtcCodeMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        PrescriptionDkServerCasebookTest::RegisterFacades(dispatcher);
        RegisterAddressFacade(dispatcher);
        RegisterAtcCodeFacade(dispatcher);
    }

    PrescriptionDkEditTest()
    {
        // Two drugs with one package each, at 25.50 and 40.00, are enough for sums and for telling
        // the focused drug from another. A test that needs a third drug appends it before adding
        // it to the form.
        source->drugs = {DrugOf("1", "Panodil"), DrugOf("2", "Ibumetin")};
        source->articles[QStringLiteral("1")] = {ArticleOf("1", 101, 25.5f)};
        source->articles[QStringLiteral("2")] = {ArticleOf("2", 201, 40)};
        source->dosagePatterns[QStringLiteral("1")] = {{7, QStringLiteral("1 tablet daily"), {}, 1}};
    }

    // Returns the frame after InitializeFrame has run. When the frame has closed itself during
    // that call, the object still exists until its deferred delete is delivered, so the caller has
    // to release the pointer instead of letting it delete the frame a second time.
    std::unique_ptr<TfrmPrescriptionDkEdit> Open(TViewState viewState, int dataRowId = -1, const QString& params = {},
                                                 bool sourceAnswers = true)
    {
        // The flag is captured by value because the frame keeps the connector after Open has
        // returned.
        TDkDrugSourceConnector connect = [this, sourceAnswers]() -> vex::DrugDatabase {
            return sourceAnswers ? source : nullptr;
        };
        // The names are recorded before the answer is given, so a print that fails still shows up
        // in printed. The list grows over several prints and is not cleared here.
        TDkFormPrinter print = [this](DataSet& rows, DataSet&, TZVParty&, bool) {
            for (rows.First(); !rows.Eof(); rows.Next())
                printed << rows.FieldByName(kName).AsString();
            return printAnswer;
        };
        TDkFormSending sending{
            .check = [this](TZVParty&, bool) { return sendProblems; },
            .chooseReceiver = [this](TZVParty&, const QList<TPrescDkSendLine>& drugs, const QString& comment,
                                     const std::function<bool()>& printReminder) -> std::optional<TDkSendChoice> {
                // Cleared on each offer, so the list describes the latest receiver dialog, whereas
                // sentForms and reminded collect over the whole test.
                offeredToSend.clear();
                for (const TPrescDkSendLine& drug : drugs)
                    offeredToSend << drug.name + (drug.doseDispensed ? QStringLiteral(" (dose-dispensed)") : QString());
                // The reminder runs before the receiver is looked at, as a user can print it in
                // the open dialog and still cancel afterwards.
                if (remindWhenSending)
                    reminderPrinted = printReminder();
                if (!receiver)
                    return std::nullopt;
                // The suffix makes the dialog's comment differ from the one typed in the editor,
                // so a test can tell which of the two was stored.
                return TDkSendChoice{*receiver, comment + QStringLiteral(" (sent)")};
            },
            .send =
                [this](int formDataRowId) {
                    // An empty text means that the form was sent without problems.
                    sentForms << formDataRowId;
                    return QString();
                },
            .printReminder =
                [this](DataSet& rows, TZVParty&) {
                    for (rows.First(); !rows.Eof(); rows.Next())
                        reminded << rows.FieldByName(kName).AsString();
                    return printAnswer;
                }};
        // No bus is given, so the frame listens on ApplicationBus, where the bus test posts its
        // message.
        auto frame = std::make_unique<TfrmPrescriptionDkEdit>(nullptr, connect, print, sending);
        TZVModuleParamCommand command;
        command.SetViewState(viewState);
        command.SetDataRowID(dataRowId);
        if (!params.isEmpty())
            command.ParamList().AddLine(params);
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        frame->SetModuleId(TModuleID::miPrescriptionDk);
        // View state, row id and extra parameters reach the frame only through this text, so it
        // has to be set before InitializeFrame decides between a new form and loading a row.
        frame->SetParams(command.ToString());
        frame->InitializeFrame();
        return frame;
    }

    // Selects by the item's data and not by position, because the list gets shorter when
    // e-prescription is taken out. For an output that is not offered findData gives -1, which
    // leaves the combo box without a selection.
    static void SelectOutput(TfrmPrescriptionDkEdit& frame, int output)
    {
        auto* combo = frame.findChild<QComboBox*>(QStringLiteral("cmbOutput"));
        combo->setCurrentIndex(combo->findData(output));
    }

    // Asks the facade anew on each call, so the result shows what is stored at that moment and
    // nothing the frame merely holds.
    FacadeDataSet Prescriptions()
    {
        return FacadeProxy::Call(Anna(), dk::GetPrescriptions, m_party.Patient().ID(), m_party.JournalTypeID());
    }

    // Marks a version of a row as sent to a pharmacy.
    void MarkSent(int dataRowId, int version)
    {
        // The row itself stays untouched: it counts as sent through an outgoing message that names
        // its id and version. The version passed in therefore has to be the one stored, which is 1
        // for a form just saved.
        InsertOutMessage(Db(), {.state = QStringLiteral("S"),
                                .coClass = QString::fromLatin1(dk::kCoClass.name),
                                .type = QString(dk::kPrescriptionDkMessageType),
                                .unitId = m_norrby,
                                .patientId = m_soren,
                                .ownerId = m_annaUserId,
                                .stagedBy = m_annaUserId,
                                .dataRowId = dataRowId,
                                .version = version,
                                .sent = 5});
    }

    // Shared with the frame, so a test can change the source after opening, for example give it a
    // version or clear its list of searches, and the open frame works with the change.
    std::shared_ptr<TDkCatalogueSource> source = std::make_shared<TDkCatalogueSource>();
    QStringList printed;
    bool printAnswer = true;
    QString sendProblems;
    // Without a value the receiver dialog counts as cancelled; with one it is the address id of
    // the chosen pharmacy.
    std::optional<int> receiver;
    QList<QString> offeredToSend;
    QList<int> sentForms;
    bool remindWhenSending = false;
    // Stays without a value until the reminder has run, which keeps "not printed because never
    // asked" apart from a print that answered false.
    std::optional<bool> reminderPrinted;
    QStringList reminded;
};

TEST_P(PrescriptionDkEditTest, AtcIsOfferedWithARegisterAndSearchesForTheChosenCode)
{
    // The frame is never shown in this test, so isVisible would be false for every button.
    // isHidden tells whether the button itself was hidden.
    EXPECT_TRUE(Open(TViewState::vsNew)->findChild<QPushButton*>(QStringLiteral("btnAtcDrug"))->isHidden())
        << "an empty register";
    AddAtcCodeDemoData(Db());
    const auto frame = Open(TViewState::vsNew);
    auto* atc = frame->findChild<QPushButton*>(QStringLiteral("btnAtcDrug"));
    ASSERT_NE(atc, nullptr);
    EXPECT_FALSE(atc->isHidden());
    // Has to be set up before the click: the dialog is modal, so click returns only after this
    // handler has entered the code and closed it.
    test::OnNextModal<TfrmATC>([](TfrmATC& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("edtCode"))->setText(QStringLiteral("N02BE01"));
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    atc->click();
    EXPECT_EQ(frame->findChild<QLineEdit*>(QStringLiteral("SearchTextDrug"))->text(), QStringLiteral("N02BE01"));
}

TEST_P(PrescriptionDkEditTest, WithoutADrugSourceTheFrameCloses)
{
    // The frame deletes itself later, so ownership is released here and the QPointer shows whether
    // the object is gone.
    QPointer<TfrmPrescriptionDkEdit> closed(Open(TViewState::vsNew, -1, {}, false).release());
    // Deferred deletes are not delivered by themselves while no event loop runs, so they are sent
    // by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
}

TEST_P(PrescriptionDkEditTest, SavingWithoutDrugsStoresNothing)
{
    auto frame = Open(TViewState::vsNew);
    EXPECT_FALSE(frame->Save());
    EXPECT_TRUE(Prescriptions()->IsEmpty());
}

TEST_P(PrescriptionDkEditTest, NewFormStoresARowPerDrugAndTheFormLinkingThem)
{
    auto frame = Open(TViewState::vsNew);
    // With this output Save neither prints nor sends, which the empty printed list below confirms.
    SelectOutput(*frame, dkNone);
    frame->AddChosenDrug(QStringLiteral("1"), QStringLiteral("101"));
    frame->AddChosenDrug(QStringLiteral("2"), QStringLiteral("201"));
    // 25.50 and 40.00 make 65.50, which is 655000 in ten-thousandths; the amount field shows the
    // same sum with two decimals.
    EXPECT_EQ(frame->TotalPrice(), 655000);
    EXPECT_EQ(frame->findChild<QLineEdit*>(QStringLiteral("cxCurrencyAmount"))->text(), "65.50");
    auto* tree = frame->findChild<QTreeWidget*>(QStringLiteral("TreeListDrugArt"));
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(1)->text(0), "Ibumetin 500 mg");
    frame->findChild<QLineEdit*>(QStringLiteral("EditInfo"))->setText(QStringLiteral("Call me"));

    ASSERT_TRUE(frame->Save());
    const FacadeDataSet rows = Prescriptions();
    EXPECT_EQ(Column(*rows, kName), QStringList({"Panodil", "Ibumetin"}));
    QStringList rowIds;
    for (rows->First(); !rows->Eof(); rows->Next())
        rowIds << rows->FieldByName(kDataRowID).AsString();
    const auto [drugs, packages] = FacadeProxy::Call(Anna(), dk::GetPrescriptionForms, m_party.Patient().ID(),
                                                     m_party.JournalTypeID());
    EXPECT_EQ(Column(*drugs, kName), QStringList({"Panodil", "Ibumetin"}));
    // Each drug on the form points to the prescription row stored for it, in the same order.
    // Comparing with the ids read above catches a form whose drugs are linked crosswise or not at
    // all.
    EXPECT_EQ(Column(*drugs, kPrescDataRowID), rowIds);
    EXPECT_EQ(Column(*drugs, kDeliveryType), QStringList({"N", "N"}));
    EXPECT_EQ(Column(*packages, kArticleNo), QStringList({"101", "201"}));
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_FALSE(frame->IsModified());
}

TEST_P(PrescriptionDkEditTest, PrinterOutputPrintsBeforeStoringAndAFailedPrintStoresNothing)
{
    auto frame = Open(TViewState::vsNew);
    SelectOutput(*frame, dkPrinter);
    frame->AddChosenDrug(QStringLiteral("1"), QStringLiteral("101"));
    printAnswer = false;
    EXPECT_FALSE(frame->Save());
    // The printer was called although nothing is stored, so printing comes first. In the other
    // order a failed print would leave stored rows behind for a form that never came out.
    EXPECT_EQ(printed, QStringList({"Panodil"}));
    EXPECT_TRUE(Prescriptions()->IsEmpty());

    printAnswer = true;
    // The same frame is saved again and ends with one stored row, so the failed attempt left
    // neither a row nor a state that blocks the next one.
    EXPECT_TRUE(frame->Save());
    EXPECT_EQ(Column(*Prescriptions(), kName), QStringList({"Panodil"}));
}

TEST_P(PrescriptionDkEditTest, ASaveOrSignTheServerRefusesIsToldAndKeepsTheForm)
{
    // The update has no condition and so changes the access of every user and journal type in the
    // table.
    const auto setAccess = [this](int level) {
        SqlQuery(Db(), QStringLiteral("UPDATE journal_type_access SET access_level = :level"))
            .Bind(QStringLiteral("level"), level)
            .Exec();
    };
    for (const char* button : {"btnSave", "btnSign"}) {
        SCOPED_TRACE(button);
        setAccess(1);
        auto frame = Open(TViewState::vsNew);
        SelectOutput(*frame, dkNone);
        frame->AddChosenDrug(QStringLiteral("1"), QStringLiteral("101"));
        // Counted afresh for each button because the rows of the first pass stay: it is 0 for
        // btnSave and 1 for btnSign. The count works at access level 1 as well, where reading is
        // still allowed and the save is refused.
        const int stored = Prescriptions()->RecordCount();
        const size_t asked = m_dialogs.Calls().size();
        m_dialogs.AnswerMessage(mrOk);
        // The refusal has to end as an error message inside the click handler; an exception
        // leaving a Qt slot would not reach any code that could keep the form.
        EXPECT_NO_THROW(frame->findChild<QToolButton*>(QString::fromLatin1(button))->click());
        ASSERT_EQ(m_dialogs.Calls().size(), asked + 1);
        EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtError);
        EXPECT_TRUE(frame->IsModified()) << "the form is kept";
        EXPECT_EQ(Prescriptions()->RecordCount(), stored);

        setAccess(3);
        ASSERT_TRUE(frame->Save()) << "the same form saves once the server takes it";
        EXPECT_EQ(Prescriptions()->RecordCount(), stored + 1);
    }
}

TEST_P(PrescriptionDkEditTest, AnInvalidLineStopsTheSave)
{
    auto frame = Open(TViewState::vsNew);
    SelectOutput(*frame, dkNone);
    // An empty article number adds the drug with no package chosen, which is what makes the line
    // invalid. Adding it is allowed; the line is checked when saving.
    frame->AddChosenDrug(QStringLiteral("1"), QString());
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(frame->Save());
    ASSERT_EQ(m_dialogs.Calls().size(), 1);
    EXPECT_EQ(m_dialogs.Calls().front().text, "No package selected.");
    EXPECT_TRUE(Prescriptions()->IsEmpty());
}

TEST_P(PrescriptionDkEditTest, FreeDrugsKeepEPrescriptionOutOfTheOutputs)
{
    auto frame = Open(TViewState::vsNew);
    auto* output = frame->findChild<QComboBox*>(QStringLiteral("cmbOutput"));
    EXPECT_EQ(output->count(), 3);
    frame->AddFreeDrug();
    // A typed drug cannot go out as an e-prescription, so that output disappears while such a line
    // is on the form and comes back, at index 2, when the line is deleted.
    EXPECT_EQ(output->findData(dkEPrescription), -1);
    auto* tree = frame->findChild<QTreeWidget*>(QStringLiteral("TreeListDrugArt"));
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "[New]");
    // The list caption follows the name field as it is typed, replacing the "[New]" shown for a
    // line without a name.
    frame->findChild<TZVPrescriptionDkFree*>()->edtName->setText(QStringLiteral("Zinksalve"));
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Zinksalve");
    frame->DeleteFocusedDrug();
    EXPECT_EQ(output->findData(dkEPrescription), 2);
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    // Deleting the last line takes the form back to unmodified, so an emptied new form has nothing
    // to save.
    EXPECT_FALSE(frame->IsModified());

    frame->AddChosenDrug(QStringLiteral("1"), QStringLiteral("101"));
    SelectOutput(*frame, dkEPrescription);
    m_dialogs.AnswerMessage(mrOk);
    // The other direction: with e-prescription already selected the typed drug is refused with a
    // message and the list keeps its one line, instead of the chosen output being changed behind
    // the user's back.
    frame->AddFreeDrug();
    ASSERT_EQ(m_dialogs.Calls().size(), 1);
    EXPECT_EQ(m_dialogs.Calls().front().text, "Wrong type of prescription form output.");
    EXPECT_EQ(tree->topLevelItemCount(), 1);
}

TEST_P(PrescriptionDkEditTest, EditedFormIsStoredAgainWithItsDrugs)
{
    const int form = SaveForm({{QStringLiteral("Panodil"), 1, 0, {QStringLiteral("2x101")}}});
    FacadeDataSet head;
    FacadeDataSet drugs;
    FacadeDataSet packages;
    std::tie(head, drugs, packages) = FacadeProxy::Call(Anna(), dk::GetPrescriptionForm, form);
    // The stored drug and package are given ids that the drug source knows, so that the editor can
    // open the line as a source drug with its package. This extra save also raises the form to
    // version 2.
    drugs->First();
    drugs->Edit();
    drugs->FieldByName(kDrugID).SetAsString(QStringLiteral("1"));
    drugs->Post();
    packages->First();
    packages->Edit();
    packages->FieldByName(kArticleNo).SetAsString(QStringLiteral("101"));
    packages->Post();
    // No field of the head is changed, so it is marked by hand to be stored together with its
    // drugs and packages.
    head->MarkModified();
    FacadeProxy::Call(Anna(), dk::SavePrescriptionForm, *head, *drugs, *packages);

    auto frame = Open(TViewState::vsEdit, form);
    EXPECT_EQ(frame->Caption(), "Edit Prescription (DK)");
    ASSERT_EQ(frame->Lines().size(), 1);
    EXPECT_EQ(frame->Lines().first()->Mode, dlmEditedFormDrug);
    auto* line = qobject_cast<TZVPrescriptionDkDrug*>(frame->Lines().first());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->TreeListArticle->topLevelItem(0)->text(TZVPrescriptionDkDrug::ColQuantity), "2");
    // Writing into the cell stands for the user typing a quantity; the frame has to notice it
    // through the line and become modified.
    line->TreeListArticle->topLevelItem(0)->setText(TZVPrescriptionDkDrug::ColQuantity, QStringLiteral("3"));
    EXPECT_TRUE(frame->IsModified());
    // Saving an edited form asks a question first. Answering No does not stop the save.
    m_dialogs.AnswerMessage(mrNo);
    ASSERT_TRUE(frame->Save());

    std::tie(head, drugs, packages) = FacadeProxy::Call(Anna(), dk::GetPrescriptionForm, form);
    EXPECT_EQ(Column(*drugs, kName), QStringList({"Panodil"}));
    EXPECT_EQ(Column(*packages, kQuantity), QStringList({"3"}));
    // Version 1 comes from SaveForm, 2 from the preparing save above and 3 from the editor, so the
    // editor stored the form exactly once and as a new version of the same row.
    EXPECT_EQ(Column(*head, kVersion), QStringList({"3"}));
}

TEST_P(PrescriptionDkEditTest, TheHeaderStripShowsTheEditedRowOnly)
{
    auto created = Open(TViewState::vsNew);
    EXPECT_TRUE(created->findChild<TfrmNotatInfo*>(QStringLiteral("frmNotatInfo1"))->isHidden());

    const int form = SaveForm({{QStringLiteral("Zinksalve"), 1}});
    auto edited = Open(TViewState::vsEdit, form);
    auto* strip = edited->findChild<TfrmNotatInfo*>(QStringLiteral("frmNotatInfo1"));
    EXPECT_FALSE(strip->isHidden());
    EXPECT_EQ(strip->DataRowID(), form);
    EXPECT_EQ(strip->GetVersion(), 1);
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "an unsent form opens without a warning";

    // Checked before the date is touched, so that the modified mark seen later can only come from
    // the strip.
    EXPECT_FALSE(edited->IsModified());
    const QDate changed(2024, 2, 29);
    // The date goes through the strip's own controls, opening the picker, setting the calendar and
    // confirming, because the change has to travel from the strip to the frame to mark it
    // modified.
    QTest::mouseClick(strip->findChild<QToolButton*>(QStringLiteral("btnDate")), Qt::LeftButton);
    strip->findChild<TZVDropDownMonthCalendar*>(QStringLiteral("edtDate"))->SetDate(changed);
    QTest::mouseClick(strip->findChild<QPushButton*>(QStringLiteral("btnPickerOK")), Qt::LeftButton);
    EXPECT_TRUE(edited->IsModified());
    m_dialogs.AnswerMessage(mrNo);
    ASSERT_TRUE(edited->Save());
    const auto [head, drugs, packages] = FacadeProxy::Call(Anna(), dk::GetPrescriptionForm, form);
    head->First();
    EXPECT_EQ(head->FieldByName(kDataDate).AsDateTime().date(), changed);
}

TEST_P(PrescriptionDkEditTest, AnEditedRowShowsOnlyItsDrugsAndAnEditedFormNoCost)
{
    // Collects the non-empty captions that would be seen if the frame were shown; isVisibleTo is
    // used because it is not. They are sorted so that the comparison does not depend on the order
    // in which the labels were created.
    const auto shownCaptions = [](TfrmPrescriptionDkEdit& frame) {
        QStringList captions;
        for (const QLabel* label : frame.findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->findChildren<QLabel*>())
            if (label->isVisibleTo(&frame) && !label->text().isEmpty())
                captions << label->text();
        captions.sort();
        return captions;
    };
    const int row = SavePrescription({QStringLiteral("Zinksalve")});
    auto editedRow = Open(TViewState::vsEdit, row);
    ASSERT_EQ(editedRow->Lines().size(), 1);
    EXPECT_EQ(shownCaptions(*editedRow), QStringList());
    EXPECT_TRUE(editedRow->findChild<QTreeWidget*>(QStringLiteral("TreeListDrugArt"))->isVisibleTo(editedRow.get()));

    const int form = SaveForm({{QStringLiteral("Zinksalve"), 1}});
    auto editedForm = Open(TViewState::vsEdit, form);
    // The caption of the cost is missing from this list, while the information, pharmacy and
    // output captions stay. A single edited prescription row, above, has none of them.
    EXPECT_EQ(shownCaptions(*editedForm), QStringList({"Information:", "Pharmacy:", "Prescription form output:"}));
}

TEST_P(PrescriptionDkEditTest, OnlyANewFormOffersSeekAndPrescribeOnItsToolBar)
{
    auto created = Open(TViewState::vsNew);
    const int form = SaveForm({{QStringLiteral("Zinksalve"), 1}});
    auto edited = Open(TViewState::vsEdit, form);
    const QStringList shownNew = ShownToolButtonNames(*created->findChild<QToolBar*>());
    const QStringList shownEdited = ShownToolButtonNames(*edited->findChild<QToolBar*>());
    for (const QString name : {"btnSearch", "btnPrescribe", "btnFree"}) {
        EXPECT_TRUE(shownNew.contains(name)) << name.toStdString();
        EXPECT_FALSE(shownEdited.contains(name)) << name.toStdString();
    }
    // Shows that the edited frame's tool bar does have buttons, since the checks for absent ones
    // would also pass on an empty list.
    EXPECT_TRUE(shownEdited.contains(QStringLiteral("btnSave")));
}

TEST_P(PrescriptionDkEditTest, OpeningASentFormWarnsThatItWasSent)
{
    const int form = SaveForm({{QStringLiteral("Zinksalve"), 1}});
    MarkSent(form, 1);
    // Queued before opening because the warning appears while the frame is being initialized. It
    // only informs: the form is loaded with its line afterwards.
    m_dialogs.AnswerMessage(mrOk);
    auto frame = Open(TViewState::vsEdit, form);
    ASSERT_EQ(m_dialogs.Calls().size(), 1);
    EXPECT_EQ(m_dialogs.Calls().front().text, "This prescriptionset has been sent.");
    EXPECT_EQ(m_dialogs.Calls().front().type, MsgDlgType::mtWarning);
    EXPECT_EQ(frame->Lines().size(), 1);
}

TEST_P(PrescriptionDkEditTest, TheBackPanelFollowsTheWorkAreaLessTheStrip)
{
    const int form = SaveForm({{QStringLiteral("Zinksalve"), 1}});
    auto frame = Open(TViewState::vsEdit, form);
    auto* strip = frame->findChild<TfrmNotatInfo*>(QStringLiteral("frmNotatInfo1"));
    auto* workSpace = frame->findChild<QScrollArea*>();
    QWidget* back = workSpace->widget();
    frame->resize(1400, 1000);
    frame->show();
    // The sizes are settled only when the pending show, resize and layout events have been
    // handled, so events are processed before each measurement.
    QCoreApplication::processEvents();
    const QSize area = workSpace->viewport()->size();
    EXPECT_EQ(back->size(), QSize(area.width() - 20, area.height() - 20));
    EXPECT_LE(strip->geometry().bottom(), workSpace->geometry().top()) << "the strip stands above the work area";

    // The strip stands above the scroll area, so hiding it makes the viewport higher, and the back
    // panel has to grow along to stay 20 pixels smaller.
    strip->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(back->height(), workSpace->viewport()->height() - 20) << "the strip's room goes to the work area";

    // The minimum is larger than the frame in both directions, so the panel keeps 1600 by 1200 and
    // the scroll area has to scroll instead of squeezing it.
    back->setMinimumSize(1600, 1200);
    frame->resize(600, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(back->size(), QSize(1600, 1200)) << "never below the minimum size";
}

TEST_P(PrescriptionDkEditTest, AStoredDrugMissingFromTheSourceClosesTheEditor)
{
    const int row = SavePrescription({QStringLiteral("Unknown")});
    FacadeDataSet prescription = FacadeProxy::Call(Anna(), dk::GetPrescription, row);
    prescription->First();
    prescription->Edit();
    // The source knows the ids 1 and 2 only, so this row names a drug that cannot be looked up.
    // The message uses the name stored in the row, as the source has none to give.
    prescription->FieldByName(kDrugID).SetAsString(QStringLiteral("404"));
    prescription->Post();
    FacadeProxy::Call(Anna(), dk::SavePrescription, *prescription);
    m_dialogs.AnswerMessage(mrOk);
    QPointer<TfrmPrescriptionDkEdit> closed(Open(TViewState::vsEdit, row).release());
    ASSERT_EQ(m_dialogs.Calls().size(), 1);
    EXPECT_EQ(m_dialogs.Calls().front().text, "Drug Unknown not found.");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
}

TEST_P(PrescriptionDkEditTest, RenewedCurrentPrescriptionGetsNoNewRow)
{
    const int current = SavePrescription({QStringLiteral("Zinksalve")});
    // The overview hands copied rows to the editor through this list in the shared module. A row
    // added with the letter A arrives as a copy of a current prescription, as the line's mode
    // shows below.
    m_module->CopyList().Add(current, -1, QStringLiteral("A"));
    auto frame = Open(TViewState::vsNew, -1, QStringLiteral("NewFormCopy"));
    // Opening the form empties the list, so the same rows are not added a second time when the
    // form is shown again.
    EXPECT_EQ(m_module->CopyList().Count(), 0);
    ASSERT_EQ(frame->Lines().size(), 1);
    EXPECT_EQ(frame->Lines().first()->Mode, dlmCopyOfCurrentPrescription);
    EXPECT_TRUE(frame->IsModified());
    SelectOutput(*frame, dkNone);
    ASSERT_TRUE(frame->Save());
    // The count stays at the one row saved at the start: a renewed current prescription gets a
    // drug on the new form, marked as renewed, but no second prescription row.
    EXPECT_EQ(Prescriptions()->RecordCount(), 1);
    const auto [drugs, packages] = FacadeProxy::Call(Anna(), dk::GetPrescriptionForms, m_party.Patient().ID(),
                                                     m_party.JournalTypeID());
    EXPECT_EQ(Column(*drugs, kName), QStringList({"Zinksalve"}));
    EXPECT_EQ(Column(*drugs, kFormRenew), QStringList({"True"}));
}

TEST_P(PrescriptionDkEditTest, EPrescriptionIsCheckedSentToTheChosenPharmacyAfterSaving)
{
    // Has to be set before the drug is added, as the test later ticks the dose-dispensing box on
    // its line.
    source->drugs[0].DosDispensable = true;
    const int pharmacy = AddPharmacy(QStringLiteral("Apoteket"));
    auto frame = Open(TViewState::vsNew);
    SelectOutput(*frame, dkEPrescription);
    frame->AddChosenDrug(QStringLiteral("1"), QStringLiteral("101"));
    frame->findChild<QLineEdit*>(QStringLiteral("EditInfo"))->setText(QStringLiteral("Call me"));

    // The check's text is shown unchanged and ends the save before the receiver dialog, which is
    // why nothing has been offered yet.
    sendProblems = QStringLiteral("No authorization.\r\n");
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(frame->Save());
    ASSERT_EQ(m_dialogs.Calls().size(), 1);
    EXPECT_EQ(m_dialogs.Calls().front().text, sendProblems);
    EXPECT_TRUE(offeredToSend.isEmpty());

    sendProblems.clear();
    // receiver is still without a value, so the dialog answers as cancelled. The save ends without
    // storing, and the frame can be saved again.
    EXPECT_FALSE(frame->Save()) << "the receiver dialog was cancelled";
    EXPECT_EQ(offeredToSend, QList<QString>({"Panodil 500 mg"}));
    EXPECT_TRUE(Prescriptions()->IsEmpty());
    frame->Lines().first()->findChild<QCheckBox*>(QStringLiteral("cbxDosdispense"))->click();
    EXPECT_FALSE(frame->Save());
    EXPECT_EQ(offeredToSend, QList<QString>({"Panodil 500 mg (dose-dispensed)"})) << "the dialog offers Wants copy";

    receiver = pharmacy;
    ASSERT_TRUE(frame->Save());
    ASSERT_EQ(sentForms.size(), 1);
    // The form is loaded by the id handed to the send callback, which proves that it was already
    // stored when sending began.
    const auto [head, drugs, packages] = FacadeProxy::Call(Anna(), dk::GetPrescriptionForm, sentForms.first());
    head->First();
    EXPECT_EQ(head->FieldByName(kAddressID).AsInteger(), pharmacy);
    EXPECT_EQ(head->FieldByName(kDeliveryType).AsString(), "E");
    // The comment stored is the one returned by the receiver dialog, suffix included, and not the
    // text left in the editor's own field.
    EXPECT_EQ(head->FieldByName(kPrescribersComment).AsString(), "Call me (sent)");
    EXPECT_EQ(Column(*drugs, kName), QStringList({"Panodil"}));
}

TEST_P(PrescriptionDkEditTest, TheSendDialogsReminderPrintsTheDrugsOnTheForm)
{
    receiver = AddPharmacy(QStringLiteral("Apoteket"));
    remindWhenSending = true;
    auto frame = Open(TViewState::vsNew);
    SelectOutput(*frame, dkEPrescription);
    frame->AddChosenDrug(QStringLiteral("1"), QStringLiteral("101"));
    frame->AddChosenDrug(QStringLiteral("2"), QStringLiteral("201"));
    // Takes the second drug off the form while its line stays in the editor, so the reminder has
    // to print Panodil alone.
    frame->Lines().back()->OnPrescriptionForm = false;
    // Makes the reminder fail. The failure goes back to the dialog as its answer, and the form is
    // still saved and sent.
    printAnswer = false;
    ASSERT_TRUE(frame->Save());
    EXPECT_EQ(reminderPrinted, std::optional<bool>(false)) << "the printer's answer is the reminder's";
    EXPECT_EQ(reminded, QStringList({"Panodil"}));
    EXPECT_EQ(sentForms.size(), 1);
}

TEST_P(PrescriptionDkEditTest, WarningsAreReadAgainWhenTheWarningModuleChangesThem)
{
    auto frame = Open(TViewState::vsNew);
    frame->AddChosenDrug(QStringLiteral("1"), QStringLiteral("101"));
    auto* line = qobject_cast<TZVPrescriptionDkDrug*>(frame->Lines().first());
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->WarningFound);
    // The warning covers the group N02BE and the drug has the code N02BE01, so it applies to the
    // line although the codes are not equal.
    test::SaveNewWarning(Anna(), {.patientId = m_party.Patient().ID(),
                                  .journalTypeId = m_party.JournalTypeID(),
                                  .text = "Paracetamol",
                                  .atcCode = "N02BE"});
    // Checks again against the warnings the frame read earlier, so the new one is not found yet.
    line->ShowWarning();
    EXPECT_FALSE(line->WarningFound) << "kept until the warnings change";
    // The module id is what matters here: it makes the frame read the warnings again and check its
    // lines, although row id 0 names no particular warning.
    frame->DoDataRowAdded(TModuleID::miWarning, 0);
    EXPECT_TRUE(line->WarningFound);
}

TEST_P(PrescriptionDkEditTest, TheFrameHearsTheWarningAndAttentionModulesOnTheBus)
{
    auto frame = Open(TViewState::vsNew);
    frame->show();
    frame->AddChosenDrug(QStringLiteral("1"), QStringLiteral("101"));
    auto* line = qobject_cast<TZVPrescriptionDkDrug*>(frame->Lines().first());
    ASSERT_NE(line, nullptr);
    test::SaveNewWarning(Anna(), {.patientId = m_party.Patient().ID(),
                                  .journalTypeId = m_party.JournalTypeID(),
                                  .text = "Paracetamol",
                                  .atcCode = "N02BE"});
    ApplicationBus().Post(WM_DATAROW_ADDED, ModuleIDToInt(TModuleID::miWarning), 0);
    // Post only queues the message, so it has to be delivered before the line is looked at.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(line->WarningFound);
}

TEST_P(PrescriptionDkEditTest, TheWarningButtonOfADrugOpensTheWarningOverview)
{
    // Saved before the frame opens, so its first reading already contains the warning and no
    // change message is needed.
    test::SaveNewWarning(Anna(), {.patientId = m_party.Patient().ID(),
                                  .journalTypeId = m_party.JournalTypeID(),
                                  .text = "Paracetamol",
                                  .atcCode = "N02BE"});
    QStringList commands;
    m_module->SetOnExecuteCommand([&commands](QObject*, const QString& text) { commands << text; });
    auto frame = Open(TViewState::vsNew);
    frame->AddChosenDrug(QStringLiteral("1"), QStringLiteral("101"));
    auto* line = qobject_cast<TZVPrescriptionDkDrug*>(frame->Lines().first());
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->WarningFound);
    line->findChild<QToolButton*>(QStringLiteral("sbWarning"))->click();
    ASSERT_EQ(commands.size(), 1);
    TZVOpenModuleCommand command;
    // The button sends its command to the module as text. Parsing it back checks the target module
    // and the overview command without depending on how the text is laid out.
    command.Parse(commands.first());
    EXPECT_EQ(command.GetModuleID(), ModuleIDToInt(TModuleID::miWarning));
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcOverView);
}

TEST_P(PrescriptionDkEditTest, ANewFormTakesOutputAndPrinterChoiceFromTheModuleSettings)
{
    // Written before opening, because a new form takes its output and printer choice from the
    // settings when it starts.
    TZVPrescriptionDkSettings settings(PrescriptionDkSettingsRoot(*m_session.Settings()));
    settings.SetOutputType(dkEPrescription);
    settings.SetShowPrinterSettings(true);
    auto frame = Open(TViewState::vsNew);
    EXPECT_EQ(frame->findChild<QComboBox*>(QStringLiteral("cmbOutput"))->currentData().toInt(), dkEPrescription);
    EXPECT_TRUE(frame->findChild<QCheckBox*>(QStringLiteral("cbShowPSettings"))->isChecked());
}

TEST_P(PrescriptionDkEditTest, ProductTextFollowsTheDrugOfTheShownInteractionPage)
{
    for (const char* id : {"1", "2"}) {
        vex::FassText text;
        text.FassTextId = QStringLiteral("t") + QLatin1String(id);
        source->fassTexts[QLatin1String(id)] = {text};
    }
    auto frame = Open(TViewState::vsNew);
    frame->show();
    // Drug 2 is the focused line while drug 1 is searched for below, so the text id shows which of
    // them the product text followed: t1 for the interaction page's drug, t2 if it had fallen back
    // to the list.
    frame->AddChosenDrug(QStringLiteral("2"), QStringLiteral("201"));
    frame->findChild<QToolButton*>(QStringLiteral("btnSearch"))->click();
    auto* searchText = frame->findChild<QLineEdit*>(QStringLiteral("SearchTextDrug"));
    searchText->setText(QStringLiteral("Panodil"));
    QTest::keyClick(searchText, Qt::Key_Return);
    frame->findChild<QToolButton*>(QStringLiteral("btnInter"))->click();
    ASSERT_FALSE(frame->findChild<vex::TZVPrescriptionDkInteraction*>()->isHidden());
    frame->findChild<QToolButton*>(QStringLiteral("btnFass"))->click();
    EXPECT_EQ(frame->findChild<TZVPrescriptionDkFass*>()->LastTextId(), "t1") << "the drug the interaction page shows";
}

TEST_P(PrescriptionDkEditTest, TheDeleteKeyDeletesTheFocusedDrug)
{
    auto frame = Open(TViewState::vsNew);
    frame->AddChosenDrug(QStringLiteral("1"), QStringLiteral("101"));
    frame->AddChosenDrug(QStringLiteral("2"), QStringLiteral("201"));
    auto* tree = frame->findChild<QTreeWidget*>(QStringLiteral("TreeListDrugArt"));
    // The line added last has the focus, so the key removes Ibumetin, and the total falls from
    // 655000 to 255000.
    QTest::keyClick(tree, Qt::Key_Delete);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Panodil 500 mg");
    EXPECT_EQ(frame->TotalPrice(), 255000);
}

TEST_P(PrescriptionDkEditTest, ANewFormStartsWithThePatientsNoteAndPharmacy)
{
    const int pharmacy = AddPharmacy(QStringLiteral("Apoteket Nord"));
    FacadeDataSet info = FacadeProxy::Call(Anna(), dk::GetPatientInfo, m_party.Patient().ID());
    info->Append();
    info->FieldByName(kPatientID).SetAsInteger(m_party.Patient().ID());
    const QString note = QStringLiteral("Deliver at home, ring twice, leave at the backdoor");
    // The note has to fill the field exactly. With a shorter one, an input or column that cuts off
    // the last characters would go unnoticed.
    ASSERT_EQ(note.size(), dk::kInformationSize);
    info->FieldByName(kInformation).SetAsString(note);
    info->FieldByName(kAddressID).SetAsInteger(pharmacy);
    info->Post();
    FacadeProxy::Call(Anna(), dk::SavePatientInfo, *info);

    auto frame = Open(TViewState::vsNew);
    EXPECT_EQ(frame->findChild<QLineEdit*>(QStringLiteral("EditInfo"))->text(), note) << "the whole note";
    EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("lblPharmacy"))->text(), "Apoteket Nord");
    SelectOutput(*frame, dkNone);
    frame->AddChosenDrug(QStringLiteral("1"), QStringLiteral("101"));
    ASSERT_TRUE(frame->Save());
    // Read straight from the table, so the facade cannot hide a shortened comment. One form has
    // been stored, so a single value is enough.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT m_prescriberscomment FROM prescdk_forms")).ExecScalar().toString(), note);
}

TEST_P(PrescriptionDkEditTest, TheInteractionPageKnowsTheFormsDrugs)
{
    auto frame = Open(TViewState::vsNew);
    auto* page = frame->findChild<vex::TZVPrescriptionDkInteraction*>();
    ASSERT_NE(page, nullptr);
    frame->AddChosenDrug(QStringLiteral("1"), QStringLiteral("101"));
    frame->AddChosenDrug(QStringLiteral("2"), QStringLiteral("201"));
    EXPECT_EQ(page->DrugList().DrugIDs(), QStringList({"1", "2"}));
    frame->findChild<QToolButton*>(QStringLiteral("btnInter"))->click();
    EXPECT_FALSE(page->isHidden());
    EXPECT_TRUE(frame->Lines().last()->isHidden());
    // The focused drug is still the line added last, although the interaction page covers it, and
    // its id has to leave the page's drug list together with the line.
    frame->DeleteFocusedDrug();
    EXPECT_EQ(page->DrugList().DrugIDs(), QStringList({"1"}));
}

TEST_P(PrescriptionDkEditTest, TheInteractionButtonChecksTheShownDrugAgainstEveryDrug)
{
    source->drugs.append(DrugOf("3", "Marevan"));
    // Drug 2 interacts with drug 3, which is never added to the form, so a check among the form's
    // own drugs would find nothing.
    source->interactions = {{.InteractionId = 9,
                             .DrugIds = {QStringLiteral("2"), QStringLiteral("3")},
                             .DocClassification = 1,
                             .SevClassification = QStringLiteral("C")}};
    vex::FassText text;
    text.FassTextId = QStringLiteral("t1");
    source->fassTexts[QStringLiteral("1")] = {text};
    auto frame = Open(TViewState::vsNew);
    frame->show();
    frame->AddChosenDrug(QStringLiteral("1"), QStringLiteral("101"));
    frame->AddChosenDrug(QStringLiteral("2"), QStringLiteral("201"));
    auto* page = frame->findChild<vex::TZVPrescriptionDkInteraction*>();
    auto* interactions = page->findChild<QTextBrowser*>(QStringLiteral("rvInter"));

    // Forgets the lookups made while the drugs were added, so that the next comparison sees just
    // the one caused by the button.
    source->searches.clear();
    frame->findChild<QToolButton*>(QStringLiteral("btnInter"))->click();
    ASSERT_FALSE(page->isHidden());
    EXPECT_EQ(source->searches, QStringList({"getInteractionsByDrugIdAgainstAll(2)"}));
    // "C1" is put together from the severity C and the documentation level 1 of the interaction
    // set up above.
    EXPECT_TRUE(interactions->toPlainText().contains(QStringLiteral(" C1 ")))
        << "a partner that is not on the form: " << interactions->toPlainText().toStdString();

    frame->findChild<QToolButton*>(QStringLiteral("btnSearch"))->click();
    auto* searchText = frame->findChild<QLineEdit*>(QStringLiteral("SearchTextDrug"));
    searchText->setText(QStringLiteral("Panodil"));
    QTest::keyClick(searchText, Qt::Key_Return);
    frame->findChild<QToolButton*>(QStringLiteral("btnFass"))->click();
    ASSERT_FALSE(frame->findChild<TZVPrescriptionDkFass*>()->isHidden());
    source->searches.clear();
    frame->findChild<QToolButton*>(QStringLiteral("btnInter"))->click();
    EXPECT_EQ(source->searches, QStringList({"getInteractionsByDrugIdAgainstAll(1)"})) << "the drug of the product text";
}

TEST_P(PrescriptionDkEditTest, DrugsThatInteractShowThePictureInTheirCells)
{
    source->drugs.append(DrugOf("3", "Marevan"));
    source->interactions = {{.InteractionId = 9, .DrugIds = {QStringLiteral("2"), QStringLiteral("3")}}};
    auto frame = Open(TViewState::vsNew);
    auto* tree = frame->findChild<QTreeWidget*>(QStringLiteral("TreeListDrugArt"));
    frame->AddChosenDrug(QStringLiteral("1"), QString());
    frame->AddChosenDrug(QStringLiteral("2"), QString());
    // One entry per line in list order, true where the cell has a picture.
    const auto pictured = [tree] {
        QList<bool> shown;
        for (int index = 0; index < tree->topLevelItemCount(); ++index)
            shown << !tree->topLevelItem(index)->icon(0).isNull();
        return shown;
    };
    EXPECT_EQ(pictured(), QList<bool>({false, false}));

    frame->AddChosenDrug(QStringLiteral("3"), QString());
    // Adding drug 3 changes the cell of drug 2 as well, so every line has to be checked again when
    // the form's drugs change, not just the new one. Drug 1 has no partner and stays without a
    // picture.
    EXPECT_EQ(pictured(), QList<bool>({false, true, true}));
    EXPECT_TRUE(frame->Lines().back()->InteractionFound);

    frame->DeleteFocusedDrug();
    EXPECT_EQ(pictured(), QList<bool>({false, false})) << "the partner left the form";
}

TEST_P(PrescriptionDkEditTest, ProductTextOfTheDrugFocusedInTheSearchOrTheList)
{
    vex::FassText text;
    text.FassTextId = QStringLiteral("t2");
    text.TradeName = QStringLiteral("Ibumetin");
    source->fassTexts[QStringLiteral("2")] = {text};
    auto frame = Open(TViewState::vsNew);
    auto* productText = frame->findChild<TZVPrescriptionDkFass*>();
    ASSERT_NE(productText, nullptr);
    frame->show();
    frame->AddChosenDrug(QStringLiteral("2"), QStringLiteral("201"));
    frame->findChild<QToolButton*>(QStringLiteral("btnFass"))->click();
    EXPECT_FALSE(productText->isHidden());
    // Nothing was searched for, so the button uses the focused line in the list, drug 2, whose
    // text is t2.
    EXPECT_EQ(productText->LastTextId(), "t2");
}

TEST_P(PrescriptionDkEditTest, TheDrugDataVersionIsShownWhenTheSourceGivesOne)
{
    auto frame = Open(TViewState::vsNew);
    auto* button = frame->findChild<QToolButton*>(QStringLiteral("btnVEXVersion"));
    button->click();
    // Without a version from the source the click opens no message at all, not even an empty one.
    EXPECT_TRUE(m_dialogs.Calls().empty());
    source->version = vex::VEXVersion{QStringLiteral("42"), QStringLiteral("7.1"), {}, {}, {}};
    m_dialogs.AnswerMessage(mrOk);
    button->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1);
    EXPECT_TRUE(m_dialogs.Calls().front().text.contains("VEX version : 7.1"));
}

TEST_P(PrescriptionDkEditTest, ANewFormCommandReusesTheOpenNewFormWithTheCopiedRows)
{
    auto frame = Open(TViewState::vsNew);
    frame->AddChosenDrug(QStringLiteral("1"), QStringLiteral("101"));
    TZVModuleParamCommand newForm;
    newForm.SetViewState(TViewState::vsNew);
    newForm.ParamList().AddLine(QStringLiteral("NewFormCopy"));
    TZVModuleParamCommand edit;
    edit.SetViewState(TViewState::vsEdit);
    edit.SetDataRowID(5);
    // The frame was opened without the copy parameter and already has a drug, yet it accepts the
    // command. A command to edit a row does not match and so needs a frame of its own.
    EXPECT_TRUE(frame->IsSameCommand(newForm.ToString()));
    EXPECT_FALSE(frame->IsSameCommand(edit.ToString()));

    m_module->CopyList().Add(SavePrescription({QStringLiteral("Zinksalve")}), -1, QStringLiteral("A"));
    // The container calls this when it shows the frame again, and that is when the copied row is
    // taken in. It goes after the drug already there, which makes two lines, and the list is
    // emptied.
    frame->SetInitialFocus();
    EXPECT_EQ(m_module->CopyList().Count(), 0);
    ASSERT_EQ(frame->Lines().size(), 2);
    EXPECT_EQ(frame->Lines().last()->Name, "Zinksalve");
}

TEST_P(PrescriptionDkEditTest, TheFrameAsThePrescriberSeesIt)
{
    auto frame = Open(TViewState::vsNew);
    SelectOutput(*frame, dkEPrescription);
    frame->AddChosenDrug(QStringLiteral("1"), QStringLiteral("101"));
    frame->AddChosenDrug(QStringLiteral("2"), QStringLiteral("201"));
    frame->resize(1280, 820);
    frame->show();
    QCoreApplication::processEvents();
    const QImage image = frame->grab().toImage();
    // The picture is written for people to look at; the test itself checks no more than its width
    // and which line is visible.
    ASSERT_TRUE(image.save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("prescriptiondk-edit.png"))));
    // The image can be wider than the frame's 1280 pixels on a display that is scaled up, hence no
    // exact comparison.
    EXPECT_GE(image.width(), 1280);
    ASSERT_EQ(frame->Lines().size(), 2);
    EXPECT_TRUE(frame->Lines().back()->isVisible()) << "the last added line fills the work area";
    EXPECT_FALSE(frame->Lines().front()->isVisible());
}

// Runs each test of the fixture once per database backend.
INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionDkEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test

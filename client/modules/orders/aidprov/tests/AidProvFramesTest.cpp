/*
 * Drives the aid and provision frames through their own widgets, then checks what the database,
 * the dialogs or the command list hold afterwards. Sets come about in two ways: a helper stores
 * them directly through the facade, or an editor searches a register, builds an article from the
 * focused hit and saves. Answers to message boxes and handlers for modal dialogs are set up before
 * the step that opens them, since such a dialog blocks its caller. A derived fixture points the
 * same editor at a local server in place of the drug database.
 */
#include "AidProvCasebookTest.h"
#include "AidProvSets.h"
#include "AidProv_Data.h"
#include "AidSettings.h"
#include "Aid_Edit.h"
#include "Aid_Mini.h"
#include "Aid_OverView.h"
#include "Aid_Settings.h"
#include "Aid_View.h"
#include "ChildControls.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FrameAid.h"
#include "FormPrescPrint.h"
#include "FormPrescSend.h"
#include "FrameAidSearch.h"
#include "FrameSetFacade.h"
#include "FrameSettingsItems.h"
#include "ManualClock.h"
#include "ModalDialogs.h"
#include "PrinterCatalog.h"
#include "RichFormats.h"
#include "RichViewStyle.h"
#include "PreViewSlide.h"
#include "OverviewRows.h"
#include "PrescriptionSvCommon.h"
#include "SilDB2.h"
#include "SilStandIn.h"
#include "SilWire.h"
#include "SoapClient.h"
#include "SettingsPaths.h"
#include "SqlQuery.h"
#include "SystemPalette.h"
#include "ZVFrameData.h"
#include "ZVMiniStringGrid.h"
#include "ZVShadowPanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <QTextTable>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AidProvFacade;
using namespace AidProvFacade::Fields;
using namespace PrescSVFacade::Fields;
using Col = TfrmAidOverView::TColumn;

// One printer, so that the print dialog offers it.
class FormsPrinter final : public PrinterCatalog {
public:
    QList<PrinterInfo> Printers() const override { return {{QStringLiteral("Forms")}}; }
    QString DefaultPrinterName() const override { return QStringLiteral("Forms"); }
    bool EditProperties(const QString&, QWidget*) const override { return false; }
};

class AidProvFramesTest : public test::AidProvCasebookTest {
protected:
    // An editor whose forms go to the recorded printer, succeeding as told.
    std::unique_ptr<TfrmAidEdit> PrintingEditor(const QString& kind)
    {
        auto edit = std::make_unique<TfrmAidEdit>();
        // Printing is set up before Initialized opens the frame. The callback captures the
        // fixture, so the editor must not outlive the test.
        edit->SetPrinting(&m_printers, [this](const TPrescFormPrintJob& job) {
            // The rows are noted before the result is returned, so a job that is told to fail
            // still leaves its entry, such as "AidProv_Aid Test strips".
            for (job.items.First(); !job.items.Eof(); job.items.Next())
                m_printedForms << job.reportItem + QLatin1Char(' ') + job.items.FieldByName(kName).AsString();
            return m_printingSucceeds;
        });
        return Initialized(std::move(edit), TViewState::vsNew, -1, kind);
    }

    // A new aid set with the first article the search finds for the text, to be printed.
    std::unique_ptr<TfrmAidEdit> AidSetForThePrinter(const QString& text)
    {
        auto edit = PrintingEditor(kAidRegType);
        TZVAidSearch& search = edit->Search();
        search.edtSearch->setText(text);
        search.btnSearchDrug->click();
        // No row is picked here: the article is built from the hit that the search has focused
        // itself after the click.
        edit->AddArticle(search.BuildArticle());
        SelectOutput(*edit, otPrinter);
        return edit;
    }

    FormsPrinter m_printers;
    QStringList m_printedForms;
    // Read when a job runs, not when the editor is made, so a test may set it at any time before
    // Save.
    bool m_printingSucceeds = true;

    // A new editor of the kind ("A" or "P") with the articles the search finds for the text
    // prescribed one after another.
    std::unique_ptr<TfrmAidEdit> NewSetWith(const QString& kind, const QString& text, int articles = 1)
    {
        auto edit = Open<TfrmAidEdit>(TViewState::vsNew, -1, kind);
        TZVAidSearch& search = edit->Search();
        search.edtSearch->setText(text);
        search.btnSearchDrug->click();
        for (int index = 0; index < articles; ++index) {
            // BuildArticle works on the current row, so the row is moved before each call. The
            // text has to find at least as many articles as are asked for, since topLevelItem
            // gives null past the end.
            search.cxTreeList->setCurrentItem(search.cxTreeList->topLevelItem(index));
            edit->AddArticle(search.BuildArticle());
        }
        return edit;
    }

    static void SelectOutput(TfrmAidEdit& edit, int outputType)
    {
        auto* output = test::Control<QComboBox>(edit, "cmbOutput");
        // The entry is looked up by its data, as the list holds three or four entries depending on
        // the register. A type that isn't offered gives index -1, which leaves the box with no
        // selection.
        output->setCurrentIndex(output->findData(outputType));
    }

    // "Name@SortOrder" of the stored set's article rows, and its header.
    QStringList StoredArticles(int dataRowId, FacadeDataSet* header = nullptr)
    {
        auto [stored, items] = FacadeProxy::Call(Anna(), GetAidProv, dataRowId);
        QStringList names;
        for (items->First(); !items->Eof(); items->Next())
            names << QStringLiteral("%1@%2")
                         .arg(items->FieldByName(kName).AsString())
                         .arg(items->FieldByName(kSortOrder).AsInteger());
        // The header is moved to the caller, who can then read its fields without a second call.
        if (header)
            *header = std::move(stored);
        return names;
    }

    int NewestSetId()
    {
        // MAX over an empty table is NULL, which turns into 0, so tests read 0 as "nothing was
        // stored". Deleted sets would still count here, as their rows remain.
        return SqlQuery(Db(), QStringLiteral("SELECT MAX(data_row_id) FROM aid_provisions")).ExecScalar().toInt();
    }

    // A stored set of Märta's casebook by Anna, dated daysAgo, with articles of a register (0:
    // free text).
    int StoreSet(const QString& regType, int registerId, const QStringList& names, int daysAgo = 0)
    {
        auto [header, items] = FacadeProxy::Call(Anna(), GetNewAidProv);
        header->Append();
        header->FieldByName(kPatientID).SetAsInteger(m_marta);
        header->FieldByName(kJournalTypeID).SetAsInteger(m_primary);
        header->FieldByName(kUnitID).SetAsInteger(m_norrby);
        header->FieldByName(kOwnedBy).SetAsInteger(m_annaDataId);
        // One hour into the day, counted back in calendar days, which lets a test place a set
        // exactly on the 365 or 366 day limit.
        header->FieldByName(kDataDate).SetAsDateTime(QDate::currentDate().addDays(-daysAgo).startOfDay().addSecs(3600));
        header->FieldByName(kRegType).SetAsString(regType);
        // With 0 the register field is never set, which is how free-text articles are stored.
        if (registerId > 0)
            header->FieldByName(kAidProvRegID).SetAsInteger(registerId);
        header->FieldByName(kSIL).SetAsBoolean(false);
        header->FieldByName(kDeliveryType).SetAsString(QStringLiteral("N"));
        header->Post();
        int sortOrder = 0;
        for (const QString& name : names) {
            items->Append();
            // Numbering starts at 1, so the names given as {"Test strips", "Lancets"} are read
            // back as "Test strips@1" and "Lancets@2".
            items->FieldByName(kSortOrder).SetAsInteger(++sortOrder);
            items->FieldByName(kName).SetAsString(name);
            items->FieldByName(kSize).SetAsString(QStringLiteral("1 pcs"));
            items->FieldByName(kQuantity).SetAsInteger(1);
            items->FieldByName(kDispenses).SetAsInteger(1);
            items->Post();
        }
        // The returned id is the one the frames and GetAidProv take to open this set again.
        return FacadeProxy::Call(Anna(), SaveAidProv, *header, *items);
    }
};

TEST_P(AidProvFramesTest, AnAidIsGrantedFromTheRegisterAndSigned)
{
    auto edit = NewSetWith(kAidRegType, QStringLiteral("Test"));
    EXPECT_EQ(edit->RegisterID(), m_aids);
    ASSERT_EQ(edit->ArticleCount(), 1);
    EXPECT_EQ(test::Control<QLineEdit>(*edit, "cxCurrencyAmount")->text(), QStringLiteral("289.50"));
    auto& aid = static_cast<TZVAid&>(edit->ArticleFrame(0));
    aid.SpinEditQuantity->setValue(2);
    // The total follows the quantity at once: 2 x 289.50 = 579.00.
    EXPECT_EQ(test::Control<QLineEdit>(*edit, "cxCurrencyAmount")->text(), QStringLiteral("579.00"));
    aid.edtConsumption->setText(QStringLiteral("3 a day"));
    // With no output chosen, signing goes straight to storing, without the print or send dialog of
    // the other output types.
    SelectOutput(*edit, otNone);

    // One click has to do three things: store the set, sign it as the current user and close the
    // frame.
    test::Control<QToolButton>(*edit, "btnSign")->click();

    EXPECT_EQ(m_closed, 1);
    FacadeDataSet header;
    EXPECT_EQ(StoredArticles(NewestSetId(), &header), QStringList{QStringLiteral("Test strips@1")});
    EXPECT_EQ(Value(*header, kRegType).toString(), kAidRegType);
    EXPECT_EQ(Value(*header, kAidProvRegID).toInt(), m_aids);
    EXPECT_EQ(Value(*header, kDeliveryType).toString(), QStringLiteral("N"));
    EXPECT_EQ(Value(*header, kSignedBy).toInt(), m_annaDataId);
    // The header was read above, but the quantity, dosage and group code belong to the article
    // row, so the items are fetched as well.
    auto [stored, items] = FacadeProxy::Call(Anna(), GetAidProv, NewestSetId());
    EXPECT_EQ(Value(*items, kQuantity).toInt(), 2);
    EXPECT_EQ(Value(*items, kDD).toString(), QStringLiteral("3 a day"));
    EXPECT_EQ(Value(*items, kGroupCode).toString(), QStringLiteral("H0906"));
}

TEST_P(AidProvFramesTest, ANewSetForThePrinterIsStoredOnlyWhenItsFormsPrinted)
{
    // The failing run has to come first. A set stored by the successful run would stay in the
    // table, and the later check for id 0 would then see it.
    for (const bool prints : {false, true}) {
        SCOPED_TRACE(prints ? "printed" : "print failed");
        m_printingSucceeds = prints;
        m_printedForms.clear();
        auto edit = AidSetForThePrinter(QStringLiteral("Test"));
        // The printer settings are shown every time, not only before a printer was chosen.
        test::Control<QCheckBox>(*edit, "cbShowPSettings")->setChecked(true);
        // The handler is registered before Save, because Save doesn't return while the dialog is
        // open.
        test::OnNextModal<TZVFormPrescPrint>(
            [](TZVFormPrescPrint& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click(); });

        // Save reports the printing result, so a failed print leaves the editor unsaved and the
        // table empty.
        EXPECT_EQ(edit->Save(), prints);

        // The same form is recorded in both runs, which shows that the failing one did reach the
        // printer and was not stopped earlier.
        EXPECT_EQ(m_printedForms, QStringList{QStringLiteral("AidProv_Aid Test strips")});
        EXPECT_EQ(NewestSetId() != 0, prints);
    }
}

TEST_P(AidProvFramesTest, ASearchTextIsAnArticleNumberAGroupCodeOrAName)
{
    auto edit = Open<TfrmAidEdit>(TViewState::vsNew, -1, kAidRegType);
    TZVAidSearch& search = edit->Search();
    // "7713" is taken as an article number. "H0906" is a whole group code with one article, and
    // its beginning "H09" finds both articles. "A09" has the shape of a group code but fits
    // nothing, and "lan" finds a name regardless of case. The names are compared in list order, so
    // Lancets must come before Test strips.
    const struct {
        const char* text;
        QStringList found;
    } cases[] = {
        {"7713", {QStringLiteral("Lancets")}},
        {"H0906", {QStringLiteral("Test strips")}},
        {"H09", {QStringLiteral("Lancets"), QStringLiteral("Test strips")}},
        {"A09", {}},
        {"lan", {QStringLiteral("Lancets")}},
    };
    for (const auto& c : cases) {
        search.edtSearch->setText(QString::fromLatin1(c.text));
        search.btnSearchDrug->click();
        QStringList names;
        for (int index = 0; index < search.cxTreeList->topLevelItemCount(); ++index)
            names << search.cxTreeList->topLevelItem(index)->text(TZVAidSearch::ColName);
        EXPECT_EQ(names, c.found) << c.text;
    }
}

TEST_P(AidProvFramesTest, TheFirstArticleFixesTheRegisterUntilTheLastOneIsDeleted)
{
    auto edit = NewSetWith(kAidRegType, QStringLiteral("Test"));
    auto* output = test::Control<QComboBox>(*edit, "cmbOutput");
    // Choosing an article from a server register takes one of the four outputs away, and deleting
    // the last article brings it back.
    EXPECT_EQ(output->count(), 3) << "no e-Prescription for a server register's articles";
    EXPECT_FALSE(edit->Search().cmbRegisterCx->isEnabled());
    EXPECT_FALSE(test::Control<QToolButton>(*edit, "btnFree")->isEnabled());
    EXPECT_TRUE(edit->IsModified());

    // The article just added is the focused one, so this empties the set. The editor then counts
    // as unmodified again and has no register.
    edit->DeleteFocusedArticle();

    EXPECT_EQ(edit->ArticleCount(), 0);
    EXPECT_FALSE(edit->IsModified());
    EXPECT_EQ(output->count(), 4);
    EXPECT_TRUE(edit->Search().cmbRegisterCx->isEnabled());
    EXPECT_TRUE(test::Control<QToolButton>(*edit, "btnFree")->isEnabled());
    EXPECT_EQ(edit->RegisterID(), 0);
}

TEST_P(AidProvFramesTest, TheRegisterOfANewSetIsProposedNextTimeButNotThatOfACopy)
{
    const auto registerOf = [](TfrmAidEdit& edit) { return edit.Search().SelectedRegisterID(); };
    {
        // The first editor is closed and destroyed within this block, so the next one can only
        // know the register from what was kept.
        auto edit = Open<TfrmAidEdit>(TViewState::vsNew, -1, kAidRegType);
        EXPECT_EQ(registerOf(*edit), m_aids);
        // The proposal is moved from m_aids to m_otherAids without prescribing anything: choosing
        // the register is enough to have it proposed next time.
        ASSERT_TRUE(edit->Search().SelectRegister(false, m_otherAids));
        EXPECT_TRUE(edit->CloseFrame());
    }
    EXPECT_EQ(registerOf(*Open<TfrmAidEdit>(TViewState::vsNew, -1, kAidRegType)), m_otherAids);

    m_module->CopyList().Add(StoreSet(kAidRegType, m_aids, {QStringLiteral("Lancets")}), 1, kAidRegType);
    m_dialogs.AnswerMessage(mrYes);
    auto copy = Open<TfrmAidEdit>(TViewState::vsNew, -1, QStringLiteral("NewCopyAid"));
    // The copied set belongs to m_aids, and that wins over the kept proposal m_otherAids.
    EXPECT_EQ(registerOf(*copy), m_aids);
    EXPECT_TRUE(copy->CloseFrame());
    copy.reset();
    // Had the copy changed the proposal, m_aids would come up here.
    EXPECT_EQ(registerOf(*Open<TfrmAidEdit>(TViewState::vsNew, -1, kAidRegType)), m_otherAids);
}

TEST_P(AidProvFramesTest, TheSearchPreviewFoldsAwayAndTheNextSetStartsWithItFolded)
{
    // The search has to leave a focused row, because the preview shows the current article and has
    // nothing to show without one.
    const auto searchFor = [](TZVAidSearch& search) {
        search.edtSearch->setText(QStringLiteral("H09"));
        search.btnSearchDrug->click();
        EXPECT_NE(search.cxTreeList->currentItem(), nullptr);
    };
    {
        auto edit = Open<TfrmAidEdit>(TViewState::vsNew, -1, kAidRegType);
        TZVAidSearch& search = edit->Search();
        auto* slide = test::Control<TZVPreViewSlide>(search, "PreViewSlide");
        ASSERT_FALSE(slide->IsMiniMized());
        searchFor(search);
        // The preview isn't filled at once: moving the focus starts a timer, and the text comes
        // when it runs out.
        ASSERT_TRUE(search.TimerNodeChange->isActive()) << "the focused article waits for its preview";
        slide->Button()->click();
        EXPECT_FALSE(search.TimerNodeChange->isActive());
        // Waiting 100 ms beyond the delay shows that a pending preview was really dropped, not
        // merely late.
        QTest::qWait(TZVAidSearch::kNodeChangeMs + 100);
        EXPECT_TRUE(search.RichView1->toPlainText().isEmpty()) << "a folded preview shows nothing";
        EXPECT_TRUE(edit->CloseFrame());
    }
    auto edit = Open<TfrmAidEdit>(TViewState::vsNew, -1, kAidRegType);
    TZVAidSearch& search = edit->Search();
    auto* slide = test::Control<TZVPreViewSlide>(search, "PreViewSlide");
    // The folded state was kept from the editor closed above. This one opens folded without being
    // told.
    EXPECT_TRUE(slide->IsMiniMized());
    searchFor(search);
    // Unfolding must bring the preview of the row that was focused while it was folded, again
    // after the timer's delay.
    slide->Button()->click();
    ASSERT_FALSE(slide->IsMiniMized());
    QTest::qWait(TZVAidSearch::kNodeChangeMs + 100);
    EXPECT_TRUE(search.RichView1->toPlainText().contains(search.cxTreeList->currentItem()->text(TZVAidSearch::ColName)))
        << search.RichView1->toPlainText().toStdString();
}

TEST_P(AidProvFramesTest, AnArticleThatFailsItsCheckIsShownAndNothingIsStored)
{
    auto edit = Open<TfrmAidEdit>(TViewState::vsNew, -1, kAidRegType);
    // btnFree adds an article without a search. It has no name yet, so the list shows "[New]" in
    // its place.
    test::Control<QToolButton>(*edit, "btnFree")->click();
    ASSERT_EQ(edit->ArticleCount(), 1);
    auto* list = test::Control<QTreeWidget>(*edit, "TreeListArt");
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("[New]"));
    SelectOutput(*edit, otNone);
    m_dialogs.AnswerMessage(mrOk);

    EXPECT_FALSE(edit->Save());

    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    // The first message names the missing field, and id 0 below shows that the check comes before
    // anything is written.
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Name missing"));
    EXPECT_EQ(NewestSetId(), 0);

    auto& aid = static_cast<TZVAid&>(edit->ArticleFrame(0));
    // The list row follows the name as it is typed. The same editor can then be saved, so a failed
    // check leaves it usable.
    aid.edtArticle->setText(QStringLiteral("Walking frame"));
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Walking frame"));
    EXPECT_TRUE(edit->Save());
    EXPECT_EQ(StoredArticles(NewestSetId()), QStringList{QStringLiteral("Walking frame@1")});
}

TEST_P(AidProvFramesTest, AProvisionsDispensesMustEndWithinAYear)
{
    auto edit = NewSetWith(kProvisionRegType, QStringLiteral("Drink"));
    ASSERT_EQ(edit->ArticleCount(), 1);
    auto& provision = static_cast<TZVProvision&>(edit->ArticleFrame(0));
    SelectOutput(*edit, otNone);
    // Six dispenses three months apart run well past twelve months and fail. Thirteen at four
    // weeks come to 52 weeks at most and pass, while fifteen leave 56 weeks between the first and
    // the last and fail.
    const struct {
        int dispenses;
        int interval;
        int period;
        bool valid;
    } cases[] = {{6, 3, ipMonth, false}, {99, 1, ipMonth, true}, {13, 4, ipWeek, true}, {15, 4, ipWeek, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.dispenses).arg(c.interval).toStdString());
        provision.SpinEditRepeat->setValue(c.dispenses);
        provision.SpinEditRepeatInter->setValue(c.interval);
        provision.cmbInterval->setCurrentIndex(provision.cmbInterval->findData(c.period));
        // Only a refused case shows a message, so an answer is queued for those cases alone.
        if (!c.valid)
            m_dialogs.AnswerMessage(mrOk);
        EXPECT_EQ(provision.Validate(), c.valid) << c.dispenses << "x" << c.interval;
    }
    ASSERT_FALSE(m_dialogs.Calls().empty());
    // The last case is a refused one, so the latest dialog carries its message.
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Dispense-interval exceeds one year."));
}

TEST_P(AidProvFramesTest, AnEditedSetKeepsItsRegisterAndGetsItsArticlesAgain)
{
    const int id = StoreSet(kAidRegType, m_aids, {QStringLiteral("Test strips"), QStringLiteral("Lancets")});
    auto edit = Open<TfrmAidEdit>(TViewState::vsEdit, id, kAidRegType);
    ASSERT_EQ(edit->ArticleCount(), 2);
    // Output and search are for new sets: an editor opened on a stored set locks the one and hides
    // the other.
    EXPECT_FALSE(test::Control<QComboBox>(*edit, "cmbOutput")->isEnabled());
    EXPECT_FALSE(test::Control<QToolButton>(*edit, "btnSearch")->isVisibleTo(edit.get()));
    // The second article is changed, which shows below that both articles keep their place when
    // the set is written back.
    static_cast<TZVAid&>(edit->ArticleFrame(1)).SpinEditQuantity->setValue(5);
    EXPECT_TRUE(edit->IsModified());

    EXPECT_TRUE(edit->Save());

    FacadeDataSet header;
    EXPECT_EQ(StoredArticles(id, &header), (QStringList{QStringLiteral("Test strips@1"), QStringLiteral("Lancets@2")}));
    // Saving keeps the data row id and raises the version from 1 to 2. The register is kept as
    // well, though nothing in this test chose it.
    EXPECT_EQ(Value(*header, kVersion).toInt(), 2);
    EXPECT_EQ(Value(*header, kAidProvRegID).toInt(), m_aids);
}

TEST_P(AidProvFramesTest, CopiedRowsOfOneRegisterMakeANewSet)
{
    const int first = StoreSet(kAidRegType, m_aids, {QStringLiteral("Test strips"), QStringLiteral("Lancets")});
    // The second argument picks the article by its sort order, so 2 stands for Lancets and Test
    // strips is left behind.
    m_module->CopyList().Add(first, 2, kAidRegType);
    auto edit = Open<TfrmAidEdit>(TViewState::vsNew, -1, QStringLiteral("NewCopyAid"));
    ASSERT_EQ(edit->ArticleCount(), 1);
    EXPECT_EQ(edit->ArticleFrame(0).Name, QStringLiteral("Lancets"));
    EXPECT_EQ(edit->RegisterID(), m_aids);
    // Opening the editor has used up the copy list. An entry left there would be taken again by
    // the next copy.
    EXPECT_EQ(m_module->CopyList().Count(), 0);

    // The free-text set has no register while the open editor is bound to m_aids, so the two can't
    // be mixed.
    const int free = StoreSet(kAidRegType, 0, {QStringLiteral("Walking frame")});
    m_module->CopyList().Add(free, 1, kAidRegType);
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(edit->TakeCopies());
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Wrong type of article-register selected."));
    // The refused copy must not be added halfway: the editor still holds just Lancets.
    EXPECT_EQ(edit->ArticleCount(), 1);
}

TEST_P(AidProvFramesTest, ANewSetTakesThePatientsPrescriptionDataAgainWhenTheyChange)
{
    const int pharmacy = AddPharmacy(QStringLiteral("Lindens apotek"), QStringLiteral("7350000000053"));
    const auto setInformation = [&](const QString& text) {
        // The old row is removed first, so calling this a second time replaces the patient's
        // settings instead of adding another row.
        SqlQuery(Db(), QStringLiteral("DELETE FROM presc_patient_settings WHERE patient_id = :patient"))
            .Bind(QStringLiteral("patient"), m_marta)
            .Exec();
        SqlQuery(Db(), QStringLiteral("INSERT INTO presc_patient_settings (patient_id, information, pharmacy_id) "
                                      "VALUES (:patient, :information, :pharmacy)"))
            .Bind(QStringLiteral("patient"), m_marta)
            .Bind(QStringLiteral("information"), text)
            .Bind(QStringLiteral("pharmacy"), pharmacy)
            .Exec();
    };
    setInformation(QStringLiteral("Ring first"));
    auto edit = Open<TfrmAidEdit>(TViewState::vsNew, -1, kAidRegType);
    auto* info = test::Control<QPlainTextEdit>(*edit, "EditInfo");
    EXPECT_EQ(info->toPlainText(), QStringLiteral("Ring first"));
    EXPECT_EQ(test::Control<QLabel>(*edit, "lblPharmacy")->text(), QStringLiteral("Lindens apotek"));

    setInformation(QStringLiteral("Ring after noon"));
    // The editor is told of the change by the module's notification and reads the text again,
    // replacing what EditInfo showed.
    edit->DoModuleNotify(TZVAidData::kPatientInfoChanged);
    EXPECT_EQ(info->toPlainText(), QStringLiteral("Ring after noon"));
}

TEST_P(AidProvFramesTest, ALongPharmacyNameEndsInAnEllipsisAndItsHintHoldsItWhole)
{
    const QString name = QStringLiteral("Apoteket Lindens Hjärta, Sundbybergs centrum, öppet alla dagar i veckan");
    const int pharmacy = AddPharmacy(name, QStringLiteral("7350000000053"));
    SqlQuery(Db(), QStringLiteral("INSERT INTO presc_patient_settings (patient_id, information, pharmacy_id) "
                                  "VALUES (:patient, '', :pharmacy)"))
        .Bind(QStringLiteral("patient"), m_marta)
        .Bind(QStringLiteral("pharmacy"), pharmacy)
        .Exec();
    auto edit = Open<TfrmAidEdit>(TViewState::vsNew, -1, kAidRegType);
    // The label gets its real width only from a shown and laid out frame, so the events are
    // processed before its text is measured. At this width the name doesn't fit.
    edit->resize(1000, 700);
    edit->show();
    QCoreApplication::processEvents();
    const auto* label = test::Control<QLabel>(*edit, "lblPharmacy");
    // The shortened text ends in the single character U+2026, not in three dots.
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
    // The width is measured with the label's own font, so the check holds whatever font the
    // platform supplies.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
    EXPECT_EQ(label->toolTip(), name);
}

TEST_P(AidProvFramesTest, AnOpenEditorOfTheKindTakesFurtherCopiesItself)
{
    auto edit = NewSetWith(kAidRegType, QStringLiteral("Test"));
    // The copy list is filled before any command is given, so the article count below tells which
    // call really took it.
    m_module->CopyList().Add(StoreSet(kAidRegType, m_aids, {QStringLiteral("Lancets")}), 1, kAidRegType);
    TZVModuleParamCommand copy;
    copy.SetViewState(TViewState::vsNew);
    copy.SetParamsText(QStringLiteral("NewCopyProv"));
    // The editor holds aids, so a command for copied provisions is turned down and the copy list
    // keeps its entry for the next call.
    EXPECT_FALSE(edit->TakeSameCommand(copy.ToString())) << "provisions go to an editor of provisions";
    copy.SetParamsText(QStringLiteral("NewCopyAid"));
    // IsSameCommand only answers whether this editor would take the command, and may therefore be
    // asked without changing the set. TakeSameCommand is the call that adds the articles.
    EXPECT_TRUE(edit->IsSameCommand(copy.ToString()));
    EXPECT_EQ(edit->ArticleCount(), 1) << "answering takes nothing";

    EXPECT_TRUE(edit->TakeSameCommand(copy.ToString()));

    ASSERT_EQ(edit->ArticleCount(), 2);
    EXPECT_EQ(edit->ArticleFrame(1).Name, QStringLiteral("Lancets"));
}

TEST_P(AidProvFramesTest, TheOverviewGroupsSetsByKindAndAgeAndSignsOnlyWholeSets)
{
    // The two aid sets lie on either side of the limit: 365 days is listed as current, 366 as
    // previous.
    const int current = StoreSet(kAidRegType, m_aids, {QStringLiteral("Test strips"), QStringLiteral("Lancets")}, 365);
    StoreSet(kAidRegType, m_aids, {QStringLiteral("Old strips")}, 366);
    StoreSet(kProvisionRegType, m_food, {QStringLiteral("Drink")});
    auto overview = Open<TfrmAidOverView>(TViewState::vsNone);
    TZVTreeList& list = overview->List();
    // Gives the caption of the group a named article stands under. An article that isn't found, or
    // has no parent row, gives an empty text, which fails the comparison instead of crashing.
    const auto groupOf = [&list](const QString& name) {
        const int index = list.FindRow(Col::colName, name);
        const TZVTreeListRow* row = index >= 0 ? list.GetRow(index) : nullptr;
        return row && row->GetParent() ? CellText(row->GetParent(), 0) : QString();
    };
    EXPECT_EQ(groupOf(QStringLiteral("Test strips")), QStringLiteral("Current aid"));
    EXPECT_EQ(groupOf(QStringLiteral("Old strips")), QStringLiteral("Previous aid (Older than 1 year)"));
    EXPECT_EQ(groupOf(QStringLiteral("Drink")), QStringLiteral("Current provisions"));
    TZVTreeListRow* second = list.GetRow(list.FindRow(Col::colName, QStringLiteral("Lancets")));
    // The date stands on a set's first line only. Lancets is the second article, so its date cell
    // is empty while its register is still shown.
    EXPECT_TRUE(CellText(second, Col::colDate).isEmpty());
    EXPECT_EQ(CellText(second, Col::colRegister), QStringLiteral("Aids Norrby"));

    // One of the set's two lines is checked, which is not the whole set, so SignSelection must
    // leave it unsigned.
    second->SetChecked(true);
    overview->SignSelection();
    EXPECT_TRUE(Value(*std::get<0>(FacadeProxy::Call(Anna(), GetAidProv, current)), kSignedBy).isNull());

    // Lancets is still checked from before, so with this line the set is complete and gets signed.
    list.GetRow(list.FindRow(Col::colName, QStringLiteral("Test strips")))->SetChecked(true);
    overview->SignSelection();
    EXPECT_EQ(Value(*std::get<0>(FacadeProxy::Call(Anna(), GetAidProv, current)), kSignedBy).toInt(), m_annaDataId);
}

TEST_P(AidProvFramesTest, CopyingRowsOfTwoRegistersIsRefused)
{
    StoreSet(kAidRegType, m_aids, {QStringLiteral("Test strips")});
    StoreSet(kAidRegType, m_otherAids, {QStringLiteral("Bandage")});
    auto overview = Open<TfrmAidOverView>(TViewState::vsNone);
    TZVTreeList& list = overview->List();
    // One line from each of two sets is checked, and the sets differ in their register only.
    for (const char* name : {"Test strips", "Bandage"})
        list.GetRow(list.FindRow(Col::colName, QString::fromLatin1(name)))->SetChecked(true);
    m_dialogs.AnswerMessage(mrOk);

    overview->CopySelection();

    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("You can not copy prescriptions from different registers."));
    // The refusal must come before the command that opens an editor, so nothing may have been
    // executed.
    EXPECT_TRUE(m_executed.isEmpty());
}

TEST_P(AidProvFramesTest, DeletingCheckedLinesOfOneSetAsksOnceAndDeletesItOnce)
{
    const int id = StoreSet(kAidRegType, m_aids, {QStringLiteral("Test strips"), QStringLiteral("Lancets")});
    auto overview = Open<TfrmAidOverView>(TViewState::vsNone);
    TZVTreeList& list = overview->List();
    // Both lines belong to the same set, so the selection holds two rows but only one id.
    for (const char* name : {"Test strips", "Lancets"})
        list.GetRow(list.FindRow(Col::colName, QString::fromLatin1(name)))->SetChecked(true);
    m_dialogs.AnswerMessage(mrOk);

    overview->DeleteSelection();

    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    // The question counts the checked lines, which makes 2, although they form one set.
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Do you want to delete 2 registrations?"));
    auto [header, items] = FacadeProxy::Call(Anna(), GetAidProv, id);
    // The version went from 1 to 2, so the set was written once and not once for each line. It can
    // still be fetched, now marked as deleted.
    EXPECT_EQ(Value(*header, kVersion).toInt(), 2);
    EXPECT_TRUE(Value(*header, QStringLiteral("Deleted")).toBool());
    // The overview has refreshed itself, as the row is gone without a new load from the test.
    EXPECT_EQ(list.FindRow(Col::colName, QStringLiteral("Lancets")), -1);
}

TEST_P(AidProvFramesTest, TheMiniListsOneKindNewestFirstWithTheDateOnTheFirstLine)
{
    // Of the three sets the aid is the newest, so it would head the list if the kind were not
    // filtered.
    StoreSet(kProvisionRegType, m_food, {QStringLiteral("Drink"), QStringLiteral("Powder")}, 1);
    StoreSet(kAidRegType, m_aids, {QStringLiteral("Test strips")});
    StoreSet(kProvisionRegType, 0, {QStringLiteral("Soup")}, 5);
    TfrmAidMini mini;
    mini.SetParty(&m_party);
    // The parameter "2" makes this mini list provisions, as its rows and its caption show below.
    mini.BindToModule(
        {.party = &m_party, .params = QStringLiteral("2"), .module = m_module.get(), .moduleId = TModuleID::miAidProvisions});
    TZVMiniStringGrid& grid = mini.Grid();
    // The grid is made six rows tall before loading, more than the three lines expected.
    grid.resize(420, 6 * grid.DefaultRowHeight());
    mini.LoadData();
    QStringList lines;
    // The date is reduced to "d" when present and "-" when empty, so the expected text doesn't
    // depend on the day of the run. The set of yesterday gives "d Drink" and "- Powder", and the
    // one from five days ago gives "d Soup".
    for (int row = 0; row < 3; ++row)
        lines << (grid.Cells(0, row).isEmpty() ? QStringLiteral("-") : QStringLiteral("d")) + QLatin1Char(' ') +
                     grid.Cells(1, row);
    EXPECT_EQ(lines,
              (QStringList{QStringLiteral("d Drink 1 pcs"), QStringLiteral("- Powder 1 pcs"), QStringLiteral("d Soup 1 pcs")}));
    EXPECT_EQ(mini.Caption(), QStringLiteral("Provisions"));
}

TEST_P(AidProvFramesTest, TheViewShowsTheSetAndEditsItInItsKind)
{
    const int id = StoreSet(kProvisionRegType, m_food, {QStringLiteral("Drink")});
    auto view = Open<TfrmAidView>(TViewState::vsView, id);
    EXPECT_EQ(view->DataRowID(), id);
    // A set that has been saved once has version 1.
    EXPECT_EQ(view->Version(), 1);
    // The view doesn't edit by itself: the button issues a command, caught in m_executed, whose
    // text must carry the kind "P".
    test::Control<QToolButton>(*view, "btnEdit")->click();
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_TRUE(m_executed[0].contains(QStringLiteral("P"))) << m_executed[0].toStdString();
}

TEST_P(AidProvFramesTest, TheSettingsPageStoresOnlyWhatChanged)
{
    TZVAidSettingsFrame page;
    page.ActivatePage();
    // Nothing was changed on the page, so the output type must still read 0 after this save.
    page.SavePage();
    TRegItem* root = AidSettingsRoot(*SessionFrameData().Settings());
    EXPECT_EQ(TZVAidSettings(root).GetOutputType(), 0);
    // The type is used as an index here, so the page must list the outputs in the order of their
    // values.
    test::Control<QComboBox>(page, "cmbOutPut")->setCurrentIndex(otPrinter);
    page.SavePage();
    EXPECT_EQ(TZVAidSettings(root).GetOutputType(), otPrinter);

    auto edit = Open<TfrmAidEdit>(TViewState::vsNew, -1, kAidRegType);
    // The stored choice becomes the starting output of the next new set.
    EXPECT_EQ(test::Control<QComboBox>(*edit, "cmbOutput")->currentIndex(), otPrinter);
}

TEST_P(AidProvFramesTest, SendingAStoredSetReportsEveryFailedCheckAndSendsNothing)
{
    const int id = StoreSet(kAidRegType, m_aids, {QStringLiteral("Test strips")});
    // A single answer is queued, because the failed checks are gathered into one message and not
    // shown one by one.
    m_dialogs.AnswerMessage(mrOk);

    EXPECT_FALSE(m_module->SendDataRow(id));

    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtError);
    // More than one line break means at least three lines, so the message can't stop at the first
    // failed check.
    EXPECT_GT(m_dialogs.Calls()[0].text.count(QLatin1Char('\n')), 1) << m_dialogs.Calls()[0].text.toStdString();
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM out_messages")).ExecScalar().toInt(), 0);
}

TEST_P(AidProvFramesTest, TheArticlesPanelFillsTheWorkSpaceLessAMarginAndNeverShrinksBelowItsMinimum)
{
    auto edit = Open<TfrmAidEdit>(TViewState::vsNew, -1, kAidRegType);
    // The viewport is held by reference, so its size below is the one after each resize.
    const QWidget& viewport = *edit->WorkSpace()->viewport();
    const struct {
        QSize frame;
        bool minimum;
    } cases[] = {{{1300, 900}, false}, {{500, 300}, true}};
    const QWidget& panel = *edit->BackPanel();
    for (const auto& c : cases) {
        edit->resize(c.frame);
        QCoreApplication::processEvents();
        // The larger of the set minimum and the hint counts, separately for width and height, as
        // the layout may need more than the fixed minimum.
        const QSize minimum = panel.minimumSize().expandedTo(panel.minimumSizeHint());
        // In the large frame the panel is 20 pixels smaller than the viewport each way. In the
        // small one it keeps its minimum size instead of following the frame.
        const QSize expected = c.minimum ? minimum : viewport.size() - QSize(20, 20);
        EXPECT_EQ(panel.size(), expected) << c.frame.width() << "x" << c.frame.height();
        EXPECT_GE(panel.width(), 710);
        EXPECT_GE(panel.height(), 480);
    }
}

TEST_P(AidProvFramesTest, TheSearchButtonIsTheDefaultWhileTheTextHasTheFocusAndTypingInTheListSearchesIt)
{
    // Typing in the list is timed by this clock, so a slow run can't split the keys into separate
    // searches.
    test::ManualClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    auto edit = Open<TfrmAidEdit>(TViewState::vsNew, -1, kAidRegType);
    TZVAidSearch& search = edit->Search();
    for (const QEvent::Type focus : {QEvent::FocusIn, QEvent::FocusOut}) {
        QFocusEvent event(focus, Qt::TabFocusReason);
        // The focus events are sent straight to the field, so the frame needn't be shown or
        // active.
        QCoreApplication::sendEvent(search.edtSearch, &event);
        EXPECT_EQ(search.btnSearchDrug->isDefault(), focus == QEvent::FocusIn);
    }
    search.edtSearch->setText(QStringLiteral("H09"));
    search.btnSearchDrug->click();

    const auto focusedAfter = [&](const QString& keys) {
        QTest::keyClicks(search.cxTreeList, keys);
        const QTreeWidgetItem* item = search.cxTreeList->currentItem();
        return item ? item->text(TZVAidSearch::ColName) : QString();
    };
    // The keys add up as long as no time passes: "te" finds Test strips, and the next "l" makes
    // "tel", which fits nothing and leaves the focus where it was.
    EXPECT_EQ(focusedAfter(QStringLiteral("te")), QStringLiteral("Test strips"));
    EXPECT_EQ(focusedAfter(QStringLiteral("l")), QStringLiteral("Test strips")) << "\"tel\" names no article";
    // One millisecond beyond the interval is enough to drop the collected text, so "LA" is looked
    // up alone and finds Lancets in spite of its capitals.
    clock.AdvanceMSecs(QApplication::keyboardInputInterval() + 1);
    EXPECT_EQ(focusedAfter(QStringLiteral("LA")), QStringLiteral("Lancets")) << "after a pause the text starts anew";
}

TEST_P(AidProvFramesTest, ADoubleClickOrEnterOnAnArticlePrescribesItOnce)
{
    auto edit = Open<TfrmAidEdit>(TViewState::vsNew, -1, kAidRegType);
    edit->resize(1000, 700);
    edit->show();
    // Holds the article count after the previous gesture, so that each gesture is judged by what
    // it added itself.
    int chosen = 0;
    const auto choose = [&](const std::function<void(TZVAidSearch&)>& gesture) {
        TZVAidSearch& search = edit->Search();
        search.edtSearch->setText(QStringLiteral("H09"));
        search.btnSearchDrug->click();
        EXPECT_TRUE(search.isVisible());
        QCoreApplication::processEvents();
        gesture(search);
        // Returns the number of articles added and keeps the new count for the next call. The
        // first gesture gives 1 - 0 = 1, the second 2 - 1 = 1.
        return edit->ArticleCount() - std::exchange(chosen, edit->ArticleCount());
    };
    EXPECT_EQ(choose([](TZVAidSearch& search) {
                  QTreeWidget& list = *search.cxTreeList;
                  // The row's rectangle is in viewport coordinates, which is why the mouse events
                  // go to the viewport and not to the list.
                  const QRect row = list.visualItemRect(list.topLevelItem(0));
                  // A real double click begins with a single click, so both are sent. Together
                  // they must add one article, not two.
                  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.center());
                  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row.center());
              }),
              1)
        << "double click";
    // The search has to be brought back to the front, since choose expects it to be visible before
    // the next gesture.
    edit->ShowPane(TfrmAidEdit::kSearchPane);
    EXPECT_EQ(choose([](TZVAidSearch& search) { QTest::keyClick(search.cxTreeList, Qt::Key_Return); }), 1) << "Enter";
}

TEST_P(AidProvFramesTest, TheFoundArticlesShowTheirNamesAndThePreviewItsInfoColours)
{
    auto edit = Open<TfrmAidEdit>(TViewState::vsNew, -1, kAidRegType);
    edit->resize(780, 560);
    edit->show();
    TZVAidSearch& search = edit->Search();
    search.edtSearch->setText(QStringLiteral("H09"));
    search.btnSearchDrug->click();
    QCoreApplication::processEvents();
    const QTreeWidget& list = *search.cxTreeList;
    const QHeaderView& header = *list.header();
    // The name column must be wider than each of these, so a narrow frame takes space from the
    // others first.
    for (const int column :
         {TZVAidSearch::ColSize, TZVAidSearch::ColCharacteristic, TZVAidSearch::ColCompany, TZVAidSearch::colPrice})
        EXPECT_GT(header.sectionSize(TZVAidSearch::ColName), header.sectionSize(column)) << column;
    // Size and price are short values that make no sense when cut off, so their columns must
    // exceed the widest text found in them.
    for (const int column : {TZVAidSearch::ColSize, TZVAidSearch::colPrice})
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            EXPECT_GT(header.sectionSize(column), list.fontMetrics().horizontalAdvance(list.topLevelItem(row)->text(column)))
                << column << " shows whole";
    EXPECT_LE(header.length(), list.viewport()->width()) << "no scrolling sideways";

    // The preview comes only after the timer's delay, and the events must run for it to be drawn.
    QTest::qWait(TZVAidSearch::kNodeChangeMs + 100);
    const QTextTable* table = nullptr;
    // Takes the first table among the document's top frames and passes over frames of other types,
    // which the cast turns into null.
    for (const QTextFrame* frame : search.RichView1->document()->rootFrame()->childFrames())
        table = table ? table : qobject_cast<const QTextTable*>(frame);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 5);
    ASSERT_EQ(table->columns(), 3);
    const SystemPalette colors = SystemPalette::Current();
    // The table and its cells have separate backgrounds: the button face colour belongs to the
    // table, the info colour to each cell.
    EXPECT_EQ(table->format().background().color(), colors.btnFace);
    for (int row = 0; row < table->rows(); ++row)
        for (int column = 0; column < table->columns(); ++column)
            EXPECT_EQ(table->cellAt(row, column).format().background().color(), colors.infoBk) << row << "," << column;
    EXPECT_EQ(table->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("Lancets"));
    for (int row = 0; row < table->rows(); ++row)
        for (const int column : {0, 1}) {
            const QTextBlock block = table->cellAt(row, column).firstCursorPosition().block();
            EXPECT_EQ(ParaStyleOf(block.blockFormat()), RichViewStyles::kJournalTextPara) << row << "," << column;
            // An empty block has no fragment to read a text style from, so only its paragraph
            // style is checked.
            if (!block.text().isEmpty()) {
                EXPECT_EQ(TextStyleOf(block.begin().fragment().charFormat()), RichViewStyles::kNormalText)
                    << row << "," << column;
            }
        }
}

TEST_P(AidProvFramesTest, AClickOnTheSearchsTopPanelFocusesTheSearch)
{
    auto edit = Open<TfrmAidEdit>(TViewState::vsNew, -1, kAidRegType);
    edit->show();
    // A widget has the keyboard focus only in the active window, so the test waits for activation
    // before it relies on hasFocus.
    QApplication::setActiveWindow(edit.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(edit.get()));
    TZVAidSearch& search = edit->Search();
    search.edtSearch->setFocus();
    ASSERT_TRUE(search.edtSearch->hasFocus());
    auto* top = test::Control<QWidget>(search, "pnlTop");
    // The click is aimed two pixels inside the lower right corner, to hit the panel itself and not
    // a control lying on it.
    QTest::mouseClick(top, Qt::LeftButton, {}, QPoint(top->width() - 2, top->height() - 2));
    EXPECT_TRUE(search.hasFocus());
    EXPECT_FALSE(search.btnSearchDrug->isDefault()) << "the text has lost the focus";
}

TEST_P(AidProvFramesTest, TheCommentTakesTheUsersAutoCorrections)
{
    const std::unique_ptr<DataSet> corrections = FacadeProxy::Call(Anna(), FrameSetFacade::GetAutoCorrections);
    corrections->Append();
    corrections->FieldByName(QStringLiteral("UserID")).SetAsInteger(m_annaUserId);
    corrections->FieldByName(QStringLiteral("KeySequence")).SetAsString(QStringLiteral("dd"));
    corrections->FieldByName(QStringLiteral("Substitute")).SetAsString(QStringLiteral("daily dose"));
    corrections->Post();
    // The correction is saved before the editor is opened, so it is there when the comment field
    // gets its corrections.
    FacadeProxy::Call(Anna(), FrameSetFacade::SaveAutoCorrections, *corrections);
    auto edit = NewSetWith(kAidRegType, QStringLiteral("Test"));
    auto* comment = edit->findChild<QPlainTextEdit*>(QStringLiteral("memComment"));
    ASSERT_NE(comment, nullptr);
    QTest::keyClicks(comment, QStringLiteral("dd"));
    // The space ends the word and sets off the replacement. It is kept, which is why the expected
    // text ends in a blank.
    QTest::keyClick(comment, Qt::Key_Space);
    EXPECT_EQ(comment->toPlainText(), QStringLiteral("daily dose "));
}

TEST_P(AidProvFramesTest, TheFormPrintersAreKeptWithThePrescriptionModulesLocalSettings)
{
    auto edit = AidSetForThePrinter(QStringLiteral("Test"));
    bool saveChecked = false;
    test::OnNextModal<TZVFormPrescPrint>([&saveChecked](TZVFormPrescPrint& dialog) {
        // The box is read before OK is clicked, because the click closes the dialog. It is preset
        // here as no form printer has been stored yet.
        saveChecked = dialog.chkSaveSettings->isChecked();
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });

    ASSERT_TRUE(edit->Save());

    EXPECT_TRUE(saveChecked) << "no printer was chosen before";
    TRegItem& settings = *m_session.Settings();
    // The printer is looked for under the prescription module's settings, although it was chosen
    // in an aid editor.
    TRegItem* prescription = FindModuleItem(settings, LocalModuleSettingsPath(TModuleID::miPrescription), false);
    ASSERT_NE(prescription, nullptr);
    const TRegItem* printer = prescription->Find(QStringLiteral("AidPrinter"));
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(printer->GetValueText(), QStringLiteral("Forms"));
    const TRegItem* own = FindModuleItem(settings, LocalModuleSettingsPath(TModuleID::miAidProvisions), false);
    // The module's own branch may be absent altogether. If it exists, it must not hold a second
    // copy of the printer.
    EXPECT_TRUE(!own || !own->Find(QStringLiteral("AidPrinter")));
}

// The editor on the drug database's stand-in, served on loopback.
class AidProvSilTest : public AidProvFramesTest {
protected:
    std::unique_ptr<TfrmAidEdit> SilEditor(const QString& kind)
    {
        // The editor is given a way to connect and not a ready connection. It captures the fixture
        // for the server's address, so the editor has to be gone before the fixture is.
        auto connect = [this] {
            return std::make_shared<SilDB2>(std::make_unique<SoapClient>(m_sil.EndpointUrl(), sil::kSilNamespace));
        };
        return Initialized(std::make_unique<TfrmAidEdit>(nullptr, connect), TViewState::vsNew, -1, kind);
    }

    static QStringList Found(TZVAidSearch& search, const QString& text)
    {
        // The names are returned in list order, and an empty list means the search found nothing.
        search.edtSearch->setText(text);
        search.btnSearchDrug->click();
        QStringList names;
        for (int index = 0; index < search.cxTreeList->topLevelItemCount(); ++index)
            names << search.cxTreeList->topLevelItem(index)->text(TZVAidSearch::ColName);
        return names;
    }

    // gtest makes a new fixture for each test, so each has its own server and its call counts
    // start at zero.
    sil::SilStandInServer m_sil;
};

TEST_P(AidProvSilTest, TheDrugDatabaseRegistersListOnlyTheirKindsOfArticles)
{
    auto aids = SilEditor(kAidRegType);
    TZVAidSearch& aidSearch = aids->Search();
    EXPECT_EQ(aidSearch.cmbRegisterCx->itemText(0), QStringLiteral("SIL Hjälpmedel"));
    // The drug database isn't a stored register, so it has the id -1 in place of a register id
    // from the table.
    EXPECT_EQ(aidSearch.SelectedRegisterID(), -1);
    // The three searches go by group code, article number and name. "Sond" finds nothing among the
    // aids but does find its article in the editor for provisions below, so the kind limits the
    // result and not the text.
    EXPECT_EQ(Found(aidSearch, QStringLiteral("A12")), QStringList{QStringLiteral("Blodsockerstickor Exakt")});
    EXPECT_EQ(Found(aidSearch, QStringLiteral("740028")), QStringList{QStringLiteral("Insulinkanyl Fin")});
    EXPECT_EQ(Found(aidSearch, QStringLiteral("Sond")), QStringList{}) << "a provision";

    auto provisions = SilEditor(kProvisionRegType);
    EXPECT_EQ(provisions->Search().cmbRegisterCx->itemText(0), QStringLiteral("SIL Livsmedel"));
    EXPECT_EQ(Found(provisions->Search(), QStringLiteral("Sond")), QStringList{QStringLiteral("Sondnäring Standard")});
}

TEST_P(AidProvSilTest, AnAlcoholArticleOfControlCode09NeedsAmountAndStrengthOnPaper)
{
    auto edit = SilEditor(kAidRegType);
    TZVAidSearch& search = edit->Search();
    ASSERT_EQ(Found(search, QStringLiteral("Desinf")), QStringList{QStringLiteral("Desinfektionssprit")});
    edit->AddArticle(search.BuildArticle());
    ASSERT_EQ(edit->ArticleCount(), 1);
    EXPECT_EQ(test::Control<QComboBox>(*edit, "cmbOutput")->count(), 4) << "e-Prescription stays for SIL articles";
    // The cast gives null for another kind of article frame, so this also checks that the editor
    // chose the alcohol frame.
    auto* alcohol = qobject_cast<TZVAidAlcohol*>(&edit->ArticleFrame(0));
    ASSERT_NE(alcohol, nullptr);
    EXPECT_EQ(alcohol->ControlCode, QStringLiteral("09"));
    EXPECT_TRUE(alcohol->edtAntStr->isVisibleTo(alcohol));
    const QDate start = m_party.GetDataDate().date();
    // The validity is proposed as one year from the party's date, which is also the longest period
    // accepted below.
    EXPECT_EQ(alcohol->CalendarValidTo->date(), start.addYears(1));

    SelectOutput(*edit, otPrinter);
    // Two answers are queued because amount and strength are reported in separate messages within
    // the same check.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    EXPECT_FALSE(alcohol->Validate());
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Amount not specified."));
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("Strength not specified."));

    alcohol->edtAntStr->setText(QStringLiteral("250 ml"));
    alcohol->edtStrengthStr->setText(QStringLiteral("70 %"));
    EXPECT_TRUE(alcohol->Validate());
    // One day beyond the year is refused. The amount and strength are filled in by now, so the
    // period is the only thing left to fail.
    alcohol->CalendarValidTo->setDate(start.addYears(1).addDays(1));
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(alcohol->Validate());
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Valid period is incorrect."));

    // The date goes back inside the year first, so the next refusal can only concern the
    // instruction that the e-prescription needs.
    alcohol->CalendarValidTo->setDate(start.addMonths(6));
    SelectOutput(*edit, otEPrescription);
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(alcohol->Validate());
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Instruction for use misssing."));
    // 255 characters is one more than the limit of 254.
    alcohol->memDosage->setPlainText(QString(255, QLatin1Char('x')));
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(alcohol->Validate());
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("The length of Instruction for use can not exeed 254 characters."));
}

TEST_P(AidProvSilTest, CancellingTheSendDialogOfANewSetStoresNothing)
{
    auto edit = SilEditor(kAidRegType);
    ASSERT_EQ(Found(edit->Search(), QStringLiteral("Blod")), QStringList{QStringLiteral("Blodsockerstickor Exakt")});
    edit->AddArticle(edit->Search().BuildArticle());
    SelectOutput(*edit, otEPrescription);
    QStringList listed;
    // The dialog's list is copied before it is rejected, so the test can tell that the new article
    // was offered for sending although it wasn't stored yet.
    test::OnNextModal<TZVPrescSvSend>([&listed](TZVPrescSvSend& dialog) {
        for (int row = 0; row < dialog.lstPrescriptions->count(); ++row)
            listed << dialog.lstPrescriptions->item(row)->text();
        dialog.reject();
    });

    EXPECT_FALSE(edit->Save());

    EXPECT_EQ(listed, QStringList{QStringLiteral("Blodsockerstickor Exakt")});
    // The set must not be written ahead of the dialog, or cancelling would leave it behind.
    EXPECT_EQ(NewestSetId(), 0);
}

TEST_P(AidProvSilTest, TheAlcoholArticlesOfAFormAreFoundInOneAskOfTheDrugDatabase)
{
    const AidArticleClassifier classify = AssortmentClassifier(
        std::make_shared<SilDB2>(std::make_unique<SoapClient>(m_sil.EndpointUrl(), sil::kSilNamespace)));
    const std::optional<QSet<QString>> alcohol = classify(
        {QStringLiteral("740011"), QStringLiteral("740035"), QStringLiteral("750019"), QStringLiteral("999999")});
    // The optional is checked on its own, since a missing answer is something else than an answer
    // without alcohol articles.
    ASSERT_TRUE(alcohol.has_value());
    // Of the four numbers asked for, only 740035 comes back as alcohol. The other three are simply
    // absent from the set.
    EXPECT_EQ(*alcohol, QSet<QString>{QStringLiteral("740035")});
    // All four numbers travel in one call, so a form with many articles doesn't cost one request
    // each.
    EXPECT_EQ(m_sil.CallsOf(QStringLiteral("getNoneDrugArticlesByArticleNoList")), 1);
}

// Deriving from the other fixture brings its helpers but not its tests, as gtest ties each test to
// the suite it names. Each suite therefore needs its own instantiation.
INSTANTIATE_TEST_SUITE_P(Backends, AidProvSilTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

INSTANTIATE_TEST_SUITE_P(Backends, AidProvFramesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

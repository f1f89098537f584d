/*
 * Runs the lab order editor from opening to storage: a test opens the frame with view state and
 * row id, works its child controls by object name, and reads the result from the controls, the
 * stored order, or the printed reports and commands the base fixture collects. Message boxes are
 * answered from a script, so an answer has to be queued before the action that asks for it. The
 * frame stays hidden unless a test shows it, which matters for checks of focus and visibility. The
 * suite is run for each backend in AllBackends.
 */
#include "AttentionServer.h"
#include "CatalogInfoPanel.h"
#include "DataSetField.h"
#include "Error.h"
#include "ModalDialogs.h"
#include "ChildControls.h"
#include "ZVAddressFormList.h"
#include "ZVAddressListFrame.h"
#include "LabCasebookTest.h"
#include "LabOrderEdit.h"
#include "LabSettings.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PreViewSlide.h"
#include "SqlQuery.h"
#include "ZVHyperLinkLabel.h"
#include "ZVDivWorkSpaceColor.h"
#include "frmNotatInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLocale>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace lab = LabFacade;
using namespace LabFacade::Fields;

// SetUp makes Anna the care provider responsible in m_party, the party handed to each frame that
// Open creates. A test that needs another care provider changes m_party before it calls Open.
class LabOrderEditTest : public test::LabCasebookTest {
protected:
    void SetUp() override
    {
        LabCasebookTest::SetUp();
        // A skip in the base class ends just its own SetUp, so it has to be asked for here.
        // Otherwise the lines below would go on with a fixture that is not set up.
        if (IsSkipped())
            return;
        m_party.CareLiable().SetID(m_annaUserId);
        m_party.CareLiable().SetDataID(m_annaDataId);
    }

    // Party, data module and parameters have to be in place before InitializeFrame, which is why
    // it comes last. The view state and the row id travel as parameter text, with -1 standing for
    // no stored order. The frame is returned without being shown.
    std::unique_ptr<TfrmLabOrderEdit> Open(TViewState viewState, int dataRowId = -1)
    {
        auto frame = std::make_unique<TfrmLabOrderEdit>();
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        frame->SetModuleId(TModuleID::miLab);
        TZVModuleParamCommand params;
        params.SetViewState(viewState);
        params.SetDataRowID(dataRowId);
        frame->SetParams(params.ToString());
        frame->InitializeFrame();
        return frame;
    }

    // Searches all descendants by object name and type, so a control is found whatever page or
    // panel it sits on. A name that does not match fails the test and appears in its output.
    template <typename Control>
    static Control* ControlOf(QWidget& frame, const char* name)
    {
        auto* control = frame.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    static void Click(QWidget& frame, const char* name) { ControlOf<QToolButton>(frame, name)->click(); }

    // Reads the order through the facade, not from the frame, so a test sees what was really
    // stored. The set unpacks into six parts in a fixed order: head, items, additional
    // information, laboratory address, medication and copy-to receivers. The std::get calls below
    // rely on these positions.
    lab::OrderSet Stored(int dataRowId) { return FacadeProxy::Call(Anna(), lab::GetOrder, dataRowId); }

    // A second orderable analysis of the catalogue, costing 35.
    void AddKreatinin()
    {
        // The cost column holds ten-thousandths, so 350000 is the 35.00 that the cost test
        // expects. No additional information is registered for this analysis, which makes it the
        // counterpart to P-Glukos.
        Exec(QStringLiteral("INSERT INTO lab_analyses (cat_id, sort_no, analysis, specimen, external_code, cost, result_only) "
                            "VALUES (%1, 3, 'P-Kreatinin', 'Plasma', 'NPU04998', 350000, FALSE)")
                 .arg(m_kemi));
    }

    // For orders saved by a frame that no longer exists when the test wants the id. It takes the
    // highest row id as the newest order.
    int NewestOrderId() { return SqlQuery(Db(), QStringLiteral("SELECT MAX(data_row_id) FROM lab_orders")).ExecScalar().toInt(); }
};

TEST_P(LabOrderEditTest, ANewOrderTakesTheCatalogsAnalysesAndTheirAdditionalInformation)
{
    auto frame = Open(TViewState::vsNew);
    auto* labs = ControlOf<QComboBox>(*frame, "cmbLab");
    ASSERT_EQ(labs->count(), 1);
    EXPECT_EQ(labs->currentText(), QStringLiteral("Klinlab - Kemi"));
    auto* analyses = ControlOf<QTableWidget>(*frame, "dbgAnalysis");
    ASSERT_EQ(analyses->rowCount(), 1) << "the result-only analysis is not offered";
    EXPECT_EQ(analyses->item(0, 0)->text(), QStringLiteral("P-Glukos"));
    EXPECT_FALSE(ControlOf<QToolButton>(*frame, "btnSave")->isEnabled());
    auto* pages = ControlOf<QTabWidget>(*frame, "pgcAna");
    // The page is looked up through the grid's parent, so the test does not depend on the order of
    // the tabs.
    const int addInfoPage = pages->indexOf(ControlOf<QTableWidget>(*frame, "StrGrAddInfo")->parentWidget());
    ASSERT_GE(addInfoPage, 0) << "the additional information is a page of its own";
    EXPECT_FALSE(pages->isTabVisible(addInfoPage)) << "hidden while there are no items";

    Click(*frame, "btnAddAna");
    ASSERT_EQ(frame->Lines().size(), 1);
    EXPECT_TRUE(pages->isTabVisible(addInfoPage));
    EXPECT_EQ(pages->tabText(addInfoPage), QStringLiteral("Additional info"));
    EXPECT_DOUBLE_EQ(frame->CostTotal(), 30);
    ASSERT_EQ(frame->AddInfo().Count(), 1);
    EXPECT_EQ(frame->AddInfo().Item(0).name, QStringLiteral("Fastande"));
    // P-Glukos brings the item Fastande. With a value in it, Save has no question to ask, and this
    // test queues no answer.
    frame->AddInfo().Item(0).SetValue(QStringLiteral("True"));
    EXPECT_TRUE(ControlOf<QToolButton>(*frame, "btnSave")->isEnabled());

    EXPECT_TRUE(frame->Save());
    const int id = frame->DataRowID();
    auto [order, items, addInfo, labAddress, medication, copyTo] = Stored(id);
    // Neither priority nor referrer was entered in the test, so both values are what the frame
    // fills in for a new order.
    EXPECT_EQ(order->FieldByName(kPriority).AsString(), QStringLiteral("R"));
    EXPECT_EQ(order->FieldByName(kReferredBy).AsInteger(), m_annaDataId);
    EXPECT_EQ(Column(*items, kAnalysis), QStringList({"P-Glukos"}));
    EXPECT_EQ(Column(*items, kExternalCode), QStringList({"NPU22089"}));
    EXPECT_EQ(Column(*addInfo, kValue), QStringList({"True"}));
    EXPECT_EQ(Column(*labAddress, kName), QStringList({"Klinlab"}));
    EXPECT_TRUE(medication->IsEmpty()) << "the empty medication row is not stored";
}

// The order tells what its message will say of the patient's risks, and only then.
TEST_P(LabOrderEditTest, TheAttentionButtonShowsTheRisksTheOrderCarries)
{
    auto plain = Open(TViewState::vsNew);
    // The frame itself is not shown, so isVisible would be false for the button in either case.
    // isHidden tells whether the button was hidden explicitly.
    EXPECT_TRUE(ControlOf<QToolButton>(*plain, "sbAttention")->isHidden()) << "no signals, nothing shown";

    for (const char* category : {"P", "B", "A"})
        test::SaveNewAttention(Anna(), {m_marta, m_primary, QString::fromLatin1(category), QStringLiteral("signal")});
    auto flagged = Open(TViewState::vsNew);
    auto* button = ControlOf<QToolButton>(*flagged, "sbAttention");
    EXPECT_FALSE(button->isHidden());
    // Three signals were saved but two are listed, one to a line, so having a signal is not enough
    // to be named here.
    EXPECT_EQ(button->toolTip(), QStringLiteral("Contagious blood\nPregnancy"));
    EXPECT_TRUE(!button->icon().isNull() || button->text() == QStringLiteral("Contagious blood, Pregnancy"))
        << "the button is never blank";
}

TEST_P(LabOrderEditTest, ChecksBeforeSavingRefuseWithTheirMessage)
{
    auto frame = Open(TViewState::vsNew);
    // The order counts as changed but has no analysis, and that is the first thing Save objects
    // to.
    frame->MarkModified();
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(frame->Save());
    ASSERT_EQ(m_dialogs.Calls().size(), 1);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Analysis required"));

    // Position 0 is P-Glukos, whose item Fastande is left empty. Answering No ends the save with
    // no row in lab_orders, and answering Yes to the same question stores the order with the empty
    // item.
    frame->AddAnalysis(0);
    m_dialogs.AnswerMessage(mrNo);
    EXPECT_FALSE(frame->Save()) << "the empty additional information is not saved";
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("There is empty additional info. Save anyway ?"));
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM lab_orders")).ExecScalar().toInt(), 0);
    m_dialogs.AnswerMessage(mrYes);
    EXPECT_TRUE(frame->Save());
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
}

TEST_P(LabOrderEditTest, AQuestionAnsweredNoShowsItsPageWithTheFocusInItsGrid)
{
    auto frame = Open(TViewState::vsNew);
    // Qt reports a focus widget only for an active window, so the frame has to be shown and
    // activated before focus can be checked.
    frame->show();
    QApplication::setActiveWindow(frame.get());
    frame->AddAnalysis(0);
    auto* pages = ControlOf<QTabWidget>(*frame, "pgcAna");
    m_dialogs.AnswerMessage(mrNo);
    EXPECT_FALSE(frame->Save());
    EXPECT_EQ(pages->currentWidget(), ControlOf<QWidget>(*frame, "tbsAddi"));
    EXPECT_EQ(QApplication::focusWidget(), ControlOf<QTableWidget>(*frame, "StrGrAddInfo"));

    auto* medication = ControlOf<QTableWidget>(*frame, "AdvGrMedi");
    // Column 2 gets 2 May and column 3 gets 1 May, so the dates run backwards. The cells hold
    // text, hence the locale's short format, as a user would type it.
    medication->setItem(0, 2, new QTableWidgetItem(QLocale().toString(QDate(2026, 5, 2), QLocale::ShortFormat)));
    medication->setItem(0, 3, new QTableWidgetItem(QLocale().toString(QDate(2026, 5, 1), QLocale::ShortFormat)));
    // Going back to the first page makes the jump to the medication page visible. Fastande is
    // still empty here, yet the single No goes to the medication question, so that one is asked
    // first.
    pages->setCurrentIndex(0);
    m_dialogs.AnswerMessage(mrNo);
    EXPECT_FALSE(frame->Save());
    EXPECT_EQ(m_dialogs.Calls().back().caption, QStringLiteral("Medication"));
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), medication);
}

TEST_P(LabOrderEditTest, AnExistingOrderLoadsItsLinesAndSavesANewVersion)
{
    const int id = SaveOrder({.analyses = {QStringLiteral("P-Glukos"), QStringLiteral("B-Hb")}});
    auto frame = Open(TViewState::vsEdit, id);
    ASSERT_EQ(frame->Lines().size(), 2);
    EXPECT_EQ(frame->Lines()[1].analysis, QStringLiteral("B-Hb"));
    auto* lines = ControlOf<QTableWidget>(*frame, "cxTlOrderItem");
    // P-Glukos does require information in the catalogue. The marker is set for lines added in the
    // editor, not for those that come with a stored order.
    for (int row = 0; row < 2; ++row)
        EXPECT_TRUE(lines->item(row, 0)->icon().isNull() && lines->item(row, 0)->text().isEmpty())
            << "a loaded line carries no marker, row " << row;
    frame->RemoveLine(1);
    EXPECT_TRUE(frame->Save());
    EXPECT_EQ(frame->DataRowID(), id);
    auto [order, items, addInfo, labAddress, medication, copyTo] = Stored(id);
    // The save keeps the row id and raises the version from 1 to 2. The items read back are those
    // of the new version, and the laboratory address is stored with it as well.
    EXPECT_EQ(order->FieldByName(kVersion).AsInteger(), 2);
    EXPECT_EQ(Column(*items, kAnalysis), QStringList({"P-Glukos"}));
    EXPECT_EQ(Column(*labAddress, kName), QStringList({"Klinlab"}));
}

TEST_P(LabOrderEditTest, SigningAnUnchangedOrderSignsTheLoadedVersion)
{
    const int id = SaveOrder({});
    auto frame = Open(TViewState::vsEdit, id);
    // Nothing was changed, so signing must not save first: the version stays 1 and the signature
    // lands on the version that was loaded.
    Click(*frame, "btnSign");
    auto [order, items, addInfo, labAddress, medication, copyTo] = Stored(id);
    EXPECT_EQ(order->FieldByName(kVersion).AsInteger(), 1);
    EXPECT_EQ(order->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
}

TEST_P(LabOrderEditTest, SaveAndSignFollowTheNoteToolBarRule)
{
    {
        // The block ends this frame before m_party is changed below, because the frame was given a
        // pointer to it.
        auto frame = Open(TViewState::vsNew);
        EXPECT_FALSE(ControlOf<QToolButton>(*frame, "btnSign")->isEnabled()) << "a new order holds nothing to sign";
        Click(*frame, "btnAddAna");
        EXPECT_TRUE(ControlOf<QToolButton>(*frame, "btnSign")->isEnabled());
        EXPECT_TRUE(ControlOf<QToolButton>(*frame, "btnSave")->isEnabled());
    }
    const int id = SaveOrder({});
    // Any id other than Anna's will do. The order now belongs to someone other than the care
    // provider at work, which allows signing the stored version but not a changed one.
    m_party.CareLiable().SetID(m_annaUserId + 1000);
    auto frame = Open(TViewState::vsEdit, id);
    auto* sign = ControlOf<QToolButton>(*frame, "btnSign");
    EXPECT_TRUE(sign->isEnabled()) << "the stored version may be signed as it stands";
    ControlOf<QPlainTextEdit>(*frame, "memComment")->setPlainText(QStringLiteral("Fastande"));
    EXPECT_TRUE(ControlOf<QToolButton>(*frame, "btnSave")->isEnabled());
    EXPECT_FALSE(sign->isEnabled()) << "a change of another care provider's order is not signed";
}

TEST_P(LabOrderEditTest, TheCatalogLinesAndAdditionalInfoColumnsHaveTheirWidths)
{
    auto frame = Open(TViewState::vsNew);
    // Whole lists are compared, so an added or missing column fails as well as a changed width.
    // The first column of the order lines is 10 wide and holds just the marker picture.
    const std::pair<const char*, QList<int>> grids[] = {{"dbgAnalysis", {175, 75}},
                                                        {"cxTlOrderItem", {10, 186, 113, 113}},
                                                        {"StrGrAddInfo", {250, 140}}};
    for (const auto& [name, widths] : grids) {
        auto* grid = ControlOf<QTableWidget>(*frame, name);
        QList<int> shown;
        for (int column = 0; column < grid->columnCount(); ++column)
            shown << grid->columnWidth(column);
        EXPECT_EQ(shown, widths) << name;
    }
}

TEST_P(LabOrderEditTest, TickingAndUntickingSendAloneLeavesTheOrderUnchanged)
{
    const int id = SaveOrder({});
    auto frame = Open(TViewState::vsEdit, id);
    auto* send = ControlOf<QCheckBox>(*frame, "cbSend");
    ASSERT_TRUE(send->isEnabled()) << "the laboratory takes electronic orders";
    auto* save = ControlOf<QToolButton>(*frame, "btnSave");
    // The first click enables Save and the second disables it again, so the box counts by its
    // state and not by having been touched.
    send->click();
    EXPECT_TRUE(save->isEnabled());
    send->click();
    EXPECT_FALSE(save->isEnabled());
}

TEST_P(LabOrderEditTest, PrintCountsAsAChangeOnlyWhileSendIsTicked)
{
    // The setting has to be stored before the frame opens, since the frame ticks Send while it
    // sets itself up.
    TZVLabSettings(LabSettingsRoot(*m_session.Settings())).SetSaveSend(true);
    auto frame = Open(TViewState::vsNew);
    auto* send = ControlOf<QCheckBox>(*frame, "cbSend");
    ASSERT_TRUE(send->isChecked()) << "a new order ticks Send for a laboratory that takes electronic orders";
    EXPECT_FALSE(frame->IsModified()) << "the frame's own ticking is no change";
    auto* print = ControlOf<QCheckBox>(*frame, "cbPrint");
    print->click();
    EXPECT_TRUE(frame->IsModified());
    // Print stays ticked here, yet the change is gone, because without Send it does not count.
    // Unticking Print afterwards therefore changes nothing either.
    send->click();
    EXPECT_FALSE(frame->IsModified()) << "nothing but Send and Print was touched";
    print->click();
    EXPECT_FALSE(frame->IsModified());
}

// The analyses of each printed card's Items.
QList<QStringList> PrintedAnalyses(const QList<test::TPrintedReport>& printed)
{
    // Gives one inner list per report, in printing order. The analyses come from the extra rows
    // named Lab_item, while the head of the card is in mainRows. Each report is also checked to be
    // the order card and not a direct print, so callers need not do it.
    QList<QStringList> analyses;
    for (const test::TPrintedReport& report : printed) {
        EXPECT_EQ(report.name, kLabOrderCardReport);
        EXPECT_FALSE(report.directPrint);
        QStringList names;
        for (const auto& item : report.extraRows.value(QStringLiteral("Lab_item")))
            names << item.value(kAnalysis);
        analyses << names;
    }
    return analyses;
}

TEST_P(LabOrderEditTest, PrintingTheScreensOrderChecksItButNeitherStoresItNorAsksAboutEmptyInformation)
{
    // Has to come before the first Print, because the checks below read the collected reports from
    // m_printed.
    RecordReports();
    auto frame = Open(TViewState::vsNew);
    frame->MarkModified();
    m_dialogs.AnswerMessage(mrOk);
    frame->Print();
    EXPECT_TRUE(m_printed.isEmpty()) << "an order without analyses is not printed";
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Analysis required"));

    frame->AddAnalysis(0);
    frame->Print();
    EXPECT_EQ(PrintedAnalyses(m_printed), QList<QStringList>({{"P-Glukos"}}));
    EXPECT_EQ(m_printed[0].mainRows.value(0).value(QStringLiteral("AddressName")), QStringLiteral("Klinlab"));
    // The one call counted is the earlier "Analysis required". Fastande is empty at this point,
    // and Save would have asked about it.
    EXPECT_EQ(m_dialogs.Calls().size(), 1) << "no question about the empty additional information";
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM lab_orders")).ExecScalar().toInt(), 0);
    EXPECT_TRUE(frame->IsModified());
    // With a value filled in, the save below has nothing to ask. The head then has a single row,
    // which shows that the printing before it left no version behind.
    frame->AddInfo().Item(0).SetValue(QStringLiteral("True"));
    EXPECT_TRUE(frame->Save());
    EXPECT_EQ(Column(*std::get<0>(Stored(frame->DataRowID())), kDataRowID).size(), 1) << "printing added no head row";
}

TEST_P(LabOrderEditTest, AnUnchangedOrderPrintsAsStoredAndAChangedOneAsOnTheScreen)
{
    RecordReports();
    const int id = SaveOrder({.analyses = {QStringLiteral("P-Glukos"), QStringLiteral("B-Hb")}});
    auto frame = Open(TViewState::vsEdit, id);
    frame->Print();
    frame->RemoveLine(0);
    frame->Print();
    EXPECT_EQ(PrintedAnalyses(m_printed), QList<QStringList>({{"P-Glukos", "B-Hb"}, {"B-Hb"}}));
    // The changed card still carries the id of the stored order, although its lines were not
    // saved.
    EXPECT_EQ(m_printed[1].mainRows.value(0).value(QStringLiteral("OrderId")), QString::number(id));
    EXPECT_EQ(Column(*std::get<1>(Stored(id)), kAnalysis).size(), 2) << "printing stored nothing";
}

TEST_P(LabOrderEditTest, SavingWithPrintTickedPrintsTheStoredOrdersCard)
{
    RecordReports();
    // The pass without Print comes first, so the list of reports is still empty when the second
    // pass expects exactly one.
    for (const bool print : {false, true}) {
        auto frame = Open(TViewState::vsNew);
        frame->AddAnalysis(0);
        frame->AddInfo().Item(0).SetValue(QStringLiteral("True"));
        ControlOf<QCheckBox>(*frame, "cbPrint")->setChecked(print);
        Click(*frame, "btnSave");
        ASSERT_EQ(m_printed.size(), print ? 1 : 0);
    }
    // The card carries the id of the order just stored, so the saving has to come before the
    // printing.
    EXPECT_EQ(m_printed[0].mainRows.value(0).value(QStringLiteral("OrderId")), QString::number(NewestOrderId()));
    EXPECT_EQ(PrintedAnalyses(m_printed), QList<QStringList>({{"P-Glukos"}}));
}

TEST_P(LabOrderEditTest, TheInfoPanelShowsTheRestingAnalysisOrGroupWhileItsSlideIsOpen)
{
    // The link is stored as a complete anchor element. The panel takes it apart: the text Handbook
    // becomes the caption and the href becomes the address.
    Exec(QStringLiteral("UPDATE lab_analyses SET description = 'Fasting glucose', "
                        "info_url = '<a href=\"https://lab.example/glukos\">Handbook</a>' WHERE analysis = 'P-Glukos'"));
    Exec(QStringLiteral("INSERT INTO lab_groups (cat_id, group_id, name, description, active, order_group, result_group) "
                        "VALUES (%1, 1, 'Diabetes', 'Yearly check', TRUE, TRUE, TRUE)")
             .arg(m_kemi));
    Exec(QStringLiteral("INSERT INTO lab_group_members (cat_id, group_id, sort_no, analysis) VALUES (%1, 1, 1, 'P-Glukos')")
             .arg(m_kemi));
    auto frame = Open(TViewState::vsNew);
    const TCatalogInfoPanel& info = frame->InfoPanel();
    // Reads the panel anew at each call, so the same lambda serves before and after a refresh.
    const auto shown = [&] { return QStringList{info.Code(), info.Cost(), info.Description(), info.Link().Caption()}; };
    EXPECT_TRUE(frame->InfoTimer().isActive()) << "the focused analysis refreshes once the focus rests";
    // Calling the refresh directly spares the test from waiting for the timer, and it also stops
    // the timer.
    frame->RefreshInfo();
    EXPECT_FALSE(frame->InfoTimer().isActive());
    EXPECT_EQ(shown(), QStringList({"NPU22089", QLocale().toString(30.0, 'f', 2), "Fasting glucose", "Handbook"}));
    EXPECT_EQ(info.Link().Url(), QStringLiteral("https://lab.example/glukos"));
    EXPECT_TRUE(info.Link().isEnabled());
    m_executed.clear();
    // InfoPanel gives a const reference, but sending a mouse click needs a widget that can be
    // changed.
    auto& link = const_cast<TZVHyperLinkLabel&>(info.Link());
    link.resize(link.sizeHint()); // the hidden frame lays nothing out
    QTest::mouseClick(&link, Qt::LeftButton, {}, link.rect().center());
    // Parameters in the command text are parted by colons, so the colon of the address is written
    // as the currency sign followed by 3A, its hexadecimal code. Unescaped, it would cut the
    // address off after https.
    EXPECT_EQ(m_executed, QStringList{"miWebBrowser;mcOverView;-1:url|https\u00A43A//lab.example/glukos:ca|Handbook:pa|-k"})
        << "the link opens the web browser module on its address";

    auto* pages = ControlOf<QTabWidget>(*frame, "pgcAnaCat");
    auto* groups = ControlOf<QTreeWidget>(*frame, "twAnaGroups");
    pages->setCurrentIndex(1);
    EXPECT_EQ(shown(), QStringList({"", "", "", ""})) << "a page change empties the panel";
    // There is one panel for both pages, and changing the page moves it into the slide of the page
    // now shown.
    EXPECT_TRUE(ControlOf<TZVPreViewSlide>(*frame, "PreViewSlideGroups")->isAncestorOf(&info));
    ASSERT_EQ(groups->topLevelItemCount(), 1);
    ASSERT_EQ(groups->topLevelItem(0)->childCount(), 1);
    EXPECT_TRUE(frame->InfoTimer().isActive());
    // A group has no code, cost or link, so just its description appears. The analysis below it
    // shows the same four texts as it does in the list.
    const struct {
        QTreeWidgetItem* node;
        QStringList shown;
    } nodes[] = {{groups->topLevelItem(0), {"", "", "Yearly check", ""}},
                 {groups->topLevelItem(0)->child(0),
                  {"NPU22089", QLocale().toString(30.0, 'f', 2), "Fasting glucose", "Handbook"}}};
    for (const auto& node : nodes) {
        groups->setCurrentItem(node.node);
        frame->RefreshInfo();
        EXPECT_EQ(shown(), node.shown) << node.node->text(0).toStdString();
    }

    auto* groupsSlide = ControlOf<TZVPreViewSlide>(*frame, "PreViewSlideGroups");
    // A closed slide shows nothing, so the refresh empties the panel. The closed state follows to
    // the other page, where the list's slide is closed too.
    groupsSlide->Button()->SetMiniMized(true);
    EXPECT_TRUE(frame->InfoTimer().isActive()) << "closing a slide refreshes too";
    frame->RefreshInfo();
    EXPECT_EQ(shown(), QStringList({"", "", "", ""}));
    EXPECT_FALSE(frame->InfoSlideExpanded());
    pages->setCurrentIndex(0);
    EXPECT_TRUE(ControlOf<TZVPreViewSlide>(*frame, "PreViewSlideList")->IsMiniMized()) << "the slide's state goes along";
    EXPECT_TRUE(ControlOf<TZVPreViewSlide>(*frame, "PreViewSlideList")->isAncestorOf(&info));
}

TEST_P(LabOrderEditTest, TheGroupsTreeStartsCollapsedOrExpandedAsSetWithTheFirstGroupSelected)
{
    Exec(QStringLiteral("INSERT INTO lab_groups (cat_id, group_id, name, description, active, order_group, result_group) "
                        "VALUES (%1, 1, 'Diabetes', '', TRUE, TRUE, FALSE), (%1, 2, 'Lipids', '', TRUE, TRUE, FALSE)")
             .arg(m_kemi));
    // The same analysis is a member of both groups, so each group has a child and can be expanded.
    Exec(QStringLiteral("INSERT INTO lab_group_members (cat_id, group_id, sort_no, analysis) VALUES "
                        "(%1, 1, 1, 'P-Glukos'), (%1, 2, 1, 'P-Glukos')")
             .arg(m_kemi));
    TZVLabSettings settings(LabSettingsRoot(*m_session.Settings()));
    for (const bool collapsed : {true, false}) {
        SCOPED_TRACE(collapsed ? "collapsed" : "expanded");
        // Stored before Open, because the tree takes its starting state from the setting when the
        // frame is set up.
        settings.SetGroupsCollapsed(collapsed);
        auto frame = Open(TViewState::vsNew);
        auto* groups = ControlOf<QTreeWidget>(*frame, "twAnaGroups");
        ASSERT_EQ(groups->topLevelItemCount(), 2);
        for (int index = 0; index < 2; ++index)
            EXPECT_EQ(groups->topLevelItem(index)->isExpanded(), !collapsed) << index;
        EXPECT_EQ(groups->currentItem(), groups->topLevelItem(0));
        // Passing the collapsed flag always reverses the state the group starts in: a collapsed
        // one is expanded, an expanded one collapsed. Setting the state it already has would emit
        // no signal and select nothing.
        groups->topLevelItem(1)->setExpanded(collapsed);
        EXPECT_EQ(groups->currentItem(), groups->topLevelItem(1)) << "expanding or collapsing selects the node";
        EXPECT_FALSE(groups->expandsOnDoubleClick()) << "a double-click on a label adds without expanding";
    }
}

TEST_P(LabOrderEditTest, CopyToReceiversAreTypedAndOnlyNamedOnesStored)
{
    auto frame = Open(TViewState::vsNew);
    frame->AddAnalysis(0);
    frame->AddInfo().Item(0).SetValue(QStringLiteral("False"));
    // The signal is emitted by hand because setText does not emit textEdited. With no receiver yet
    // there is nothing to put the city into, so it has to be typed again after the name has
    // created one.
    ControlOf<QLineEdit>(*frame, "edtCTCity")->textEdited(QStringLiteral("ignored without a receiver"));
    ControlOf<QLineEdit>(*frame, "edtCTName")->textEdited(QStringLiteral("Dr. Ek"));
    ControlOf<QLineEdit>(*frame, "edtCTCity")->textEdited(QStringLiteral("Solna"));
    EXPECT_TRUE(frame->Save());
    auto [order, items, addInfo, labAddress, medication, copyTo] = Stored(frame->DataRowID());
    EXPECT_EQ(Column(*copyTo, kName), QStringList({"Dr. Ek"}));
    EXPECT_EQ(Column(*copyTo, kCity), QStringList({"Solna"}));
    // A typed receiver has no entry in the address book and is stored with address id 0.
    EXPECT_EQ(Column(*copyTo, kAddressID), QStringList({"0"}));

    auto edited = Open(TViewState::vsEdit, frame->DataRowID());
    EXPECT_EQ(ControlOf<QLineEdit>(*edited, "edtCTCity")->text(), QStringLiteral("Solna"));
    // A single space counts as no name, so the receiver is dropped at the save although its city
    // is still filled in.
    ControlOf<QLineEdit>(*edited, "edtCTName")->textEdited(QStringLiteral(" "));
    EXPECT_TRUE(edited->Save());
    EXPECT_TRUE(std::get<5>(Stored(frame->DataRowID()))->IsEmpty()) << "a receiver without a name is not stored";
}

TEST_P(LabOrderEditTest, AddressBookReceiversAreAddedWithTheirAddressAndACancelAddsNone)
{
    auto frame = Open(TViewState::vsNew);
    frame->AddAnalysis(0);
    frame->AddInfo().Item(0).SetValue(QStringLiteral("True"));
    for (const char* search : {"", "Klinlab"}) {
        // The handler has to be in place before the click, because the dialog runs modally inside
        // it. The first pass cancels, and the second searches for Klinlab and confirms.
        test::OnNextModal<TZVAddressFormList>([search](TZVAddressFormList& dialog) {
            dialog.ListFrame()->ApplySearch(QString::fromUtf8(search));
            if (*search)
                test::Control<QPushButton>(dialog, "btnOK")->click();
            else
                dialog.reject();
        });
        Click(*frame, "btnCopyToAddr");
    }
    EXPECT_EQ(ControlOf<QListWidget>(*frame, "cxtlCopyTo")->count(), 1) << "the cancelled address book added none";
    EXPECT_EQ(ControlOf<QLineEdit>(*frame, "edtCTName")->text(), QStringLiteral("Klinlab"));
    EXPECT_EQ(ControlOf<QLineEdit>(*frame, "edtCTAddr1")->text(), QStringLiteral("Provgatan 1"));
    EXPECT_TRUE(frame->Save());
    auto [order, items, addInfo, labAddress, medication, copyTo] = Stored(frame->DataRowID());
    EXPECT_EQ(Column(*copyTo, kName), QStringList({"Klinlab"}));
    // Unlike a typed receiver, one from the address book keeps its address id. The sort order
    // starts at 1.
    EXPECT_EQ(Column(*copyTo, kAddressID), QStringList({QString::number(m_klinlab)}));
    EXPECT_EQ(Column(*copyTo, kSortOrder), QStringList({"1"}));
}

TEST_P(LabOrderEditTest, TheCurrentItemOfAdditionalInformationShowsItsDetails)
{
    // The low limit is stored with spaces around it, and the details must still read "1 - 300".
    Exec(QStringLiteral("INSERT INTO lab_addinfo_types (cat_id, info_type_id, name, code, info_type, limit_low, limit_high, "
                        "limit_unit) VALUES (%1, 2, 'Vikt', 'VIKT', 'V', ' 1 ', '300', 'kg')")
             .arg(m_kemi));
    // Makes P-Glukos require a second item, so one added analysis fills two rows of the grid.
    Exec(QStringLiteral("INSERT INTO lab_addinfo_analyses (cat_id, analysis, info_type_id) VALUES (%1, 'P-Glukos', 2)")
             .arg(m_kemi));
    auto frame = Open(TViewState::vsNew);
    frame->AddAnalysis(0);
    auto* grid = ControlOf<QTableWidget>(*frame, "StrGrAddInfo");
    const auto details = [&] {
        QStringList texts;
        for (const char* name : {"lblAIName", "lblAICode", "lblAIUnit", "lblAIRange"})
            texts << ControlOf<QLabel>(*frame, name)->text();
        return texts;
    };
    // Row -1 means no current cell and must empty all four labels. It comes last, so there are
    // texts from the rows before it to clear. Fastande has neither unit nor limits, which leaves
    // two labels empty.
    const struct {
        int row;
        QStringList shown;
    } cases[] = {{1, {"Vikt", "VIKT", "kg", "1 - 300"}}, {0, {"Fastande", "FAST", "", ""}}, {-1, {"", "", "", ""}}};
    for (const auto& c : cases) {
        grid->setCurrentCell(c.row, 0);
        EXPECT_EQ(details(), c.shown) << c.row;
    }
}

// Sends the key press straight to the control and returns when it has been handled, so neither
// focus nor a shown window is needed. No release follows.
void Press(QWidget& control, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&control, &press);
}

TEST_P(LabOrderEditTest, DownAppendsMedicationRowsAndReceiversDeleteRemovesAReceiverReturnAddsAGroup)
{
    Exec(QStringLiteral("INSERT INTO lab_groups (cat_id, group_id, name, description, active, order_group, result_group) "
                        "VALUES (%1, 1, 'Diabetes', '', TRUE, TRUE, TRUE)")
             .arg(m_kemi));
    Exec(QStringLiteral("INSERT INTO lab_group_members (cat_id, group_id, sort_no, analysis) VALUES (%1, 1, 1, 'P-Glukos')")
             .arg(m_kemi));
    auto frame = Open(TViewState::vsNew);
    auto* medication = ControlOf<QTableWidget>(*frame, "AdvGrMedi");
    medication->setCurrentCell(0, 0);
    Press(*medication, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(medication->rowCount(), 1) << "Alt+Down opens, it does not append";
    // The grid starts with one empty row, so Down finds the current row to be the last, appends
    // another and moves to it.
    Press(*medication, Qt::Key_Down);
    EXPECT_EQ(medication->rowCount(), 2);
    EXPECT_EQ(medication->currentRow(), 1);

    auto* receivers = ControlOf<QListWidget>(*frame, "cxtlCopyTo");
    // The list starts without receivers, and each Down on the last entry or on an empty list adds
    // one.
    Press(*receivers, Qt::Key_Down);
    Press(*receivers, Qt::Key_Down);
    EXPECT_EQ(receivers->count(), 2);
    EXPECT_EQ(receivers->currentRow(), 1);
    Press(*receivers, Qt::Key_Delete);
    EXPECT_EQ(receivers->count(), 1);

    auto* groups = ControlOf<QTreeWidget>(*frame, "twAnaGroups");
    ControlOf<QTabWidget>(*frame, "pgcAnaCat")->setCurrentIndex(1);
    groups->setCurrentItem(groups->topLevelItem(0));
    // Return on a group adds its members as order lines. This group has one member, hence one
    // line.
    Press(*groups, Qt::Key_Return);
    ASSERT_EQ(frame->Lines().size(), 1);
    EXPECT_EQ(frame->Lines()[0].analysis, QStringLiteral("P-Glukos"));
}

TEST_P(LabOrderEditTest, ReturnInTheFindOrTheListAddsAndDeleteRemovesTheFocusedLine)
{
    auto frame = Open(TViewState::vsNew);
    auto* find = ControlOf<QLineEdit>(*frame, "edtFind");
    auto* analyses = ControlOf<QTableWidget>(*frame, "dbgAnalysis");
    // The first Return goes to the search field and the second to the list, and both add the
    // focused analysis. P-Glukos ends up on two lines, so the same analysis may be ordered twice.
    Press(*find, Qt::Key_Return);
    Press(*analyses, Qt::Key_Return);
    ASSERT_EQ(frame->Lines().size(), 2);
    EXPECT_EQ(frame->Lines()[1].analysis, QStringLiteral("P-Glukos"));

    find->setText(QStringLiteral("nothing like it"));
    Press(*find, Qt::Key_Return);
    EXPECT_EQ(frame->Lines().size(), 2) << "an empty list adds nothing";

    auto* lines = ControlOf<QTableWidget>(*frame, "cxTlOrderItem");
    // The second Delete works only if the focus has moved on to the remaining line after the first
    // one.
    Press(*lines, Qt::Key_Delete);
    Press(*lines, Qt::Key_Delete);
    EXPECT_TRUE(frame->Lines().isEmpty());
    EXPECT_DOUBLE_EQ(frame->CostTotal(), 0);
    EXPECT_FALSE(ControlOf<QToolButton>(*frame, "btnRemoveAna")->isEnabled());
}

TEST_P(LabOrderEditTest, TheAdditionalInfoPageShowsWhileAnAddedLineNeedsItAndStaysAfterDelete)
{
    AddKreatinin();
    auto frame = Open(TViewState::vsNew);
    auto* find = ControlOf<QLineEdit>(*frame, "edtFind");
    auto* pages = ControlOf<QTabWidget>(*frame, "pgcAna");
    const int addInfoPage = pages->indexOf(ControlOf<QTableWidget>(*frame, "StrGrAddInfo")->parentWidget());
    // Typing narrows the list to the wanted analysis, and the button then adds the one that is
    // focused.
    const auto add = [&](const char* text) {
        find->setText(QString::fromLatin1(text));
        Click(*frame, "btnAddAna");
    };
    add("Glukos");
    add("Kreatinin");
    ASSERT_EQ(frame->Lines().size(), 2);
    EXPECT_TRUE(pages->isTabVisible(addInfoPage));
    EXPECT_FALSE(pages->tabIcon(addInfoPage).isNull()) << "the page carries the marker";
    auto* lines = ControlOf<QTableWidget>(*frame, "cxTlOrderItem");
    // Icons cannot be compared directly, so both are drawn at the same size and compared as
    // images.
    const auto marker = [lines](int row) { return lines->item(row, 0)->icon().pixmap(10, 16).toImage(); };
    EXPECT_EQ(marker(0), pages->tabIcon(addInfoPage).pixmap(10, 16).toImage()) << "the line needing information";
    EXPECT_TRUE(lines->item(1, 0)->icon().isNull());
    EXPECT_TRUE(lines->item(0, 0)->text().isEmpty()) << "the marker is the picture alone";

    // The button removes the focused line. Kreatinin was added last and has the focus, so it has
    // to be moved to P-Glukos first.
    ControlOf<QTableWidget>(*frame, "cxTlOrderItem")->setCurrentCell(0, 1);
    Click(*frame, "btnRemoveAna");
    ASSERT_EQ(frame->Lines().size(), 1);
    EXPECT_FALSE(pages->isTabVisible(addInfoPage)) << "no line needs information any more";

    add("Glukos");
    ASSERT_EQ(frame->AddInfo().Count(), 1);
    ControlOf<QTableWidget>(*frame, "StrGrAddInfo")->setCurrentCell(0, 0);
    // Deleting the item itself, unlike removing the line, leaves the line in the order. The page
    // stays in view and loses just its marker.
    Click(*frame, "btnDeleteAddInfo");
    EXPECT_EQ(frame->AddInfo().Count(), 0);
    EXPECT_TRUE(pages->isTabVisible(addInfoPage)) << "Delete leaves the page";
    EXPECT_TRUE(pages->tabIcon(addInfoPage).isNull());
}

TEST_P(LabOrderEditTest, TheWheelClearsTheListsSelectionAndTheSelectedPageFocusesItsLines)
{
    AddKreatinin();
    auto frame = Open(TViewState::vsNew);
    frame->show();
    QApplication::setActiveWindow(frame.get());
    auto* analyses = ControlOf<QTableWidget>(*frame, "dbgAnalysis");
    analyses->selectAll();
    ASSERT_EQ(analyses->selectionModel()->selectedRows().size(), 2);
    // One notch of the wheel, 120 units downwards. It is sent to the viewport, which is the widget
    // that receives mouse input in an item view.
    QWheelEvent wheel(QPointF(5, 5), analyses->viewport()->mapToGlobal(QPointF(5, 5)), {}, {0, -120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(analyses->viewport(), &wheel);
    EXPECT_TRUE(analyses->selectionModel()->selectedRows().isEmpty());

    auto* pages = ControlOf<QTabWidget>(*frame, "pgcAna");
    auto* lines = ControlOf<QTableWidget>(*frame, "cxTlOrderItem");
    // The focus follows a change of page, so the test has to leave the first page before it can
    // select it.
    pages->setCurrentIndex(1);
    pages->setCurrentIndex(0);
    EXPECT_EQ(QApplication::focusWidget(), lines) << "the selected analyses take the focus";
    Click(*frame, "btnAddAna");
    // Removing the only line leaves the grid with nothing to focus. The focus starts there so that
    // its move to the frame can be seen.
    lines->setFocus();
    Click(*frame, "btnRemoveAna");
    EXPECT_EQ(QApplication::focusWidget(), frame.get()) << "without lines the frame keeps the focus";
}

TEST_P(LabOrderEditTest, TheNoteStripOfAStoredOrderGivesItsNewDateAndOwner)
{
    // The check is shared through the base fixture and works for any frame type, so it gets the
    // ways to open a frame and to read the stored order passed in.
    ExpectStripMovesTheStoredRow<TfrmLabOrderEdit>(
        SaveOrder({}), [this](TViewState viewState, int id) { return Open(viewState, id); },
        [this](int id) { return Stored(id); });
}

// The remembered entry is not in the list, so the order opens on the first one.
TEST_P(LabOrderEditTest, RefusingToChangeTheLaboratoryBringsBackTheEntryShownBefore)
{
    AddCatalog(AddLaboratory(QStringLiteral("Annanlab"), QStringLiteral("7350000000035"), m_norrby),
               QStringLiteral("Hematologi"));
    auto frame = Open(TViewState::vsNew);
    auto* labs = ControlOf<QComboBox>(*frame, "cmbLab");
    ASSERT_EQ(labs->count(), 2);
    // The name is read from the box and not written out, so the test does not depend on which of
    // the two laboratories comes first.
    const QString first = labs->currentText();
    frame->AddAnalysis(0);
    // No comes first, because it has to leave the line in place for the Yes of the second pass to
    // delete.
    for (const ModalResult answer : {mrNo, mrYes}) {
        m_dialogs.AnswerMessage(answer);
        labs->setCurrentIndex(1);
        EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("All analyses will be deleted. Continue?"));
        EXPECT_EQ(m_dialogs.Calls().back().caption, QStringLiteral("Change analysis-registers"));
        if (answer == mrNo) {
            EXPECT_EQ(labs->currentText(), first) << "No keeps the laboratory";
            EXPECT_EQ(frame->Lines().size(), 1) << "and its lines";
            // The frame never left this entry, so selecting it must not bring up the question. A
            // third call would fail the count at the end.
            labs->setCurrentIndex(0);
        } else {
            EXPECT_EQ(labs->currentIndex(), 1);
            EXPECT_TRUE(frame->Lines().isEmpty());
            EXPECT_DOUBLE_EQ(frame->CostTotal(), 0);
        }
    }
    EXPECT_EQ(m_dialogs.Calls().size(), 2) << "going back to the shown entry asks nothing";
}

TEST_P(LabOrderEditTest, TheSentStateLabelsTellWhichVersionWasSentInTheirColour)
{
    Exec(QStringLiteral("INSERT INTO unit_addresses (unit_id, address1, zip_code, city, phone_number, eid) "
                        "VALUES (%1, 'Vårdvägen 2', '12345', 'Norrby', '08-123456', '7350000000100')")
             .arg(m_norrby));
    // The session is ended and started again after the unit got its address, so the order is saved
    // and sent in a session that began with the address in place.
    m_session.EndSession();
    m_casebook.StartSession();
    const int id = SaveOrder({});
    ASSERT_TRUE(m_module->SendDataRow(id));
    const QColor highlight = m_session.FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor();
    // Opening an order whose current version was sent brings up a message, so its answer is queued
    // before Open.
    m_dialogs.AnswerMessage(mrOk);
    auto sent = Open(TViewState::vsEdit, id);
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("This order has been sent."));
    auto* status = ControlOf<QLabel>(*sent, "lblSentstatus");
    EXPECT_EQ(status->text(), QStringLiteral("This order has been sent."));
    EXPECT_FALSE(ControlOf<QLabel>(*sent, "lblSentDate")->text().isEmpty());
    for (const char* label : {"lblSentstatus", "lblSentDate"})
        EXPECT_EQ(ControlOf<QLabel>(*sent, label)->palette().color(QPalette::WindowText), highlight) << label;
    // Saving makes a new version that has not been sent. The next opening therefore speaks of the
    // previous version, in the ordinary text colour instead of the highlight.
    sent->MarkModified();
    ASSERT_TRUE(sent->Save());

    auto earlier = Open(TViewState::vsEdit, id);
    EXPECT_EQ(ControlOf<QLabel>(*earlier, "lblSentstatus")->text(), QStringLiteral("Previous version has been sent."));
    for (const char* label : {"lblSentstatus", "lblSentDate"})
        EXPECT_EQ(ControlOf<QLabel>(*earlier, label)->palette().color(QPalette::WindowText),
                  earlier->palette().color(QPalette::WindowText))
            << label;
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
}

TEST_P(LabOrderEditTest, TheMemosTakeTheUsersAutoCorrections)
{
    SaveAutoCorrection(QStringLiteral("bt"), QStringLiteral("blodtryck"));
    auto frame = Open(TViewState::vsNew);
    for (const char* name : {"memComment", "memObsComment", "memAnamnes"}) {
        auto* memo = ControlOf<QPlainTextEdit>(*frame, name);
        QTest::keyClicks(memo, QStringLiteral("High bt"));
        // The space ends the word, and the correction replaces bt while keeping the space and the
        // text before it.
        QTest::keyClick(memo, Qt::Key_Space);
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("High blodtryck ")) << name;
    }
}

TEST_P(LabOrderEditTest, AMedicationDateThatIsNoDateEndsTheSaveWithNothingStored)
{
    auto frame = Open(TViewState::vsNew);
    frame->AddAnalysis(0);
    frame->AddInfo().Item(0).SetValue(QStringLiteral("True"));
    auto* medication = ControlOf<QTableWidget>(*frame, "AdvGrMedi");
    medication->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Metformin")));
    for (const int column : {2, 3}) {
        SCOPED_TRACE(column);
        // Both date cells are emptied in each pass, so exactly one of them holds the text that is
        // no date.
        medication->setItem(0, 2, new QTableWidgetItem(QString()));
        medication->setItem(0, 3, new QTableWidgetItem(QString()));
        medication->setItem(0, column, new QTableWidgetItem(QStringLiteral("soon")));
        // The bad date comes out as an exception, not as a refusal that returns false. Nothing may
        // be stored by then, and the order must still count as changed so that it can be saved
        // later.
        EXPECT_THROW(frame->Save(), Exception);
        EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM lab_orders")).ExecScalar().toInt(), 0);
        EXPECT_TRUE(frame->IsModified());
    }
    // The last pass left its text in column 3 and had already emptied column 2, so this clears the
    // remaining one.
    medication->setItem(0, 3, new QTableWidgetItem(QString()));
    EXPECT_TRUE(frame->Save()) << "empty date cells store the row without dates";
    auto [order, items, addInfo, labAddress, medicationRows, copyTo] = Stored(frame->DataRowID());
    EXPECT_EQ(Column(*medicationRows, kMedication), QStringList({"Metformin"}));
}

TEST_P(LabOrderEditTest, CostShowsTheFocusedLineAndALoadedOrderFocusesItsFirstLine)
{
    AddKreatinin();
    auto frame = Open(TViewState::vsNew);
    auto* find = ControlOf<QLineEdit>(*frame, "edtFind");
    for (const char* text : {"Glukos", "Kreatinin"}) {
        find->setText(QString::fromLatin1(text));
        Click(*frame, "btnAddAna");
    }
    auto* cost = ControlOf<QLabel>(*frame, "cxCurrencyCost");
    const QString glukos = QLocale().toString(30.0, 'f', 2);
    EXPECT_EQ(cost->text(), QLocale().toString(35.0, 'f', 2)) << "the added line is focused";
    // The label shows the focused line alone: 35 right after Kreatinin was added, 30 once the
    // focus is on P-Glukos. The total further down is the sum of both, 65.
    ControlOf<QTableWidget>(*frame, "cxTlOrderItem")->setCurrentCell(0, 1);
    EXPECT_EQ(cost->text(), glukos) << "the cost follows the focus";
    frame->AddInfo().Item(0).SetValue(QStringLiteral("True"));
    ASSERT_TRUE(frame->Save());

    auto edited = Open(TViewState::vsEdit, frame->DataRowID());
    EXPECT_EQ(ControlOf<QTableWidget>(*edited, "cxTlOrderItem")->currentRow(), 0);
    EXPECT_EQ(ControlOf<QLabel>(*edited, "cxCurrencyCost")->text(), glukos);
    EXPECT_EQ(ControlOf<QLabel>(*edited, "cxCurrencyTotal")->text(), QLocale().toString(65.0, 'f', 2));
}

TEST_P(LabOrderEditTest, TheModuleMakesTheEditorOnceItsFramesAreRegistered)
{
    // The module makes its frames through registered makers, so the editor's maker has to be
    // registered before CreateFrame is called.
    RegisterLabOrderFrames();
    TZVOpenModuleCommand command;
    command.Parse(QStringLiteral("miLab;mcNew;vsNew:-1:"));
    QWidget owner;
    QWidget* frame = nullptr;
    m_module->CreateFrame(&owner, frame, command);
    EXPECT_NE(qobject_cast<TfrmLabOrderEdit*>(frame), nullptr);
    // The registration is static and would outlive this test, so the entry is emptied again for
    // the tests that follow.
    LabFrameMakers::Set(TLabFrame::OrderEdit, {});
}

INSTANTIATE_TEST_SUITE_P(Backends, LabOrderEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

/*
 * Drives the new, edit, view, mini and overview frames of the symbol module the way a user would,
 * through child controls found by object name. Results are checked in rows fetched again from the
 * server, and in the bus messages, printouts, commands and dialogs that the fixture records.
 * Stored symbols and catalogue entries are set up before the frame that must show them is opened
 * or loaded. Every test runs once per backend.
 */
#include "BusMessages.h"
#include "ChildControls.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "OverviewRows.h"
#include "SymbolCasebookTest.h"
#include "SymbolFacade.h"
#include "Symbol_Edit.h"
#include "Symbol_Mini.h"
#include "Symbol_New.h"
#include "Symbol_OverView.h"
#include "Symbol_View.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "frmNotatInfo.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SymbolFacade;
using namespace SymbolFacade::Fields;

// Adds short ways to click, to fetch rows as Anna and to make test data. Row and Rows go through
// the facade and not through a frame, so they show what was really stored.
class SymbolFramesTest : public test::SymbolCasebookTest {
protected:
    // Qt's click() does nothing on a disabled button, so a test that clicks also depends on the
    // frame having enabled it.
    static void Click(QWidget& frame, const char* name) { test::Control<QAbstractButton>(frame, name)->click(); }

    std::unique_ptr<DataSet> Row(int id) { return FacadeProxy::Call(Anna(), kRows.GetDataRow, id); }
    std::unique_ptr<DataSet> Rows() { return FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary); }
    int AddCatalogue(const QString& name) { return AddCatalogueSymbol(m_primary, name, Picture(qRgb(0, 128, 0))); }
    // Days of one month at the same hour, so a higher number means a newer row and the order by
    // date is fixed.
    QDateTime Day(int day) const { return {QDate(2024, 5, day), QTime(10, 0)}; }
};

TEST_P(SymbolFramesTest, SymbolsPickedFromTheCatalogueAreSavedAsRowsOfTheParty)
{
    // The spaces are there to show that the name is trimmed when the symbol is chosen.
    AddCatalogue(QStringLiteral("  Allergy "));
    AddCatalogue(QStringLiteral("Diabetes"));
    // A fixed date other than today, so the check of DataDate below fails if the rows are stamped
    // with the current day.
    m_party.SetDataDate(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    auto frame = Open<TfrmSymbolNew>(TViewState::vsNew);
    auto* catalogue = test::Control<QListWidget>(*frame, "cxSymbollistGrid");
    ASSERT_EQ(catalogue->count(), 2);
    EXPECT_FALSE(test::Control<QToolButton>(*frame, "btnSave")->isEnabled());

    catalogue->setCurrentRow(0);
    Click(*frame, "btnAdd");
    Click(*frame, "btnAdd");
    ASSERT_EQ(frame->Chosen()->RecordCount(), 2) << "the same symbol twice gives two rows";
    EXPECT_TRUE(frame->IsModified());
    EXPECT_TRUE(test::Control<QToolButton>(*frame, "btnSave")->isEnabled());
    auto* name = test::Control<QLineEdit>(*frame, "edtChoosenName");
    EXPECT_EQ(name->text(), QStringLiteral("Allergy")) << "the catalogue name is trimmed";
    name->setText(QStringLiteral("Allergy, nuts"));
    // setText does not send textEdited, which Qt keeps for typing by the user, so the test sends
    // it itself. The comment below needs no such step, because setPlainText does send textChanged.
    emit name->textEdited(name->text());
    test::Control<QPlainTextEdit>(*frame, "mChoosenComment")->setPlainText(QStringLiteral("Since 2020"));

    ASSERT_TRUE(frame->Save());
    EXPECT_FALSE(frame->IsModified());
    const std::unique_ptr<DataSet> rows = Rows();
    QStringList stored;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        stored << rows->FieldByName(kName).AsString() + QLatin1Char('/') + rows->FieldByName(kComment).AsString();
        EXPECT_EQ(rows->FieldByName(QStringLiteral("OwnedBy")).AsInteger(), m_annaDataId);
        EXPECT_EQ(rows->FieldByName(QStringLiteral("DataDate")).AsDateTime().date(), QDate(2024, 6, 1));
        // Save on its own leaves the rows unsigned; signing belongs to btnSign.
        EXPECT_TRUE(rows->FieldByName(QStringLiteral("SignedBy")).IsNull());
        EXPECT_FALSE(rows->FieldByName(kImage).AsBytes().isEmpty());
    }
    stored.sort();
    // Only one of the two rows was renamed and commented; the other keeps the catalogue name.
    // After sorting, "Allergy, nuts" comes first because a comma sorts before a slash.
    EXPECT_EQ(stored, (QStringList{"Allergy, nuts/Since 2020", "Allergy/"}));
    // Two rows were saved in one call, and one message announces them both.
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_ADDED});
}

TEST_P(SymbolFramesTest, SigningNewSymbolsSignsEachAsTheSessionsUser)
{
    AddCatalogue(QStringLiteral("Allergy"));
    auto frame = Open<TfrmSymbolNew>(TViewState::vsNew);
    Click(*frame, "btnAdd");
    // There is no Save before this: the one click has to store the row and sign it. The result is
    // read from the server, not from the frame.
    Click(*frame, "btnSign");
    const std::unique_ptr<DataSet> rows = Rows();
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->First();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
}

TEST_P(SymbolFramesTest, AnEmptyCatalogueOffersNothingAndRemovingTheLastChoiceClearsTheMark)
{
    auto empty = Open<TfrmSymbolNew>(TViewState::vsNew);
    EXPECT_FALSE(test::Control<QPushButton>(*empty, "btnAdd")->isEnabled());
    // Calls the handler directly, since a click on the disabled button would not reach it. The
    // handler itself must cope with an empty catalogue.
    empty->btnAddClick();
    EXPECT_EQ(empty->Chosen()->RecordCount(), 0);

    AddCatalogue(QStringLiteral("Allergy"));
    // A second frame is opened so that the catalogue is loaded with the new entry in it.
    auto frame = Open<TfrmSymbolNew>(TViewState::vsNew);
    Click(*frame, "btnAdd");
    EXPECT_TRUE(test::Control<QPushButton>(*frame, "btnRemove")->isEnabled());
    Click(*frame, "btnRemove");
    EXPECT_EQ(frame->Chosen()->RecordCount(), 0);
    // With no symbol chosen there is nothing left to lose, so the frame no longer counts as
    // modified and Save below answers false.
    EXPECT_FALSE(frame->IsModified());
    EXPECT_FALSE(test::Control<QPushButton>(*frame, "btnRemove")->isEnabled());
    EXPECT_FALSE(frame->Save()) << "nothing to save";
}

TEST_P(SymbolFramesTest, EditingKeepsTheRowsDateAndOwnerAndAnnouncesTheChange)
{
    // The name has spaces around it to test trimming, and the date lies in the past so that a save
    // which stamped the current time would show.
    const int id = AddSymbolId({.name = QStringLiteral("  Pacemaker "),
                                .image = Picture(qRgb(0, 0, 0)),
                                .comment = QStringLiteral("2019"),
                                .dataDate = Day(3)});
    auto frame = Open<TfrmSymbolEdit>(TViewState::vsEdit, id);
    EXPECT_EQ(frame->Caption(), QStringLiteral("Edit symbol"));
    EXPECT_EQ(test::Control<QLineEdit>(*frame, "dbedtName")->text(), QStringLiteral("Pacemaker"));
    EXPECT_FALSE(frame->IsModified()) << "trimming while loading marks nothing";
    EXPECT_FALSE(test::Control<QLabel>(*frame, "dbimSymbol")->pixmap().isNull());

    // Changing the comment alone must mark the frame as modified and lead to a new version.
    test::Control<QPlainTextEdit>(*frame, "dbmComment")->setPlainText(QStringLiteral("2019, checked 2024"));
    EXPECT_TRUE(frame->IsModified());
    ASSERT_TRUE(frame->Save());
    const std::unique_ptr<DataSet> row = Row(id);
    row->First();
    // A new row starts at version 1, so one save gives 2. The trimmed name is stored along with
    // the changed comment.
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_EQ(row->FieldByName(kName).AsString(), QStringLiteral("Pacemaker"));
    EXPECT_EQ(row->FieldByName(kComment).AsString(), QStringLiteral("2019, checked 2024"));
    EXPECT_EQ(row->FieldByName(QStringLiteral("DataDate")).AsDateTime(), Day(3)) << "the strip was not touched";
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_CHANGED});
}

TEST_P(SymbolFramesTest, SigningAnUnchangedRowSignsTheVersionLoaded)
{
    const int id = AddSymbolId({.name = QStringLiteral("Allergy")});
    auto frame = Open<TfrmSymbolEdit>(TViewState::vsEdit, id);
    // Nothing was edited, so signing must not save first: the version stays 1, and the message
    // announced is the one for signing, not the one for a change.
    Click(*frame, "btnSign");
    const std::unique_ptr<DataSet> row = Row(id);
    row->First();
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 1) << "no new version";
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_SIGNED});
}

TEST_P(SymbolFramesTest, TheViewSignsPrintsAndHandsTheRowToTheEditor)
{
    const int id = AddSymbolId({.name = QStringLiteral("Allergy"), .comment = QStringLiteral("Nuts")});
    auto view = Open<TfrmSymbolView>(TViewState::vsView, id);
    EXPECT_TRUE(view->Preview()->RichView()->toPlainText().contains(QStringLiteral("Nuts")));
    // The copy link is offered while the newest version is shown; the test for older versions
    // covers the other case.
    EXPECT_TRUE(view->CanCopyLink()) << "the newest version is shown";
    EXPECT_EQ(view->Strip()->DataRowID(), id);

    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kSymbolCardReport);
    EXPECT_FALSE(m_printed[0].directPrint);

    Click(*view, "btnEdit");
    ASSERT_EQ(m_executed.size(), 1);
    // The command starts with "Close#", followed by the module's name. The fixture only records
    // it, so no editor opens and the same view can still be used for signing below.
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("Close#miSymbol;"))) << m_executed[0].toStdString();

    Click(*view, "btnSign");
    const std::unique_ptr<DataSet> row = Row(id);
    row->First();
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
}

TEST_P(SymbolFramesTest, AnOlderVersionPickedInTheViewIsShownWithoutSignOrCopyLink)
{
    const int id = AddSymbolId({.name = QStringLiteral("Allergy"), .comment = QStringLiteral("first")});
    const FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, id);
    row->First();
    // Makes version 2: Edit and Post change the fetched set alone, and SaveRecordset stores it.
    // The view is opened after that and so starts on version 2.
    row->Edit();
    row->FieldByName(kComment).SetAsString(QStringLiteral("second"));
    row->Post();
    FacadeProxy::Call(Anna(), kRows.SaveRecordset, *row);
    auto view = Open<TfrmSymbolView>(TViewState::vsView, id);
    EXPECT_EQ(view->VersionShown(), 2);
    EXPECT_TRUE(test::Control<QToolButton>(*view, "btnSign")->isEnabled());

    QMenu* versions = test::Control<QToolButton>(*view, "btnVersions")->menu();
    // The menu is never popped up here, so the test sends the signal itself to let the view bring
    // the entries up to date before they are counted.
    emit versions->aboutToShow();
    ASSERT_EQ(versions->actions().size(), 2);
    // The newest version comes first in the menu: entry 0 is version 2 and entry 1 is version 1.
    versions->actions()[1]->trigger();
    EXPECT_EQ(view->VersionShown(), 1);
    EXPECT_TRUE(view->Preview()->RichView()->toPlainText().contains(QStringLiteral("first")));
    EXPECT_FALSE(view->CanCopyLink()) << "only while the newest version is shown";
    EXPECT_FALSE(test::Control<QToolButton>(*view, "btnSign")->isEnabled()) << "the server signs only the newest version";
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    ASSERT_EQ(m_printed[0].rows.size(), 1);
    EXPECT_EQ(m_printed[0].rows[0].value(kComment), QStringLiteral("first")) << "the version shown is printed";
}

TEST_P(SymbolFramesTest, TheMiniShowsAsManyPicturesAsFitThenMore)
{
    // Seven symbols against room for five. Day 7 is the newest and has the name that is too long;
    // the others are called s1 to s6.
    for (int day = 1; day <= 7; ++day)
        AddSymbolId({.name = day == 7 ? QStringLiteral("A name far too long for one cell") : QStringLiteral("s%1").arg(day),
                     .image = Picture(qRgb(0, 0, 200)),
                     .dataDate = Day(day)});
    TfrmSymbolMini mini;
    mini.SetParty(&m_party);
    mini.SetDataModule(m_module.get());
    mini.resize(401, 96);
    // The numbers below rest on a capacity of five at this size, so it is asserted before anything
    // is loaded.
    ASSERT_EQ(TSymbolMiniGrid::Of(mini.size()).Capacity(), 5);
    mini.LoadData();

    EXPECT_EQ(mini.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^image\\d+$"))).size(), 5);
    // Labels count from 1, starting at the newest symbol: labela1 belongs to day 7 and labela2 to
    // s6.
    auto* newest = mini.findChild<QLabel*>(QStringLiteral("labela1"));
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->toolTip(), QStringLiteral("A name far too long for one cell"));
    // A name too wide for its cell is cut and ends in an ellipsis, with the full name in the
    // tooltip. It is aligned left, while a name that fits is centred.
    EXPECT_TRUE(newest->text().endsWith(QChar(0x2026))) << newest->text().toStdString();
    EXPECT_TRUE(newest->alignment() & Qt::AlignLeft);
    auto* second = mini.findChild<QLabel*>(QStringLiteral("labela2"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text(), QStringLiteral("s6"));
    EXPECT_TRUE(second->alignment() & Qt::AlignHCenter);
    // Five pictures use the labels 1 to 5, so the link to the rest gets number 6. It stands 14
    // pixels above the bottom edge, at y = 82 in a height of 96.
    auto* more = mini.findChild<QLabel*>(QStringLiteral("labela6"));
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->text(), QStringLiteral("more..."));
    EXPECT_EQ(more->y(), 96 - 14);

    // At this size LoadData must return without clearing, so the labels of the earlier load are
    // still there.
    mini.resize(60, 60);
    mini.LoadData();
    EXPECT_NE(mini.findChild<QLabel*>(QStringLiteral("image1")), nullptr) << "too small: keeps what it showed";
}

TEST_P(SymbolFramesTest, TheMiniIsEmptyWithoutSymbolsAndFillsAgainOnTheDataRowMessages)
{
    TfrmSymbolMini mini;
    mini.SetParty(&m_party);
    mini.SetDataModule(m_module.get());
    mini.resize(401, 96);
    mini.LoadData();
    // Without symbols the mini has no child widgets at all, not even the "more..." link.
    EXPECT_TRUE(mini.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty());

    AddSymbolId({.name = QStringLiteral("Allergy"), .image = Picture(qRgb(0, 0, 200))});
    // The symbol is already stored at this point, so a reload would show it. That image1 is still
    // absent proves that this message caused none.
    mini.DoBusMessage(WM_STYLE_CHANGED, TModuleID::miNone, 0);
    EXPECT_EQ(mini.findChild<QLabel*>(QStringLiteral("image1")), nullptr) << "another message leaves it";
    mini.DoBusMessage(WM_DATAROW_ADDED, TModuleID::miSymbol, 0);
    EXPECT_NE(mini.findChild<QLabel*>(QStringLiteral("image1")), nullptr);

    // The mini is built directly and not through Open, so the test connects its own recorder for
    // the command.
    mini.SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    mini.OpenOverview();
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("miSymbol;"))) << m_executed[0].toStdString();
}

TEST_P(SymbolFramesTest, TheOverviewListsThePatientsSymbolsNewestFirstWithTheirPictures)
{
    // The rows are added from oldest to newest, so a list in the order of adding would come out
    // the wrong way round. The line break in the comment has to turn into a space.
    AddSymbolId({.name = QStringLiteral("Old"),
                 .image = Picture(qRgb(0, 0, 0)),
                 .comment = QStringLiteral("two\nlines"),
                 .dataDate = Day(1)});
    const int school = AddSymbolId({.name = QStringLiteral("School"), .dataDate = Day(2), .journalTypeId = m_school});
    const int newest = AddSymbolId({.name = QStringLiteral("New"), .image = Picture(qRgb(0, 0, 0)), .dataDate = Day(3)});
    // Signs version 1 of the newest row alone, so that the sign column has both a signed and an
    // unsigned line to check.
    FacadeProxy::Call(Anna(), kRows.SignDataRow, newest, 1);
    auto overview = Open<TfrmSymbolOverView>(TViewState::vsNone);
    TZVTreeList& list = overview->TreeList();
    ASSERT_EQ(list.GetRowCount(), 3);
    QStringList names;
    for (int i = 0; i < 3; ++i)
        names << CellText(list.GetRow(i), TfrmSymbolOverView::colName);
    EXPECT_EQ(names, (QStringList{"New", "School", "Old"}));
    EXPECT_TRUE(list.GetRow(0)->GetEnabled());
    EXPECT_FALSE(list.GetRow(1)->GetEnabled()) << "another casebook type";
    EXPECT_EQ(CellText(list.GetRow(1), TfrmSymbolOverView::colDataRowID), QString::number(school));
    // Each line has its own icon, numbered in the order of the lines: the third line has index 2,
    // and the column holds three images.
    EXPECT_EQ(list.GetRow(2)->GetCell(TfrmSymbolOverView::colSymbol)->GetImageIndex(), 2);
    EXPECT_EQ(list.GetColumn(TfrmSymbolOverView::colSymbol)->GetImages().size(), 3);
    EXPECT_GE(list.GetRow(0)->GetCell(TfrmSymbolOverView::colSign)->GetImageIndex(), 0);
    EXPECT_LT(list.GetRow(2)->GetCell(TfrmSymbolOverView::colSign)->GetImageIndex(), 0) << "never signed: no image";
    EXPECT_EQ(CellText(list.GetRow(2), TfrmSymbolOverView::colComment), QStringLiteral("two lines"));
    EXPECT_FALSE(list.GetColumn(TfrmSymbolOverView::colDataRowID)->GetVisible());
    EXPECT_FALSE(list.GetColumn(TfrmSymbolOverView::colVersion)->GetVisible());
    EXPECT_TRUE(overview->CanCopyLink());
    overview->resize(800, 600);
    overview->show();
    // Row heights are known once the grid has been laid out, which takes a shown widget and the
    // handling of its posted events.
    QCoreApplication::sendPostedEvents();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.GetGrid().visualRect(list.GetModel().IndexOf(*list.GetRow(i))).height(), 37) << "row " << i;

    list.SetSelectedIndex(1);
    overview->RefreshData();
    ASSERT_EQ(list.GetSelectedIndex(), 1) << "the selection survives the reload";
    EXPECT_FALSE(test::Control<QToolButton>(*overview, "btnEdit")->isEnabled()) << "a disabled row is not edited";
    EXPECT_TRUE(test::Control<QToolButton>(*overview, "btnView")->isEnabled());
    list.SetSelectedIndex(0);
    overview->RefreshData();
    EXPECT_TRUE(test::Control<QToolButton>(*overview, "btnEdit")->isEnabled());

    overview->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kSymbolListReport);
    // Three symbols are listed but two are printed: the one from the other casebook type is left
    // out.
    EXPECT_EQ(m_printed[0].rows.size(), 2) << "the casebook's symbols";
}

TEST_P(SymbolFramesTest, DeletingAsksAndThenSelectsTheNewLastRow)
{
    AddSymbolId({.name = QStringLiteral("Old"), .dataDate = Day(1)});
    AddSymbolId({.name = QStringLiteral("New"), .dataDate = Day(2)});
    auto overview = Open<TfrmSymbolOverView>(TViewState::vsNone);
    TZVTreeList& list = overview->TreeList();
    // Index 1 is "Old", the last line. Once it is deleted that index no longer exists, and the
    // selection has to move to the new last line, index 0.
    list.SetSelectedIndex(1);

    // The answer is set before the click, because the handler asks and goes on within the same
    // call.
    m_dialogs.AnswerMessage(mrCancel);
    overview->btnDeleteClick();
    EXPECT_EQ(list.GetRowCount(), 2) << "cancelled";
    m_dialogs.AnswerMessage(mrOk);
    overview->btnDeleteClick();
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("Do you want to delete selected registration?"));
    // Cancel is the default button, so pressing Enter without reading does not delete the
    // registration.
    EXPECT_EQ(m_dialogs.Calls()[1].defaultButton, unsigned(mbCancel));
    ASSERT_EQ(list.GetRowCount(), 1);
    EXPECT_EQ(list.GetSelectedIndex(), 0);
    EXPECT_EQ(list.GetRow(0)->GetCell(TfrmSymbolOverView::colName)->GetText(), QStringLiteral("New"));
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_DELETED});
}

TEST_P(SymbolFramesTest, AnEmptyOverviewOffersNoRowActions)
{
    auto overview = Open<TfrmSymbolOverView>(TViewState::vsNone);
    EXPECT_EQ(overview->TreeList().GetRowCount(), 0);
    EXPECT_FALSE(overview->CanCopyLink());
    EXPECT_FALSE(test::Control<QToolButton>(*overview, "btnEdit")->isEnabled());
    EXPECT_TRUE(test::Control<QToolButton>(*overview, "btnNew")->isEnabled());
    // The handlers are called directly, past the state of their buttons, to show that they stop by
    // themselves when no row is selected. For deleting, that has to happen before the question is
    // asked.
    overview->btnSignClick();
    overview->btnDeleteClick();
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "nothing selected: nothing asked";
}

INSTANTIATE_TEST_SUITE_P(Backends, SymbolFramesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

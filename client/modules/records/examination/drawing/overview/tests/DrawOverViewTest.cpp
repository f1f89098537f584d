/*
 * Drives the drawing overview through its tree list and buttons and checks rows, preview, posted
 * messages, executed commands and printed pages. Drawings are saved through the facade first, then
 * OpenOverview stores the number of nodes to expand and opens the frame, so a test sets up its
 * data before opening it. Lines flattens the tree into text for comparison, and Expand opens a row
 * through the grid. Results are also read back through the facade, so signing and deleting are
 * checked in the stored data and not just on screen.
 */
#include "BusMessages.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DrawPdfCasebookTest.h"
#include "DrawSettings.h"
#include "Draw_OverView.h"
#include "Dispatcher.h"
#include "DocumentFacade.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "ManualTimers.h"
#include "OverviewRows.h"
#include "PreViewSlide.h"
#include "ZVTreeList.h"
#include "ZVCustomcxTreeList.h"
#include "TreeListModel.h"
#include "ZVTreeListRow.h"

#include <QRadioButton>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

#include <set>

namespace qor {
namespace {

using namespace DrawFacade;
using namespace DrawFacade::Fields;
using Col = TfrmDrawOverView::TColumn;

class DrawOverViewTest : public test::DrawPdfCasebookTest {
protected:
    // The world's operations, SaveDrawing refusing the next m_linkedSaves saves as the server
    // refuses a row other documents link to.
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        // The usual operations go into a local dispatcher first and are then copied one by one
        // into the real one, with their caller, ticket and access unchanged. Only the handler of
        // SaveDrawing is replaced on the way.
        Dispatcher world;
        DrawPdfCasebookTest::RegisterFacades(world);
        for (const auto& [coClass, name] : world.Operations()) {
            const FacadeOperation& operation = *world.Find(coClass, name);
            FacadeHandler handler = operation.handler;
            if (coClass == QLatin1String(kCoClass.name) && name == SaveDrawing.Name())
                handler = [this, save = handler](CallContext& context, const QCborArray& args) {
                    // The counter is read at call time, so a test can set it after its own
                    // drawings are saved. The throw comes before the real save, so a refused call
                    // stores nothing.
                    if (m_linkedSaves > 0) {
                        --m_linkedSaves;
                        throw FacadeError(DocumentFacade::kLinkedDocumentsExistCode, QStringLiteral("linked documents"));
                    }
                    return save(context, args);
                };
            dispatcher.Register(coClass, name, operation.caller, handler, operation.ticket, operation.access);
        }
    }

    void SetUp() override
    {
        DrawPdfCasebookTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked for here
        // before the database is used.
        if (IsSkipped())
            return;
        RegisterDrawOverViewFrame();
        m_front = test::AddTestImage(Db(), QStringLiteral("Front"));
        m_back = test::AddTestImage(Db(), QStringLiteral("Back"));
    }

    // A drawing of that day: an area on the front, a pen (no display line) on the back.
    int AddDrawing(const QString& name, int day, const QList<int>& images = {}, const QList<test::TestDrawItem>& items = {})
    {
        // Empty lists stand for the defaults, so this helper cannot make a drawing without images;
        // a test that needs one builds it directly.
        DrawingSet set = test::NewTestDrawing(
            Anna(), kPatient, m_primary, name, images.isEmpty() ? QList<int>{m_front, m_back} : images,
            items.isEmpty() ? QList<test::TestDrawItem>{{m_front, QStringLiteral("<DrawItem/>"),
                                                         QStringLiteral("Area#DRAW#VAS1: 3"), QStringLiteral("at\r\nnight")},
                                                        {m_back, QStringLiteral("<DrawItem/>"), QStringLiteral("Pen#DRAW#")}}
                            : items);
        DataSet& drawing = *std::get<0>(set);
        drawing.Edit();
        // The day decides the drawing's place in the list; the hour is the same for all of them.
        drawing.FieldByName(QStringLiteral("DataDate")).SetAsDateTime(QDateTime(QDate(2024, 5, day), QTime(9, 0)));
        drawing.Post();
        return test::SaveTestDrawing(Anna(), set);
    }

    TfrmDrawOverView* OpenOverview(int nodesToExpand = 2)
    {
        // The setting has to be stored before the frame opens, or the frame would come up with an
        // earlier value.
        TZVDrawSettings(GetDrawSettingsRoot(*m_session.Settings())).SetNodesToExpand(nodesToExpand);
        auto* overview = Open<TfrmDrawOverView>(TModuleCommand::mcOverView);
        if (overview)
            overview->InitializeFrame();
        return overview;
    }

    // Each row: its level, the date or image name, the caption and the data.
    static QStringList Lines(const TZVTreeList& list)
    {
        QStringList lines;
        for (int i = 0; i < list.GetRowCount(); ++i) {
            const TZVTreeListRow* row = list.GetRow(i);
            // The level is filled in first and the three texts in a single call, so a percent sign
            // inside a cell cannot be taken for a placeholder. An object row reads "2||Area|VAS1:
            // 3": level 2, no date, caption, data.
            lines << QStringLiteral("%1|%2|%3|%4")
                         .arg(row->GetLevel())
                         .arg(CellText(row, Col::colDate), CellText(row, Col::colCaption), CellText(row, Col::colData));
        }
        return lines;
    }

    static void Expand(TZVTreeList& list, TZVTreeListRow& row) { list.GetGrid().expand(list.GetModel().IndexOf(row)); }

    QString DateOf(int id) const
    {
        // The expected date is read from the stored drawing and formatted by a helper, so the
        // tests do not fix a date format themselves.
        return ShortDateOf(*std::get<0>(FacadeProxy::Call(Anna(), GetDrawing, id)), QStringLiteral("DataDate"));
    }

    QString PreviewText(const TfrmDrawOverView& overview) const
    {
        return overview.Preview().findChild<QTextBrowser*>()->toPlainText();
    }

    int m_front = 0;
    int m_back = 0;
    // Saves still to be refused. Mutable because the handler is made in a const method, yet has to
    // count down.
    mutable int m_linkedSaves = 0;
};

TEST_P(DrawOverViewTest, TheNewestDrawingsComeExpandedAsTheSettingsSay)
{
    // Filled in day order, so ids[4] is the newest drawing (day 5) and ids[0] the oldest.
    QList<int> ids;
    for (int day = 1; day <= 5; ++day)
        ids << AddDrawing(QStringLiteral("Drawing %1").arg(day), day);
    const QString day4 = DateOf(ids[3]);
    for (const int nodes : {2, 0}) {
        TfrmDrawOverView* overview = OpenOverview(nodes);
        ASSERT_NE(overview, nullptr);
        EXPECT_EQ(overview->NodesToExpand(), nodes);
        TZVTreeList& list = overview->TreeList();
        int topLevel = 0;
        int loaded = 0;
        for (int i = 0; i < list.GetRowCount(); ++i)
            if (list.GetRow(i)->GetLevel() == 0) {
                ++topLevel;
                // A drawing counts as loaded when it has child rows. That works here because each
                // of the five has two images.
                loaded += list.GetRow(i)->GetChildCount() > 0;
            }
        EXPECT_EQ(topLevel, 5) << nodes;
        EXPECT_EQ(loaded, nodes) << "only the newest are loaded";
        const QStringList lines = Lines(list);
        EXPECT_EQ(lines.first(), QStringLiteral("0|%1|Drawing 5|").arg(DateOf(ids[4]))) << "newest first";
        if (nodes == 2) {
            // Rows 1 to 4 follow drawing 5 in row 0: the front image, its area, the back image,
            // then drawing 4. The pen on the back has no display line and so gets no row.
            EXPECT_EQ(lines.mid(1, 4), QStringList({QStringLiteral("1|Front||"), QStringLiteral("2||Area|VAS1: 3"),
                                                    QStringLiteral("1|Back||"), QStringLiteral("0|%1|Drawing 4|").arg(day4)}));
            // The comment was saved as "at", a line break and "night"; the cell shows it on one
            // line.
            EXPECT_EQ(CellText(list.GetRow(2), Col::colComment), QStringLiteral("at night"));
            EXPECT_EQ(CellText(list.GetRow(2), Col::colDataRowID), QString::number(ids[4])) << "the drawing's id";
            EXPECT_TRUE(list.GetRow(1)->GetIsGroup());
            EXPECT_TRUE(list.GetRow(3)->GetHasChildren()) << "its only item has no details, still a button";
            EXPECT_EQ(list.GetRow(3)->GetChildCount(), 0);
            overview->resize(900, 500);
            EXPECT_TRUE(overview->grab().save(QStringLiteral(QOR_SCREENSHOT_DIR "/draw_overview.png")));
        }
        // The next round opens the overview anew and expects newest first again, so this choice
        // must not carry over.
        overview->findChild<QRadioButton*>(QStringLiteral("rdoAscending"))->click();
        EXPECT_EQ(Lines(list).first(), QStringLiteral("0|%1|Drawing 1|").arg(DateOf(ids[0]))) << "oldest first";
    }
}

TEST_P(DrawOverViewTest, ExpandingLoadsADrawingOnceAndOneWithoutImagesLosesItsButton)
{
    AddDrawing(QStringLiteral("Bare"), 1, {m_front}, {{m_front, QStringLiteral("<DrawItem/>"), QStringLiteral("Pen#DRAW#")}});
    // Built without AddDrawing, which would replace the empty image list by front and back.
    DrawingSet withoutImages = test::NewTestDrawing(Anna(), kPatient, m_primary, QStringLiteral("Empty"), {}, {});
    test::SaveTestDrawing(Anna(), withoutImages);
    TfrmDrawOverView* overview = OpenOverview(0);
    ASSERT_NE(overview, nullptr);
    TZVTreeList& list = overview->TreeList();
    ASSERT_EQ(list.GetRowCount(), 2);
    // This drawing was given no date of its own, so its row is found by caption and not by an
    // assumed order.
    const int emptyRow = CellText(list.GetRow(0), Col::colCaption) == QStringLiteral("Empty") ? 0 : 1;
    TZVTreeListRow& empty = *list.GetRow(emptyRow);
    EXPECT_TRUE(empty.GetHasChildren()) << "before it is loaded";
    Expand(list, empty);
    EXPECT_FALSE(empty.GetHasChildren());
    // Expanding the empty drawing added no rows, so the other one still has the remaining index of
    // 0 and 1.
    TZVTreeListRow& withImage = *list.GetRow(1 - emptyRow);
    Expand(list, withImage);
    // Expanding again must not load again: a second load would add the image a second time and
    // give two children.
    Expand(list, withImage);
    EXPECT_EQ(withImage.GetChildCount(), 1) << "loaded once";
    EXPECT_EQ(CellText(withImage.GetChild(0), Col::colDate), QStringLiteral("Front"));
}

TEST_P(DrawOverViewTest, ThePreviewFollowsTheDrawingNotItsImageAndObjectRows)
{
    // Made before the overview, so that the delay between selecting a row and showing it runs on
    // the test's clock.
    test::ManualTimers timers;
    const int shoulder = AddDrawing(QStringLiteral("Shoulder"), 2);
    AddDrawing(QStringLiteral("Knee"), 1);
    TfrmDrawOverView* overview = OpenOverview(2);
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->PreViewSlide()->IsMiniMized()) << "the preview starts minimised";
    overview->TogglePreview();
    TZVTreeList& list = overview->TreeList();
    // Row 1 is the front image of Shoulder, the newer drawing; selecting it has to show the
    // drawing it belongs to.
    list.SetSelectedIndex(1);
    // One millisecond past the delay, so the pending selection has surely come due.
    timers.Advance(TZVCustomcxTreeList::kSelectRowDelayMs + 1);
    EXPECT_TRUE(PreviewText(*overview).contains(QStringLiteral("Shoulder")));

    // The name is changed in the stored drawing while the preview still shows the old one. A
    // preview rebuilt for the next row would show the new name, so its absence proves that nothing
    // was rebuilt.
    TDrawingRows rows = m_module->LoadDrawing(shoulder);
    rows.drawing->First();
    rows.drawing->Edit();
    rows.drawing->FieldByName(kName).SetAsString(QStringLiteral("Left shoulder"));
    rows.drawing->Post();
    m_module->SaveDrawing(rows);
    // Row 2 is the area object below the same image, so the selected row changes but the drawing
    // does not.
    list.SetSelectedIndex(2);
    timers.Advance(TZVCustomcxTreeList::kSelectRowDelayMs + 1);
    EXPECT_FALSE(PreviewText(*overview).contains(QStringLiteral("Left shoulder"))) << "the same drawing: not rebuilt";

    // Shoulder's image and object rows lie between the two drawings, so Knee is looked up by its
    // caption.
    const int knee = list.FindRow(Col::colCaption, QStringLiteral("Knee"));
    ASSERT_GE(knee, 0);
    list.SetSelectedIndex(knee);
    timers.Advance(TZVCustomcxTreeList::kSelectRowDelayMs + 1);
    EXPECT_TRUE(PreviewText(*overview).contains(QStringLiteral("Knee")));
}

TEST_P(DrawOverViewTest, AnEmptyCasebookOffersOnlyNewAndNoLink)
{
    TfrmDrawOverView* overview = OpenOverview(2);
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->TreeList().GetRowCount(), 0);
    // A new drawing needs no selected row; the other four commands need one to act on.
    for (const auto& [name, enabled] : {std::pair{"btnNew", true}, std::pair{"btnEdit", false}, std::pair{"btnView", false},
                                        std::pair{"btnSign", false}, std::pair{"btnDelete", false}})
        EXPECT_EQ(overview->findChild<QToolButton*>(QString::fromLatin1(name))->isEnabled(), enabled) << name;
    TZVDataRowLinkList links;
    overview->GetDataRowLinks(links, 0);
    EXPECT_EQ(links.Count(), 0);
    EXPECT_FALSE(overview->CanCopyLink());
}

TEST_P(DrawOverViewTest, CommandsActOnTheSelectedRowsDrawing)
{
    const int id = AddDrawing(QStringLiteral("Shoulder"), 1);
    TfrmDrawOverView* overview = OpenOverview(2);
    ASSERT_NE(overview, nullptr);
    TZVTreeList& list = overview->TreeList();
    list.SetSelectedIndex(2);
    ASSERT_EQ(list.GetRow(2)->GetLevel(), 2) << "an object row";
    // Each command is compared by its beginning. A new drawing carries -1 in place of an id, so
    // the id is looked for only in the view and edit commands.
    for (const auto& [button, command] :
         {std::pair{"btnView", "mcView;vsView"}, std::pair{"btnEdit", "mcEdit;vsEdit"}, std::pair{"btnNew", "mcNew;vsNew:-1"}}) {
        m_executed.clear();
        overview->findChild<QToolButton*>(QString::fromLatin1(button))->click();
        ASSERT_EQ(m_executed.size(), 1) << button;
        EXPECT_TRUE(m_executed.first().startsWith(QStringLiteral("miDraw;") + QString::fromLatin1(command)))
            << m_executed.first().toStdString();
        // The name is a plain character pointer here; the string view makes this compare the text
        // and not the address.
        if (std::string_view(button) != "btnNew") {
            EXPECT_TRUE(m_executed.first().contains(QString::number(id))) << button;
        }
    }

    TZVDataRowLinkList links;
    overview->GetDataRowLinks(links, 0);
    ASSERT_EQ(links.Count(), 1);
    EXPECT_EQ(links.GetLink(0).DataRowID, id);
    EXPECT_EQ(links.GetLink(0).JournalTypeID, m_primary) << "an object row links with its drawing's journal type";

    // The image row and the object row are checked, but not the drawing's own row. Both carry the
    // same id, which must be signed a single time.
    list.GetRow(1)->SetChecked(true);
    list.GetRow(2)->SetChecked(true);
    overview->btnSignClick();
    EXPECT_EQ(Posted(WM_DATAROW_SIGNED), QList<qintptr>({id})) << "two rows of one drawing sign it once";
    // Read back through the facade, so the signature is known to be stored and not merely
    // announced.
    EXPECT_FALSE(std::get<0>(FacadeProxy::Call(Anna(), GetDrawing, id))->FieldByName(QStringLiteral("SignedBy")).IsNull());
}

TEST_P(DrawOverViewTest, PrintingTakesTheCheckedDrawingsOnceEachIntoOneFileOrElseEveryDrawing)
{
    const int shoulder = AddDrawing(QStringLiteral("Shoulder"), 3);
    AddDrawing(QStringLiteral("Knee"), 2);
    const int ankle = AddDrawing(QStringLiteral("Ankle"), 1);
    struct Case {
        const char* name;
        std::set<int> checkedDrawings;
        QStringList printed;
        QStringList left;
    };
    const Case cases[] = {
        {"checked rows, with image and object rows of a checked drawing", {shoulder, ankle}, {"Shoulder", "Ankle"}, {"Knee"}},
        {"nothing checked", {}, {"Shoulder", "Knee", "Ankle"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three nodes for three drawings, so all of them have their image and object rows loaded.
        TfrmDrawOverView* overview = OpenOverview(3);
        ASSERT_NE(overview, nullptr);
        TZVTreeList& list = overview->TreeList();
        // Child rows carry their drawing's id and are checked along with it: Shoulder alone gives
        // four checked rows (drawing, front, area, back) but may be printed only once.
        for (int i = 0; i < list.GetRowCount(); ++i)
            list.GetRow(i)->SetChecked(c.checkedDrawings.contains(CellText(list.GetRow(i), Col::colDataRowID).toInt()));
        // Drops what the case before printed, so the dialog count and the pages belong to this
        // case.
        m_pdf->Forget();
        overview->Print();
        EXPECT_EQ(m_pdf->DialogsShown(), 1) << "one printout";
        const QString text = m_pdf->Pages().join(QString());
        ASSERT_FALSE(text.isEmpty());
        // The pages are joined first, so a drawing printed twice is counted as 2 even if the
        // copies are on different pages.
        for (const QString& name : c.printed)
            EXPECT_EQ(text.count(name), 1) << name.toStdString() << " in " << text.toStdString();
        for (const QString& name : c.left)
            EXPECT_FALSE(text.contains(name)) << name.toStdString();
    }
}

TEST_P(DrawOverViewTest, DeletingAsksFirstAndDeletesEachCheckedDrawingOnce)
{
    const int first = AddDrawing(QStringLiteral("Shoulder"), 2);
    const int second = AddDrawing(QStringLiteral("Knee"), 1);
    TfrmDrawOverView* overview = OpenOverview(2);
    ASSERT_NE(overview, nullptr);
    TZVTreeList& list = overview->TreeList();
    // Image rows are groups and stay unchecked. Drawing and object rows are both checked, so the
    // same id turns up in more than one row.
    for (int i = 0; i < list.GetRowCount(); ++i)
        list.GetRow(i)->SetChecked(!list.GetRow(i)->GetIsGroup());

    // Cancel comes first: the question is asked, but no deletion may be posted. The rows stay
    // checked for the second attempt.
    m_dialogs.AnswerMessage(mrCancel);
    overview->btnDeleteClick();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text,
              QStringLiteral("Do you want to delete %1 registrations?").arg(CheckedDataRows(list, Col::colDataRowID).size()));
    EXPECT_TRUE(Posted(WM_DATAROW_DELETED).isEmpty());

    m_dialogs.AnswerMessage(mrOk);
    overview->btnDeleteClick();
    // One message per drawing, in list order: Shoulder is newer and so comes first.
    EXPECT_EQ(Posted(WM_DATAROW_DELETED), QList<qintptr>({first, second}));
    EXPECT_EQ(list.GetRowCount(), 0);
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetDrawingList, kPatient, m_primary)->IsEmpty());
}

TEST_P(DrawOverViewTest, ADrawingOtherDocumentsLinkToStaysAndTheNextCheckedOneIsStillDeleted)
{
    const int linked = AddDrawing(QStringLiteral("Shoulder"), 2);
    const int free = AddDrawing(QStringLiteral("Knee"), 1);
    TfrmDrawOverView* overview = OpenOverview(0);
    ASSERT_NE(overview, nullptr);
    TZVTreeList& list = overview->TreeList();
    ASSERT_EQ(list.GetRowCount(), 2);
    list.GetRow(0)->SetChecked(true);
    list.GetRow(1)->SetChecked(true);
    // Set only now, because the saves in AddDrawing would otherwise use up the refusal. Deleting
    // goes through SaveDrawing too, so the first deletion, that of Shoulder, is the one refused.
    m_linkedSaves = 1;
    // Two answers are queued: one for the question, one for the error message about the refused
    // drawing.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    overview->btnDeleteClick();
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Cannot delete documentet ,\r\nthere are linked documents."));
    EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtError);
    EXPECT_EQ(Posted(WM_DATAROW_DELETED), QList<qintptr>({free})) << "nothing posted for the refused one";
    ASSERT_EQ(list.GetRowCount(), 1);
    EXPECT_EQ(CellText(list.GetRow(0), Col::colDataRowID), QString::number(linked));
}

// Runs each test above once per backend, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, DrawOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

/*
 * Runs the view of one examination and the mini panel against each backend, from stored rows
 * through the facade to what the widgets show. The base fixture provides the session, the party
 * and AddExamination, and records printed reports, executed commands and posted messages. A test
 * stores examinations first, then opens or loads a frame, acts on it, and checks the frame, these
 * records or the row read back.
 */
#include "BusMessages.h"
#include "ChildDevelopCasebookTest.h"
#include "ChildDevelopmentFacade.h"
#include "ChildDevelop_Mini.h"
#include "ChildDevelop_View.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "ZVMiniStringGrid.h"
#include "frmNotatInfo.h"

#include <QAbstractButton>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ChildDevelopmentFacade;
using namespace ChildDevelopmentFacade::Fields;

class ChildDevelopFramesTest : public test::ChildDevelopCasebookTest {
protected:
    // Finds the button by its object name. A failed ASSERT leaves this helper and not the calling
    // test, so the expectations after the call still run.
    static void Click(QWidget& frame, const char* name)
    {
        auto* button = frame.findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    // Reads the examination afresh through the facade, so a test sees what was stored and not what
    // a frame holds.
    std::unique_ptr<DataSet> Row(int id) { return FacadeProxy::Call(Anna(), GetExamination, id); }
    // Dates differ by day alone, which lets a loop counter decide which examination is newest.
    QDateTime Day(int day) const { return {QDate(2024, 5, day), QTime(10, 0)}; }

    // The mini panel of the party with a grid three rows high.
    std::unique_ptr<TfrmChildDevelopMini> Mini()
    {
        auto mini = std::make_unique<TfrmChildDevelopMini>();
        mini->SetParty(&m_party);
        mini->SetDataModule(m_module.get());
        // The height matters: the number of visible rows is worked out from it, and that limits
        // how many examinations are listed.
        mini->Grid().resize(180, 3 * TZVCustomMiniColorGrid::kMiniRowHeight);
        return mini;
    }

    static QStringList Column(const TZVMiniStringGrid& grid, int column)
    {
        QStringList texts;
        for (int row = 0; row < grid.RowCount(); ++row)
            texts << grid.Cells(column, row);
        return texts;
    }
};

TEST_P(ChildDevelopFramesTest, TheViewShowsSignsPrintsAndHandsTheExaminationToTheEditor)
{
    const int id = AddExamination({.examType = 9, .comment = QStringLiteral("skolstart")});
    auto view = Open<TfrmChildDevelopView>(TViewState::vsView, id);
    const QString text = view->Preview()->RichView()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("5-6 år")));
    EXPECT_TRUE(text.contains(QStringLiteral("skolstart")));
    EXPECT_TRUE(text.contains(QStringLiteral("Väntar på sin tur")));
    EXPECT_EQ(view->Strip()->DataRowID(), id);

    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, QStringLiteral("ChildDevelop_Card1"));
    // Type 9 has 16 items, and the report gets one row for each.
    EXPECT_EQ(m_printed[0].rows.size(), 16);

    Click(*view, "btnEdit");
    ASSERT_EQ(m_executed.size(), 1);
    // Editing runs as a command that starts with closing the view and goes on to the module; the
    // rest of the text is left open here.
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("Close#miChildDevelop;"))) << m_executed[0].toStdString();

    Click(*view, "btnSign");
    // Read after the click, so the signature is checked in the stored row. The list below also
    // shows that signing posts one message and no other.
    const std::unique_ptr<DataSet> row = Row(id);
    row->First();
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(PostedDataRowMessages(), QList<uint>{WM_DATAROW_SIGNED});
}

// The examination exists and its id is passed, so it is the state vsEdit, not missing data, that
// leaves the view empty.
TEST_P(ChildDevelopFramesTest, AViewWithoutTheViewStateStaysEmpty)
{
    const int id = AddExamination({.examType = 1});
    auto view = Open<TfrmChildDevelopView>(TViewState::vsEdit, id);
    EXPECT_FALSE(view->Preview()->RichView()->toPlainText().contains(QStringLiteral("4 veckor")));
    // isVisibleTo tells whether the strip would show together with the view, which has a meaning
    // even when the view itself is not on screen.
    EXPECT_FALSE(view->Strip()->isVisibleTo(view.get()));
}

TEST_P(ChildDevelopFramesTest, TheMiniListsTheExaminationsNewestFirstAndOneRowMoreThanFit)
{
    const auto mini = Mini();
    const int fit = mini->Grid().CalcVisibleRows();
    ASSERT_EQ(fit, 3);
    QStringList newestFirst;
    // With three visible rows this adds types 1 to 5 on 1 to 5 May. The panel then lists types 5,
    // 4, 3 and 2, one more than fits, and leaves out type 1.
    for (int type = 1; type <= fit + 2; ++type) {
        AddExamination({.examType = type, .dataDate = Day(type)});
        newestFirst.prepend(TZVChildDevelopData::GetExamTypeName(type));
    }
    mini->LoadData();
    EXPECT_EQ(Column(mini->Grid(), 1), newestFirst.mid(0, fit + 1));
    EXPECT_EQ(mini->Grid().Cells(0, 0), DateToShortStr(false, Day(fit + 2)));
}

TEST_P(ChildDevelopFramesTest, TheMiniIsEmptyWithoutExaminationsAndFollowsTheRowMessagesOnly)
{
    const auto mini = Mini();
    mini->LoadData();
    EXPECT_EQ(mini->Grid().RowCount(), 0) << "no examinations";

    AddExamination({.examType = 6});
    // The examination is stored by now, but the panel has not been told; a signed message must not
    // make it load. The added message below does.
    mini->DoBusMessage(WM_DATAROW_SIGNED, TModuleID::miChildDevelop, 0);
    EXPECT_EQ(mini->Grid().Cells(1, 0), QString()) << "signing does not refresh it";
    mini->DoBusMessage(WM_DATAROW_ADDED, TModuleID::miChildDevelop, 0);
    EXPECT_EQ(mini->Grid().Cells(1, 0), QStringLiteral("18 månader"));

    // The panel opens nothing itself: it hands the command text to this callback, which records it
    // for the check.
    mini->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    mini->OpenOverview();
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("miChildDevelop;"))) << m_executed[0].toStdString();
}

// Each TEST_P above runs once per backend, and the backend becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, ChildDevelopFramesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

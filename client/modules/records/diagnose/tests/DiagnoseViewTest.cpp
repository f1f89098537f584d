#include "BusMessages.h"
#include "ChildControls.h"
#include "DataRowLinks.h"
#include "DiagnoseCasebookTest.h"
#include "DiagnoseFrames.h"
#include "FrameFocusChecks.h"
#include "DataRowPreViewRich.h"
#include "Diagnose_View.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QPointer>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

class DiagnoseViewTest : public test::DiagnoseCasebookTest {
protected:
    void SetUp() override
    {
        DiagnoseCasebookTest::SetUp();
        RegisterDiagnoseFrames();
    }

    TfrmDiagnoseView* View(int dataRowId, TViewState viewState = TViewState::vsView)
    {
        auto* view = Open<TfrmDiagnoseView>(TModuleCommand::mcView, viewState, dataRowId);
        if (view)
            view->InitializeFrame();
        return view;
    }

    // Picks the version in the note strip's version menu, as the user does.
    static void PickVersion(TfrmDiagnoseView& view, int version)
    {
        QMenu* versions = Control<QToolButton>(view, "btnVersions")->menu();
        emit versions->aboutToShow();
        for (QAction* action : versions->actions())
            if (action->text() == QStringLiteral("Version %1").arg(version))
                action->trigger();
    }

    static bool Enabled(const TfrmDiagnoseView& view, const char* button)
    {
        return Control<QToolButton>(view, button)->isEnabled();
    }
};

TEST_P(DiagnoseViewTest, ShowsTheNewestVersionAndAnOlderOneWithoutLinkOrSign)
{
    const int id = Add({.code = "E11", .name = "Diabetes", .chronic = true});
    SetComment(id, QStringLiteral("second version"));
    TfrmDiagnoseView* view = View(id);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Caption(), QStringLiteral("View diagnosis"));
    EXPECT_EQ(view->DataRowID(), id);
    EXPECT_EQ(view->Version(), 2);
    EXPECT_TRUE(Control<TfrmNotatInfo>(*view, "frmNotatInfo1")->isVisibleTo(view));
    EXPECT_FALSE(view->Preview().RichView()->toPlainText().trimmed().isEmpty());
    EXPECT_TRUE(view->CanCopyLink());
    EXPECT_TRUE(Enabled(*view, "btnSign"));
    EXPECT_TRUE(Enabled(*view, "btnEdit"));
    TZVDataRowLinkList links;
    view->GetDataRowLinks(links, 0);
    ASSERT_EQ(links.Count(), 1);
    EXPECT_EQ(links.GetLink(0).DataRowID, id);
    EXPECT_EQ(links.GetLink(0).JournalTypeID, m_primary);

    PickVersion(*view, 1);
    EXPECT_EQ(view->Version(), 1);
    EXPECT_FALSE(view->CanCopyLink()) << "only the newest version is linked";
    EXPECT_FALSE(Enabled(*view, "btnSign"));
    EXPECT_FALSE(Enabled(*view, "btnEdit"));
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, QStringLiteral("Diagnose_Card1"));
    EXPECT_FALSE(m_printed[0].directPrint);
}

TEST_P(DiagnoseViewTest, AnotherViewStateLoadsNothing)
{
    const int id = Add({.code = "J06", .name = "Cold"});
    TfrmDiagnoseView* view = View(id, TViewState::vsEdit);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Version(), 0);
    EXPECT_FALSE(Control<TfrmNotatInfo>(*view, "frmNotatInfo1")->isVisibleTo(view));
    EXPECT_TRUE(view->Preview().RichView()->toPlainText().trimmed().isEmpty());
}

TEST_P(DiagnoseViewTest, SignSignsTheShownVersionAnnouncesItAndCloses)
{
    const int id = Add({.code = "J06", .name = "Cold"});
    QPointer<TfrmDiagnoseView> view = View(id);
    ASSERT_NE(view, nullptr);
    Posted(WM_DATAROW_SIGNED);
    Control<QToolButton>(*view, "btnSign")->click();
    auto [diagnose, complements] = Read(id);
    EXPECT_GT(diagnose->FieldByName(QStringLiteral("SignedBy")).AsInteger(), 0);
    EXPECT_EQ(Posted(WM_DATAROW_SIGNED), QList<qintptr>{id});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull()) << "the view closes";
}

TEST_P(DiagnoseViewTest, EditReplacesTheViewByTheEditorOfTheRow)
{
    const int id = Add({.code = "J06", .name = "Cold"});
    TfrmDiagnoseView* view = View(id);
    ASSERT_NE(view, nullptr);
    Control<QToolButton>(*view, "btnEdit")->click();
    EXPECT_EQ(m_executed, QStringList({QStringLiteral("Close#miDiagnose;mcEdit;vsEdit:%1:").arg(id)}));
}

TEST_P(DiagnoseViewTest, AClickOnTheStripOrThePaperFocusesTheFrame)
{
    const int id = Add({.code = "J06", .name = "Cold"});
    TfrmDiagnoseView* view = View(id);
    ASSERT_NE(view, nullptr);
    QLineEdit elsewhere(view);
    view->show();
    test::ExpectAPressFocusesTheFrame(
        *view, elsewhere,
        {{"the strip", &view->Strip()}, {"the paper", view->BackPanel()}, {"the work space", view->WorkSpace()->viewport()}});
}

INSTANTIATE_TEST_SUITE_P(Backends, DiagnoseViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

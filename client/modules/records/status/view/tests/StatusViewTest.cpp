/*
 * Drives the view frame against a status-check server, once per backend. Each test stores checks
 * first and then opens the frame, which reads them while it initializes. Results are taken from
 * the widgets, the posted messages, the executed commands and the reports kept by the fixture, and
 * signing is confirmed by reading the check back from the server.
 */
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ModuleParamCommand.h"
#include "PostedMessages.h"
#include "PreviewRecording.h"
#include "QtPrinters.h"
#include "StatusCasebookTest.h"
#include "StatusCheckFacade.h"
#include "Status_View.h"
#include "frmNotatInfo.h"

#include <QMenu>
#include <QTextTable>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace StatusCheckFacade;
using test::CellText;

class StatusViewTest : public test::StatusCasebookTest {
protected:
    // The frame comes back already initialized, so the check must be stored before this is called.
    std::unique_ptr<TfrmStatusView> Open(TViewState viewState, int dataRowId)
    {
        return OpenFrame<TfrmStatusView>(viewState, dataRowId);
    }

    // Saves a second version with another comment.
    void Edit(int dataRowId, const QString& comment)
    {
        // Starts from the stored row and its items, so that only the comment differs between the
        // two versions.
        auto [row, items] = FacadeProxy::Call(Anna(), GetStatusCheck, dataRowId);
        row->Edit();
        row->FieldByName(Fields::kComment).SetAsString(comment);
        row->Post();
        FacadeProxy::Call(Anna(), SaveStatusCheck, *row, *items, false);
    }

    // Picks the first version in the note strip's version menu, as the user would.
    static void PickFirstVersion(TfrmStatusView& view)
    {
        QMenu* versions = view.findChild<QToolButton*>(QStringLiteral("btnVersions"))->menu();
        // The menu is never opened on screen, so the signal Qt sends just before showing one is
        // emitted by hand for whatever prepares the entries.
        emit versions->aboutToShow();
        // A failed ASSERT leaves only this helper, not the calling test, which then fails on its
        // own expectations as well.
        ASSERT_EQ(versions->actions().size(), 2);
        // The newest version is listed first, so with two entries the last one is version 1.
        versions->actions().last()->trigger();
    }

    static QString ShownComment(TfrmStatusView& view)
    {
        // Relies on the comment being in row 1 of the preview's table; a change in the order of
        // preview rows shows up here.
        return CellText(*view.Preview()->LayoutTable(), 1, TfrmPreViewRich::ValueColumn);
    }

    test::PostedMessages m_posted;
};

TEST_P(StatusViewTest, TheNewestVersionIsShownAndAnOlderOneOnRequest)
{
    const int check = AddLungCheck({{"Breath sounds", "Normal"}}, QStringLiteral("first"));
    Edit(check, QStringLiteral("second"));
    auto view = Open(TViewState::vsView, check);
    EXPECT_EQ(ShownComment(*view), QStringLiteral("second"));
    // Versions count from 1: adding the check gives 1 and the edit gives 2.
    EXPECT_EQ(view->ShownVersion(), 2);
    EXPECT_TRUE(view->CanCopyLink());
    auto* strip = view->findChild<TfrmNotatInfo*>(QStringLiteral("frmNotatInfo1"));
    EXPECT_FALSE(strip->isHidden());

    PickFirstVersion(*view);

    EXPECT_EQ(ShownComment(*view), QStringLiteral("first"));
    EXPECT_EQ(view->ShownVersion(), 1);
    EXPECT_FALSE(view->CanCopyLink()) << "links are copied of the newest version only";
    TZVDataRowLinkList links;
    view->GetDataRowLinks(links, 0);
    ASSERT_EQ(links.Count(), 1);
    // The link still names the same check and casebook while the older version is on screen.
    EXPECT_EQ(links.GetLink(0).DataRowID, check);
    EXPECT_EQ(links.GetLink(0).JournalTypeID, m_primary);
}

TEST_P(StatusViewTest, AnotherViewStateShowsNothing)
{
    const int check = AddLungCheck({{"Breath sounds", "Normal"}});
    // The check exists, so the hidden strip and the version -1 come from the view state alone.
    auto view = Open(TViewState::vsEdit, check);
    EXPECT_TRUE(view->findChild<TfrmNotatInfo*>(QStringLiteral("frmNotatInfo1"))->isHidden());
    EXPECT_EQ(view->ShownVersion(), -1);
}

TEST_P(StatusViewTest, SigningSignsTheVersionShownAndPostsIt)
{
    const int check = AddLungCheck({{"Breath sounds", "Normal"}});
    auto view = Open(TViewState::vsView, check);
    view->findChild<QToolButton*>(QStringLiteral("btnSign"))->click();
    // The whole list is compared, so a second message would fail the test too.
    EXPECT_EQ(m_posted.Drain(), QStringList{QStringLiteral("1041:%1").arg(check)});
    auto [row, items] = FacadeProxy::Call(Anna(), GetStatusCheck, check);
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    // Signing marks the existing version; it does not add a version 2.
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 1);
}

TEST_P(StatusViewTest, EditReplacesTheViewByTheEditorAndPrintGivesTheShownVersionsCard)
{
    const int check = AddLungCheck({{"Breath sounds", "Normal"}}, QStringLiteral("first"));
    Edit(check, QStringLiteral("second"));
    auto view = Open(TViewState::vsView, check);
    view->findChild<QToolButton*>(QStringLiteral("btnEdit"))->click();
    // The command carries the check's id: for check 5 it reads
    // "Close#miStatus;mcEdit;vsEdit:5:Edit". The view itself stays usable, so printing can go on
    // with it.
    EXPECT_EQ(m_executed, QStringList{QStringLiteral("Close#miStatus;mcEdit;vsEdit:%1:Edit").arg(check)});

    PickFirstVersion(*view);
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed.first().name, kStatusCardReport);
    EXPECT_FALSE(m_printed.first().directPrint);
    // The check has a single item, and the report's one record carries the comment of the picked
    // version, "first" and not the newer "second".
    ASSERT_EQ(m_printed.first().rows.size(), 1);
    EXPECT_EQ(m_printed.first().rows.first().value("Rowcomment"), QStringLiteral("first"));
}

// TEST_P cases run only when instantiated; this gives each test one run per backend.
INSTANTIATE_TEST_SUITE_P(Backends, StatusViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

/*
 * Opens the diagnosis overview on the demo database, saves a picture of it and checks that the
 * rows on view were really painted. The test builds the party, the module and the open command by
 * hand and lets the module create the frame, as a command in the program would. It then compares
 * the group captions, opens the preview for the first diagnosis, grabs the frame into an image and
 * counts the drawn pixels in one cell of each row that is in the picture.
 */
#include "DataRowPreViewRich.h"
#include "DiagnoseFrames.h"
#include "Diagnose_Data.h"
#include "Diagnose_OverView.h"
#include "FrameDataServerFixture.h"
#include "OpenModuleCommand.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "ScreenshotInk.h"
#include "TestPartyContainer.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QDir>
#include <QImage>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace qor::test {
namespace {

using DiagnoseOverViewScreenshotTest = FrameDataServerTest;

// The demo database's first patient has chronic, discontinued and contact diagnoses written by
// anna in "Primary care"; the overview of that casebook is left as diagnose-overview.png in the
// test's working folder.
TEST_F(DiagnoseOverViewScreenshotTest, TheDemoCasebookPaintsItsGroupsRowsAndPreview)
{
    StartSessionAs(QStringLiteral("anna"));
    m_frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
    // Container, party, module and owner are declared in the order in which they depend on each
    // other. Locals are destroyed in reverse, so the widgets go before the module, and the module
    // before the party it points to.
    TestPartyContainer container{ContainerType::ctCasebook};
    TZVParty party;
    party.SetFrameData(&m_frameData);
    party.SetContainer(&container);
    party.Patient().SetID(Ids().obergPatientId);
    party.SetJournalTypeID(Ids().primaryCareJournalTypeId);
    party.CareLiable() = m_frameData.LoginUser();
    TZVDiagnoseData module(nullptr);
    module.SetParty(&party);
    RegisterDiagnoseFrames();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miDiagnose));
    command.SetCommand(TModuleCommand::mcOverView);
    QWidget owner;
    QWidget* made = nullptr;
    module.CreateFrameForCommand(&owner, made, command);
    // The cast gives null both when no frame was made and when it is of another class, so the one
    // assertion below covers both.
    auto* overview = qobject_cast<TfrmDiagnoseOverView*>(made);
    ASSERT_NE(overview, nullptr);
    overview->InitializeFrame();
    overview->resize(1000, 640);
    overview->show();
    const TZVTreeList& list = overview->TreeList();
    QStringList groups;
    for (int index = 0; index < list.GetRowCount(); ++index)
        if (list.GetRow(index)->GetIsGroup())
            groups << list.GetRow(index)->GetCell(0)->GetText();
    EXPECT_EQ(groups, QStringList({"Chronic diagnoses", "Discontinued chronic diagnoses", "Contact diagnoses"}));
    // Row 0 is the caption of the first group, so index 1 is its first diagnosis. The selection
    // comes before the preview is opened, which then has a diagnosis to show.
    overview->TreeList().SetSelectedIndex(1);
    overview->PreViewSlide()->Button()->SetMiniMized(false);
    const QImage shot = overview->grab().toImage();
    ASSERT_TRUE(shot.save(QDir::current().filePath(QStringLiteral("diagnose-overview.png"))));

    TZVCustomcxTreeList& grid = list.GetGrid();
    const QColor background = grid.viewport()->palette().color(QPalette::Base);
    // visualRect() answers in viewport coordinates while the picture covers the whole overview, so
    // each cell is moved by the viewport's offset within it.
    const QPoint origin = grid.viewport()->mapTo(overview, QPoint(0, 0));
    for (int index = 0; index < list.GetRowCount(); ++index) {
        const TZVTreeListRow& row = *list.GetRow(index);
        // A group row has its caption in the date column; for a diagnosis the name is the cell
        // that surely has text.
        const int column = row.GetIsGroup() ? TfrmDiagnoseOverView::colDate : TfrmDiagnoseOverView::colName;
        const QModelIndex cell = list.GetModel().IndexOf(row, column);
        const QRect rect = grid.visualRect(cell).translated(origin).intersected(shot.rect());
        if (rect.isEmpty())
            continue; // a collapsed group's rows
        EXPECT_GT(InkPixels(shot, rect, background), 20) << "row " << index;
    }
    EXPECT_FALSE(overview->Preview().RichView()->toPlainText().simplified().isEmpty());
}

} // namespace
} // namespace qor::test

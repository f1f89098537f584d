/*
 * Runs the documents panel against each test backend, with the casebook fixture supplying the
 * party and the documents. The tests add documents, trigger a load or a bus message by hand and
 * then read the grid cells.
 */
#include "BusMessages.h"
#include "DocumentCasebookFixture.h"
#include "Document_Mini.h"
#include "OpenModuleCommand.h"
#include "ZVMiniStringGrid.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The panel with its bus handler reachable, as the bus calls it.
class TestDocumentMini : public TfrmDocumentMini {
public:
    using TfrmDocumentMini::DoBusMessage;
};

class DocumentMiniTest : public test::DocumentCasebookTest {
protected:
    // The height decides how many rows fit and so how many documents the panel requests. The party
    // is set here, but the grid stays unfilled until a test loads it or sends a message.
    std::unique_ptr<TestDocumentMini> Panel(int height)
    {
        auto panel = std::make_unique<TestDocumentMini>();
        panel->SetParty(&m_party);
        panel->resize(300, height);
        return panel;
    }

    // Counts down the name column to the first empty cell, so a document without a name would end
    // the count early.
    static int FilledRows(TZVMiniStringGrid& grid)
    {
        int rows = 0;
        while (!grid.Cells(1, rows).isEmpty())
            ++rows;
        return rows;
    }
};

TEST_P(DocumentMiniTest, AnEmptyCasebookShowsAnEmptyGrid)
{
    auto panel = Panel(100);
    panel->LoadData();
    EXPECT_EQ(FilledRows(*panel->Grid()), 0);
    EXPECT_EQ(panel->Caption(), QStringLiteral("Documents"));
    EXPECT_EQ(panel->GetNewCaption(), QStringLiteral("document"));
}

TEST_P(DocumentMiniTest, OneRowMoreThanFitsIsFilledForTheMoreText)
{
    for (int index = 0; index < 12; ++index)
        AddDocument(QStringLiteral("Letter %1").arg(index), {});
    auto panel = Panel(100);
    const int visible = panel->Grid()->CalcVisibleRows();
    // At most 10 visible rows means at most 11 filled ones, so at least one of the 12 documents
    // has to stay out. Without this check, a tall grid could show them all and the test would
    // prove nothing about the limit.
    ASSERT_LT(visible, 11);
    panel->LoadData();
    EXPECT_EQ(FilledRows(*panel->Grid()), visible + 1);
}

TEST_P(DocumentMiniTest, ChangedRowsOfTheDocumentModuleRefillTheGrid)
{
    auto panel = Panel(200);
    panel->LoadData();
    // Added after the load, so it can reach the grid only through a refill. The first message
    // below must not cause one, the second must.
    AddDocument(QStringLiteral("Saved in the editor"), {});
    panel->DoBusMessage(WM_DATAROW_ADDED, TModuleID::miSMS, 0);
    EXPECT_EQ(FilledRows(*panel->Grid()), 0) << "another module's rows";
    panel->DoBusMessage(WM_DATAROW_ADDED, TModuleID::miDocument, 0);
    EXPECT_EQ(panel->Grid()->Cells(1, 0), QStringLiteral("Saved in the editor"));
}

TEST_P(DocumentMiniTest, ActivatingOpensTheDocumentOverview)
{
    auto panel = Panel(100);
    QString executed;
    // Catches the command as text; parsing it back checks what a receiver would read from it.
    panel->SetOnExecuteCommand([&executed](QObject*, const QString& text) { executed = text; });
    panel->OpenOverview();
    TZVOpenModuleCommand command;
    command.Parse(executed);
    EXPECT_EQ(command.GetModuleID(), 8);
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcOverView);
}

INSTANTIATE_TEST_SUITE_P(Backends, DocumentMiniTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

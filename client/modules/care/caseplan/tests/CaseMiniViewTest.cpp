/*
 * Stores cases through the facade as Anna, opens a display of them and compares what it shows:
 * counts per case type, one version of a case, or a preview. Each test runs once for every
 * backend. The tests read the inherited lists m_printed and m_executed to learn what a print or a
 * button click led to, so both are checked by content and not by a visible result.
 */
#include "CaseCasebookTest.h"
#include "Case_Mini.h"
#include "Case_View.h"
#include "DateUtils.h"
#include "MacroCommand.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "ZVMiniStringGrid.h"
#include "frmVersionInfo.h"

#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace CasePlanFacade;
using namespace CasePlanFacade::Fields;

class CaseMiniViewTest : public test::CaseCasebookTest {
protected:
    // The party is set before LoadData, so the load already knows whose cases to count. The caller
    // owns the returned frame.
    std::unique_ptr<TfrmCaseMini> OpenMini()
    {
        auto mini = std::make_unique<TfrmCaseMini>(nullptr, m_bus);
        mini->SetParty(&m_party);
        mini->LoadData();
        return mini;
    }

    // Joins the two columns with an equals sign, so a blank row still gives "=" and differs from a
    // row that is not there.
    static QStringList Rows(const TfrmCaseMini& mini)
    {
        QStringList rows;
        for (int row = 0; row < mini.Grid().RowCount(); ++row)
            rows << mini.Grid().Cells(0, row) + QLatin1Char('=') + mini.Grid().Cells(1, row);
        return rows;
    }
};

TEST_P(CaseMiniViewTest, TheMiniCountsCasesPerTypeBelowAnEmptyRowAndKeepsItsRowsWhenEmptied)
{
    AddCase(Anna(), {.name = QStringLiteral("Knee")});
    AddCase(Anna(), {.name = QStringLiteral("Hip")});
    AddCase(Anna(), {.name = QStringLiteral("Check"), .type = m_followUpType});
    auto mini = OpenMini();
    EXPECT_EQ(Rows(*mini), QStringList({"=", "Care plan=2", "Follow-up=1"}));

    // Deleting goes through an ordinary save: kDeleted is set on the case row and the whole set is
    // handed back, since SaveCase takes all five parts.
    for (const QString& id : test::CasePlanWorld::Column(*FacadeProxy::Call(Anna(), GetUnitCases, m_norrby, 0), kCaseId)) {
        CaseRecordsets sets = FacadeProxy::Call(Anna(), GetCase, id);
        auto& [caseRow, occasions, activities, careProviders, links] = sets;
        caseRow->First();
        caseRow->Edit();
        caseRow->FieldByName(kDeleted).SetValue(true);
        caseRow->Post();
        FacadeProxy::Call(Anna(), SaveCase, *caseRow, *occasions, *activities, *careProviders, *links);
    }
    mini->DoBusMessage(1038, TModuleID::miNone, 0);
    // The grid had three rows before the deletes and still has three: the two type rows are
    // blanked, not removed.
    EXPECT_EQ(Rows(*mini), QStringList({"=", "=", "="})) << "a data-row message refills; no types keep the rows empty";
}

TEST_P(CaseMiniViewTest, TheViewShowsThePickedVersionEditsOnlyTheNewestAndPrintsTheOneShown)
{
    const QString guid = AddCase(Anna(), {.name = QStringLiteral("Knee")});
    // AddCase stored version 1 as "Knee"; this save adds version 2 as "Knee and hip".
    CaseRecordsets sets = FacadeProxy::Call(Anna(), GetCase, guid);
    auto& [caseRow, occasions, activities, careProviders, links] = sets;
    caseRow->First();
    caseRow->Edit();
    caseRow->FieldByName(kName).SetAsString(QStringLiteral("Knee and hip"));
    caseRow->Post();
    FacadeProxy::Call(Anna(), SaveCase, *caseRow, *occasions, *activities, *careProviders, *links);

    auto view = OpenFrame<TfrmCaseView>(TViewState::vsView,
                                        {{QStringLiteral("IPGUID"), guid}, {QStringLiteral("CaseType"), QStringLiteral("0")}});
    EXPECT_TRUE(view->Preview().RichView()->toPlainText().contains(QStringLiteral("Knee and hip")));
    EXPECT_TRUE(view->EditButton().isEnabled());

    view->ShowVersion(1);
    // "Knee" is part of both names, so only the absence of the longer one proves that version 1 is
    // shown.
    EXPECT_FALSE(view->Preview().RichView()->toPlainText().contains(QStringLiteral("Knee and hip")));
    EXPECT_TRUE(view->Preview().RichView()->toPlainText().contains(QStringLiteral("Knee")));
    EXPECT_FALSE(view->EditButton().isEnabled()) << "an older version is not edited";
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, QStringLiteral("Case_Card1"));
    ASSERT_EQ(m_printed[0].rows.size(), 1);
    EXPECT_EQ(m_printed[0].rows[0].value(QStringLiteral("CaseName")), QStringLiteral("Knee"));

    // Back to the newest version first, because click() does nothing on a disabled button.
    view->ShowVersion(2);
    view->EditButton().click();
    ASSERT_EQ(m_executed.size(), 1);
    TZVMacroCommand macro;
    macro.Parse(m_executed.front());
    EXPECT_TRUE(macro.Close()) << "the view closes first";
    EXPECT_EQ(macro.Module().GetCommand(), TModuleCommand::mcEdit);
    EXPECT_EQ(macro.Module().ParamCommand().ParamList().GetParam(QStringLiteral("CaseGUID")), guid);
}

TEST_P(CaseMiniViewTest, ThePreviewShowsOnlyRowsWithValuesAndNoStatusRowForAnUnknownStatus)
{
    const QString guid = AddCase(Anna(), {.name = QStringLiteral("Knee"), .type = 0});
    // Status 3 is written straight to the table, past the facade, to get a stored status the
    // preview has no row for.
    SqlQuery(Db(), QStringLiteral("UPDATE case_plans SET status = 3 WHERE case_id = :id"))
        .Bind(QStringLiteral("id"), guid)
        .Exec();
    TfrmPreViewRich preview;
    m_module->ShowCasePreview(preview, guid, -1, -1, -1, TCasePart::Case);
    const QString text = preview.RichView()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Knee")));
    EXPECT_TRUE(text.contains(QStringLiteral("Anna Berg")));
    // Each caption is missing for its own reason: the type is 0, the status is unknown and no
    // comment was given.
    for (const char* caption : {"Case type", "Status", "Comment"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(caption))) << caption;
    EXPECT_FALSE(text.contains(QStringLiteral("Öberg"))) << "no patient line in a casebook";
    EXPECT_EQ(preview.Head()->GetColumn(1)->Text(), DateTimeToStr(QDateTime(QDate(2026, 3, 2), QTime(9, 0))))
        << "the header's date as the locale writes it";
}

INSTANTIATE_TEST_SUITE_P(Backends, CaseMiniViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

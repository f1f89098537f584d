/*
 * Checks the aid and provision module without its windows: its menus, its journal and preview text
 * and its printed lists. Sets are first stored through the facade as the signed-in user, then the
 * module is asked to render or print them, and the result is compared with recorded lines, table
 * rows or reports. Reports reach the fixture through the runner installed in SetUp, so nothing
 * goes to a printer. The suite is run once for each backend.
 */
#include "AidProvCasebookTest.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "OpenModuleCommand.h"
#include "PreviewRecording.h"
#include "RecordedReport.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AidProvFacade;
using namespace AidProvFacade::Fields;
using namespace PrescSVFacade::Fields;

class AidProvDataTest : public test::AidProvCasebookTest {
protected:
    void SetUp() override
    {
        // A skip in the base SetUp only returns from that function, so it has to be asked for here
        // before m_module is used.
        AidProvCasebookTest::SetUp();
        if (IsSkipped())
            return;
        // The runner returns true, so the module takes each report as printed while its rows are
        // kept in m_printed in the order they came.
        m_module->SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << test::RecordReport(report, directPrint);
            return true;
        });
    }

    struct Article {
        QString name;
        int quantity = 1;
        QString dd = {};
    };
    // A stored set of Märta's casebook by Anna, dated daysAgo.
    int StoreSet(const QString& regType, const QList<Article>& articles, int daysAgo = 0)
    {
        auto [header, items] = FacadeProxy::Call(Anna(), GetNewAidProv);
        header->Append();
        header->FieldByName(kPatientID).SetAsInteger(m_marta);
        header->FieldByName(kJournalTypeID).SetAsInteger(m_primary);
        header->FieldByName(kUnitID).SetAsInteger(m_norrby);
        header->FieldByName(kOwnedBy).SetAsInteger(m_annaDataId);
        // The set is dated one hour into the day, so daysAgo counts whole calendar days whatever
        // the time of the run.
        header->FieldByName(kDataDate).SetAsDateTime(QDate::currentDate().addDays(-daysAgo).startOfDay().addSecs(3600));
        header->FieldByName(kRegType).SetAsString(regType);
        header->FieldByName(kSIL).SetAsBoolean(false);
        header->FieldByName(kDeliveryType).SetAsString(QStringLiteral("N"));
        header->Post();
        int sortOrder = 0;
        for (const Article& article : articles) {
            items->Append();
            // The sort order starts at 1: the first article gets 1, the second 2.
            items->FieldByName(kSortOrder).SetAsInteger(++sortOrder);
            items->FieldByName(kName).SetAsString(article.name);
            items->FieldByName(kSize).SetAsString(QStringLiteral("50 pcs"));
            items->FieldByName(kQuantity).SetAsInteger(article.quantity);
            items->FieldByName(kDispenses).SetAsInteger(1);
            // An article without a dosage leaves the field untouched instead of storing an empty
            // text.
            if (!article.dd.isEmpty())
                items->FieldByName(kDD).SetAsString(article.dd);
            items->Post();
        }
        return FacadeProxy::Call(Anna(), SaveAidProv, *header, *items);
    }

    static QStringList Names(const QMenu& menu)
    {
        QStringList names;
        for (const QAction* action : menu.actions())
            names << action->objectName();
        return names;
    }

    QList<test::TRecordedReport> m_printed;
};

TEST_P(AidProvDataTest, TheModuleOffersNewAidNewProvisionAndTheOverview)
{
    EXPECT_EQ(m_module->Caption(), QStringLiteral("Aid/Provisions (SV)"));
    EXPECT_EQ(int(m_module->ModuleContexts()), 0xA6);
    EXPECT_EQ(Names(m_module->MenuCreate()), (QStringList{QStringLiteral("muNewAid"), QStringLiteral("muNewProvision")}));
    EXPECT_EQ(Names(m_module->MenuVisa()), QStringList{QStringLiteral("muViewAid")});
    // It starts as true so that the later false can only come from the module.
    bool useDefault = true;
    QMenu* popup = m_module->GetNavigatorPopup(nullptr, useDefault);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(useDefault);
    EXPECT_EQ(Names(*popup),
              (QStringList{QStringLiteral("Aid1"), QStringLiteral("Provision1"), QStringLiteral("AidProvisons1")}));

    // Action 1 is Provision1. The command it causes is caught in m_executed, and its parameter
    // text "P" is what tells a provision from an aid.
    popup->actions()[1]->trigger();
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(m_executed[0]);
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(command.ParamCommand().ViewState(), TViewState::vsNew);
    EXPECT_EQ(command.ParamCommand().GetParamsText(), QStringLiteral("P"));
}

TEST_P(AidProvDataTest, TheJournalAndThePreviewShowEachArticleOfTheSet)
{
    const int id = StoreSet(kProvisionRegType, {{QStringLiteral("Drink"), 3, QStringLiteral("2 a day")}});
    test::RecordedLines journal(id);
    m_module->RenderDataRowPreview(journal);
    const QList<test::RecordedLines::Line> wanted = {{QStringLiteral("Provisions"), 0, QStringLiteral("Drink, 50 pcs")},
                                                     {QString(), 1, QStringLiteral("Consumption / 24 h:  2 a day")},
                                                     {QString(), 1, QStringLiteral("Dispenses:  1")}};
    // Only the last three lines are compared, so the lines before the article are left open.
    EXPECT_EQ(journal.lines.mid(journal.lines.size() - 3), wanted);

    TfrmDataRowPreViewRich preview;
    m_module->RenderPreview(preview, id, -1);
    const auto rows = test::PreviewTableRows(preview);
    EXPECT_TRUE(rows.contains(qMakePair(QStringLiteral("Quantity:"), QStringLiteral("3 x 50 pcs"))));
    EXPECT_FALSE(rows.contains(qMakePair(QStringLiteral("Comment:"), QString())));
}

TEST_P(AidProvDataTest, TheCurrentListLeavesOutSetsAYearOldAndTheFullListSortsThemLast)
{
    // The two ages lie on either side of the limit: 365 days is still current, 366 is not.
    StoreSet(kAidRegType, {{QStringLiteral("Old strips")}}, 366);
    StoreSet(kAidRegType, {{QStringLiteral("New strips")}}, 365);
    StoreSet(kProvisionRegType, {{QStringLiteral("Drink")}}, 10);
    const FacadeDataSet list = FacadeProxy::Call(Anna(), GetAidProvList, m_marta, m_primary);

    m_module->PrintList(kAidListReport, *list);
    m_module->PrintList(kAidCurrentListReport, *list);

    ASSERT_EQ(m_printed.size(), 2);
    const auto names = [](const test::TRecordedReport& report) {
        QStringList texts;
        for (const auto& row : report.rows)
            texts << row.value(QStringLiteral("Name")) + QLatin1Char('/') + row.value(QStringLiteral("Sort"));
        return texts;
    };
    EXPECT_EQ(m_printed[0].name, kAidListReport);
    EXPECT_EQ(m_printed[0].mainName, QStringLiteral("Prescriptions"));
    // The old set stays in the full list with sort 2 and so follows the current aid with sort 1.
    // Drink comes after both although its set is newer, because aids precede provisions.
    EXPECT_EQ(names(m_printed[0]),
              (QStringList{QStringLiteral("New strips/1"), QStringLiteral("Old strips/2"), QStringLiteral("Drink/1")}));
    // The same data set is printed a second time, and here the 366-day-old row is gone.
    EXPECT_EQ(names(m_printed[1]), (QStringList{QStringLiteral("New strips/1"), QStringLiteral("Drink/1")}));
}

INSTANTIATE_TEST_SUITE_P(Backends, AidProvDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

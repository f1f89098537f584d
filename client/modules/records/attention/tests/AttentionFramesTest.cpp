/*
 * Checks the attention frames around the editor: the grouped mini, the help topics, and the view
 * that shows, prints, signs and hands over to the editor. Rows are put in through the fixture or
 * the facade, a frame is opened on them, and its state is compared as plain strings. Commands and
 * print jobs issued by the view are collected in m_executed and m_printed, while the mini reports
 * its command through a callback set in the test.
 */
#include "AttentionCasebookTest.h"
#include "AttentionFacade.h"
#include "Attention_Edit.h"
#include "Attention_Mini.h"
#include "Attention_OverView.h"
#include "Attention_View.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DynamicMiniModuleGrid.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "PostedMessages.h"
#include "ZVMiniStringGrid.h"

#include <QLabel>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AttentionFacade;
using namespace AttentionFacade::Fields;
using test::PostedMessages;

class AttentionFramesTest : public test::AttentionCasebookTest {
protected:
    // The height is a parameter because it decides how many lines the mini can deal out among its
    // groups. It is set before LoadData, so the groups are built for that size.
    std::unique_ptr<TfrmAttentionMini> OpenMini(int height)
    {
        auto mini = std::make_unique<TfrmAttentionMini>();
        mini->SetParty(&m_party);
        mini->SetDataModule(m_module.get());
        mini->resize(445, height);
        mini->LoadData();
        return mini;
    }

    // Each group's caption with the texts of its rows.
    static QStringList Groups(const TfrmAttentionMini& mini)
    {
        QStringList groups;
        for (TZVGridItem* item : mini.Groups().Items()) {
            QStringList texts;
            for (int row = 0; row < item->Grid().RowCount(); ++row)
                texts << item->Grid().Cells(2, row);
            // One string per group, as caption:texts/shown. "Hypersensitivity:A4,A3,A2/2" means
            // that the grid holds three rows and shows two of them.
            groups << item->CaptionLabel().text() + u':' + texts.join(u',') + u'/' + QString::number(item->ShownRows());
        }
        return groups;
    }

    // Numbers the texts from 0 and dates them one day apart from 1 January, so the highest number
    // is the newest: five of kind A run from A0 on the 1st to A4 on the 5th. The count must stay
    // within the 31 days of January.
    void AddKind(const char* code, int count)
    {
        for (int i = 0; i < count; ++i)
            AddAttentionId({.category = code,
                            .text = QStringLiteral("%1%2").arg(QLatin1String(code)).arg(i),
                            .dataDate = QDateTime(QDate(2024, 1, 1 + i), QTime(9, 0))});
    }
};

TEST_P(AttentionFramesTest, TheMiniSharesItsLinesFairlyAmongTheKindsWithCurrentSignals)
{
    m_party.Patient().SetSex(QStringLiteral("F"));
    AddKind("A", 5);
    AddKind("B", 1);
    AddKind("N", 2);
    // A kind whose only signal is discontinued gets no group, so it takes no caption line from the
    // others.
    DiscontinueAttention(AddAttentionId({.category = "I", .text = "gone"}));
    const auto mini = OpenMini(112);
    // Each of the three groups first gets one row; B has no more, and the fourth row goes to A,
    // giving 2, 1 and 1. The extra row makes A hold three and N two, while B has only its one.
    EXPECT_EQ(Groups(*mini), (QStringList{"Hypersensitivity:A4,A3,A2/2", "Contagious blood:B0/1", "Unspecified:N1,N0/1"}))
        << "7 lines, 3 captions, 4 rows dealt out; one row more than allotted while there are more";

    QStringList opened;
    mini->SetOnExecuteCommand([&](QObject*, const QString& text) { opened << text; });
    mini->OpenOverview();
    EXPECT_EQ(opened, QStringList{"miAttention;mcOverView;-1:"});
}

TEST_P(AttentionFramesTest, AMalesMiniLeavesOutPregnancyAndADiscontinuedSignalGoesOn1038)
{
    AddAttentionId({.category = "P", .text = "Week 20"});
    const int hepatitis = AddAttentionId({.category = "B", .text = "Hepatitis"});
    // Changed after the pregnancy row is stored: the row still exists, but the mini for a male
    // gives it no group.
    m_party.Patient().SetSex(QStringLiteral("M"));
    const auto mini = OpenMini(200);
    EXPECT_EQ(Groups(*mini), (QStringList{"Contagious blood:Hepatitis/1"}));

    DiscontinueAttention(hepatitis);
    // The message is handed to the mini directly and the groups are read without another LoadData,
    // so the message itself must bring the update.
    mini->DoBusMessage(1038, TModuleID::miAttention, hepatitis);
    EXPECT_TRUE(Groups(*mini).isEmpty());
}

TEST_P(AttentionFramesTest, EachFrameCarriesItsHelpTopic)
{
    const int id = AddAttentionId({.category = "A", .text = "first"});
    // QWidget pointers let three different frame types share one loop. All three are opened before
    // the first check.
    const struct {
        QWidget* frame;
        int topic;
    } cases[] = {
        {Open<TfrmAttentionOverView>(TModuleCommand::mcOverView), 9001},
        {Open<TfrmAttentionEdit>(TModuleCommand::mcNew, TViewState::vsNew), 9002},
        {Open<TfrmAttentionView>(TModuleCommand::mcView, TViewState::vsView, id), 9004},
    };
    for (const auto& [frame, topic] : cases) {
        ASSERT_NE(frame, nullptr) << topic;
        EXPECT_EQ(HelpContextOf(frame), topic) << frame->metaObject()->className();
    }
}

TEST_P(AttentionFramesTest, TheViewShowsAVersionSignsItAndEditReplacesItByTheEditor)
{
    const int id = AddAttentionId({.category = "A", .text = "first"});
    // Makes a second version without the editor: the row is changed and posted locally, then saved
    // through the facade. That is why Version is 2 further down.
    auto row = FacadeProxy::Call(Anna(), kRows.GetDataRow, id);
    row->Edit();
    row->FieldByName(kText).SetAsString(QStringLiteral("second"));
    row->Post();
    FacadeProxy::Call(Anna(), kRows.SaveRecordset, *row);

    auto* view = Open<TfrmAttentionView>(TModuleCommand::mcView, TViewState::vsView, id);
    ASSERT_NE(view, nullptr);
    view->InitializeFrame();
    EXPECT_TRUE(view->CanCopyLink()) << "the latest version";
    EXPECT_TRUE(view->Preview().RichView()->toPlainText().contains(QStringLiteral("second")));

    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kAttentionCardReport);
    EXPECT_EQ(PrintedRows(m_printed[0]), QStringList{"Hypersensitivity|second"});

    view->findChild<QToolButton*>("btnEdit")->click();
    // One command both closes the view and opens the editor on the same row. It is only recorded
    // here, so the view can still be used for signing below.
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("Close#")));
    EXPECT_TRUE(m_executed[0].contains(QStringLiteral("miAttention;mcEdit;vsEdit:%1:").arg(id)));

    PostedMessages posted;
    view->findChild<QToolButton*>("btnSign")->click();
    EXPECT_EQ(posted.Drain(), QStringList{QStringLiteral("1041:%1").arg(id)});
    row = FacadeProxy::Call(Anna(), kRows.GetDataRow, id);
    // Still 2 after signing, since signing marks the shown version and does not add another.
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
}

INSTANTIATE_TEST_SUITE_P(Backends, AttentionFramesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor

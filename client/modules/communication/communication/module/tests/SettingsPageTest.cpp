/*
 * Checks the settings page against the server's heading table and the stored settings. One test
 * activates the page, compares its heading lists and saves it; the other asks for help and reads
 * back the recorded topic.
 */
#include "InboxFixture.h"

#include "CommunicationSettings.h"
#include "CommunicationSettingsFrame.h"
#include "RecordedHelp.h"
#include "SqlQuery.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace qor {
namespace {

class SettingsPageTest : public test::InboxTest {};

TEST_F(SettingsPageTest, TheHeadingListsOfferTheActiveHeadingsAndKeepAStoredOneThatIsGone)
{
    const QStringList active = [] {
        QStringList names;
        // The order matters because the names are compared with the combo box entry by entry.
        SqlQuery query(ServerDb(), QStringLiteral("SELECT t.term_name FROM document_headings h JOIN terms t ON t.term_id = "
                                                  "h.term_id WHERE h.active ORDER BY h.sort_order, t.term_name"));
        for (query.Exec(); query.Next();)
            names << query.Value(0).toString();
        return names;
    }();
    // Without active headings, an empty list would equal an empty list and prove nothing.
    ASSERT_FALSE(active.isEmpty());
    TZVCommunicationSettings settings(m_frameData.Settings());
    // Stored before the page is activated, so that loading meets an id its list cannot select.
    settings.SetDefaRadResHeader(999999);
    TZVCommunicationSettingsFrame page;
    page.ActivatePage();
    QComboBox* documents = page.findChild<QComboBox*>(QStringLiteral("cmbHeading"));
    QComboBox* radiology = page.findChild<QComboBox*>(QStringLiteral("cmbRadResHead"));
    QComboBox* referrals = page.findChild<QComboBox*>(QStringLiteral("cmbGenRefHead"));
    ASSERT_TRUE(documents && radiology && referrals);
    QStringList offered;
    for (int i = 0; i < documents->count(); ++i)
        offered << documents->itemText(i);
    EXPECT_EQ(offered, active);
    EXPECT_EQ(radiology->currentIndex(), -1) << "the stored heading is not offered";

    // Selecting index 1 needs at least two active headings. Radiology stays at -1, so one save
    // covers both a written and a skipped setting.
    documents->setCurrentIndex(1);
    page.SavePage();
    EXPECT_EQ(settings.GetDefaDocHeader(), documents->itemData(1).toInt());
    EXPECT_EQ(settings.GetDefaRadResHeader(), 999999) << "a list without a selection leaves its setting";
}

TEST_F(SettingsPageTest, HelpOpensTheCommunicationSettingsTopicNotTheDefaultOne)
{
    test::RecordedHelp help;
    TZVCommunicationSettingsFrame page;
    page.ShowHelp();
    EXPECT_EQ(help.contexts, QList<int>{112004});
}

} // namespace
} // namespace qor

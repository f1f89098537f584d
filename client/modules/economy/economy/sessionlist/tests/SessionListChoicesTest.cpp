/*
 * Checks which list columns are ticked, how the choice is stored in and read from a registry tree,
 * and how four link ids become one status text. The storage tests compare the stored names
 * themselves, as their order belongs to the stored form, and then load them into a second object.
 */
#include "RegItem.h"
#include "SessionListChoices.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

const QString kStoredPath = QStringLiteral("IniUser\\Module\\miEconomy\\SHOWLISTCOLUMNS");

// A missing item gets its own marker, so it cannot be mistaken for a stored list without names.
QString StoredText(TRegItem& tree)
{
    const TRegItem* item = tree.Find(kStoredPath);
    return item ? item->ReadArray().join(QLatin1Char('|')) : QStringLiteral("<none>");
}

TEST(SessionListChoicesTest, SavingStoresTheTickedNamesInThePanelsOrder)
{
    TRegItem tree;
    TSessionListChoices choices;
    choices.SetTicked(QStringLiteral("ShowViewAsArticle"), true);
    choices.SetTicked(QStringLiteral("ShowZipCode"), true);
    choices.SetTicked(QStringLiteral("ShowNumber"), false);
    choices.Save(tree);
    // Zip code was ticked after the article view but is stored before it, so the order of ticking
    // has no effect. The 11 defaults less ShowNumber plus the two new names make 12.
    EXPECT_EQ(StoredText(tree), QStringLiteral("ShowTrDate|ShowZipCode|ShowInitial|ShowCodeNUmber|ShowPatientName|"
                                               "ShowPaymentType|ShowSubFee|ShowCreatedByName|ShowViewAsArticle|"
                                               "ShowArticle|ShowEcArticleCode|ShowStatusItemName"));

    TSessionListChoices loaded;
    // The saved list lacks this name, so it must be gone after the load; a load that merely added
    // names would keep it.
    loaded.SetTicked(QStringLiteral("ShowNumber"), true);
    loaded.Load(tree);
    EXPECT_EQ(loaded.Ticked(), choices.Ticked()) << "a load replaces what was ticked";
}

TEST(SessionListChoicesTest, AStoredListReplacesTheDefaultsAndAnEmptyOneKeepsThem)
{
    const QStringList defaults = TSessionListChoices().Ticked();
    ASSERT_EQ(defaults.size(), 11);
    const struct {
        const char* what;
        QString stored; // null: nothing stored
        QStringList expected;
    } cases[] = {
        {"only the view choice", QStringLiteral("ShowViewAsArticle"), {QStringLiteral("ShowViewAsArticle")}},
        {"unknown names are dropped", QStringLiteral("ShowGhost;ShowPhone"), {QStringLiteral("ShowPhone")}},
        {"an empty value", QStringLiteral(""), defaults},
        {"nothing stored", QString(), defaults},
    };
    for (const auto& c : cases) {
        TRegItem tree;
        // A null text skips the write and leaves the tree without the item.
        if (!c.stored.isNull()) {
            bool create = true;
            tree.FindOrAdd(kStoredPath, create)->WriteArray(c.stored.split(QLatin1Char(';')));
        }
        TSessionListChoices choices;
        choices.Load(tree);
        EXPECT_EQ(choices.Ticked(), c.expected) << c.what;
    }
}

TEST(SessionListChoicesTest, TheStatusTextIsTheFirstLinkThatApplies)
{
    // The links are tested from left to right and the first positive id decides: 0, 3, 2, 2 gives
    // Cancelled although both refund links are set. The -1 row shows that a negative id counts as
    // no link.
    const struct {
        int canceled, canceledBy, refunded, refundedBy;
        const char* expected;
    } cases[] = {
        {0, 0, 0, 0, ""},          {3, 3, 2, 2, "Cancelling"}, {0, 3, 2, 2, "Cancelled"},
        {0, 0, 2, 2, "Refunding"}, {0, 0, 0, 2, "Refunded"},   {-1, 0, 0, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CanceledRefundStatusText(c.canceled, c.canceledBy, c.refunded, c.refundedBy), QString::fromLatin1(c.expected))
            << c.canceled << c.canceledBy << c.refunded << c.refundedBy;
}

} // namespace
} // namespace qor

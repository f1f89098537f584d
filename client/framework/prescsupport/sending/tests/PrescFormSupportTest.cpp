/*
 * Checks the settings round trip against a real TRegItem tree: printers saved and read back, a
 * null item, and the send defaults with their write-back callback.
 */
#include "PrescFormSupport.h"

#include "PrescriptionSendSettings.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(PrescFormSupportTest, PrintersAreKeptUnderTheItemAndReadBack)
{
    TRegItem tree;
    TRegItem* item = PrescriptionSettingsRoot(tree);
    const TPrescPrinters chosen{QStringLiteral("Drugs"), QStringLiteral("Special"), QStringLiteral("Aids"),
                                QStringLiteral("Provisions")};
    SavePrescPrinters(item, chosen);
    // The root is looked up again from the tree, so the names must have been stored in the tree
    // itself and not in the object that saved them.
    const TPrescPrinters read = SavedPrescPrinters(PrescriptionSettingsRoot(tree));
    EXPECT_EQ(read.DrugPrinter, chosen.DrugPrinter);
    EXPECT_EQ(read.DrugxPrinter, chosen.DrugxPrinter);
    EXPECT_EQ(read.AidPrinter, chosen.AidPrinter);
    EXPECT_EQ(read.ProvPrinter, chosen.ProvPrinter);
    // Reads one name through the settings class directly, which ties the helper to the same stored
    // value that other users of that class see.
    EXPECT_EQ(TZVPrescriptionSendSettings(item).GetAidPrinter(), QStringLiteral("Aids"));
}

TEST(PrescFormSupportTest, WithoutAnItemNoPrinterIsChosenAndNothingIsKept)
{
    SavePrescPrinters(nullptr, {QStringLiteral("Drugs"), {}, {}, {}});
    const TPrescPrinters read = SavedPrescPrinters(nullptr);
    EXPECT_TRUE(read.DrugPrinter.isEmpty() && read.DrugxPrinter.isEmpty() && read.AidPrinter.isEmpty() &&
                read.ProvPrinter.isEmpty());
    const TPrescSendDefaults defaults = PrescSendDefaults(nullptr);
    EXPECT_EQ(defaults.MsgReceiver, -1);
    // An empty std::function tests false, so a caller has to check RememberReceiver before calling
    // it.
    EXPECT_FALSE(defaults.RememberReceiver);
}

TEST(PrescFormSupportTest, SendDefaultsComeFromTheSettingsAndTheChosenReceiverIsRemembered)
{
    TRegItem tree;
    TRegItem* item = PrescriptionSettingsRoot(tree);
    TZVPrescriptionSendSettings settings(item);
    settings.SetPrescriberFee(120);
    settings.SetMsgReceiver(7);
    settings.SetMsgReminder(true);
    const TPrescSendDefaults defaults = PrescSendDefaults(item);
    EXPECT_EQ(defaults.PrescriberFee, 120);
    EXPECT_EQ(defaults.MsgReceiver, 7);
    EXPECT_TRUE(defaults.MsgReminder);
    // Fatal on purpose: calling an empty std::function on the next line would throw.
    ASSERT_TRUE(defaults.RememberReceiver);
    defaults.RememberReceiver(42);
    // A new settings object is read, which shows that 42 replaced the 7 in the item and not just
    // in the copied defaults.
    EXPECT_EQ(TZVPrescriptionSendSettings(item).GetMsgReceiver(), 42);
}

} // namespace
} // namespace qor

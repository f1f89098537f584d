/*
 * Checks that the id 150 declared in TZVScratchNoteData reaches the id names, the journal
 * captions, the overlay pictures and the image catalogue, and that the module registers.
 */
#include "Captions.h"
#include "ImageCatalog.h"
#include "ModuleIds.h"
#include "ModuleOverlay.h"
#include "ModuleRegistry.h"
#include "ScratchNote_Data.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(ScratchNote, TheDeclarationReachesNamesCaptionsAndPictures)
{
    EXPECT_EQ(ModuleIDToStr(TZVScratchNoteData::kModuleID), QStringLiteral("miScratchNote"));
    // The name must be found whatever its case.
    EXPECT_EQ(StrToModuleID(QStringLiteral("MISCRATCHNOTE")), TZVScratchNoteData::kModuleID);
    EXPECT_EQ(IntToModuleID(150), TZVScratchNoteData::kModuleID);
    EXPECT_TRUE(IsJournalModule(150));
    EXPECT_EQ(JournalModuleCaption(150), QStringLiteral("Scratch note"));
    EXPECT_EQ(ModuleOverlayPicture(TZVScratchNoteData::kModuleID), QStringLiteral("module_scratch_note"));
    int shown = 0;
    for (const FixedImage& image : FixedImages())
        shown += image.index == TZVScratchNoteData::kImageIndex && qstrcmp(image.picture, "module_scratch_note") == 0;
    // Exactly three catalogue entries must pair index 64 with this picture; one more fails too.
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(RegisterScratchNoteModule());
}

} // namespace
} // namespace qor

/*
 * Runs ApplyModuleOverlay against real image lists and checks what it leaves behind: a marked copy
 * of the action's picture in the 16, 24 and 32 lists, the action pointing at that copy, and the
 * plain index handed back through the caller's variable. The fixture gives each test fresh lists
 * and an action that already has a picture, so a test reads the list count first, applies the
 * overlay and compares. The later tests need no fixture and check which picture name
 * ModuleOverlayPicture picks for a module.
 */
#include "ActionImage.h"
#include "ImageModules.h"
#include "ModuleOverlay.h"
#include "Pictures.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>

namespace qor {
namespace {

constexpr int kPrescriptionImage = 43;

class ModuleOverlayTest : public ::testing::Test {
protected:
    ModuleOverlayTest() { SetActionImageIndex(action, kPrescriptionImage); }

    // One list's count stands for all three in most tests, because the first test proves that they
    // grow together.
    int ModuleListCount() const { return images.cxModules_16().Count(); }

    TZVImageModule2 images;
    QAction action;
    // Starts at -2, which is neither a picture index nor the -1 of an action without an index, so
    // a test can tell that the call wrote the variable.
    int orgImageIndex = -2;
};

// The marked picture is appended, so its index equals the count before the call: with n pictures
// at 0 to n - 1, the new one is n. The three lists have to grow by one together, since the action
// holds a single index that must find the same picture at each size.
TEST_F(ModuleOverlayTest, KeepsThePlainIndexAndMovesTheActionToTheMarkedPicture)
{
    const int before = ModuleListCount();
    images.ApplyModuleOverlay(action, orgImageIndex, TModuleID::miSMS);

    EXPECT_EQ(orgImageIndex, kPrescriptionImage);
    EXPECT_EQ(ActionImageIndex(action), before);
    EXPECT_EQ(images.cxModules_16().Count(), before + 1);
    EXPECT_EQ(images.cxModules_24().Count(), before + 1);
    EXPECT_EQ(images.cxModules_32().Count(), before + 1);
    EXPECT_FALSE(action.icon().isNull());
}

// The mark fills the bottom right quarter at half the picture's size. In a list of size 24, half
// is 12, so the mark covers x and y from 12 to 23, and picture pixel (15, 20) is compared with
// mark pixel (3, 8). Outside that square the copy must equal the plain picture.
TEST_F(ModuleOverlayTest, MarkIsDrawnBottomRightOverTheUntouchedPicture)
{
    images.ApplyModuleOverlay(action, orgImageIndex, TModuleID::miSMS);
    for (const ImageList* list : {&images.cxModules_16(), &images.cxModules_24(), &images.cxModules_32()}) {
        const int size = list->Size();
        const int half = size / 2;
        // Both pictures and the mark are brought to one pixel format, so that equal colours
        // compare as equal values.
        const QImage plain = list->GetPixmap(orgImageIndex).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage marked = list->GetPixmap(ActionImageIndex(action)).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage mark =
            RenderPicture(ModuleOverlayPicture(TModuleID::miSMS), half).toImage().convertToFormat(QImage::Format_ARGB32);
        int differing = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const bool inMark = x >= size - half && y >= size - half;
                if (!inMark) {
                    // ASSERT ends the test at the first wrong pixel, where EXPECT would report
                    // each one of a shifted picture.
                    ASSERT_EQ(marked.pixel(x, y), plain.pixel(x, y)) << size << ": " << x << "," << y;
                    continue;
                }
                const QRgb markPixel = mark.pixel(x - (size - half), y - (size - half));
                // Only fully opaque mark pixels can be compared exactly; a half-transparent one
                // blends with the picture beneath it and matches neither source.
                if (qAlpha(markPixel) == 255) {
                    ASSERT_EQ(marked.pixel(x, y), markPixel) << size << ": " << x << "," << y;
                    differing += marked.pixel(x, y) != plain.pixel(x, y);
                }
            }
        }
        // Without this count a nearly transparent mark would pass, as hardly any pixel would be
        // compared. At size 24 more than 72 of the 144 pixels in the square must be opaque and
        // differ from the plain picture.
        EXPECT_GT(differing, half * half / 2) << size;
    }
}

// Equal cache keys mean that the pixmap and the icon are shared, not drawn again with the same
// look. The second action has its own index variable, which must be filled on the cached path too.
TEST_F(ModuleOverlayTest, SecondCallForTheSameImageAndModuleUsesTheCache)
{
    images.ApplyModuleOverlay(action, orgImageIndex, TModuleID::miSMS);
    const int count = ModuleListCount();
    const qint64 pixmapKey = images.cxModules_16().GetPixmap(ActionImageIndex(action)).cacheKey();

    QAction other;
    SetActionImageIndex(other, kPrescriptionImage);
    int otherOrg = -2;
    images.ApplyModuleOverlay(other, otherOrg, TModuleID::miSMS);

    EXPECT_EQ(otherOrg, kPrescriptionImage);
    EXPECT_EQ(ActionImageIndex(other), ActionImageIndex(action));
    EXPECT_EQ(ModuleListCount(), count);
    EXPECT_EQ(other.icon().cacheKey(), action.icon().cacheKey());
    EXPECT_EQ(images.cxModules_16().GetPixmap(ActionImageIndex(other)).cacheKey(), pixmapKey);
}

// On the second call the action already carries the marked index. If that were taken for a plain
// one, orgImageIndex would lose 43 and a mark would be drawn over a marked picture, adding one
// more entry to the lists.
TEST_F(ModuleOverlayTest, ApplyingTwiceToOneActionKeepsThePlainIndex)
{
    images.ApplyModuleOverlay(action, orgImageIndex, TModuleID::miSMS);
    const int marked = ActionImageIndex(action);
    const int count = ModuleListCount();

    images.ApplyModuleOverlay(action, orgImageIndex, TModuleID::miSMS);

    EXPECT_EQ(orgImageIndex, kPrescriptionImage);
    EXPECT_EQ(ActionImageIndex(action), marked);
    EXPECT_EQ(ModuleListCount(), count);
}

TEST_F(ModuleOverlayTest, OtherModuleGetsItsOwnMarkedPicture)
{
    images.ApplyModuleOverlay(action, orgImageIndex, TModuleID::miSMS);
    QAction other;
    SetActionImageIndex(other, kPrescriptionImage);
    int otherOrg = -2;
    images.ApplyModuleOverlay(other, otherOrg, TModuleID::miLab);

    EXPECT_NE(ActionImageIndex(other), ActionImageIndex(action));
    // Compares the pixels as well as the indexes, since two entries holding the same picture would
    // also have different indexes.
    EXPECT_NE(images.cxModules_16().GetPixmap(ActionImageIndex(other)).toImage(),
              images.cxModules_16().GetPixmap(ActionImageIndex(action)).toImage());
}

// An index without a picture behind it is still reported through org, so -5 comes back as -5,
// while the action gets no icon and the lists don't grow.
TEST_F(ModuleOverlayTest, ActionWithoutModulePictureIsLeftAlone)
{
    struct Case {
        const char* name;
        int imageIndex; // -1: no index set
    };
    const Case cases[] = {{"no index", -1}, {"below range", -5}, {"beyond range", 500}};
    for (const Case& c : cases) {
        QAction plain;
        // The -1 case leaves the action untouched, to test one whose index was never set and not
        // one set to -1.
        if (c.imageIndex != -1)
            SetActionImageIndex(plain, c.imageIndex);
        const int count = ModuleListCount();
        int org = -2;
        images.ApplyModuleOverlay(plain, org, TModuleID::miSMS);
        EXPECT_EQ(org, c.imageIndex) << c.name;
        EXPECT_EQ(ActionImageIndex(plain), c.imageIndex) << c.name;
        EXPECT_TRUE(plain.icon().isNull()) << c.name;
        EXPECT_EQ(ModuleListCount(), count) << c.name;
    }
}

// The modules whose picture marks their actions; every other module gets the generic mark.
TEST(ModuleOverlayPictureTest, DeclaredModulesMarkTheirActionsWithTheirPicture)
{
    // The names are listed one by one because they don't follow from the enumerators: miCPS uses
    // module_portal, and miSickLeaveLv and miSickList share module_sick_leave.
    const std::pair<TModuleID, const char*> cases[] = {
        {TModuleID::miAbsence, "module_absence"},
        {TModuleID::miAccident, "module_accident"},
        {TModuleID::miAddress, "module_address"},
        {TModuleID::miAttention, "module_attention"},
        {TModuleID::miAttestation, "module_attestation"},
        {TModuleID::miCPS, "module_portal"},
        {TModuleID::miCardReader, "module_card_reader"},
        {TModuleID::miChildDevelop, "module_child_development"},
        {TModuleID::miClassAdmin, "module_class_admin"},
        {TModuleID::miCommunication, "module_communication"},
        {TModuleID::miContact, "module_contact"},
        {TModuleID::miDiagnose, "module_diagnose"},
        {TModuleID::miDocWatch, "module_doc_watch"},
        {TModuleID::miDocument, "module_document"},
        {TModuleID::miGrowth, "module_growth"},
        {TModuleID::miHealthIssue, "module_health_issue"},
        {TModuleID::miHeredity, "module_heredity"},
        {TModuleID::miJournal, "module_journal"},
        {TModuleID::miJournalAccessLog, "module_access_log"},
        {TModuleID::miLab, "module_lab"},
        {TModuleID::miMeasure, "module_measure"},
        {TModuleID::miMeasurement, "module_measurement"},
        {TModuleID::miMedicalAdvice, "module_medical_advice"},
        {TModuleID::miNutrition, "module_nutrition"},
        {TModuleID::miPlanner, "module_planner"},
        {TModuleID::miPrescription, "module_prescription"},
        {TModuleID::miSMS, "module_sms"},
        {TModuleID::miSickLeaveLv, "module_sick_leave"},
        {TModuleID::miSickList, "module_sick_leave"},
        {TModuleID::miStatus, "module_status"},
        {TModuleID::miSummary, "module_summary"},
        {TModuleID::miSymbol, "module_symbol"},
        {TModuleID::miTalon, "module_talon"},
        {TModuleID::miToDo, "module_todo"},
        {TModuleID::miVaccination, "module_vaccination"},
        {TModuleID::miWarning, "module_warning"},
        {TModuleID::miYellowNote, "module_yellow_note"},
    };
    for (const auto& [moduleId, picture] : cases) {
        EXPECT_EQ(ModuleOverlayPicture(moduleId), QString::fromLatin1(picture)) << picture;
        // Rendering at a small size catches a name that is spelled as expected but has no picture
        // behind it.
        EXPECT_FALSE(RenderPicture(ModuleOverlayPicture(moduleId), 8).isNull()) << picture;
    }
    for (TModuleID moduleId : {TModuleID::miDictate, TModuleID::miPresc, TModuleID::miDemoNote, TModuleID::miEconomy})
        EXPECT_EQ(ModuleOverlayPicture(moduleId), QStringLiteral("module")) << int(moduleId);
}

TEST(ModuleOverlayPictureTest, UnknownModuleGetsTheGenericMark)
{
    // Shows that the generic name below is a fallback and not the answer for every module.
    EXPECT_EQ(ModuleOverlayPicture(TModuleID::miSMS), QStringLiteral("module_sms"));
    EXPECT_EQ(ModuleOverlayPicture(TModuleID::miNone), QStringLiteral("module"));
}

} // namespace
} // namespace qor

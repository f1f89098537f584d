/*
 * Checks the image tables against the lists built from them. The fixture builds both modules, and
 * the tests compare sizes, counts, ownership and pixels with the definitions or with pictures
 * rendered afresh by RenderPicture. Some tests walk the tables themselves and so cover new
 * entries, while others hold literal indexes that must be changed along with the tables. The
 * pixmaps need a QGuiApplication.
 */
#include "ImageCatalog.h"
#include "ImageModules.h"
#include "Pictures.h"

#include "Error.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMap>
#include <QPair>
#include <QStringList>

namespace qor {
namespace {

class ImageModulesTest : public ::testing::Test {
protected:
    // Looks in module2 first, then in module1, and returns null when neither has the list. The
    // caller needn't know the owner, as a list belongs to one module only.
    const ImageList* Find(const char* name) const
    {
        const QString listName = QString::fromLatin1(name);
        if (const ImageList* list = module2.FindList(listName))
            return list;
        return module1.FindList(listName);
    }

    // Built anew for each test instead of taken from ImageModule2() and ImageModule(), so marked
    // pictures added to the shared lists can't change the counts seen here. A missing picture
    // throws while these are constructed, before the test body starts.
    TZVImageModule2 module2;
    TZVImageModule module1;
};

TEST_F(ImageModulesTest, EveryListHasItsSizeAndCount)
{
    for (const ImageListDefinition& definition : ImageListDefinitions()) {
        const ImageList* list = Find(definition.name);
        // ASSERT ends the test here, because the lines below dereference the pointer.
        ASSERT_NE(list, nullptr) << definition.name;
        EXPECT_EQ(list->Size(), definition.size) << definition.name;
        EXPECT_EQ(list->Count(), definition.count) << definition.name;
        // Covers placeholders as well as fixed pictures, as both are rendered at the list's size.
        for (int index = 0; index < list->Count(); ++index)
            EXPECT_EQ(list->GetPixmap(index).size(), QSize(definition.size, definition.size)) << definition.name;
    }
}

// Each definition must be found in the module it names and be absent from the other one.
TEST_F(ImageModulesTest, ListsBelongToTheirModule)
{
    QStringList first, second;
    for (const ImageListDefinition& definition : ImageListDefinitions()) {
        const QString name = QString::fromLatin1(definition.name);
        const bool inSecond = definition.module == ImageModuleKind::Second;
        EXPECT_EQ(module2.FindList(name) != nullptr, inSecond) << definition.name;
        EXPECT_EQ(module1.FindList(name) != nullptr, !inSecond) << definition.name;
        (inSecond ? second : first) << name;
    }
    const auto names = [](const QList<const ImageList*>& lists) {
        QStringList listed;
        for (const ImageList* list : lists)
            listed << list->Name();
        return listed;
    };
    // Lists() follows the key order of a QMap, so the expected names are sorted the same way. The
    // order is case-sensitive: "Common_Images16" comes before "cxMain_16". A name defined twice
    // for one module would stand twice here but once in the map, and the comparison would fail.
    first.sort();
    second.sort();
    EXPECT_EQ(names(module1.Lists()), first) << "every list once, by name";
    EXPECT_EQ(names(module2.Lists()), second);
}

TEST_F(ImageModulesTest, EveryFixedIndexShowsItsOwnPicture)
{
    for (const FixedImage& fixed : FixedImages()) {
        const ImageList* list = Find(fixed.list);
        ASSERT_NE(list, nullptr) << fixed.list;
        const QPixmap pixmap = list->GetPixmap(fixed.index);
        ASSERT_FALSE(pixmap.isNull()) << fixed.list << " " << fixed.index;
        EXPECT_EQ(pixmap.size(), QSize(list->Size(), list->Size())) << fixed.list << " " << fixed.index;
        // Rendered at the list's own size, since images of different sizes would differ whatever
        // they show.
        const QImage placeholder = RenderPicture(QStringLiteral("placeholder"), list->Size()).toImage();
        // QImage comparison also takes the format into account, so both sides are brought to one
        // format; otherwise the same picture could count as different.
        EXPECT_NE(pixmap.toImage().convertToFormat(placeholder.format()), placeholder)
            << fixed.list << " " << fixed.index << " shows the placeholder";
    }
}

// A place of a list takes one picture: a module declaring a place that the catalog or another
// module gives already would hide one of them.
TEST(ImageCatalogTest, NoTwoFixedPicturesTakeOnePlace)
{
    // The key is list and index together, so the same index in cxModules_16 and cxModules_24 is no
    // clash. The value is the picture name, which lets a failure name both pictures.
    QMap<QPair<QString, int>, QString> taken;
    for (const FixedImage& fixed : FixedImages()) {
        const QPair<QString, int> place{QString::fromLatin1(fixed.list), fixed.index};
        const QString picture = QString::fromLatin1(fixed.picture);
        EXPECT_FALSE(taken.contains(place)) << fixed.list << " " << fixed.index << ": " << qPrintable(taken.value(place))
                                            << " and " << fixed.picture;
        // After a clash the newer picture replaces the older one, so a third picture at that place
        // is reported against the second.
        taken.insert(place, picture);
    }
}

// The module lists show each module's declared picture at the index it had when the catalog
// listed it, in all three sizes.
TEST_F(ImageModulesTest, ModulePicturesKeepTheirIndexes)
{
    // Indexes left out, such as 4 and 5, are not checked here. Two indexes may show the same
    // picture, as 46 and 47 do.
    const std::pair<int, const char*> cases[] = {
        {0, "module_card_reader"},
        {1, "module_absence"},
        {2, "module_accident"},
        {3, "module_address"},
        {6, "module_attention"},
        {7, "module_attestation"},
        {8, "module_case"},
        {9, "module_casebook_note"},
        {10, "module_child_care"},
        {13, "module_child_development"},
        {14, "module_class_admin"},
        {16, "module_communication"},
        {18, "module_portal"},
        {19, "module_diagnose"},
        {20, "module_dictation"},
        {21, "module_document"},
        {22, "module_draft"},
        {23, "module_groups"},
        {25, "module_health_issue"},
        {26, "module_heredity"},
        {27, "module_inpatient"},
        {28, "module_journal"},
        {29, "module_access_log"},
        {30, "module_lab"},
        {32, "module_measure"},
        {33, "module_measurement"},
        {34, "module_medical_advice"},
        {36, "module_nutrition"},
        {37, "module_ophthalmology"},
        {38, "module_optometry"},
        {40, "module_patient_attributes"},
        {41, "module_planner"},
        {43, "module_prescription"},
        {45, "module_presc_watch"},
        {46, "module_sick_leave"},
        {47, "module_sick_leave"},
        {48, "module_sms"},
        {49, "module_status"},
        {50, "module_symbol"},
        {51, "module_talon"},
        {53, "module_todo"},
        {54, "module_vaccination"},
        {56, "module_warning"},
        {57, "module_yellow_note"},
        {58, "module_contact"},
        {59, "module_audiometry"},
        {60, "module_growth"},
        {61, "module_time_series"},
        {62, "module_reports"},
        {63, "module_summary"},
        {71, "module_drawing"},
        {75, "module_doc_watch"},
    };
    for (const auto& [index, picture] : cases) {
        for (const char* list : {"cxModules_16", "cxModules_24", "cxModules_32"}) {
            const int size = Find(list)->Size();
            // Both sides come from RenderPicture at the same size, so they are compared without
            // converting formats. EXPECT lets the loop go on, so one run reports every index that
            // moved.
            EXPECT_EQ(Find(list)->GetPixmap(index).toImage(), RenderPicture(QString::fromLatin1(picture), size).toImage())
                << list << " " << index << " " << picture;
        }
    }
}

// Goes through the named accessors, so it also catches an accessor whose name string matches no
// list of its module: List() throws then. The pictures are compared pixel by pixel with a fresh
// rendering.
TEST_F(ImageModulesTest, NamedAccessorsReachTheFixedPictures)
{
    struct Case {
        // A reference into the fixture's modules, which live until the test ends, so no list is
        // copied.
        const ImageList& list;
        int index;
        const char* picture;
    };
    const Case cases[] = {
        {module2.Common_Images16(), 0, "patient"},
        {module2.Common_Images16(), 18, "user"},
        {module2.Common_Images16(), 32, "male"},
        {module2.Common_Images16(), 33, "female"},
        {module2.Common_Images16(), 38, "lock"},
        {module2.Common_Images16(), 51, "filter"},
        {module2.Common_Images16(), 64, "collapse_all"},
        {module2.Common_Images16(), 65, "expand_all"},
        {module2.cxMain_16(), 39, "casebook"},
        {module2.cxMain_16(), 40, "casebook_changed"},
        {module2.Patient_List16(), 3, "patients"},
        {module2.PatientAttributes_Actions16(), 3, "custodian"},
        {module2.Prescription_EditImages22(), 3, "warning"},
        {module2.PrescriptionDk_OverviewImages(), 3, "forward"},
        {module1.Economy_16(), 0, "company"},
        {module1.Case_ActionIcon16(), 2, "exclamation"},
        {module1.EconomyDk_Images(), 0, "edk_invoice"},
        {module1.EconomyDk_Images(), 6, "edk_card_red"},
        {module1.EconomyDk_Images(), 11, "go"},
        {module1.EconomyDk_ActionIcon16(), 11, "edk_debtor_patient"},
        {module1.EconomyDk_ActionIcon16(), 12, "edk_debtor_address"},
        {module1.EconomyDk_ActionIcon16(), 13, "edk_debtor_group"},
        {module2.Common_Images16(), 17, "find"},
        {module2.Common_Images16(), 34, "person"},
        {module2.Common_Images16(), 35, "person_inactive"},
        {module1.Communication_Action16(), 0, "item"},
        {module1.Communication_Action16(), 7, "system_info"},
        {module1.Communication_Action16(), 10, "warning"},
        {module1.Address_Images16(), 0, "address"},
        {module1.Address_Images16(), 2, "address_inactive"},
        // the marks of planner items
        {module2.Common_Images16(), 39, "link"},
        {module2.Common_Images16(), 40, "not_notified"},
        {module2.Common_Images16(), 41, "hidden"},
        {module2.Common_Images16(), 42, "sign_ok"},
        {module2.Common_Images16(), 43, "refresh"},
        {module2.Common_Images16(), 59, "tentative"},
        {module2.Common_Images16(), 61, "series"},
        {module2.Common_Images16(), 62, "house"},
        {module2.Common_Images16(), 63, "house"},
        {module2.Common_Images16(), 66, "patients"},
    };
    for (const Case& c : cases) {
        // Rendered at the size of the list under test, so the same table can mix lists of
        // different sizes.
        const QImage expected = RenderPicture(QString::fromLatin1(c.picture), c.list.Size()).toImage();
        EXPECT_EQ(c.list.GetPixmap(c.index).toImage().convertToFormat(expected.format()), expected)
            << qPrintable(c.list.Name()) << " " << c.index;
    }
}

// Index 3 of the signing list must be fully transparent, so that nothing is drawn in its place.
TEST_F(ImageModulesTest, NeverSignedShowsNothing)
{
    const QImage image = module2.Common_Sign14().GetPixmap(3).toImage();
    // ASSERT stops at the first visible pixel and prints its position, instead of reporting each
    // one.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
}

TEST_F(ImageModulesTest, DisabledBrowserPicturesAreGreyAndFaded)
{
    const ImageList& normal = module2.WebBrowser_Tool16();
    const ImageList& disabled = module2.WebBrowser_ToolDisabled16();
    // Index 7 is read from both lists below, so they must run in parallel.
    ASSERT_EQ(normal.Count(), disabled.Count());
    // Centre of the green "go" picture.
    const QColor plain = normal.GetPixmap(7).toImage().pixelColor(8, 3);
    const QColor greyed = disabled.GetPixmap(7).toImage().pixelColor(8, 3);
    // Shows that the chosen pixel is coloured; on a grey one the equal channels checked next would
    // prove nothing.
    EXPECT_NE(plain.red(), plain.green());
    // GreyedPicture writes one value to all three channels, so they must be equal, whatever that
    // value is.
    EXPECT_EQ(greyed.red(), greyed.green());
    EXPECT_EQ(greyed.green(), greyed.blue());
    // Greying halves the alpha: an opaque pixel drops from 255 to 127.
    EXPECT_LT(greyed.alpha(), plain.alpha());
}

TEST_F(ImageModulesTest, UnknownListIsNotFound)
{
    // This list exists, but in the other module, so a module must search only its own lists. The
    // next name is in neither.
    EXPECT_EQ(module2.FindList(QStringLiteral("DocWatch_Action16")), nullptr);
    EXPECT_EQ(module2.FindList(QStringLiteral("NoSuchList")), nullptr);
}

// Needs no fixture, as RenderPicture works without the modules. The size is an ordinary one, so
// the exception comes from the name alone.
TEST(PicturesTest, MissingPictureThrows)
{
    EXPECT_THROW(RenderPicture(QStringLiteral("no_such_picture"), 16), Exception);
}

} // namespace
} // namespace qor

/*
 * Checks the numbering, lookup and toggling of attachments on line sets built in memory, without a
 * facade or a view. Lines turns short tuples into data set rows, which Build then reads.
 */
#include "DataSet.h"
#include "LabFacade.h"
#include "LabResultAttachments.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace LabFacade::Fields;

// Lines with (ResultExtId, has text, has image); a null id for 0.
std::unique_ptr<DataSet> Lines(const QList<std::tuple<int, bool, bool>>& lines)
{
    auto set = std::make_unique<DataSet>();
    for (const FieldDef& def : LabFacade::ResultLineFields())
        set->AddFieldDef(def);
    for (const auto& [extId, text, image] : lines) {
        set->Append();
        // Fields that are not set stay null, and null is what Build tests for.
        if (extId)
            set->FieldByName(kResultExtID).SetValue(extId);
        if (text)
            set->FieldByName(kResultText).SetValue(QStringLiteral("text"));
        if (image)
            set->FieldByName(kResultImage).SetValue(QByteArray("png"));
        set->Post();
    }
    return set;
}

TEST(LabResultAttachmentsTest, EachLineWithAnIdGivesItsTextThenItsImageInLineOrder)
{
    TLabResultAttachments attachments;
    attachments.Build(*Lines({{7, true, true}, {0, true, true}, {9, false, true}, {11, false, false}}));
    ASSERT_EQ(attachments.Items().size(), 3);
    const struct {
        int id;
        int extId;
        TLabResultAttachments::TAttaType type;
    } expected[] = {{1, 7, TLabResultAttachments::atText},
                    {2, 7, TLabResultAttachments::atImage},
                    {3, 9, TLabResultAttachments::atImage}};
    for (const auto& e : expected) {
        const auto* found = attachments.Find(e.extId, e.type);
        ASSERT_NE(found, nullptr) << e.id;
        EXPECT_EQ(found->attaId, e.id);
        EXPECT_TRUE(found->expanded);
    }
    EXPECT_EQ(attachments.Find(9, TLabResultAttachments::atText), nullptr);
}

TEST(LabResultAttachmentsTest, TogglingTurnsOneAttachmentAndARebuildExpandsAllAgain)
{
    const auto lines = Lines({{7, true, true}});
    TLabResultAttachments attachments;
    attachments.Build(*lines);
    // The text was listed first and has ID 1, so 2 is the image.
    EXPECT_TRUE(attachments.Toggle(2));
    EXPECT_FALSE(attachments.Find(7, TLabResultAttachments::atImage)->expanded);
    EXPECT_TRUE(attachments.Find(7, TLabResultAttachments::atText)->expanded);
    // Only two attachments exist, so 3 is the first ID that is not found.
    EXPECT_FALSE(attachments.Toggle(3));
    attachments.Build(*lines);
    EXPECT_TRUE(attachments.Find(7, TLabResultAttachments::atImage)->expanded);
}

} // namespace
} // namespace qor

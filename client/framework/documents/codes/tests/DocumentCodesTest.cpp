/*
 * Checks the code tables, the attachment bits, the size format and the sent state of
 * DocumentCodes. Captions are compared with their English source texts. The sent state runs on a
 * small data set built with the facade's own field definitions, so its field names and types are
 * those the function reads.
 */
#include "DataSet.h"
#include "DocumentCodes.h"
#include "DocumentFacade.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DocumentFacade::Fields;

TEST(DocumentCodesTest, CaptionsAndKindsFollowTheirCodesExactly)
{
    struct Case {
        const char* code;
        const char* attachment;
        const char* validated;
        const char* priority;
        int docTypeKind;
    };
    // Each code goes through all four lookups, which shows where the alphabets overlap: "F" is
    // both the Form attachment and kind 4. Lower case and blanks around a letter must fall through
    // to the defaults, and for a priority that is "Normal".
    const Case cases[] = {
        {"T", "Text", "", "Normal", 0},
        {"I", "Image", "", "Normal", 0},
        {"F", "Form", "", "Normal", 4},
        {"O", "PDF-file", "", "Normal", 0},
        {"E", "", "", "Normal", 0},
        {"A", "", "Accepted", "Normal", 0},
        {"N", "", "Not accepted", "Normal", 0},
        {"U", "", "", "Normal", 0},
        {"L", "", "", "Low", 0},
        {"H", "", "", "High", 0},
        {"C", "", "", "Normal", 2},
        {"P", "", "", "Normal", 3},
        {" C", "", "", "Normal", 0},
        {"C ", "", "", "Normal", 0},
        {"", "", "", "Normal", 0},
        {"X", "", "", "Normal", 0},
        {"t", "", "", "Normal", 0},
    };
    for (const Case& test : cases) {
        const QString code = QString::fromLatin1(test.code);
        EXPECT_EQ(AttachmentTypeCaption(code), QString::fromLatin1(test.attachment)) << test.code;
        EXPECT_EQ(ValidatedCaption(code), QString::fromLatin1(test.validated)) << test.code;
        EXPECT_EQ(PriorityCaption(code), QString::fromLatin1(test.priority)) << test.code;
        EXPECT_EQ(DocTypeCodeToKind(code), test.docTypeKind) << test.code;
    }
    for (int kind : {2, 3, 4})
        EXPECT_EQ(DocTypeCodeToKind(DocTypeKindToCode(kind)), kind);
    for (int kind : {0, 1, 5, -1})
        EXPECT_TRUE(DocTypeKindToCode(kind).isEmpty()) << kind;
    EXPECT_EQ(DocTypeKindMenuCaption(3), QStringLiteral("Prel. answer"));
}

TEST(DocumentCodesTest, AttachmentKindsHaveDistinctBitsWithinTheAllKindsMask)
{
    int seen = 0;
    for (TAttachmentKind kind : {TAttachmentKind::Text, TAttachmentKind::Image, TAttachmentKind::Form, TAttachmentKind::PdfFile,
                                 TAttachmentKind::Electronic}) {
        const int bit = AttachmentKindBit(kind);
        // A bit already in seen would mean two kinds share a place in the mask.
        EXPECT_EQ(seen & bit, 0);
        EXPECT_EQ(kAllAttachmentKinds & bit, bit);
        seen |= bit;
        TAttachmentKind back;
        ASSERT_TRUE(AttachmentKindFromCode(AttachmentKindCode(kind), back));
        EXPECT_EQ(back, kind);
    }
    TAttachmentKind unknown;
    EXPECT_FALSE(AttachmentKindFromCode(QStringLiteral("X"), unknown));
}

TEST(DocumentCodesTest, AttachmentSizesScaleBy1024WithTwoDecimalsInTheLocale)
{
    // The default locale belongs to the whole process, so it is kept here and put back at the end.
    // The checks in between are EXPECT, which carry on after a failure and so still reach that
    // line.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        quint32 size;
        const char* text;
    };
    // The values sit at the unit borders. 1048575 is just under 1024 KB, so it stays in KB and
    // only the rounding to two decimals makes it "1,024.00". 4294967295 is the largest quint32 and
    // rounds up to 4.00 in the same way.
    const Case cases[] = {
        {0, "0.00 Bytes"},   {1023, "1,023.00 Bytes"}, {1024, "1.00 KB"},        {1536, "1.50 KB"},
        {1572864, "1.50MB"}, {1048575, "1,024.00 KB"}, {3221225472u, "3.00 GB"}, {4294967295u, "4.00 GB"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(FormatAttachmentSize(test.size), QString::fromLatin1(test.text)) << test.size;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatAttachmentSize(1023), QStringLiteral("1.023,00 Bytes"));
    QLocale::setDefault(before);
}

std::unique_ptr<DataSet> SentMessages(const QList<std::pair<int, QDateTime>>& messages)
{
    // The fields must be defined before the first Append, since the rows are filled by field name.
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& def : DocumentFacade::SentMessageFields())
        rows->AddFieldDef(def);
    for (const auto& [version, created] : messages) {
        rows->Append();
        rows->FieldByName(kVersion).SetAsInteger(version);
        rows->FieldByName(kMsgCreated).SetAsDateTime(created);
        rows->Post();
    }
    return rows;
}

TEST(DocumentCodesTest, TheSentStateTellsWhetherThisOrAnotherVersionWasSent)
{
    const QDateTime first(QDate(2026, 1, 5), QTime(10, 0));
    const QDateTime second(QDate(2026, 1, 9), QTime(14, 30));
    // Starts with a valid time so that the check below proves the function resets it.
    QDateTime sentAt = first;
    EXPECT_EQ(SentStateOf(*SentMessages({}), 1, sentAt), TSentState::NeverSent);
    EXPECT_FALSE(sentAt.isValid());

    const auto sent = SentMessages({{2, first}, {4, second}});
    EXPECT_EQ(SentStateOf(*sent, 2, sentAt), TSentState::ThisVersionSent);
    EXPECT_EQ(sentAt, first);
    // The same set is asked again after the earlier search moved its cursor, so each call has to
    // start from the first row.
    EXPECT_EQ(SentStateOf(*sent, 4, sentAt), TSentState::ThisVersionSent);
    EXPECT_EQ(sentAt, second);
    EXPECT_EQ(SentStateOf(*sent, 3, sentAt), TSentState::OtherVersionSent);
    EXPECT_EQ(sentAt, second) << "the last message's time";
}

} // namespace
} // namespace qor

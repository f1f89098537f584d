#include "CommunicationVocabulary.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(CommunicationVocabularyTest, KindsAreKnownAndImportableExactlyAsListed)
{
    struct Case {
        const char* type;
        bool known;
        bool importable;
    };
    const Case cases[] = {
        {"QorLabResult", true, true},
        {"QorDocument", true, true},
        {"QorRadiologyResult", true, true},
        {"QorGeneralReferral", true, true},
        {"QorGeneralReferralAnswer", true, true},
        {"QorAddress", true, true},
        {"QorCasebook", true, true},
        {"QorReceipt", true, false},
        {"QorWebPlanner", true, false},
        {"QorAuthentTicket", true, false},
        {"QorSickLeaveSv", false, false},
        {"qordocument", false, false},
        {"QorDocument ", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(IsKnownMessageType(QString::fromLatin1(c.type)), c.known);
        EXPECT_EQ(IsImportableMessageType(QString::fromLatin1(c.type)), c.importable);
    }
}

TEST(CommunicationVocabularyTest, OnlyTheServersThreeLettersHaveAStatusText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"U", "Unprocessed"}, {"P", "Imported"}, {"R", "Rejected"}, {"X", ""}, {"u", ""}, {"", ""}, {"UP", ""},
    };
    for (const auto& [letter, text] : cases)
        EXPECT_EQ(MessageStatusText(QString::fromLatin1(letter)), QString::fromLatin1(text)) << letter;
}

TEST(CommunicationVocabularyTest, LogEntriesReadAsTheirCodeTextAndACleanedComment)
{
    struct Case {
        const char* name;
        const char* code;
        const char* comment;
        const char* text;
    };
    const Case cases[] = {
        {"NewStatusWithoutComma", "Stat", "New value: U", "Status changed: New: Unprocessed"},
        {"ServersStatusChange", "Stat", "Old value: U\r\nNew value: P", "Status changed: Old: Unprocessed, New: Processed"},
        {"TwoLinesBecomeOne", "Comm", "First line\r\nsecond line", "Comment: First line second line"},
        {"UnknownCodeEmptyComment", "ABCD", "", "[ABCD]: "},
        {"KnownCodeKeepsItsSpacing", "PASE", "Öberg, Märta Åsa", "Patient selected:  Öberg, Märta Åsa"},
        {"OnlyTheLastCommaGoes", "DRID", "12,13,", "Datarow created: 12,13"},
        {"ServerErrorEntry", "XERR", "Opening and ending tag mismatch", "Invalide XML: Opening and ending tag mismatch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LogCodeText(QString::fromLatin1(c.code), QString::fromUtf8(c.comment)), QString::fromUtf8(c.text));
    }
}

} // namespace
} // namespace qor

/*
 * Checks the base message frame by itself: it keeps message XML and the filing choices but refuses
 * to import, signals a change of importability once per real change, and raises on text that is no
 * message.
 */
#include "ZVMessageFrame.h"

#include "XmlError.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace qor {
namespace {

const QString kMessage = QStringLiteral("<QorMessage><Envelope><Message ID=\"9001\" Type=\"QorDocument\"/></Envelope>"
                                        "<Body><QorDocument/></Body></QorMessage>");

TEST(MessageFrameTest, TheBaseNeverImportsWhateverTheChoices)
{
    TZVMessageFrame frame;
    frame.SetMessageXML(kMessage);
    frame.Prepare();
    EXPECT_TRUE(frame.Valid());
    frame.SetPatient(4);
    frame.SetPrivate(true);
    frame.SetOwner(7);
    frame.SetJournalType(2);
    EXPECT_EQ(frame.PatientID(), 4);
    EXPECT_EQ(frame.OwnedBy(), 7);
    EXPECT_EQ(frame.JournalTypeID(), 2);
    EXPECT_TRUE(frame.Private());
    EXPECT_FALSE(frame.CanImport());
    EXPECT_EQ(frame.Import(), -1) << "a kind without its own input frame writes no row";
    EXPECT_FALSE(frame.FindReferencedRow());
    EXPECT_EQ(frame.RefJournalTypeID(), -1);
    EXPECT_EQ(frame.RefOwner(), -1);
    EXPECT_EQ(frame.Message().Envelope().Message().ID(), QStringLiteral("9001"));
}

TEST(MessageFrameTest, OnChangeFiresOnlyWhenCanImportChanges)
{
    TZVMessageFrame frame;
    QSignalSpy changes(&frame, &TZVMessageFrame::OnChange);
    // The first false equals the starting state and the second true repeats the one before, so two
    // of the four calls signal.
    for (const bool value : {false, true, true, false})
        frame.SetCanImport(value);
    EXPECT_EQ(changes.count(), 2);
}

TEST(MessageFrameTest, TextThatIsNoMessageRaisesAndKeepsTheFrameWithoutOne)
{
    TZVMessageFrame frame;
    // One text is not XML, one lacks its end tag and one is well-formed with another root, so
    // parsing and the root check both have to raise.
    for (const char* text : {"not xml", "<QorMessage>", "<Other/>"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(frame.SetMessageXML(QString::fromLatin1(text)), XmlError);
    }
    EXPECT_TRUE(frame.MessageXML().isEmpty());
    EXPECT_ANY_THROW(frame.Message());
}

} // namespace
} // namespace qor

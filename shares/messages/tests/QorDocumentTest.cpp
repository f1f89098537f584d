/*
 * Checks how a DocumentMessage becomes the QorDocument element of a message body and how that
 * element reads back as a ReceivedDocument. One sample letter serves both directions: a fill test
 * compares its exact text, and a read test loads that same text again and compares the values.
 * Hand-written bodies cover missing and undecodable content. The final test uses the element
 * wrappers directly, without the fill and read functions.
 */
#include "MessageTestSupport.h"
#include "XmlError.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor::QorMessage {
namespace {

DocumentMessage Letter()
{
    DocumentMessage document;
    document.yourRef = "THEIR-5";
    document.yourRefVer = "2";
    document.dataRowId = 4711;
    document.version = 3;
    document.docName = "Letter";
    document.answerBefore = QDateTime(QDate(2026, 12, 24), QTime(12, 0));
    document.comment = "Please answer";
    document.type = "L1";
    document.tbConfirmed = true;
    // Only the first attachment carries form text, so the expected output has one AttachmentData
    // element, with its angle brackets escaped, and none for the second attachment.
    document.attachments = {
        {"scan", "E", QByteArray("\x89PNG\r\n\x1a\n", 8), "png", "<form/>"},
        {"note", "F", QByteArray("text"), "txt", {}},
    };
    return document;
}

QString BodyMarkup(const DocumentMessage& document)
{
    // FilledBody yields the content of Body alone. The root and Body are added here because
    // LoadQorMessage accepts only a QorMessage root.
    return "<QorMessage><Body>" + FilledBody(&TXMLBody::QorDocument, &FillQorDocument, document) + "</Body></QorMessage>";
}

TEST(QorDocumentFill, WritesTheMembersInTheOrderReceiversRelyOn)
{
    // The row id 4711 goes out as OurRef and the version 3 as OurRefVer. Inside each attachment
    // the content sits in a nested element that is also named Attachment, after the form text.
    EXPECT_EQ(BodyMarkup(Letter()), QString("<QorMessage><Body><QorDocument><YourRef>THEIR-5</YourRef><YourRefVer>2</YourRefVer>"
                                            "<OurRef>4711</OurRef><OurRefVer>3</OurRefVer><DocName>Letter</DocName>"
                                            "<AnswerBefore>2026-12-24T12:00:00.000</AnswerBefore><Comment>Please answer</Comment>"
                                            "<Type>L1</Type><TBConfirmed>true</TBConfirmed><TBAnswered>false</TBAnswered>"
                                            "<Attachment><AttachmentName>scan</AttachmentName><AttachmentType>E</AttachmentType>"
                                            "<AttachmentData>&lt;form/&gt;</AttachmentData><Attachment>iVBORw0KGgo=</Attachment>"
                                            "<Extension>png</Extension></Attachment>"
                                            "<Attachment><AttachmentName>note</AttachmentName><AttachmentType>F</AttachmentType>"
                                            "<Attachment>dGV4dA==</Attachment><Extension>txt</Extension></Attachment>"
                                            "</QorDocument></Body></QorMessage>"));
}

TEST(QorDocumentFill, LeavesOutWhatTheDocumentDoesNotHave)
{
    DocumentMessage document;
    document.dataRowId = 1;
    document.version = 1;
    document.docName = "Note";
    // A type of blanks only counts as empty, so no Type element is expected. The two flags differ:
    // they are written even when false.
    document.type = "   ";
    EXPECT_EQ(BodyMarkup(document),
              QString("<QorMessage><Body><QorDocument><OurRef>1</OurRef><OurRefVer>1</OurRefVer><DocName>Note</DocName>"
                      "<TBConfirmed>false</TBConfirmed><TBAnswered>false</TBAnswered></QorDocument></Body></QorMessage>"));
}

TEST(QorDocumentRead, AReceivedDocumentKeepsItsAttachmentsInOrder)
{
    TXMLQorMessage received = LoadQorMessage(BodyMarkup(Letter()));
    const ReceivedDocument document = ReadQorDocument(received.Body().QorDocument());
    // The sender's own reference, written as OurRef, is what the receiver sees as messageRef, and
    // it comes back as text rather than as a number.
    EXPECT_EQ(document.messageRef, QString("4711"));
    EXPECT_EQ(document.messageRefVer, QString("3"));
    EXPECT_EQ(document.docName, QString("Letter"));
    EXPECT_EQ(document.comment, QString("Please answer"));
    EXPECT_EQ(document.type, QString("L1"));
    EXPECT_TRUE(document.tbConfirmed);
    EXPECT_FALSE(document.tbAnswered);
    // Comparing the whole list covers order, decoded bytes and the missing form text of the second
    // attachment in one step.
    EXPECT_EQ(document.attachments, Letter().attachments);
}

TEST(QorDocumentRead, OptionalMembersMayBeMissing)
{
    TXMLQorMessage received = LoadQorMessage(
        "<QorMessage><Body><QorDocument><DocName>Bare</DocName></QorDocument></Body></QorMessage>");
    const ReceivedDocument document = ReadQorDocument(received.Body().QorDocument());
    EXPECT_TRUE(document.messageRef.isEmpty());
    EXPECT_TRUE(document.type.isEmpty());
    EXPECT_FALSE(document.tbConfirmed);
    EXPECT_TRUE(document.attachments.isEmpty());
}

TEST(QorDocumentRead, AnAttachmentThatIsNotBase64IsRefused)
{
    // Percent signs are outside the base64 alphabet. The read has to fail here instead of
    // returning an attachment with empty or damaged content.
    TXMLQorMessage received = LoadQorMessage(
        "<QorMessage><Body><QorDocument><Attachment><Attachment>%%%</Attachment></Attachment></QorDocument>"
        "</Body></QorMessage>");
    EXPECT_THROW(ReadQorDocument(received.Body().QorDocument()), XmlError);
}

TEST(QorDocumentList, InsertAndItemsFollowTheItemsOnly)
{
    TXMLQorMessage message = NewQorMessage();
    TXMLQorDocumentType body = message.Body().QorDocument();
    TXMLAttachmentList list = body.Attachment();
    list.Add().SetAttachmentName("second");
    // This puts a different element among the attachments. The list indexes must skip it, or the
    // positions used below would be off by one.
    body.SetDocName("between");
    list.Insert(0).SetAttachmentName("first");
    // With two items present, index 2 equals the count and therefore appends. With three items,
    // Insert(4) lies past that end and throws, as does Items(3), whose last valid index is 2.
    list.Insert(2).SetAttachmentName("third");
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items(0).AttachmentName(), QString("first"));
    EXPECT_EQ(list.Items(2).AttachmentName(), QString("third"));
    EXPECT_THROW(list.Items(3), XmlError);
    EXPECT_THROW(list.Insert(4), XmlError);
}

} // namespace
} // namespace qor::QorMessage

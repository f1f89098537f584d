/*
 * Drives a text part of a document through what its host uses: streams in and out, key presses,
 * the layout check box, the change callbacks and the record for printing. Content enters as CR LF
 * bytes together with the stored extension, which picks one of two layouts, and is checked in the
 * memo, the saved bytes or the print record. The last two tests put the part under a fake editor
 * and build it through the attachment registry. Throughout, loading and layout switches must leave
 * the part unmodified.
 */
#include "AttachmentParts.h"
#include "ChildControls.h"
#include "DataSet.h"
#include "FakeDocumentEditor.h"
#include "frDocText.h"

#include <QBuffer>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace qor {
namespace {

using test::Control;

// Fills the buffer before opening it, because QBuffer ignores setData while it is open. The data
// argument is the extension text stored beside the content.
void Load(TZVDocText& part, const QByteArray& content, const QString& data)
{
    QBuffer stream;
    stream.setData(content);
    stream.open(QIODevice::ReadOnly);
    part.LoadFromStreamNamed(stream, data);
}

// Collects what the part writes into an initially empty buffer and returns the bytes.
QByteArray Saved(TZVDocText& part)
{
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    part.SaveToStream(stream);
    return stream.data();
}

TEST(DocTextTest, TheStoredExtensionChoosesTheLayoutOnlyWhenItIsMon)
{
    struct Case {
        const char* data;
        bool mono;
    };
    // Blanks around the extension are ignored but its case counts: " mon " gives the fixed-width
    // layout, while "MON" falls back to the ordinary one and is then reported as "txt".
    const Case cases[] = {{" mon ", true}, {"mon", true}, {"MON", false}, {"", false}, {"txt", false}};
    QWidget view;
    for (const Case& test : cases) {
        TZVDocText part(&view);
        int layouts = 0;
        // Set before the load, so that a switch made while loading is counted. A new part already
        // has the ordinary layout, hence 0 calls for the other extensions.
        part.SetOnLayoutChanged([&] { ++layouts; });
        Load(part, "a\r\n", QString::fromLatin1(test.data));
        EXPECT_EQ(Control<QCheckBox>(part, "cbxMono")->isChecked(), test.mono) << test.data;
        EXPECT_EQ(part.GetFileExtension(), test.mono ? QStringLiteral("mon") : QStringLiteral("txt")) << test.data;
        EXPECT_EQ(part.FillsClientArea(), test.mono) << test.data;
        EXPECT_EQ(layouts, test.mono ? 1 : 0) << "the host lays out again after a switch";
        EXPECT_FALSE(part.IsModified()) << "loading is no change";
        auto* memo = Control<QPlainTextEdit>(part, "memText");
        EXPECT_EQ(memo->lineWrapMode(), test.mono ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        // In the ordinary layout Tab moves to the next control; in the fixed-width one it is typed
        // into the text.
        EXPECT_EQ(memo->tabChangesFocus(), !test.mono);
        EXPECT_EQ(memo->font().fixedPitch(), test.mono);
    }
}

TEST(DocTextTest, ANewPartIsAnOrdinaryPageAndItsTextIsStoredAsCrLfLines)
{
    QWidget view;
    TZVDocText part(&view);
    EXPECT_EQ(part.GetFileExtension(), QStringLiteral("txt"));
    EXPECT_EQ(part.size(), QSize(TZVDocText::kPageWidth, TZVDocText::kPageHeight));
    EXPECT_EQ(part.ReportName(), QStringLiteral("Document_text"));
    // The last CR LF ends the second line and opens no third one: the memo shows two lines, and
    // saving puts the line end back, so the bytes make the round trip unchanged.
    Load(part, "first\r\nsecond\r\n", QStringLiteral("txt"));
    EXPECT_EQ(part.Memo().toPlainText(), QStringLiteral("first\nsecond"));
    EXPECT_EQ(Saved(part), QByteArray("first\r\nsecond\r\n"));
}

TEST(DocTextTest, TypingMarksTheTextModifiedWhileSwitchingTheLayoutDoesNot)
{
    QWidget view;
    TZVDocText part(&view);
    QList<int> flags;
    part.SetOnModified([&](int flag) { flags << flag; });
    Control<QCheckBox>(part, "cbxMono")->click();
    EXPECT_FALSE(part.IsModified());
    EXPECT_TRUE(flags.isEmpty());
    QTest::keyClicks(&part.Memo(), QStringLiteral("Hi"));
    EXPECT_TRUE(part.IsModified());
    // One call per typed character, each with 1: the part reports again although it is already
    // modified after "H".
    EXPECT_EQ(flags, QList<int>({1, 1}));

    TZVDocText added(&view);
    added.ContentChanged();
    EXPECT_TRUE(added.IsModified()) << "new content from the editor counts as a change";
}

TEST(DocTextTest, ThePrintRecordHoldsTheNameCutToTwentyCharactersAndTheText)
{
    QWidget view;
    TZVDocText part(&view);
    // The name has 25 characters; "A name of " takes 10 and "twenty-fiv" the other 10 of the 20
    // that are kept.
    part.SetTextName(QStringLiteral("A name of twenty-five chs"));
    Load(part, "body\r\n", QString());
    DataSet* record = part.GetDataSet();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->RecordCount(), 1);
    EXPECT_EQ(record->FieldByName(QStringLiteral("AttaName")).AsString(), QStringLiteral("A name of twenty-fiv"));
    // The text goes into the record as the memo shows it, without the closing line break.
    EXPECT_EQ(record->FieldByName(QStringLiteral("Attachment")).AsString(), QStringLiteral("body"));
    EXPECT_FALSE(part.IsModified()) << "a name set by the editor is no change";
}

TEST(DocTextTest, EscapeInTheTextAsksTheEditorToClose)
{
    test::FakeDocumentEditor editor;
    auto* part = new TZVDocText(&editor);
    QTest::keyClick(&part->Memo(), Qt::Key_Escape);
    // Escape reaches the editor as one request and leaves no character in the text.
    EXPECT_EQ(editor.closeRequests, 1);
    EXPECT_TRUE(part->Memo().toPlainText().isEmpty());
}

TEST(TextAttachmentKindTest, AStoredTextIsLoadedWithItsLayoutAndIsReadOnlyOnlyInTheView)
{
    TAttachmentPartRegistry registry;
    RegisterTextAttachmentPart(registry);
    // The upper-case suffix must find the same entry as the picker's text kind.
    ASSERT_EQ(registry.ForFileSuffix(QStringLiteral("TXT")), registry.ForPickerKind(pkText));
    test::FakeDocumentEditor editor;
    for (const TViewState state : {TViewState::vsView, TViewState::vsEdit}) {
        // Each pass needs its own stream, since a load reads it to the end. It is declared before
        // the source that points to it and so outlives it.
        QBuffer stream;
        stream.setData("Line one\r\nLine two");
        stream.open(QIODevice::ReadOnly);
        TAttachmentSource source;
        source.stream = &stream;
        source.name = QStringLiteral("Notes");
        source.extension = QStringLiteral("mon");
        TAttachmentPartContext context;
        context.owner = &editor;
        context.viewState = state;
        const TAttachmentPart part = MakeStoredAttachmentPart(registry, QStringLiteral("T"), context, source);
        // Takes the frame over, so it is deleted at the end of each pass, before the editor that
        // was given as its owner.
        std::unique_ptr<TDocFrame> frame(part.frame);
        auto* text = qobject_cast<TZVDocText*>(frame.get());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(part.nodeKind, TAttachmentNodeKind::Text);
        EXPECT_EQ(text->Memo().toPlainText(), QStringLiteral("Line one\nLine two"));
        EXPECT_EQ(text->GetFileExtension(), QStringLiteral("mon"));
        EXPECT_EQ(text->Memo().isReadOnly(), state == TViewState::vsView);
        EXPECT_FALSE(text->IsModified());
    }
}

} // namespace
} // namespace qor

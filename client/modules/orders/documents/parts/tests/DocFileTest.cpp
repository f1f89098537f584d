/*
 * Tests the PDF part on documents generated in memory, comparing saved bytes, page counts, the
 * modified flag and the dialogs raised. Dialog answers are queued in ScriptedDialogs before the
 * action that needs them, and its list of calls then shows which dialogs came up. The fixture
 * supplies a temporary folder for files on disk and a parent widget for the parts. The last test
 * goes through the registry instead of building the part directly.
 */
#include "AttachmentParts.h"
#include "ChildControls.h"
#include "ScriptedDialogs.h"
#include "frDocFile.h"

#include <QBuffer>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace qor {
namespace {

using test::Control;

// A PDF of that many pages, each with its number.
QByteArray PdfOf(int pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        painter.drawText(100, 100, QString::number(page));
    }
    // Ending the painter makes the writer finish the file; bytes taken earlier would be an
    // incomplete PDF.
    painter.end();
    return buffer.data();
}

int PagesOf(const QString& path)
{
    // Reads a printed file back with a document of its own, so the count does not depend on the
    // part under test.
    QPdfDocument document;
    document.load(path);
    return document.pageCount();
}

// Parts made on the stack with m_owner as parent are destroyed before the fixture and leave their
// parent's child list, so they are not deleted twice.
class DocFileTest : public ::testing::Test {
protected:
    QString Write(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        // The file object closes on return, so the content is on disk before a test uses the path.
        return path;
    }

    static void Load(TZVDocFile& part, const QByteArray& content)
    {
        QBuffer stream;
        stream.setData(content);
        stream.open(QIODevice::ReadOnly);
        part.LoadFromStream(stream);
    }

    static QByteArray Saved(TZVDocFile& part)
    {
        QBuffer stream;
        stream.open(QIODevice::WriteOnly);
        part.SaveToStream(stream);
        return stream.data();
    }

    QTemporaryDir m_dir;
    QWidget m_owner;
};

TEST_F(DocFileTest, OnlyAReadablePdfNamedSoIsTakenAndARefusalKeepsTheEarlierContent)
{
    // One page here against two in the accepted file, so the page count alone tells which content
    // is shown.
    const QByteArray earlier = PdfOf(1);
    struct Case {
        const char* name;
        QByteArray content;
        bool taken;
        const char* message;
    };
    // Each case stops at a different point: "scan.PDF" passes despite its capitals, "scan.pdf.txt"
    // is a real PDF refused for its name, and "fake.pdf" has the right name but not the "%PDF-"
    // start.
    const Case cases[] = {
        {"scan.PDF", PdfOf(2), true, ""},
        {"scan.pdf.txt", PdfOf(2), false, "Only PDF-files allowed."},
        {"fake.pdf", "GIF89a not a pdf", false, "Only PDF-files allowed."},
    };
    for (const Case& c : cases) {
        TZVDocFile part(&m_owner);
        Load(part, earlier);
        test::ScriptedDialogs dialogs;
        // The click runs the whole exchange before it returns, so the file answer, and for a
        // refusal the message answer, must be queued beforehand.
        dialogs.AnswerFiles({Write(QString::fromLatin1(c.name), c.content)});
        if (!c.taken)
            dialogs.AnswerMessage(mrOk);
        Control<QPushButton>(part, "btnOpen")->click();
        EXPECT_EQ(Saved(part), c.taken ? c.content : earlier) << c.name;
        EXPECT_EQ(part.IsModified(), c.taken) << c.name;
        EXPECT_EQ(part.PageCount(), c.taken ? 2 : 1) << c.name;
        // The file chooser is the first call; a refusal adds the message as the second, which is
        // why its text is read at index 1.
        ASSERT_EQ(dialogs.Calls().size(), c.taken ? 1u : 2u) << c.name;
        if (!c.taken) {
            EXPECT_EQ(dialogs.Calls()[1].text, QString::fromLatin1(c.message));
        }
    }
}

TEST_F(DocFileTest, AFileThatCannotBeReadIsNamedInTheMessage)
{
    TZVDocFile part(&m_owner);
    test::ScriptedDialogs dialogs;
    // The file is never created. Its name passes the check on "pdf", so it is opening it that
    // fails.
    const QString missing = m_dir.filePath(QStringLiteral("gone.pdf"));
    dialogs.AnswerFiles({missing}).AnswerMessage(mrOk);
    Control<QPushButton>(part, "btnOpen")->click();
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialogs.Calls()[1].text, QStringLiteral("File %1 locked for reading").arg(missing));
    // Nothing was loaded before, so the failed attempt must leave the content empty.
    EXPECT_TRUE(Saved(part).isEmpty());
}

TEST_F(DocFileTest, StoredContentIsKeptUnchangedAndLoadingIsNoChange)
{
    int modified = 0;
    int renamed = 0;
    TZVDocFile part(&m_owner);
    part.SetOnModified([&modified](int) { ++modified; });
    part.SetOnNameChanged([&renamed](const QString&) { ++renamed; });
    const QByteArray pdf = PdfOf(3);
    Load(part, pdf);
    part.SetAttachmentName(QStringLiteral("Scan"));
    EXPECT_FALSE(part.IsModified());
    // Neither counter can go below zero, so a sum of 0 proves that both handlers stayed silent.
    EXPECT_EQ(modified + renamed, 0);
    EXPECT_EQ(part.PageCount(), 3);
    EXPECT_EQ(Saved(part), pdf);
    EXPECT_EQ(Saved(part), pdf) << "saving twice";
    EXPECT_EQ(part.GetFileExtension(), QStringLiteral("pdf"));
    EXPECT_TRUE(part.FillsClientArea());

    // Set directly on the edit, without the blocker in SetAttachmentName, the text reaches the
    // textChanged handler: one rename and one modification. It also shows that the earlier
    // blocking did not outlast its call.
    Control<QLineEdit>(part, "edtAttaName")->setText(QStringLiteral("Scan 2"));
    EXPECT_EQ(renamed, 1);
    EXPECT_EQ(modified, 1);
    EXPECT_TRUE(part.IsModified());
}

TEST_F(DocFileTest, EveryPageIsPrintedOnItsOwnSheetAndAPartWithoutPagesPrintsNothing)
{
    TZVDocFile part(&m_owner);
    const QString empty = m_dir.filePath(QStringLiteral("empty.pdf"));
    {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(empty);
        part.PrintPages(printer);
    }
    // PrintPages returns before it starts a painter, so the printer never creates its output file.
    EXPECT_FALSE(QFile::exists(empty));
    part.Print(); // no printer dialog without pages

    Load(part, PdfOf(2));
    const QString printed = m_dir.filePath(QStringLiteral("printed.pdf"));
    {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        part.PrintPages(printer);
    }
    EXPECT_EQ(PagesOf(printed), 2);
}

TEST_F(DocFileTest, TheKindRefusesAFileThatIsNoPdfAndHidesTheFileButtonOfAStoredOne)
{
    TAttachmentPartRegistry registry;
    RegisterFileAttachmentPart(registry);
    // The suffix and the chooser entry must lead to the same registered kind.
    ASSERT_EQ(registry.ForFileSuffix(QStringLiteral("pdf")), registry.ForPickerKind(pkPdfFromFile));
    struct Case {
        TViewState state;
        bool changed;
        QByteArray content;
        bool made;
        bool fileButton;
    };
    // With unchanged content, vsView and vsEdit hide the panel, while vsNew keeps it whether the
    // source is changed or not. In the last case changed content without the PDF start yields no
    // part at all.
    const Case cases[] = {
        {TViewState::vsView, false, PdfOf(1), true, false},    {TViewState::vsEdit, false, PdfOf(1), true, false},
        {TViewState::vsNew, false, PdfOf(1), true, true},      {TViewState::vsNew, true, PdfOf(1), true, true},
        {TViewState::vsNew, true, "plain text", false, false},
    };
    for (const Case& c : cases) {
        test::ScriptedDialogs dialogs;
        // Only a refusal raises a message, so only then is an answer queued; the count below
        // expects one call for it and none otherwise.
        if (!c.made)
            dialogs.AnswerMessage(mrOk);
        QBuffer stream;
        stream.setData(c.content);
        stream.open(QIODevice::ReadOnly);
        TAttachmentSource source;
        source.stream = &stream;
        source.name = QStringLiteral("Scan");
        source.changed = c.changed;
        TAttachmentPartContext context;
        context.owner = &m_owner;
        context.viewState = c.state;
        const TAttachmentPart part = MakeStoredAttachmentPart(registry, QStringLiteral("O"), context, source);
        // The frame also has m_owner as parent; deleting it here at the end of each round takes it
        // off that parent, so the rounds do not pile up.
        std::unique_ptr<TDocFrame> frame(part.frame);
        EXPECT_EQ(frame != nullptr, c.made) << int(c.state) << c.changed;
        EXPECT_EQ(dialogs.Calls().size(), c.made ? 0u : 1u);
        if (!frame)
            continue;
        EXPECT_EQ(part.nodeKind, TAttachmentNodeKind::Pdf);
        // m_owner is never shown, so isVisible would be false in every case. isHidden tells
        // whether the panel itself was hidden, and the file button goes with it.
        EXPECT_EQ(!Control<QWidget>(*frame, "Panel1")->isHidden(), c.fileButton) << int(c.state) << c.changed;
    }
}

} // namespace
} // namespace qor

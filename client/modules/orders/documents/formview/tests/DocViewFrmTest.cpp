#include "DemoFiles.h"
#include "Error.h"
#include "MultiStream.h"
#include "PageView.h"
#include "PrintDialogState.h"
#include "QtPrinters.h"
#include "RecordingPrinting.h"
#include "ReportArchive.h"
#include "frDocViewFrm.h"

#include <QAction>
#include <QBuffer>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Builds count pages with one text run each, numbered from 1: Pages("print", 2) holds "print 1"
// and "print 2".
PageList Pages(const char* text, int count)
{
    PageList pages;
    for (int i = 0; i < count; ++i)
        pages.Pages().push_back(
            {QSizeF(794, 1123), {TextRun{QPointF(40, 60), FontSpec{}, Qt::black, QStringLiteral("%1 %2").arg(text).arg(i + 1)}}});
    return pages;
}

QByteArray FormBlob(int pages)
{
    TZVMultiStream parts;
    // The order matters: the view takes the first part for the screen and the second for the
    // printer.
    parts.Add(WriteArchive(Pages("screen", pages)));
    parts.Add(WriteArchive(Pages("print", pages)));
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    parts.SaveToStream(buffer);
    return buffer.data();
}

class DocViewFrmTest : public ::testing::Test {
protected:
    void Load(int pages)
    {
        QBuffer stream;
        stream.setData(FormBlob(pages));
        stream.open(QIODevice::ReadOnly);
        view.LoadFromStream(stream);
        view.resize(600, 500);
        view.show();
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(view.FocusEdit(), Qt::Key(key), modifiers);
    }
    // In the order first, previous, next, last.
    std::vector<bool> Paging() const
    {
        return {view.FirstPageAction()->isEnabled(), view.PreviousPageAction()->isEnabled(), view.NextPageAction()->isEnabled(),
                view.LastPageAction()->isEnabled()};
    }

    // Declared before the view so that it is destroyed after it. The other way round, the host
    // would delete its child view, which is a member and not a heap object.
    QWidget host;
    TDocViewFrm view{&host};
};

TEST_F(DocViewFrmTest, AOnePageFormDisablesEveryPagingButton)
{
    Load(1);
    EXPECT_EQ(Paging(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(view.PageNoEdit()->text(), " 1");
    EXPECT_EQ(view.PercentEdit()->text(), " 100 %");
}

TEST_F(DocViewFrmTest, PagingFollowsThePageShownByButtonsAndKeys)
{
    Load(3);
    EXPECT_EQ(Paging(), (std::vector<bool>{false, false, true, true}));
    view.LastPageAction()->trigger();
    EXPECT_EQ(view.Viewer().CurrentPage(), 3);
    EXPECT_EQ(Paging(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(view.PageNoEdit()->text(), " 3");

    // Each row starts from the page the row before it left, beginning at page 3. Ctrl with
    // Backspace jumps from 3 to 1, while Ctrl and Shift with Backspace steps from 3 to 2. Plain
    // keypad Enter on page 3 stays there, as no page follows.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } keys[] = {{Qt::Key_Backspace, Qt::NoModifier, 2},
                {Qt::Key_Return, Qt::NoModifier, 3},
                {Qt::Key_Backspace, Qt::ControlModifier, 1},
                {Qt::Key_Return, Qt::ControlModifier, 3},
                {Qt::Key_Enter, Qt::KeypadModifier, 3},
                {Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier, 2},
                {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, 3},
                {Qt::Key_Backspace, Qt::ControlModifier | Qt::AltModifier, 2},
                {Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier, 3}};
    for (const auto& k : keys) {
        Key(k.key, k.modifiers);
        EXPECT_EQ(view.Viewer().CurrentPage(), k.page) << k.key;
    }
}

TEST_F(DocViewFrmTest, ZoomStepsByTenBetween25And250)
{
    Load(1);
    // 245 + 10 would be 255 and is held at 250, where a second step changes nothing. Below, 30 -
    // 10 would be 20 and is held at 25.
    view.Viewer().SetZoomPercent(245);
    view.ZoomInAction()->trigger();
    EXPECT_EQ(view.Viewer().ZoomPercent(), 250);
    view.ZoomInAction()->trigger();
    EXPECT_EQ(view.Viewer().ZoomPercent(), 250);
    EXPECT_EQ(view.PercentEdit()->text(), " 250 %");
    view.Viewer().SetZoomPercent(30);
    view.ZoomOutAction()->trigger();
    EXPECT_EQ(view.Viewer().ZoomPercent(), 25);

    // Starts from the minimum of 25, so one step gives 35, not 30.
    Key(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(view.Viewer().ZoomPercent(), 35);
    Key(Qt::Key_Plus);
    EXPECT_EQ(view.Viewer().ZoomPercent(), 35) << "only the numeric pad's plus";
    Key(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(view.Viewer().ZoomPercent(), 25);
    Key(Qt::Key_H);
    EXPECT_EQ(view.Viewer().Zoom(), ZoomMode::WholePage);
    Key(Qt::Key_B);
    EXPECT_EQ(view.Viewer().Zoom(), ZoomMode::PageWidth);
    Key(Qt::Key_S);
    EXPECT_EQ(view.Viewer().Zoom(), ZoomMode::Percent);
    EXPECT_EQ(view.Viewer().ZoomPercent(), 100);
}

TEST_F(DocViewFrmTest, PrintingPrintsThePrintArchiveWithoutPreviewAndTheScreenStays)
{
    // Set up before Print so that the dialog and the printer it reaches are the recording ones.
    test::RecordingPrinting printing;
    Load(2);
    view.Print();

    ASSERT_EQ(printing.printer.printed.size(), 1u);
    EXPECT_EQ(printing.printer.printed.front(), Pages("print", 2));
    // One dialog was run, and it saw the flag set; the next line checks that the flag is cleared
    // again afterwards.
    EXPECT_EQ(printing.dialog.previewHidden, std::vector<bool>{true});
    EXPECT_FALSE(ProcessPrintDialogState().hidePreview);
    EXPECT_EQ(view.Viewer().Pages(), Pages("screen", 2));
}

TEST_F(DocViewFrmTest, OpeningLeavesThePartUnmodifiedAndTypingANameModifiesIt)
{
    QStringList names;
    int modified = 0;
    // The callbacks are in place before the name is set and the form loaded, so a notification
    // from either step would be counted.
    view.SetOnNameChanged([&](const QString& name) { names << name; });
    view.SetOnModified([&](int) { ++modified; });
    view.SetAttachmentName("Referral");
    Load(1);
    EXPECT_FALSE(view.IsModified());
    EXPECT_EQ(modified, 0);
    EXPECT_TRUE(names.isEmpty());
    EXPECT_EQ(view.NameEdit()->text(), "Referral");

    view.NameEdit()->setFocus();
    // The key lands after the existing text and gives "Referralx", with one notification of each
    // sort.
    QTest::keyClick(view.NameEdit(), Qt::Key_X);
    EXPECT_TRUE(view.IsModified());
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(names, QStringList({"Referralx"}));
}

TEST_F(DocViewFrmTest, ABlobWithoutTwoReadableArchivesIsRefused)
{
    TZVMultiStream one;
    one.Add(WriteArchive(Pages("screen", 1)));
    QBuffer single;
    single.open(QIODevice::ReadWrite);
    one.SaveToStream(single);
    // Saving leaves the position at the end, so the buffer is rewound before it is read.
    single.seek(0);
    EXPECT_THROW(view.LoadFromStream(single), Exception);

    TZVMultiStream damaged;
    damaged.Add(WriteArchive(Pages("screen", 1)));
    // Two parts pass the count check, so here the refusal has to come from reading the second
    // archive.
    damaged.Add("QRAF not really");
    QBuffer bad;
    bad.open(QIODevice::ReadWrite);
    damaged.SaveToStream(bad);
    bad.seek(0);
    EXPECT_THROW(view.LoadFromStream(bad), Exception);
}

// What a new user of the demo opens: the printout stored with the demo's filled-in form.
TEST_F(DocViewFrmTest, TheDemoFormsStoredPrintoutShowsItsFilledInValues)
{
    QBuffer stream;
    stream.setData(DemoBloodPressureForm(QDate(2026, 12, 20)).printout);
    stream.open(QIODevice::ReadOnly);
    view.LoadFromStream(stream);
    // Must hold before the first page is taken below, as front() on an empty list is undefined.
    ASSERT_EQ(view.Viewer().PageCount(), 1);
    QStringList texts;
    // Items other than text runs are skipped.
    for (const PageItem& item : view.Viewer().Pages().Pages().front().items)
        if (const auto* run = std::get_if<TextRun>(&item))
            texts << run->text;
    for (const char* shown : {"Blood pressure follow-up", "152", "94", "2026-12-20", "Still above target despite amlodipine."})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(shown))) << shown;
    view.resize(700, 500);
    view.show();
    // Leaves a picture to look at; the test does not compare it or check that it was saved.
    view.grab().save(QStringLiteral(QOR_TEST_OUTPUT_DIR "/demo-form-printout.png"));
}

} // namespace
} // namespace qor

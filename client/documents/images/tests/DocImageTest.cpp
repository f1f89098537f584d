/*
 * Runs a TZVDocImage inside a shown window, with scripted answers in place of message boxes and
 * file dialogs. The tests load a picture encoded in memory or pick a file from a temporary folder,
 * then check what counts as modified, what is saved and how ConfirmSave treats a crop selection.
 * An answer is queued before the step that opens its dialog.
 */
#include "ImgFrameFixture.h"
#include "frDocImage.h"

namespace qor::test {
namespace {

class DocImageTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_owner.resize(900, 700);
        m_owner.show();
        // The owner widget deletes the part as its child, so the fixture has no teardown of its
        // own.
        m_part = new TZVDocImage(&m_owner);
        m_part->resize(900, 700);
        m_part->show();
    }

    void LoadStored(const QImage& picture, const QString& ink = {})
    {
        QBuffer buffer;
        buffer.setData(WriteImageFile(picture, iffPng, icNone, 0));
        buffer.open(QIODevice::ReadOnly);
        // The mode is set before loading, so that the picture arrives as a stored image.
        m_part->SetMode(imStoredImage);
        m_part->LoadFromStreamNamed(buffer, ink);
    }

    void DrawSelection()
    {
        m_part->ImageFrame().CropClick();
        QWidget* image = m_part->findChild<QWidget*>(QStringLiteral("imgImage"));
        // Dragging from (5, 5) to (25, 15) selects 25 - 5 = 20 by 15 - 5 = 10 pixels, the size the
        // crop test expects.
        QTest::mousePress(image, Qt::LeftButton, {}, {5, 5});
        QTest::mouseMove(image, {25, 15});
        QTest::mouseRelease(image, Qt::LeftButton, {}, {25, 15});
    }

    // The two fakes are declared before m_owner and are therefore destroyed after it, so they
    // outlive the widgets.
    ScriptedDialogs m_dialogs;
    FakeScanner m_scanner;
    QWidget m_owner;
    TZVDocImage* m_part = nullptr;
};

TEST_F(DocImageTest, AStoredImageIsNoChangeAndSavesBackWithItsInkText)
{
    // Answers the message that a non-empty ink text brings up during loading.
    m_dialogs.AnswerMessage(mrOk);
    LoadStored(Page(60, 40), QStringLiteral("<DrawDoc/>"));
    EXPECT_EQ(m_part->ReportName(), QStringLiteral("Document_Image"));
    EXPECT_TRUE(m_part->FillsClientArea());
    EXPECT_FALSE(m_part->IsModified());
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QString data;
    m_part->SaveToStreamNamed(out, data);
    EXPECT_EQ(data, QStringLiteral("<DrawDoc/>"));
    EXPECT_EQ(ReadImageFile(out.data()).image.size(), QSize(60, 40));
}

TEST_F(DocImageTest, ContentPutInByTheEditorCountsAsModified)
{
    LoadStored(Page(60, 40));
    m_part->ContentChanged();
    EXPECT_TRUE(m_part->IsModified());
}

TEST_F(DocImageTest, SavingWithoutASelectionGoesOn)
{
    LoadStored(Page(60, 40));
    // A marker text that shows whether ConfirmSave touches the message when there is nothing to
    // ask.
    QString message = QStringLiteral("kept");
    bool show = true;
    EXPECT_TRUE(m_part->ConfirmSave(message, show));
    EXPECT_EQ(message, QStringLiteral("kept"));
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(DocImageTest, SavingWithASelectionAnsweredNoStopsSilentlyAndDropsTheSelection)
{
    LoadStored(Page(60, 40));
    DrawSelection();
    ASSERT_TRUE(m_part->IsCropActive());
    m_dialogs.AnswerMessage(mrNo);
    QString message = QStringLiteral("Document not saved");
    bool show = true;
    EXPECT_FALSE(m_part->ConfirmSave(message, show));
    EXPECT_EQ(m_dialogs.Calls().back().text,
              QStringLiteral("Selection for cropping is active. Do you want to crop image and save?"));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_FALSE(show);
    EXPECT_FALSE(m_part->IsCropActive());
    // Answering No drops only the selection; the picture keeps its full size.
    EXPECT_EQ(m_part->ImageFrame().Image().size(), QSize(60, 40));
}

TEST_F(DocImageTest, SavingWithASelectionAnsweredYesCropsFirst)
{
    LoadStored(Page(60, 40));
    int infos = 0;
    // Set after loading, so the count of 1 below comes from the crop alone.
    m_part->SetOnImageInfo([&] { ++infos; });
    DrawSelection();
    m_dialogs.AnswerMessage(mrYes);
    QString message;
    bool show = true;
    EXPECT_TRUE(m_part->ConfirmSave(message, show));
    EXPECT_EQ(m_part->ImageFrame().Image().size(), QSize(20, 10));
    EXPECT_EQ(infos, 1);
    EXPECT_TRUE(m_part->IsImageChanged());
    EXPECT_TRUE(m_part->IsModified());
}

TEST_F(DocImageTest, APictureFileMakesThePartModified)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p.bmp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WriteImageFile(Page(30, 30), iffBmp, icNone, 0));
    // Closing writes out buffered data, so the file is complete before the frame reads it.
    file.close();
    std::vector<int> flags;
    m_part->SetOnModified([&](int flag) { flags.push_back(flag); });
    m_part->SetMode(imPictureFile);
    m_dialogs.AnswerFiles({path});
    // In picture file mode this click takes the scripted file rather than a scan.
    m_part->ImageFrame().btnScanClick();
    EXPECT_TRUE(m_part->IsModified());
    EXPECT_FALSE(flags.empty());
    EXPECT_EQ(m_part->GetFileExtension(), QStringLiteral("bmp"));
    EXPECT_TRUE(m_part->GetImageInfoText().startsWith(QStringLiteral("Image dimensions:\r\n30x30 pixels\r\n")));
}

} // namespace
} // namespace qor::test

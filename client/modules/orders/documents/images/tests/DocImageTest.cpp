/*
 * Tests the image part twice: directly, as a TZVDocImage placed in a window, and through the
 * attachment registry that creates it. The direct tests load a picture in one of the part's modes,
 * act on it with scripted dialog answers, and then read the modified flags, the picture and the
 * info text. An answer has to be queued before the call that asks for it, because the question
 * comes up inside that call. The registry tests describe an attachment in a TAttachmentSource and
 * check which mode the created frame ends up in.
 */
#include "ImgFrameFixture.h"
#include "AttachmentParts.h"
#include "frDocImage.h"

namespace qor::test {
namespace {

class DocImageTest : public testing::Test {
protected:
    // The part is a child of m_owner, which deletes it, so m_part is a plain pointer. Both get the
    // same size, which leaves room for the mouse positions used in DrawSelection.
    void SetUp() override
    {
        m_owner.resize(900, 700);
        m_owner.show();
        m_part = new TZVDocImage(&m_owner);
        m_part->resize(900, 700);
        m_part->show();
    }

    // Goes through real PNG bytes, so a test starts from the state that loading a stored row
    // leaves. The mode is set before the load. The buffer ends with this function, so the picture
    // must be read by the time LoadFromStreamNamed returns.
    void LoadStored(const QImage& picture, const QString& ink = {})
    {
        QBuffer buffer;
        buffer.setData(WriteImageFile(picture, iffPng, icNone, 0));
        buffer.open(QIODevice::ReadOnly);
        m_part->SetMode(imStoredImage);
        m_part->LoadFromStreamNamed(buffer, ink);
    }

    // Switches cropping on and drags from (5,5) to (25,15), which selects 20 x 10 pixels of the 60
    // x 40 page. The image widget is found by its object name, so renaming imgImage breaks the
    // tests that select.
    void DrawSelection()
    {
        m_part->ImageFrame().CropClick();
        QWidget* image = m_part->findChild<QWidget*>(QStringLiteral("imgImage"));
        QTest::mousePress(image, Qt::LeftButton, {}, {5, 5});
        QTest::mouseMove(image, {25, 15});
        QTest::mouseRelease(image, Qt::LeftButton, {}, {25, 15});
    }

    // Members are destroyed in reverse order, so the scripted dialogs and the scanner outlive
    // m_owner and the part inside it.
    ScriptedDialogs m_dialogs;
    FakeScanner m_scanner;
    QWidget m_owner;
    TZVDocImage* m_part = nullptr;
};

TEST_F(DocImageTest, AStoredImageIsNoChangeAndSavesBackWithItsInkText)
{
    m_dialogs.AnswerMessage(mrOk);
    LoadStored(Page(60, 40), QStringLiteral("<DrawDoc/>"));
    EXPECT_EQ(m_part->ReportName(), QStringLiteral("Document_Image"));
    EXPECT_TRUE(m_part->FillsClientArea());
    EXPECT_FALSE(m_part->IsModified());
    EXPECT_FALSE(m_part->IsStoredContentChanged());
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QString data;
    // The picture leaves through the stream and the ink text through the second argument, so both
    // are checked separately.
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
    // Both arguments can be changed by ConfirmSave; the preset text makes a change to the message
    // visible.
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
    // The message starts filled and show starts true, so an empty text and false afterwards prove
    // that ConfirmSave reset them and the caller has nothing to display.
    QString message = QStringLiteral("Document not saved");
    bool show = true;
    EXPECT_FALSE(m_part->ConfirmSave(message, show));
    EXPECT_EQ(m_dialogs.Calls().back().text,
              QStringLiteral("Selection for cropping is active. Do you want to crop image and save?"));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_FALSE(show);
    EXPECT_FALSE(m_part->IsCropActive());
    // Answering no gives up the selection only: the picture keeps its full 60 x 40 pixels.
    EXPECT_EQ(m_part->ImageFrame().Image().size(), QSize(60, 40));
}

TEST_F(DocImageTest, SavingWithASelectionAnsweredYesCropsFirst)
{
    LoadStored(Page(60, 40));
    int infos = 0;
    // Attached after the load, so the count of 1 below comes from the crop alone.
    m_part->SetOnInfoChanged([&] { ++infos; });
    DrawSelection();
    m_dialogs.AnswerMessage(mrYes);
    QString message;
    bool show = true;
    EXPECT_TRUE(m_part->ConfirmSave(message, show));
    // The drag gives 25 - 5 = 20 by 15 - 5 = 10 pixels.
    EXPECT_EQ(m_part->ImageFrame().Image().size(), QSize(20, 10));
    EXPECT_EQ(infos, 1);
    EXPECT_TRUE(m_part->IsImageChanged());
    EXPECT_TRUE(m_part->IsStoredContentChanged());
    EXPECT_TRUE(m_part->IsModified());
}

TEST_F(DocImageTest, APictureFileMakesThePartModified)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p.bmp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WriteImageFile(Page(30, 30), iffBmp, icNone, 0));
    // Closing flushes the written bytes, so the part finds the whole picture when it opens the
    // path.
    file.close();
    std::vector<int> flags;
    m_part->SetOnModified([&](int flag) { flags.push_back(flag); });
    m_part->SetMode(imPictureFile);
    // In picture file mode the scan button asks for a file, and this path is the answer.
    m_dialogs.AnswerFiles({path});
    m_part->ImageFrame().btnScanClick();
    EXPECT_TRUE(m_part->IsModified());
    EXPECT_FALSE(flags.empty());
    EXPECT_EQ(m_part->GetFileExtension(), QStringLiteral("bmp"));
    EXPECT_TRUE(m_part->GetImageInfoText().startsWith(QStringLiteral("Image dimensions:\r\n30x30 pixels\r\n")));
    EXPECT_EQ(m_part->GetInfoText(), m_part->GetImageInfoText()) << "what the editor shows";
}

class ImageKindTest : public testing::Test {
protected:
    ImageKindTest() { RegisterImageAttachmentPart(m_registry); }

    // Takes the lookup from the source in a fixed order: a picker kind of 0 or more wins, then a
    // changed source goes by its file suffix, and what remains counts as stored under type "I". An
    // unchanged source with "tif" and no picker kind therefore reaches ForStored("I", "tif").
    TAttachmentPart Make(const TAttachmentSource& source, TViewState state = TViewState::vsEdit)
    {
        const TAttachmentPartKind* kind = source.pickerKind >= 0 ? m_registry.ForPickerKind(source.pickerKind)
                                          : source.changed       ? m_registry.ForFileSuffix(source.extension)
                                                                 : m_registry.ForStored(QStringLiteral("I"), source.extension);
        EXPECT_NE(kind, nullptr);
        // EXPECT_NE records a failure but lets the function run on, so the null check is still
        // needed before create is called.
        return kind ? kind->create({&m_owner, nullptr, nullptr, state, false}, source) : TAttachmentPart{};
    }

    ScriptedDialogs m_dialogs;
    FakeScanner m_scanner;
    TAttachmentPartRegistry m_registry;
    QWidget m_owner;
};

TEST_F(ImageKindTest, AStoredRowShowsItsImageAsAStoredImage)
{
    QBuffer stored;
    stored.setData(WriteImageFile(Page(40, 30), iffTiff, icPackBits, 0));
    stored.open(QIODevice::ReadOnly);
    TAttachmentSource source;
    source.stream = &stored;
    source.extension = QStringLiteral("tif");
    const TAttachmentPart part = Make(source, TViewState::vsView);
    ASSERT_NE(part.frame, nullptr);
    EXPECT_EQ(part.nodeKind, TAttachmentNodeKind::Image);
    // The cast is unchecked and depends on the image kind creating a TZVDocImage.
    auto& image = static_cast<TZVDocImage&>(*part.frame);
    EXPECT_EQ(image.ImageFrame().Mode(), imStoredImage);
    EXPECT_EQ(image.ImageFrame().Image().size(), QSize(40, 30));
    // isVisibleTo tells whether the button would show if the frame did. isVisible would be false
    // for any button here, because m_owner is never shown.
    EXPECT_FALSE(image.ImageFrame().findChild<QWidget*>(QStringLiteral("btnCrop"))->isVisibleTo(&image.ImageFrame()));
}

TEST_F(ImageKindTest, AFileTakenInIsAPictureFileAndAnUnreadableOneIsRefused)
{
    QBuffer file;
    file.setData(WriteImageFile(Page(40, 30), iffJpeg, icJpeg, 90));
    file.open(QIODevice::ReadOnly);
    TAttachmentSource source;
    source.stream = &file;
    source.name = QStringLiteral("Photo");
    source.extension = QStringLiteral("jpg");
    // Sends Make to the suffix lookup instead of the stored one.
    source.changed = true;
    const TAttachmentPart part = Make(source);
    ASSERT_NE(part.frame, nullptr);
    auto& image = static_cast<TZVDocImage&>(*part.frame);
    EXPECT_EQ(image.ImageFrame().Mode(), imPictureFile);
    EXPECT_EQ(image.GetFileExtension(), QStringLiteral("jpg"));
    EXPECT_TRUE(image.IsModified());

    QBuffer unreadable;
    unreadable.setData("not a picture");
    unreadable.open(QIODevice::ReadOnly);
    // Name, suffix and the changed flag stay as they were, so the second Make takes the same route
    // and only the bytes differ.
    source.stream = &unreadable;
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(Make(source).frame, nullptr);
    EXPECT_TRUE(m_dialogs.Calls().back().text.startsWith(QStringLiteral("Error reading image: ")));
}

struct PickerCase {
    int pickerKind;
    int mode;
};

class ImageKindPickerTest : public ImageKindTest, public testing::WithParamInterface<PickerCase> {};

TEST_P(ImageKindPickerTest, ABlankPartTakesTheModeOfItsChooserKind)
{
    // The file mode asks for a file while the part is being created. The empty list stands for
    // choosing none, and the part must still come back in its mode. AllAnswersUsed below proves
    // that the question was really asked.
    if (GetParam().mode == imPictureFile)
        m_dialogs.AnswerFiles({});
    TAttachmentSource source;
    source.pickerKind = GetParam().pickerKind;
    const TAttachmentPart part = Make(source);
    ASSERT_NE(part.frame, nullptr);
    EXPECT_EQ(static_cast<TZVDocImage&>(*part.frame).ImageFrame().Mode(), GetParam().mode);
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ImageKindPickerTest,
                         testing::Values(PickerCase{pkScanDocument, imScannedDocument},
                                         PickerCase{pkScanUserInterface, imScannedPicture},
                                         PickerCase{pkImageFromFile, imPictureFile}));

} // namespace
} // namespace qor::test

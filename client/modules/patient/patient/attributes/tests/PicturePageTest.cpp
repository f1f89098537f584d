/*
 * Tests the picture page of the patient card, from choosing a picture to the photo record in the
 * database. A picture comes from a file or a scanner source, opens in an editor, goes to the page
 * when it is applied and is stored when the page is saved. The fixture opens a card and works the
 * page through its named controls, with a fake scanner and scripted dialog answers. Scanner
 * sources and a stored photo are set up before the page is shown, and a dialog's answer is queued
 * before the action that opens it.
 */
#include "ChildControls.h"
#include "BusMessages.h"
#include "DataSet.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "FakeScanner.h"
#include "HelpService.h"
#include "JpegCodec.h"
#include "PatientCardTestSupport.h"
#include "RegItem.h"
#include "Patientattributes2_PatientAttributes.h"
#include "SettingsPaths.h"
#include "ZVCustomSettings.h"
#include "frmPatientPropertyTab.h"
#include "frmPicture.h"
#include "ufrmPatPictureEdit.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace qor::test {
namespace {

// Indexes Pages() and is passed to ShowPage as well, so both must count pages alike. A page
// inserted before this one shifts the number.
constexpr int kPicturePage = 6;
const QString kPhoto = QStringLiteral("Photo");

// With one colour over the whole picture, a single pixel is a fair sample even after scaling and
// JPEG compression.
QImage FilledPicture(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(colour);
    return picture;
}

// Counts the key presses that reach a control.
class KeyProbe : public QObject {
public:
    // Qt runs the filter installed last on an object first. A count that stays 0 therefore means
    // the key was taken before the control's own filters ran.
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A key click also sends a release, which is not counted, so one click adds 1.
        if (event->type() == QEvent::KeyPress)
            ++presses;
        // The event goes on to the control, so watching does not change what the key does.
        return false;
    }
};

// What the photo record of a patient holds.
struct StoredPhotoRow {
    // The defaults describe a patient without a photo record. isNull is true there too, so check
    // exists to tell a missing record from one that holds NULL.
    bool exists = false;
    bool isNull = true;
    QByteArray bytes;
};

// SetUp does not open the card. Tests call ShowPicturePage themselves, after preparing whatever
// the page has to find.
class PicturePageTest : public PatientCardTest {
protected:
    void SetUp() override
    {
        PatientCardTest::SetUp();
        // New settings for each test keep a folder remembered by one test from showing up in the
        // next, where DialogPath must still read as unset.
        m_frameData.SetSettings(std::make_unique<TRegItem>());
    }

    // The card must be open. The cast result is dereferenced unchecked, so another kind of frame
    // on tab 0 would crash instead of failing a check.
    TfrmPatientattributes2PatientAttributes& Frame() const
    {
        return *qobject_cast<TfrmPatientattributes2PatientAttributes*>(card->PropertyTab().TabFrame(0));
    }
    TAttrib_Picture& PicturePage() const { return *qobject_cast<TAttrib_Picture*>(Frame().Pages().at(kPicturePage)); }
    // A control of the page; other pages have controls of the same names.
    template <typename T>
    T& PageControl(const char* name) const
    {
        // The qualified name picks the function that takes a parent to search below. Unqualified
        // Control, as used for btnOk further down, takes a name alone.
        return *test::Control<T>(PicturePage(), name);
    }
    QPushButton& Button(const char* name) const { return PageControl<QPushButton>(name); }
    QMenu& AcquireMenu() const { return PageControl<QMenu>("PopUpAcquire"); }

    // An id of 0 opens the card for a new patient.
    void ShowPicturePage(int patientId)
    {
        OpenCard(patientId);
        card->PropertyTab().ShowPage(kPicturePage);
        // Delivers what opening the page has posted, as no event loop runs between here and the
        // checks.
        QCoreApplication::sendPostedEvents();
    }

    // The patient has no photo record until StorePhoto or SavePage makes one.
    int NewStoredPatient() const
    {
        return StorePatient(NewCodeNumber(QDate(1975, 2, 3), true), QStringLiteral("Lind, Per"), QDate(1975, 2, 3));
    }
    // Goes through the facade and not through the page, so the page later finds the photo as
    // existing data. It appends a row, so it is meant for a patient who has no photo record yet.
    void StorePhoto(int patientId, const QImage& photo) const
    {
        std::unique_ptr<DataSet> row = FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetPatientPhoto, patientId);
        row->Append();
        row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
        row->FieldByName(kPhoto).SetAsBytes(EncodeJpeg(photo));
        row->Post();
        FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::SavePatientPhoto, *row);
    }
    // Asks the facade anew each time, so the answer is what was saved and not what the page holds
    // in memory.
    StoredPhotoRow StoredPhoto(int patientId) const
    {
        std::unique_ptr<DataSet> row = FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetPatientPhoto, patientId);
        if (row->IsEmpty())
            return {};
        row->First();
        const Field& field = row->FieldByName(kPhoto);
        // The bytes are read when the field is not NULL; otherwise they stay empty.
        return {true, field.IsNull(), field.IsNull() ? QByteArray() : field.AsBytes()};
    }
    // Draining uses up the recorded messages, so the answer covers what was sent since the last
    // drain. Tests that care drain first to drop the messages from opening the card.
    bool PhotoNotified()
    {
        return recorder.Drain().contains(BusText(WM_MODULE_NOTIFY, TModuleID::miPatAttributes, PatientAttributesNotify::kPhoto));
    }

    // A picture file of that size in a folder of the test's.
    QString PictureFile(int width, int height)
    {
        // The size makes the name, for example picture1200x900.png, so a second file of the same
        // size replaces the first.
        const QString path = m_folder.filePath(QStringLiteral("picture%1x%2.png").arg(width).arg(height));
        // ASSERT_TRUE needs a function returning void, so a failed save is reported here and the
        // path is returned all the same.
        EXPECT_TRUE(FilledPicture(width, height, qRgb(30, 160, 90)).save(path));
        return path;
    }
    // The answer is queued first because the dialog opens inside trigger(). An empty path gives an
    // empty file list, which stands for a cancelled dialog.
    void LoadFile(const QString& path)
    {
        dialogs.AnswerFiles(path.isEmpty() ? QStringList() : QStringList{path});
        PageControl<QAction>("LoadFile").trigger();
    }
    // Entry 0 of the menu loads a file, so source 0 is entry 1. The index must be that of a listed
    // source.
    QAction& ScannerItem(int index) const { return *AcquireMenu().actions().at(1 + index); }
    // A real click, which a disabled button ignores; the button is enabled while a picture is
    // being edited.
    void Apply() { QTest::mouseClick(&Button("btnGetPicture"), Qt::LeftButton); }

    QString DialogPathSetting() const
    {
        return TZVCustomSettings(m_frameData.Settings(), ModuleSettingsPath(TModuleID::miPatAttributes))
            .ReadString(QStringLiteral("DialogPath"), QStringLiteral("<none>"));
    }

    FakeScanner scanner;
    // The folder and the pictures in it are removed when the fixture is destroyed.
    QTemporaryDir m_folder;
};

TEST_F(PicturePageTest, IsTheLastPageWithItsControlsAndOneMenuItemPerScannerSource)
{
    scanner.AddSource(QStringLiteral("Flatbed")).AddSource(QStringLiteral("A very long scanner product name of forty"));
    ShowPicturePage(NewStoredPatient());
    EXPECT_EQ(PicturePage().Caption(), QStringLiteral("Picture"));
    EXPECT_EQ(HelpContextOf(&PicturePage()), TAttrib_Picture::kHelpContext);
    EXPECT_EQ(PageControl<QWidget>("pnlPicture").size(), QSize(180, 240));
    EXPECT_EQ(PageControl<QWidget>("pnlPictureEdit").width(), 344);
    EXPECT_EQ(Button("btnAcquire").text(), QStringLiteral("&Acquire..."));
    EXPECT_EQ(Button("btnDelete").text(), QStringLiteral("&Delete"));
    EXPECT_EQ(Button("btnEdit").text(), QStringLiteral("&Edit"));
    EXPECT_EQ(Button("btnGetPicture").text(), QStringLiteral("<< Apply"));
    const QList<QAction*> items = AcquireMenu().actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.at(0)->text(), QStringLiteral("Load from file"));
    EXPECT_EQ(items.at(1)->text(), QStringLiteral("Flatbed"));
    // The menu text keeps the first 34 characters of the source name, which cuts the word "of" in
    // half.
    EXPECT_EQ(items.at(2)->text(), QStringLiteral("A very long scanner product name o"));
    // The item carries the source's index counted from 0, so the third menu entry holds 1.
    EXPECT_EQ(items.at(2)->data().toInt(), 1);
    // Leaves the page and comes back. If the two sources were listed again, the menu would grow
    // from 3 entries to 5.
    card->PropertyTab().ShowPage(0);
    card->PropertyTab().ShowPage(kPicturePage);
    EXPECT_EQ(AcquireMenu().actions().size(), 3) << "the sources are listed once";
}

TEST_F(PicturePageTest, WithoutAScannerLibraryTheMenuOffersTheFileOnly)
{
    // A source is registered on purpose: the missing library must hide it, leaving the file entry
    // alone in the menu.
    scanner.AddSource(QStringLiteral("Flatbed"));
    scanner.SetMissing();
    ShowPicturePage(NewStoredPatient());
    ASSERT_EQ(AcquireMenu().actions().size(), 1);
    EXPECT_EQ(AcquireMenu().actions().at(0)->objectName(), QStringLiteral("LoadFile"));
}

TEST_F(PicturePageTest, ShowsTheStoredPhoto)
{
    const int patientId = NewStoredPatient();
    StorePhoto(patientId, FilledPicture(180, 240, qRgb(200, 40, 40)));
    ShowPicturePage(patientId);
    EXPECT_EQ(PicturePage().Picture().size(), QSize(180, 240));
    // JPEG loses some precision, so the red of 200 may come back as 197 to 203.
    EXPECT_NEAR(qRed(PicturePage().Picture().pixel(90, 120)), 200, 3);
    EXPECT_FALSE(PageControl<QLabel>("imgPicture").pixmap().isNull());
    // Loading a stored photo does not count as a change.
    EXPECT_FALSE(PicturePage().Modified());
}

// The first five steps act through the page's controls as a user would; Refresh calls the page
// directly.
enum class Step { LoadFile, Scan, Edit, Apply, Delete, Refresh };

// The start state and the steps, followed by the state expected after the last step: which of the
// three buttons are enabled and whether an editor exists.
struct ButtonCase {
    const char* name;
    bool storedPhoto;
    std::vector<Step> steps;
    bool edit;
    bool apply;
    // Also the expected answer of HasPicture(), which must agree with the delete button.
    bool del;
    bool editing;
};

// GoogleTest finds this overload by the argument's namespace and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const ButtonCase& c, std::ostream* os)
{
    *os << c.name;
}

// Adds the parameter to the page fixture, so the cases use the same helpers as the plain tests.
class PicturePageButtonTest : public PicturePageTest, public testing::WithParamInterface<ButtonCase> {
protected:
    void Run(Step step)
    {
        switch (step) {
        case Step::LoadFile:
            LoadFile(PictureFile(320, 200));
            break;
        case Step::Scan:
            ScannerItem(0).trigger();
            break;
        case Step::Edit:
            QTest::mouseClick(&Button("btnEdit"), Qt::LeftButton);
            break;
        case Step::Apply:
            Apply();
            break;
        case Step::Delete:
            QTest::mouseClick(&Button("btnDelete"), Qt::LeftButton);
            break;
        case Step::Refresh:
            PicturePage().RefreshPage();
            break;
        }
    }
};

TEST_P(PicturePageButtonTest, FollowTheEditingSteps)
{
    const ButtonCase& c = GetParam();
    // The one picture serves the scan step; cases without that step leave it unused.
    scanner.AddSource(QStringLiteral("Flatbed"), {FilledPicture(100, 100, qRgb(1, 2, 3))});
    const int patientId = NewStoredPatient();
    // Must come before the page is shown, since the cases expect the photo to be there from the
    // start.
    if (c.storedPhoto)
        StorePhoto(patientId, FilledPicture(180, 240, qRgb(9, 9, 9)));
    ShowPicturePage(patientId);
    for (Step step : c.steps)
        Run(step);
    EXPECT_EQ(Button("btnEdit").isEnabled(), c.edit);
    EXPECT_EQ(Button("btnGetPicture").isEnabled(), c.apply);
    EXPECT_EQ(Button("btnDelete").isEnabled(), c.del);
    EXPECT_EQ(PicturePage().HasPicture(), c.del);
    EXPECT_EQ(PicturePage().PictureEditor() != nullptr, c.editing);
}

// Read a row as name, stored photo, steps, then edit, apply, delete and editor. In "deleted while
// editing" a file is loaded and deleted again: the editor stays open and apply stays enabled, so
// the emptied picture can still be applied, while delete is disabled.
INSTANTIATE_TEST_SUITE_P(
    States, PicturePageButtonTest,
    testing::Values(ButtonCase{"start without photo", false, {}, false, false, false, false},
                    ButtonCase{"stored photo shown", true, {}, true, false, true, false},
                    ButtonCase{"file", false, {Step::LoadFile}, false, true, true, true},
                    ButtonCase{"scan", false, {Step::Scan}, false, true, true, true},
                    ButtonCase{"edit the stored photo", true, {Step::Edit}, false, true, true, true},
                    ButtonCase{"applied", false, {Step::LoadFile, Step::Apply}, true, false, false, false},
                    ButtonCase{"edit after apply", false, {Step::LoadFile, Step::Apply, Step::Edit}, false, true, true, true},
                    ButtonCase{"stored photo deleted", true, {Step::Delete}, false, false, false, false},
                    ButtonCase{"deleted while editing", false, {Step::LoadFile, Step::Delete}, false, true, false, true},
                    ButtonCase{"refresh while editing", true, {Step::Edit, Step::Refresh}, true, false, false, false},
                    ButtonCase{"refresh after a file", true, {Step::LoadFile, Step::Refresh}, true, false, true, false},
                    ButtonCase{
                        "refresh after a file without photo", false, {Step::LoadFile, Step::Refresh}, true, false, false, false}),
    [](const testing::TestParamInfo<ButtonCase>& info) {
        // Test names may not contain spaces, so "start without photo" becomes
        // "start_without_photo". Two case names that differ in punctuation alone would collide.
        std::string name = info.param.name;
        // The cast in the loop is needed because std::isalnum is undefined for negative char
        // values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST_F(PicturePageTest, AFileAppliedAndSavedIsStoredAsA180x240Jpeg)
{
    const int patientId = NewStoredPatient();
    ShowPicturePage(patientId);
    recorder.Drain();
    const QString path = PictureFile(1200, 900);
    LoadFile(path);
    ASSERT_NE(PicturePage().PictureEditor(), nullptr);
    // The picture is shrunk to a width of 1000 with its proportions kept: 1200 by 900 times 5/6 is
    // 1000 by 750.
    EXPECT_EQ(PicturePage().PictureEditor()->WorkingImage().size(), QSize(1000, 750));
    EXPECT_TRUE(PicturePage().Modified());
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().at(0).kind, DialogCall::Kind::Files);
    EXPECT_EQ(DialogPathSetting(), m_folder.path());

    Apply();
    EXPECT_EQ(PicturePage().PictureEditor(), nullptr);
    EXPECT_EQ(PicturePage().Picture().size(), QSize(180, 240));
    // Applying changes the page alone; the record is written here.
    PicturePage().SavePage();
    const StoredPhotoRow stored = StoredPhoto(patientId);
    ASSERT_TRUE(stored.exists);
    ASSERT_FALSE(stored.isNull);
    // A JPEG stream starts with these bytes, which shows that the PNG file was not stored as it
    // was.
    EXPECT_TRUE(stored.bytes.startsWith("\xFF\xD8\xFF"));
    const QImage decoded = DecodeJpeg(stored.bytes);
    EXPECT_EQ(decoded.size(), QSize(180, 240));
    EXPECT_NEAR(qGreen(decoded.pixel(90, 120)), 160, 4);
    EXPECT_TRUE(PhotoNotified());
    EXPECT_TRUE(PicturePage().Modified()) << "saving keeps the mark";
}

TEST_F(PicturePageTest, TheFileDialogStartsInTheFolderChosenLast)
{
    ShowPicturePage(NewStoredPatient());
    LoadFile(PictureFile(50, 50));
    // The second dialog is cancelled, so the remembered folder must still be the one from the
    // first choice.
    dialogs.AnswerFiles({});
    PageControl<QAction>("LoadFile").trigger();
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(DialogPathSetting(), m_folder.path());
}

TEST_F(PicturePageTest, ACancelledFileDialogLeavesThePageUnchanged)
{
    const int patientId = NewStoredPatient();
    ShowPicturePage(patientId);
    LoadFile(QString());
    EXPECT_FALSE(PicturePage().Modified());
    EXPECT_EQ(PicturePage().PictureEditor(), nullptr);
    EXPECT_EQ(DialogPathSetting(), QStringLiteral("<none>"));
    PicturePage().SavePage();
    // Saving an unmodified page inserts no record, not even one with NULL.
    EXPECT_FALSE(StoredPhoto(patientId).exists);
}

TEST_F(PicturePageTest, AFileThatIsNoPictureIsToldAndChangesNothing)
{
    ShowPicturePage(NewStoredPatient());
    // The name ends like a picture's but the content is text, so the check has to look into the
    // file.
    const QString path = m_folder.filePath(QStringLiteral("notes.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture");
    file.close();
    // Two answers in the order of use: the file dialog first, then the message box that reports
    // the error.
    dialogs.AnswerFiles({path}).AnswerMessage(mrOk);
    EXPECT_NO_THROW(PageControl<QAction>("LoadFile").trigger());
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialogs.Calls()[1].type, MsgDlgType::mtError);
    EXPECT_EQ(dialogs.Calls()[1].text, QStringLiteral("The file %1 is no picture").arg(path));
    EXPECT_FALSE(PicturePage().Modified());
    EXPECT_EQ(PicturePage().PictureEditor(), nullptr);
}

TEST_F(PicturePageTest, ADeletedPhotoIsStoredAsNull)
{
    const int patientId = NewStoredPatient();
    StorePhoto(patientId, FilledPicture(180, 240, qRgb(9, 9, 9)));
    ShowPicturePage(patientId);
    QTest::mouseClick(&Button("btnDelete"), Qt::LeftButton);
    EXPECT_TRUE(PicturePage().Picture().isNull());
    PicturePage().SavePage();
    const StoredPhotoRow stored = StoredPhoto(patientId);
    // Deleting keeps the record and sets its photo to NULL; the row itself is not removed.
    EXPECT_TRUE(stored.exists);
    EXPECT_TRUE(stored.isNull);
}

TEST_F(PicturePageTest, SavingWithoutAPhotoRecordInsertsARowWithNull)
{
    const int patientId = NewStoredPatient();
    ShowPicturePage(patientId);
    LoadFile(PictureFile(300, 300));
    // Nothing is left to store, but the page was changed, so saving inserts a row with NULL. After
    // a cancelled dialog no row appears.
    QTest::mouseClick(&Button("btnDelete"), Qt::LeftButton);
    PicturePage().SavePage();
    const StoredPhotoRow stored = StoredPhoto(patientId);
    EXPECT_TRUE(stored.exists);
    EXPECT_TRUE(stored.isNull);
}

TEST_F(PicturePageTest, AScanOfSeveralPicturesTakesTheFirst)
{
    scanner.AddSource(QStringLiteral("Flatbed"))
        .AddSource(QStringLiteral("Feeder"), {FilledPicture(300, 200, qRgb(1, 1, 1)), FilledPicture(500, 400, qRgb(2, 2, 2))});
    ShowPicturePage(NewStoredPatient());
    ScannerItem(1).trigger();
    EXPECT_EQ(scanner.Acquisitions(), QList<int>{1});
    // The source offers two pictures and one is fetched. The size of 300 by 200 below shows that
    // it is the first, and that a picture this small is not scaled.
    EXPECT_EQ(scanner.DeliveredPictures(), 1);
    EXPECT_EQ(PicturePage().ScanSourceIndex(), 1);
    ASSERT_NE(PicturePage().PictureEditor(), nullptr);
    EXPECT_EQ(PicturePage().PictureEditor()->WorkingImage().size(), QSize(300, 200));
    EXPECT_TRUE(PicturePage().Modified());
}

TEST_F(PicturePageTest, AScannerClosedWithoutAPictureLeavesThePageUnchanged)
{
    // A source without pictures behaves like a scanner window closed before scanning.
    scanner.AddSource(QStringLiteral("Flatbed"));
    ShowPicturePage(NewStoredPatient());
    ScannerItem(0).trigger();
    EXPECT_EQ(scanner.Acquisitions(), QList<int>{0});
    EXPECT_FALSE(PicturePage().Modified());
    EXPECT_EQ(PicturePage().PictureEditor(), nullptr);
}

TEST_F(PicturePageTest, ANewPatientsPhotoIsSavedForTheNewIdWithoutNotification)
{
    ShowPicturePage(0);
    ASSERT_TRUE(PicturePage().NewPatient());
    LoadFile(PictureFile(400, 400));
    Apply();
    // The patient is stored after the picture was applied, so the page has to carry the picture
    // over to an id it did not know before.
    const int patientId = NewStoredPatient();
    // Must precede SavePage, which would otherwise still work with id 0.
    PicturePage().SetPatientID(patientId);
    recorder.Drain();
    PicturePage().SavePage();
    const StoredPhotoRow stored = StoredPhoto(patientId);
    ASSERT_FALSE(stored.isNull);
    EXPECT_EQ(DecodeJpeg(stored.bytes).size(), QSize(180, 240));
    EXPECT_FALSE(PhotoNotified());
}

TEST_F(PicturePageTest, EditorKeysGoToTheShownEditorFromAnywhereOnThePage)
{
    ShowPicturePage(NewStoredPatient());
    LoadFile(PictureFile(400, 300));
    // The reference holds as long as this editor does; applying the picture would end it.
    TFramePatPictureEdit& editor = *PicturePage().PictureEditor();
    auto& image = *editor.findChild<QWidget*>(QStringLiteral("ImageEdit"));
    auto& zoom = *editor.findChild<QSlider*>(QStringLiteral("TrackZoom"));
    QPushButton& acquire = Button("btnAcquire");
    KeyProbe probe;
    acquire.installEventFilter(&probe);
    const QPoint start = image.pos();

    QTest::keyClick(&acquire, Qt::Key_Left);
    QTest::keyClick(&acquire, Qt::Key_Down);
    // Each arrow key moves the image by 2 pixels. Left lowers x and Down raises y, as y grows
    // downwards.
    EXPECT_EQ(image.pos() - start, QPoint(-2, 2));
    QTest::keyClick(&acquire, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(zoom.value(), 102);
    // The three keys were taken before they could reach the button that had been clicked.
    EXPECT_EQ(probe.presses, 0);

    QTest::keyClick(&acquire, Qt::Key_Plus);
    EXPECT_EQ(zoom.value(), 102) << "plus outside the keypad is no editor key";
    EXPECT_EQ(probe.presses, 1);
    QTest::keyClick(&Control<QPushButton>("btnOk"), Qt::Key_Left);
    EXPECT_EQ(image.pos() - start, QPoint(-2, 2)) << "keys outside the page are not taken";

    // The editor still exists but is hidden. The key now goes to the button, the second press it
    // sees, and the image stays put.
    editor.hide();
    QTest::keyClick(&acquire, Qt::Key_Left);
    EXPECT_EQ(probe.presses, 2);
    EXPECT_EQ(image.pos() - start, QPoint(-2, 2));
}

TEST_F(PicturePageTest, AfterApplyingTheKeysBehaveNormally)
{
    ShowPicturePage(NewStoredPatient());
    LoadFile(PictureFile(400, 300));
    // Applying closes the editor, so an arrow key reaches the button again.
    Apply();
    KeyProbe probe;
    Button("btnAcquire").installEventFilter(&probe);
    QTest::keyClick(&Button("btnAcquire"), Qt::Key_Right);
    EXPECT_EQ(probe.presses, 1);
}

} // namespace
} // namespace qor::test

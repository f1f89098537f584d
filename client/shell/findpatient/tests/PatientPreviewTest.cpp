/*
 * Checks the patient preview by reading back the text document it renders: the header columns, the
 * caption and value rows and the photo cell. Most tests store a patient, call ShowPatientPreview
 * with the id and compare the layout table. A row appears only when the patient has data for it,
 * in the order family doctor, address, telephone, and a deceased patient gets one row of its own.
 * A photo goes into column 3, merged over the rows, unless ShowPictures is off.
 */
#include "DateUtils.h"
#include "FindPatientTestSupport.h"
#include "FramesetSettings.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "UPatientPreview.h"

#include <QImage>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <gtest/gtest.h>

#include <optional>

namespace qor {
namespace {

using test::SearchedPatient;
using test::TestPatient;

// Selects from the first to the last cursor position of the cell. Several paragraphs would come
// back joined by Qt's paragraph separator, so padding lines show up in the text as well.
QString CellText(const QTextTable& table, int row, int column)
{
    const QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// Walks the paragraphs up to the cell's last position; without that bound next() would run on into
// the following cell. An empty cell counts as 1, as it still holds one block.
int BlockCount(const QTextTable& table, int row, int column)
{
    const QTextTableCell cell = table.cellAt(row, column);
    int count = 0;
    for (QTextBlock block = cell.firstCursorPosition().block();
         block.isValid() && block.position() <= cell.lastCursorPosition().position(); block = block.next())
        ++count;
    return count;
}

// The image put into the cell; none when it holds none.
std::optional<QTextImageFormat> ImageIn(const QTextTable& table, int row, int column)
{
    const QTextTableCell cell = table.cellAt(row, column);
    for (QTextBlock block = cell.firstCursorPosition().block();
         block.isValid() && block.position() <= cell.lastCursorPosition().position(); block = block.next()) {
        // An image is a fragment whose character format is an image format, so plain text
        // comparison would not find it. The first one met is returned.
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().isImageFormat())
                return fragment.fragment().charFormat().toImageFormat();
        }
    }
    return std::nullopt;
}

class PatientPreviewTest : public test::FindPatientTest {
protected:
    // Caption and value of each row.
    QList<QPair<QString, QString>> Rows() const
    {
        // Dereferences the table, so the preview must have been filled before.
        const QTextTable& table = *m_preview.LayoutTable();
        QList<QPair<QString, QString>> rows;
        for (int row = 0; row < table.rows(); ++row)
            rows.append(
                {CellText(table, row, TfrmPreViewRich::CaptionColumn), CellText(table, row, TfrmPreViewRich::ValueColumn)});
        return rows;
    }
    QString HeadText(int column) const { return m_preview.Head()->GetColumn(column)->Text(); }
    // Must be called before the preview is shown, because the setting decides whether the photo is
    // fetched.
    void ShowPictures(bool show) { Settings().WriteBool(QStringLiteral("ShowPictures"), show); }

    QString UnitName() { return m_frameData.UnitName(); }

    TfrmPreViewRich m_preview;
};

TEST_F(PatientPreviewTest, ShowsHeaderFamilyDoctorAddressAndTelephone)
{
    // SearchedPatient brings the birth date, 2 January 1970, that is expected in the second header
    // column.
    TestPatient patient = SearchedPatient(QStringLiteral("Berg, Eva"), QStringLiteral("F"));
    patient.title = QStringLiteral("Fru");
    patient.address1 = QStringLiteral("Storgatan 1");
    patient.zipCode = QStringLiteral("172 31");
    patient.city = QStringLiteral("Sundbyberg");
    patient.country = QStringLiteral("Sverige");
    patient.homePhone = QStringLiteral("08-555 12 34");
    patient.fdUserId = Ids().madsUserId;
    patient.fdUnitId = m_frameData.UnitID();
    // A term id: its text, "Smoking", opens the family doctor row, followed by the unit name and,
    // after a comma, the doctor.
    patient.fdStatus = Ids().smokingTermId;
    ShowPatientPreview(m_preview, AddPatient(patient));

    EXPECT_EQ(m_preview.Head()->ColCount(), 3);
    // The title is put before the name with one blank.
    EXPECT_EQ(HeadText(0), QStringLiteral("Fru Berg, Eva"));
    EXPECT_EQ(HeadText(1), DateToShortStr(false, QDate(1970, 1, 2).startOfDay()));
    EXPECT_EQ(Rows(), (QList<QPair<QString, QString>>{
                          {QStringLiteral("Family doctor:"),
                           QStringLiteral("Smoking ") + UnitName() + QStringLiteral(", Overlæge Mads Kjærgaard-Holm")},
                          {QStringLiteral("Adress:"), QStringLiteral("Storgatan 1, 172 31, Sundbyberg, Sverige")},
                          {QStringLiteral("Telephone number:"), QStringLiteral("08-555 12 34")}}));
    EXPECT_FALSE(m_preview.RichView()->isHidden());
}

// An image of -1 means that the header has no icon at all, which HasImage must confirm.
struct SexCase {
    const char* sex;
    int image;
};

class PreviewSexTest : public PatientPreviewTest, public ::testing::WithParamInterface<SexCase> {};

TEST_P(PreviewSexTest, TheSexGivesTheHeaderIcon)
{
    ShowPatientPreview(m_preview, AddPatient(SearchedPatient(QStringLiteral("Dahl, Kim"), QString::fromLatin1(GetParam().sex))));
    EXPECT_EQ(m_preview.Head()->ImageIndex(), GetParam().image);
    EXPECT_EQ(m_preview.Head()->HasImage(), GetParam().image >= 0);
}

// "U" shares image 33 with "F"; only an empty sex leaves the icon out.
INSTANTIATE_TEST_SUITE_P(Sexes, PreviewSexTest,
                         ::testing::Values(SexCase{"M", 32}, SexCase{"F", 33}, SexCase{"U", 33}, SexCase{"", -1}));

// An empty "shown" means that no address row may appear.
struct AddressCase {
    const char* address1;
    const char* zipCode;
    const char* city;
    const char* country;
    const char* shown;
};

class PreviewAddressTest : public PatientPreviewTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(PreviewAddressTest, JoinsTheAddressPartsThatAreThere)
{
    const AddressCase& given = GetParam();
    TestPatient patient = SearchedPatient(QStringLiteral("Ek, Per"));
    patient.address1 = QString::fromUtf8(given.address1);
    patient.zipCode = QString::fromUtf8(given.zipCode);
    patient.city = QString::fromUtf8(given.city);
    patient.country = QString::fromUtf8(given.country);
    // Gives every case a second kind of row, so the table exists even when all address parts are
    // empty and the telephone row then stands alone.
    patient.homePhone = QStringLiteral("123");
    ShowPatientPreview(m_preview, AddPatient(patient));

    const QList<QPair<QString, QString>> rows = Rows();
    if (*given.shown)
        EXPECT_EQ(rows.first(), qMakePair(QStringLiteral("Adress:"), QString::fromUtf8(given.shown)));
    else
        EXPECT_EQ(rows, (QList<QPair<QString, QString>>{{QStringLiteral("Telephone number:"), QStringLiteral("123")}}));
}

// Missing parts must leave no stray separator: "Vägen 1", no zip code, "Solna" and "Sverige"
// become "Vägen 1, Solna, Sverige".
INSTANTIATE_TEST_SUITE_P(Parts, PreviewAddressTest,
                         ::testing::Values(AddressCase{"", "", "Solna", "", "Solna"},
                                           AddressCase{"Vägen 1", "", "Solna", "Sverige", "Vägen 1, Solna, Sverige"},
                                           AddressCase{"", "171 64", "", "", "171 64"}, AddressCase{"", "", "", "", ""}));

TEST_F(PatientPreviewTest, ADeceasedPatientShowsOnlyTheDeceasedRow)
{
    TestPatient patient = SearchedPatient(QStringLiteral("Holm, Stig"), QStringLiteral("M"));
    // Address, telephone and unit are filled in so that their absence below is due to the death
    // alone.
    patient.address1 = QStringLiteral("Storgatan 1");
    patient.homePhone = QStringLiteral("08-1");
    patient.fdUnitId = m_frameData.UnitID();
    patient.deceased = true;
    patient.deceasedDate = QDate(2023, 11, 4);
    ShowPatientPreview(m_preview, AddPatient(patient));

    EXPECT_EQ(HeadText(0), QStringLiteral("Holm, Stig"));
    // The birth date is left out of the header too.
    EXPECT_EQ(HeadText(1), QString());
    EXPECT_EQ(Rows(), (QList<QPair<QString, QString>>{
                          {QStringLiteral("Deceased"),
                           QStringLiteral("Patient deceased ") + DateToShortStr(false, QDate(2023, 11, 4).startOfDay())}}));
}

TEST_F(PatientPreviewTest, AFamilyDoctorUnitAloneIsABlankAndTheUnitName)
{
    TestPatient patient = SearchedPatient(QStringLiteral("Lund, Ola"));
    patient.fdUnitId = m_frameData.UnitID();
    patient.fdStatus = 999999;
    ShowPatientPreview(m_preview, AddPatient(patient));
    // The status gives no text here, but the blank between status and unit name remains; without a
    // doctor there is no comma part.
    EXPECT_EQ(Rows(), (QList<QPair<QString, QString>>{{QStringLiteral("Family doctor:"), u' ' + UnitName()}}));
}

TEST_F(PatientPreviewTest, WithoutShowPicturesNoPhotoIsAskedFor)
{
    TestPatient patient = SearchedPatient(QStringLiteral("Nord, Ida"));
    // Provides one text row, so that cell (0, 3) can be looked at below.
    patient.homePhone = QStringLiteral("1");
    const int patientID = AddPatient(patient);
    AddPhoto(patientID, QImage(30, 40, QImage::Format_RGB32));
    ShowPictures(false);
    // Drops the calls made while the data was set up, so the count covers the preview only. The
    // photo exists, hence zero calls can only come from the setting.
    Calls().Forget();
    ShowPatientPreview(m_preview, patientID);
    EXPECT_EQ(Calls().CallsOf(QStringLiteral("GetPhoto")), 0);
    EXPECT_FALSE(ImageIn(*m_preview.LayoutTable(), 0, 3).has_value());
}

// linesAdded counts the blank paragraphs added to the last value cell beyond its own text.
struct PaddingCase {
    int rows;
    int linesAdded;
};

class PreviewPhotoTest : public PatientPreviewTest, public ::testing::WithParamInterface<PaddingCase> {};

// One, two or three text rows beside the photo; the last one is padded to the photo's height.
TEST_P(PreviewPhotoTest, PadsTheLastRowAndPutsThePhotoIntoTheMergedLastColumn)
{
    const PaddingCase& given = GetParam();
    TestPatient patient = SearchedPatient(QStringLiteral("Sund, Lo"));
    patient.homePhone = QStringLiteral("1");
    // The telephone is always the last row; the address and then the family doctor are added above
    // it, so the padded cell is the telephone's in each case.
    if (given.rows > 1)
        patient.city = QStringLiteral("Solna");
    if (given.rows > 2)
        patient.fdUnitId = m_frameData.UnitID();
    const int patientID = AddPatient(patient);
    QImage picture(180, 240, QImage::Format_RGB32);
    picture.fill(Qt::red);
    AddPhoto(patientID, picture);
    ShowPatientPreview(m_preview, patientID);

    const QTextTable& table = *m_preview.LayoutTable();
    ASSERT_EQ(table.rows(), given.rows);
    // Rows and padding always add up to five lines: 1 + 4, 2 + 3 and 3 + 2. The extra 1 here is
    // the paragraph holding the telephone number.
    EXPECT_EQ(BlockCount(table, given.rows - 1, TfrmPreViewRich::ValueColumn), 1 + given.linesAdded);
    EXPECT_EQ(table.cellAt(0, 3).rowSpan(), given.rows);
    const std::optional<QTextImageFormat> image = ImageIn(table, 0, 3);
    ASSERT_TRUE(image.has_value());
    // The cell refers to the picture only by name; the pixels are a resource of the document and
    // have to be fetched from there.
    const QImage shown =
        m_preview.RichView()->document()->resource(QTextDocument::ImageResource, QUrl(image->name())).value<QImage>();
    // The 180 by 240 picture is scaled by 0.4 to 72 by 96, keeping its proportions, and the last
    // column is fixed to the same 72.
    EXPECT_EQ(shown.size(), QSize(72, 96));
    EXPECT_EQ(table.format().columnWidthConstraints().last(), QTextLength(QTextLength::FixedLength, 72));
}

INSTANTIATE_TEST_SUITE_P(RowCounts, PreviewPhotoTest, ::testing::Values(PaddingCase{1, 4}, PaddingCase{2, 3}, PaddingCase{3, 2}));

TEST_F(PatientPreviewTest, APhotoWithoutTextRowsGetsAnEmptyFirstRow)
{
    // Has no doctor, address or telephone, so no text row would be made and the photo would have
    // no row to sit in.
    const int patientID = AddPatient(SearchedPatient(QStringLiteral("Tall, Bo")));
    AddPhoto(patientID, QImage(50, 50, QImage::Format_RGB32));
    ShowPatientPreview(m_preview, patientID);

    const QTextTable& table = *m_preview.LayoutTable();
    ASSERT_EQ(table.rows(), 1);
    EXPECT_EQ(CellText(table, 0, TfrmPreViewRich::CaptionColumn), QString());
    // One paragraph, so the row made for the photo is not padded.
    EXPECT_EQ(BlockCount(table, 0, TfrmPreViewRich::ValueColumn), 1);
    EXPECT_TRUE(ImageIn(table, 0, 3).has_value());
}

TEST_F(PatientPreviewTest, APageShowsThePhotoBesideItsRows)
{
    const int patientID = AddPatient(SearchedPatient(QStringLiteral("Vik, Al")));
    AddPhoto(patientID, QImage(50, 50, QImage::Format_RGB32));
    m_preview.BeginLoad();
    m_preview.AddTextRow(QStringLiteral("Ward"), QStringLiteral("4B"));
    m_preview.AddTextRow(QStringLiteral("Bed"), QStringLiteral("12"));
    TZVGetPatientFrame page;
    // Must come after the rows and before EndLoad. The 2 is the number of rows already added, over
    // which the photo cell is merged.
    page.ShowPatientPhoto(2, patientID, m_preview);
    m_preview.EndLoad();

    EXPECT_EQ(m_preview.LayoutTable()->cellAt(0, 3).rowSpan(), 2);
    EXPECT_TRUE(ImageIn(*m_preview.LayoutTable(), 0, 3).has_value());
}

} // namespace
} // namespace qor

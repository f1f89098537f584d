/*
 * Fills a preview with a patient's head line, a few captioned rows and the photo.
 * ShowPatientPreview writes the text first, because the number of rows written decides how far the
 * photo cell spans and how much padding it needs. AddPatientPhotoToPreview then loads the JPEG,
 * scales it to a fixed size and puts it into the merged last column. Missing values and missing
 * photos leave their part out without an error.
 */
#include "UPatientPreview.h"

#include "CommonIcons.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "UserFramesetSettings.h"
#include "ZVFrameData.h"

#include <QImage>
#include <QPainter>
#include <QTextBrowser>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace qor {

namespace {

// These two are positions in the image list that CommonImageIcons returns, so they must change
// together with that list.
constexpr int kMaleImage = 32;
constexpr int kOtherSexImage = 33;
constexpr int kHeadColumns = 3;
constexpr QSize kPhotoSize(72, 96);
// The height of one text row and the part of the photo that needs no padding.
constexpr int kRowHeight = 15;
constexpr int kPhotoOverhang = 30;

// An unknown sex gives -1, which is no position in the image list; each text other than exactly
// "M" gets the second icon.
int SexImage(const QString& sex)
{
    if (sex.isEmpty())
        return -1;
    return sex == QLatin1String("M") ? kMaleImage : kOtherSexImage;
}

QString TitledName(const QString& title, const QString& name)
{
    return title.isEmpty() ? name : title + u' ' + name;
}

// The non-empty parts, joined by ", ".
QString JoinedParts(const QStringList& parts)
{
    QStringList present;
    for (const QString& part : parts) {
        if (!part.isEmpty())
            present.append(part);
    }
    return present.join(QStringLiteral(", "));
}

// Joins status, unit and doctor name, each taken only when its id is positive and its text is
// found. Without a unit and a doctor the result is empty even if a status is set, and WriteRows
// then leaves the row out.
QString FamilyDoctorText(TZVFrameData& frameData, const TZVPatient& patient)
{
    if (patient.fdUserId <= 0 && patient.fdUnitId <= 0)
        return {};
    QString text;
    if (patient.fdStatus > 0) {
        if (const TzvTerm* status = frameData.GetTerm(patient.fdStatus))
            text = status->termName;
    }
    if (patient.fdUnitId > 0) {
        const QString unitName = frameData.GetUnit(patient.fdUnitId).name;
        if (!unitName.isEmpty())
            text += u' ' + unitName;
    }
    if (patient.fdUserId > 0) {
        const TZVPerson& doctor = frameData.GetUserByUserID(patient.fdUserId);
        const QString doctorText = TitledName(doctor.Title(), doctor.Name());
        if (!doctorText.isEmpty())
            text += QStringLiteral(", ") + doctorText;
    }
    return text;
}

void FillHead(TfrmPreViewRich& preview, int sexImage, const QString& nameText, const QString& secondText)
{
    TZVPanelHead& head = *preview.Head();
    head.SetCols(kHeadColumns);
    head.SetImages(CommonImageIcons());
    head.SetImageIndex(sexImage);
    head.GetColumn(0)->SetText(nameText);
    head.GetColumn(1)->SetText(secondText);
    head.update();
}

// The rows written, from row 0.
int WriteRows(TfrmPreViewRich& preview, const QList<QPair<QString, QString>>& rows)
{
    // Counts rows written, not rows offered, so the table has no gaps: with an empty first value
    // the second pair lands in row 0.
    int written = 0;
    for (const auto& [caption, value] : rows) {
        if (value.isEmpty())
            continue;
        preview.SetTextRow(written, caption, value);
        ++written;
    }
    return written;
}

// No record, a null field and bytes that do not decode as JPEG all give no photo, so the caller
// has a single case to handle.
std::optional<QImage> LoadPhoto(int patientID)
{
    TZVFrameData& frameData = SessionFrameData();
    const std::unique_ptr<DataSet> photo = FacadeProxy::Call(frameData.Facade(), FrameSetFacade::GetPhoto, patientID);
    if (photo->IsEmpty())
        return std::nullopt;
    photo->First();
    const Field* field = photo->FindField(QStringLiteral("Photo"));
    if (!field || field->IsNull())
        return std::nullopt;
    QImage jpeg;
    if (!jpeg.loadFromData(field->AsBytes(), "JPEG"))
        return std::nullopt;
    return jpeg;
}

QImage StretchedPhoto(const QImage& jpeg)
{
    QImage picture(kPhotoSize, QImage::Format_ARGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawing into the whole rectangle ignores the photo's proportions. It also covers every pixel
    // of the new image, whose contents are undefined until then.
    painter.drawImage(picture.rect(), jpeg);
    return picture;
}

void SetLastColumnWidth(QTextTable& table, int width)
{
    QTextTableFormat format = table.format();
    // The constraints come as a copy, so they must be put back into the format and the format into
    // the table. The list must not be empty, since its last entry is replaced.
    QList<QTextLength> widths = format.columnWidthConstraints();
    widths.last() = QTextLength(QTextLength::FixedLength, width);
    format.setColumnWidthConstraints(widths);
    table.setFormat(format);
}

void AddEmptyLine(QTextTable& table, int row, int column)
{
    // A new block at the end of the cell makes the row one text line higher without changing the
    // value shown.
    QTextCursor cursor = table.cellAt(row, column).lastCursorPosition();
    cursor.insertBlock();
}

void PutPicture(TfrmPreViewRich& preview, QTextTable& table, int rowSpan, int patientID, const QImage& picture)
{
    const int column = table.columns() - 1;
    // One cell across all the text rows lets the picture stand beside them instead of stretching
    // the first row.
    table.mergeCells(0, column, rowSpan, 1);
    const QTextTableCell cell = table.cellAt(0, column);
    QTextCursor cursor = cell.firstCursorPosition();
    // Selects and removes whatever the merged cell holds, so the picture is its only content.
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    const QUrl name(QStringLiteral("qorpatientphoto:%1").arg(patientID));
    // The image format refers to the picture by name alone, so the picture must be registered in
    // the same document under exactly that name. The patient id keeps the names of different
    // patients apart.
    preview.RichView()->document()->addResource(QTextDocument::ImageResource, name, picture);
    QTextImageFormat format;
    format.setName(name.toString());
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    cursor.insertImage(format);
}

} // namespace

void ShowPatientPreview(TfrmPreViewRich& preview, int patientID)
{
    TZVFrameData& frameData = SessionFrameData();
    const TZVPatient patient = frameData.GetPatient(patientID);
    const int sexImage = SexImage(patient.Sex());
    preview.BeginLoad();
    const QString nameText = TitledName(patient.Title(), patient.Name());

    int rowCount = 0;
    if (patient.Deceased()) {
        // A deceased patient's head shows no code number, and the single row replaces the contact
        // rows.
        FillHead(preview, sexImage, nameText, QString());
        rowCount = WriteRows(preview, {{QStringLiteral("Deceased"),
                                        QStringLiteral("Patient deceased ") + DateToShortStr(false, patient.DeceasedDate())}});
    } else {
        const QString address = JoinedParts({patient.address1, patient.zipCode, patient.city, patient.country});
        const QString codeText = patient.GetDisplayCodeNumber();
        const QString familyDoctor = FamilyDoctorText(frameData, patient);
        FillHead(preview, sexImage, nameText, codeText);
        rowCount = WriteRows(preview, {{QStringLiteral("Family doctor:"), familyDoctor},
                                       {QStringLiteral("Adress:"), address},
                                       {QStringLiteral("Telephone number:"), patient.homePhone}});
    }
    // Still between BeginLoad and EndLoad, so text and photo belong to one load.
    AddPatientPhotoToPreview(preview, patientID, rowCount);
    preview.EndLoad();
}

void AddPatientPhotoToPreview(TfrmPreViewRich& preview, int patientID, int rowCount)
{
    if (!UserShowsPictures())
        return;
    const std::optional<QImage> jpeg = LoadPhoto(patientID);
    if (!jpeg)
        return;
    const QImage picture = StretchedPhoto(*jpeg);
    QTextTable& table = *preview.LayoutTable();
    SetLastColumnWidth(table, picture.width());
    if (rowCount > 0) {
        // Padding stops at 96 - 30 = 66: three rows start at 45 and get two empty lines (45, 60),
        // one row gets four (15, 30, 45, 60), five rows need none. The lines go into the last
        // written row.
        for (int height = kRowHeight * rowCount; height < picture.height() - kPhotoOverhang; height += kRowHeight)
            AddEmptyLine(table, rowCount - 1, TfrmPreViewRich::ValueColumn);
    } else {
        // Without any text an empty row is written to hold the picture, which is why the span
        // below is at least 1.
        preview.SetTextRow(0, QString(), QString());
    }
    PutPicture(preview, table, std::max(rowCount, 1), patientID, picture);
}

} // namespace qor

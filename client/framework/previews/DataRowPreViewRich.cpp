/*
 * Fills the five-column header of a data row's preview, either piece by piece through the setters
 * or in one go from a dataset's current record. Both ways end in the same setters, which write
 * into the head's columns. The date, the time flag and the signing state are also kept as members,
 * because the date text depends on two of them and the signing state can be asked for later.
 */
#include "DataRowPreViewRich.h"

#include "DataSet.h"
#include "DateUtils.h"
#include "PanelHead.h"
#include "SignState.h"
#include "ZVFrameData.h"

namespace qor {

namespace {

// Folds a missing field and a null one into nullptr, so the readers below fall back to 0, false or
// an invalid date.
const Field* NonNullField(const DataSet& dataSet, const char* name)
{
    const Field* field = dataSet.FindField(QString::fromLatin1(name));
    return field && !field->IsNull() ? field : nullptr;
}

int IntegerOf(const DataSet& dataSet, const char* name)
{
    const Field* field = NonNullField(dataSet, name);
    return field ? field->AsInteger() : 0;
}

bool BooleanOf(const DataSet& dataSet, const char* name)
{
    const Field* field = NonNullField(dataSet, name);
    return field && field->AsBoolean();
}

QDateTime DateTimeOf(const DataSet& dataSet, const char* name)
{
    const Field* field = NonNullField(dataSet, name);
    return field ? field->AsDateTime() : QDateTime();
}

QString UserNameOf(int userDataId)
{
    TZVFrameData* frameData = FrameData();
    return frameData ? frameData->GetUserByDataID(userDataId).Name() : QString();
}

} // namespace

TfrmDataRowPreViewRich::TfrmDataRowPreViewRich(QWidget* owner) : TfrmPreViewRich(owner)
{
    setObjectName(QStringLiteral("frmDataRowPreViewRich"));
    // The columns must exist before any setter runs, since GetColumn throws for a missing one.
    // With stretch 3 against 1 for the other four, the caption claims 3 of 7 shares.
    Head()->SetCols(HeadColumnCount);
    Head()->SetColumnStretch(CaptionColumn, 3);
}

void TfrmDataRowPreViewRich::SetImages(const QList<QIcon>& images)
{
    Head()->SetImages(images);
}

void TfrmDataRowPreViewRich::SetImageIndex(int index)
{
    Head()->SetImageIndex(index);
}

void TfrmDataRowPreViewRich::SetModuleImage(int index)
{
    Head()->SetModuleImage(index);
}

void TfrmDataRowPreViewRich::SetCaption(const QString& caption)
{
    Head()->GetColumn(CaptionColumn)->SetText(caption);
}

void TfrmDataRowPreViewRich::SetDataDate(const QDateTime& dataDate)
{
    m_dataDate = dataDate;
    ShowDate();
}

void TfrmDataRowPreViewRich::SetUseTime(bool useTime)
{
    m_useTime = useTime;
    ShowDate();
}

void TfrmDataRowPreViewRich::ShowDate()
{
    Head()->GetColumn(DateColumn)->SetText(DateToShortStr(m_useTime, m_dataDate));
}

void TfrmDataRowPreViewRich::SetOwnerText(const QString& owner)
{
    Head()->GetColumn(OwnerColumn)->SetText(owner);
}

void TfrmDataRowPreViewRich::SetPrivate(bool isPrivate)
{
    Head()->GetColumn(PrivateColumn)->SetText(isPrivate ? tr("Private") : QString());
}

void TfrmDataRowPreViewRich::SetSignStateImage(int index)
{
    m_signStateImage = index;
    // An index of 3 reaches the column as -1, which hides its image, while SignStateImage() still
    // reports 3. The index counts in the column's own images, not in those SetImages gives the
    // head.
    Head()->GetColumn(SignStateColumn)->SetImageIndex(index == kUnsignedImage ? -1 : index);
}

void TfrmDataRowPreViewRich::LoadHeaderFromDataSet(const DataSet& dataSet)
{
    const bool draft = BooleanOf(dataSet, "Draft");
    // Set directly because SetDataDate on the next line draws the date; going through SetUseTime
    // would first draw the previous record's date.
    m_useTime = BooleanOf(dataSet, "UseTime");
    SetDataDate(DateTimeOf(dataSet, "DataDate"));
    SetPrivate(BooleanOf(dataSet, "Private"));
    SetDeleted(BooleanOf(dataSet, "Deleted"));
    SetOwnerText(UserNameOf(IntegerOf(dataSet, "OwnedBy")));
    SetSignStateImage(GetSignStateImageIndex(IntegerOf(dataSet, "Version"), IntegerOf(dataSet, "FirstSignedVersion"),
                                             IntegerOf(dataSet, "SignedBy"), draft));
}

} // namespace qor

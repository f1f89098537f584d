/*
 * Carries a template period over the clipboard as a small fixed-size record, with the period's
 * name as plain text beside it. Copying stores ids instead of the period itself, so pasting looks
 * the period up again in the given source and can come back without one.
 */
#include "TemplateClipboard.h"

#include "ZVPlanners.h"

#include <QClipboard>
#include <QDataStream>
#include <QListView>
#include <QMimeData>

#include <cmath>

namespace qor {

// The order of the writes is the format, and Decode must read in the same order: three ids of 4
// bytes, a double of 8 and the flag make 12 + 8 + 1 = 21 bytes. QDataStream defaults to
// big-endian, hence the explicit byte order on both sides.
QByteArray TTemplatePeriodRecord::Encode() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    stream << TmPeriodID << ColumnID << UnitID << FromDate << Flag;
    return bytes;
}

std::optional<TTemplatePeriodRecord> TTemplatePeriodRecord::Decode(const QByteArray& bytes)
{
    if (bytes.size() != kSize)
        return std::nullopt;
    QDataStream stream(bytes);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    TTemplatePeriodRecord record;
    stream >> record.TmPeriodID >> record.ColumnID >> record.UnitID >> record.FromDate >> record.Flag;
    return record;
}

void CopyTemplatePeriod(QClipboard& clipboard, const TzvTemplatePeriod& period, quint8 flag)
{
    TTemplatePeriodRecord record;
    record.TmPeriodID = period.TmPeriodID;
    record.ColumnID = period.ResourceID();
    record.UnitID = period.UnitID;
    // Drops the time of day: 45000.75 is stored as 45000.
    record.FromDate = std::floor(period.FromDate());
    record.Flag = flag;
    auto* data = new QMimeData;
    data->setText(period.Name());
    data->setData(QString::fromLatin1(kPlannerTemplateMimeType), record.Encode());
    // The clipboard takes ownership of data.
    clipboard.setMimeData(data);
}

std::optional<TPastedTemplatePeriod> PasteTemplatePeriod(const QClipboard& clipboard, const TZVPlannerSource& source)
{
    const QMimeData* data = clipboard.mimeData();
    if (!data || !data->hasFormat(QString::fromLatin1(kPlannerTemplateMimeType)))
        return std::nullopt;
    const auto record = TTemplatePeriodRecord::Decode(data->data(QString::fromLatin1(kPlannerTemplateMimeType)));
    if (!record)
        return std::nullopt;
    // A readable record whose period is gone still gives a result, with a null Period; callers
    // must check both levels.
    return TPastedTemplatePeriod{source.FindPeriodByID(record->TmPeriodID), record->Flag};
}

// Checks only that the format is present, not the record's size, so PasteTemplatePeriod can still
// return nothing afterwards.
bool CanPasteTemplatePeriod(const QClipboard& clipboard, const QWidget& control)
{
    const QMimeData* data = clipboard.mimeData();
    return qobject_cast<const QListView*>(&control) && data && data->hasFormat(QString::fromLatin1(kPlannerTemplateMimeType));
}

} // namespace qor

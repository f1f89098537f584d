#pragma once

#include <QtGlobal>

#include <QByteArray>
#include <QString>

#include <optional>

class QClipboard;
class QWidget;

namespace qor {

class TZVPlannerSource;
class TzvTemplatePeriod;

// The clipboard format of a copied schedule-template period.
inline constexpr char kPlannerTemplateMimeType[] = "application/x-qor-planner-template";

// What the clipboard carries of a period: 21 bytes, little-endian: period id, column id and unit
// id (signed 32 bits), the date part of the period's start (a day-count double) and the writer's
// flag byte.
struct TTemplatePeriodRecord {
    static constexpr int kSize = 21;

    qint32 TmPeriodID = 0;
    qint32 ColumnID = 0;
    qint32 UnitID = 0;
    double FromDate = 0;
    quint8 Flag = 0;

    QByteArray Encode() const;
    // None for a block of another size.
    static std::optional<TTemplatePeriodRecord> Decode(const QByteArray& bytes);
};

// Puts the period's record under the planner format and its name as text on the clipboard.
void CopyTemplatePeriod(QClipboard& clipboard, const TzvTemplatePeriod& period, quint8 flag);

// The pasted period: the source's period of the record's id (nullptr when the source no longer
// holds it) and the record's flag.
struct TPastedTemplatePeriod {
    TzvTemplatePeriod* Period = nullptr;
    quint8 Flag = 0;
};

// None when the clipboard holds no readable period record.
std::optional<TPastedTemplatePeriod> PasteTemplatePeriod(const QClipboard& clipboard, const TZVPlannerSource& source);

// Whether a period can be pasted onto the control: a list view and a period on the clipboard.
bool CanPasteTemplatePeriod(const QClipboard& clipboard, const QWidget& control);

} // namespace qor

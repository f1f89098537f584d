/*
 * Translates between the stored letters, the numeric kinds and the user's texts for prescription
 * output and dispense intervals, and works out limits from them. The combo fillers store the
 * numeric kind as item data, which SetIntervalSpinLimit later reads back. The constant tables are
 * indexed by enum value, so their order and the enums must change together. Sent versions are
 * fetched from the server and then classified by a function that needs only a data set.
 */
#include "PrescriptionSvCommon.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "PrescSVFacade.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSpinBox>

#include <array>

namespace qor {

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation and returns the source text.
QString Tr(const char* text)
{
    return QCoreApplication::translate("PrescriptionSvCommon", text);
}

struct PeriodTexts {
    QChar letter;
    const char* singular;
    const char* plural;
};

// Indexed by kind minus ipDay, so the rows must follow the order of TIntervalPeriodKind.
constexpr std::array<PeriodTexts, 3> kPeriods{{
    {u'D', QT_TRANSLATE_NOOP("PrescriptionSvCommon", "day"), QT_TRANSLATE_NOOP("PrescriptionSvCommon", "days")},
    {u'W', QT_TRANSLATE_NOOP("PrescriptionSvCommon", "week"), QT_TRANSLATE_NOOP("PrescriptionSvCommon", "weeks")},
    {u'M', QT_TRANSLATE_NOOP("PrescriptionSvCommon", "month"), QT_TRANSLATE_NOOP("PrescriptionSvCommon", "months")},
}};

QString PeriodText(const PeriodTexts& period, int count)
{
    return Tr(count < 2 ? period.singular : period.plural);
}

// Indexed by TPrescOutputType, from otNone to otEPrescription.
constexpr std::array<QChar, 4> kOutputLetters{u'N', u'P', u'T', u'E'};

} // namespace

void FillOutputTypeCombo(QComboBox& combo, int kind)
{
    combo.clear();
    combo.addItem(Tr("None"), int(otNone));
    combo.addItem(Tr("Printer"), int(otPrinter));
    combo.addItem(Tr("Telephone prescription"), int(otTelephone));
    if (kind < 2)
        combo.addItem(Tr("e-Prescription"), int(otEPrescription));
}

QString OutputTypeLetter(int outputType)
{
    // Guards the array index: a number outside the enum gives "N", just like otNone.
    const bool known = outputType >= otPrinter && outputType <= otEPrescription;
    return QString(kOutputLetters[known ? outputType : otNone]);
}

int OutputTypeFromLetter(const QString& letter)
{
    for (int type = otPrinter; type <= otEPrescription; ++type)
        if (letter == kOutputLetters[type])
            return type;
    return otNone;
}

void FillIntervalPeriodCombo(QComboBox& combo, int count)
{
    // Must be read before clear, which resets the index to -1. Keeping the position works because
    // the items come in the same order for every count; only singular and plural differ.
    const int selected = combo.currentIndex();
    combo.clear();
    if (count >= 1)
        for (int kind = ipDay; kind <= ipMonth; ++kind)
            combo.addItem(PeriodText(kPeriods[kind - ipDay], count), kind);
    if (combo.count() == 0)
        return;
    combo.setCurrentIndex(selected > 0 && selected < combo.count() ? selected : 0);
}

QString IntervalPeriodText(const QString& letter, int count)
{
    for (const PeriodTexts& period : kPeriods)
        if (letter == period.letter)
            return PeriodText(period, count);
    return QString();
}

void SetIntervalSpinLimit(const QComboBox& periodCombo, QSpinBox& intervalSpin)
{
    if (periodCombo.currentIndex() < 0)
        return;
    // Setting a lower maximum also pulls the spin's current value down: 100 days becomes 52 when
    // weeks are chosen.
    static constexpr std::array<int, 3> kLimits{366, 52, 12};
    const int kind = periodCombo.currentData().toInt();
    if (kind >= ipDay && kind <= ipMonth)
        intervalSpin.setMaximum(kLimits[kind - ipDay]);
}

bool IsDispenseIntervalWithinYear(int dispenses, int interval, int periodKind, const QDate& startDate)
{
    if (dispenses < 2 || interval < 2)
        return true;
    // The first dispense is on the start date, so only the gaps count: 5 dispenses 3 months apart
    // span 12 months. That ends exactly one year later, which the comparison below still accepts.
    // An unknown period kind leaves the last date at the start and passes.
    const int steps = (dispenses - 1) * interval;
    QDate last = startDate;
    if (periodKind == ipDay)
        last = startDate.addDays(steps);
    else if (periodKind == ipWeek)
        last = startDate.addDays(7 * qint64(steps));
    else if (periodKind == ipMonth)
        last = startDate.addMonths(steps);
    return startDate.addYears(1) >= last;
}

QString NumberWord(int n)
{
    static constexpr std::array<const char*, 12> kWords{
        QT_TRANSLATE_NOOP("PrescriptionSvCommon", "One"),    QT_TRANSLATE_NOOP("PrescriptionSvCommon", "Two"),
        QT_TRANSLATE_NOOP("PrescriptionSvCommon", "Three"),  QT_TRANSLATE_NOOP("PrescriptionSvCommon", "Four"),
        QT_TRANSLATE_NOOP("PrescriptionSvCommon", "Five"),   QT_TRANSLATE_NOOP("PrescriptionSvCommon", "Six"),
        QT_TRANSLATE_NOOP("PrescriptionSvCommon", "Seven"),  QT_TRANSLATE_NOOP("PrescriptionSvCommon", "Eight"),
        QT_TRANSLATE_NOOP("PrescriptionSvCommon", "Nine"),   QT_TRANSLATE_NOOP("PrescriptionSvCommon", "Ten"),
        QT_TRANSLATE_NOOP("PrescriptionSvCommon", "Eleven"), QT_TRANSLATE_NOOP("PrescriptionSvCommon", "Twelve")};
    return n >= 1 && n <= 12 ? Tr(kWords[n - 1]) : QString();
}

int SentVersionState(DataSet& sentVersions, int version)
{
    if (sentVersions.IsEmpty())
        return 0;
    // Moves the data set's cursor: it stops on the matching row, or past the last one when no row
    // matches.
    for (sentVersions.First(); !sentVersions.Eof(); sentVersions.Next())
        if (sentVersions.FieldByName(QStringLiteral("Version")).AsInteger() == version)
            return 2;
    return 1;
}

int GetSentVersionState(const FacadeSession& session, int dataRowId, int version)
{
    const std::unique_ptr<DataSet> sent = FacadeProxy::Call(session, PrescSVFacade::GetSentVersions, dataRowId);
    return SentVersionState(*sent, version);
}

} // namespace qor

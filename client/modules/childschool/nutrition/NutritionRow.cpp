/*
 * Turns the stored values of a nutrition record into flags, list positions and translated texts. A
 * kind's enum value is the index into the field names, the display names and the flags alike, so a
 * record's six booleans become a TNutritionFlags array and then one joined text. Occasions work
 * the same way by list position, with one table of codes and one of texts. The tables are matched
 * by index alone, so a new entry must go to the same place in each of them.
 */
#include "NutritionRow.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "NutritionFacade.h"

#include <QCoreApplication>

namespace qor {

namespace {

using namespace NutritionFacade::Fields;

// Must equal the context written out in the QT_TRANSLATE_NOOP entries below, or translate() finds
// no translation and returns the source text.
const char* const kContext = "TZVNutritionData";

const char* const kKindNames[kNutritionKindCount] = {
    QT_TRANSLATE_NOOP("TZVNutritionData", "Breast milk"), QT_TRANSLATE_NOOP("TZVNutritionData", "Mother´s milk substitute"),
    QT_TRANSLATE_NOOP("TZVNutritionData", "Normal diet"), QT_TRANSLATE_NOOP("TZVNutritionData", "Special diet"),
    QT_TRANSLATE_NOOP("TZVNutritionData", "D-vitamines"), QT_TRANSLATE_NOOP("TZVNutritionData", "Other")};

// Same order as OccasionCodes(), because OccasionText() looks a position up in the codes and uses
// it here.
const char* const kOccasionNames[] = {"",
                                      QT_TRANSLATE_NOOP("TZVNutritionData", "1 week"),
                                      QT_TRANSLATE_NOOP("TZVNutritionData", "2 month"),
                                      QT_TRANSLATE_NOOP("TZVNutritionData", "4 month"),
                                      QT_TRANSLATE_NOOP("TZVNutritionData", "6 month"),
                                      QT_TRANSLATE_NOOP("TZVNutritionData", "9 month"),
                                      QT_TRANSLATE_NOOP("TZVNutritionData", "12 month")};

int KindIndex(TNutritionKind kind)
{
    return int(kind);
}

} // namespace

const QString& NutritionKindField(TNutritionKind kind)
{
    return kKinds.at(KindIndex(kind));
}

QString NutritionKindName(TNutritionKind kind)
{
    return QCoreApplication::translate(kContext, kKindNames[KindIndex(kind)]);
}

TNutritionFlags NutritionFlagsOf(const DataSet& row)
{
    TNutritionFlags flags{};
    for (TNutritionKind kind : kNutritionKinds)
        flags[size_t(KindIndex(kind))] = row.FieldByName(NutritionKindField(kind)).AsBoolean();
    return flags;
}

QString NutritionKindsText(const TNutritionFlags& flags)
{
    QStringList names;
    for (TNutritionKind kind : kNutritionKinds)
        if (flags[size_t(KindIndex(kind))])
            names << NutritionKindName(kind);
    return names.join(QStringLiteral(", "));
}

const QStringList& OccasionCodes()
{
    static const QStringList codes = {QString(),
                                      QStringLiteral("1W"),
                                      QStringLiteral("2M"),
                                      QStringLiteral("4M"),
                                      QStringLiteral("6M"),
                                      QStringLiteral("9M"),
                                      QStringLiteral("12M")};
    return codes;
}

int OccasionPosition(const QString& code)
{
    // indexOf() answers -1 for an unknown code and qMax() lifts that to 0, so the result can index
    // both lists: "6M" gives 4, "3M" gives 0.
    return code.isEmpty() ? 0 : qMax(0, OccasionCodes().indexOf(code));
}

QString OccasionText(const QString& code)
{
    return OccasionTexts().at(OccasionPosition(code));
}

QStringList OccasionTexts()
{
    // Built anew on each call, so the texts follow the translator installed at that moment.
    QStringList texts;
    for (const char* name : kOccasionNames)
        texts << QCoreApplication::translate(kContext, name);
    return texts;
}

} // namespace qor

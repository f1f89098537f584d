/*
 * Describes the growth rows, the parents' data and the day entries as lists of named, typed
 * fields, with two local helpers fixing the type of measurements and stages. The functions read no
 * state and build a new value on each call.
 */
#include "GrowthFacade.h"

#include "FieldDefBuilders.h"

namespace qor::GrowthFacade {

namespace {

// Measurements kept exactly to their decimals.
FieldDef Measure(const QString& name)
{
    return {name, FieldType::Currency};
}

FieldDef Stage(const QString& name)
{
    return {name, FieldType::SmallInt};
}

} // namespace

DataRowModule GrowthModule()
{
    using namespace Fields;
    using namespace FieldDefBuilders;
    // Designated initializers must keep the member order of DataRowModule. Each status text is one
    // character wide, enough for a mark such as "+".
    return {.coClass = kCoClass,
            .table = QStringLiteral("growth_rows"),
            .fields = {Measure(kHeight), Measure(kWeight), Measure(kHeadCirc), Stage(kPH), Text(kPHStatus, kStatusSize),
                       Stage(kBG), Text(kBGStatus, kStatusSize), Flag(kBack), Flag(kMenarche), Moment(kMenarcheDate),
                       Integer(kTestisLeft), Integer(kTestisRight), Memo(kComment)},
            .moduleId = kGrowthModuleID};
}

QList<FieldDef> ParentDataFields()
{
    using namespace Fields;
    using namespace FieldDefBuilders;
    // GAWeeks and GADays stay separate whole numbers, for instance 39 and 4.
    return {Integer(kPatientID), Integer(kGAWeeks),      Integer(kGADays),       Measure(kFatherHeight), Measure(kFatherWeight),
            Measure(kFatherHC),  Measure(kMotherHeight), Measure(kMotherWeight), Measure(kMotherHC)};
}

QList<FieldDef> DayEntryFields()
{
    using namespace FieldDefBuilders;
    return {Moment(Fields::kDataDate), Text(Fields::kName, kNameSize)};
}

} // namespace qor::GrowthFacade

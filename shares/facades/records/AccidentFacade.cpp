/*
 * Describes an accident's data row for the data-row engine and gives the columns of its body-part
 * and term rows.
 */
#include "AccidentFacade.h"

#include "FieldDefBuilders.h"

namespace qor::AccidentFacade {

using namespace FieldDefBuilders;

DataRowModule AccidentModule()
{
    using namespace Fields;
    // Fields::kBodyPartText is left out: body parts are rows of their own, and that text belongs
    // to the list form.
    return {.coClass = kCoClass,
            .table = QStringLiteral("accident_rows"),
            .fields = {Moment(kDateOfAccident), Integer(kEvent), Text(kEventText, kTermTextSize), Integer(kSiteOfAccident),
                       Text(kSiteOfAccidentText, kTermTextSize), Integer(kCircumstance), Text(kCircumstanceText, kTermTextSize),
                       Text(kComment, kCommentSize)},
            .moduleId = kAccidentModuleID};
}

QList<FieldDef> BodyPartFieldDefs()
{
    return {Integer(BodyPartFields::kBodyPart), Text(BodyPartFields::kBodyPartText, kTermTextSize)};
}

QList<FieldDef> TermFieldDefs()
{
    // kTermTextSize also sizes EventText and its siblings, so a 100-character name fits there.
    return {Integer(TermFields::kTermID), Text(TermFields::kTermName, kTermTextSize)};
}

} // namespace qor::AccidentFacade

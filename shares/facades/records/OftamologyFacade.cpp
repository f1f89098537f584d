/*
 * Assembles the data-row description of an eye examination, generating the fields of both eyes
 * from one list of base names so that the two sides cannot drift apart.
 */
#include "OftamologyFacade.h"

#include "FieldDefBuilders.h"

namespace qor::OftamologyFacade {

DataRowModule OftamologyModule()
{
    using namespace Fields;
    using namespace FieldDefBuilders;
    QList<FieldDef> fields;
    // Each pass calls one prefix function through its pointer, so kSPH becomes "RightSPH" first
    // and "LeftSPH" second. A field added in this loop appears twice in the row, once per eye.
    for (const auto side : {&Right, &Left})
        fields << Integer(side(kVisualWithoutGlasses)) << Text(side(kVisualWithoutGlassesText), kTermTextSize)
               << Integer(side(kVisualWithGlasses)) << Text(side(kVisualWithGlassesText), kTermTextSize) << Decimal(side(kSPH))
               << Decimal(side(kCYL)) << Decimal(side(kAXE)) << Integer(side(kAdditionSPH))
               << Text(side(kAdditionSPHText), kTermTextSize) << Decimal(side(kKeratometryK1)) << Decimal(side(kKeratometryK2))
               << Decimal(side(kPachymetry)) << Integer(side(kIOP));
    // Added after the loop and without a prefix, since they belong to the whole examination: 13
    // fields per eye plus these two make 28.
    fields << Integer(kDiagnose) << Memo(kComment);
    return {.coClass = kCoClass, .table = QStringLiteral("oftamology_rows"), .fields = fields, .moduleId = kOftamologyModuleID};
}

} // namespace qor::OftamologyFacade

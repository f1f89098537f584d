/*
 * Describes the stored certificate row and the smaller recordsets around it: employers, relatives
 * and the patient columns of a worklist. SickLeaveLvModule ties the co-class, the table and the
 * field list together in one description, while the other functions return bare field lists. The
 * functions share only the name and size constants of the header.
 */
#include "SickLeaveLvFacade.h"

#include "FieldDefBuilders.h"

namespace qor::SickLeaveLvFacade {

using namespace FieldDefBuilders;

DataRowModule SickLeaveLvModule()
{
    using namespace Fields;
    // ExtensionType shares the one-character limit of FormType. Comment is a memo and takes no
    // size, unlike the texts around it.
    return {.coClass = kCoClass,
            .table = QStringLiteral("sickleavelv_rows"),
            .fields = {Text(kFormType, kFormTypeSize),
                       Flag(kExtension),
                       Integer(kOriginDataRowID),
                       Integer(kSequence),
                       Integer(kSequenceYear),
                       Integer(kWorkStatus),
                       Integer(kCauseOfDisability),
                       Moment(kFirstDisabilityDate),
                       Moment(kStartDate),
                       Moment(kEndDate),
                       Text(kExtensionSeqID, kCodeSize),
                       Text(kExtensionType, kFormTypeSize),
                       Moment(kForwardDate),
                       Text(kForwardTo, kTextSize),
                       Text(kChildCodeNumber, kCodeSize),
                       Text(kChildName, kTextSize),
                       Text(kPreliminaryCode, kCodeSize),
                       Text(kPreliminaryDiagnose, kTextSize),
                       Text(kSecondaryCode, kCodeSize),
                       Text(kSecondaryDiagnose, kTextSize),
                       Memo(kComment),
                       Integer(kEmployerID),
                       Text(kEmployerName, kTextSize)},
            .moduleId = kSickLeaveLvModuleID};
}

QList<FieldDef> EmployerFields()
{
    using namespace Fields;
    // The employer's name is Name here but EmployerName in a certificate row, while EmployerID is
    // spelt the same in both.
    return {Flag(kMainEmployer), Text(kName, kTextSize), Integer(kEmployerID), Moment(kHiredFrom), Moment(kHiredTo)};
}

QList<FieldDef> RelativeFields()
{
    using namespace Fields;
    // Name and CodeNumber have the same limits as ChildName and ChildCodeNumber of the
    // certificate, 200 and 20, so a relative's values fit there uncut.
    return {Text(kName, kTextSize), Integer(kRelativeTypeID), Text(kCodeNumber, kCodeSize)};
}

QList<FieldDef> WorklistPatientFields()
{
    using namespace Fields;
    // A worklist row carries these next to the certificate fields, so no name here may repeat one
    // listed in SickLeaveLvModule.
    return {Text(kPatientName, kTextSize),
            Text(kCodeNumber, 40),
            Text(kCodeNumberType, 10),
            Moment(kBirthDate),
            Integer(kAgeInYears),
            Text(kCareOf, 50),
            Text(kAddress1, 50),
            Text(kAddress2, 50),
            Text(kZipCode, 10),
            Text(kCity, 50),
            Integer(kNumberOfDays)};
}

} // namespace qor::SickLeaveLvFacade

#pragma once

#include "QorMessageTypes.h"

namespace qor::QorMessage {

// "QorPrescriptionInt": one prescription of the international edition.
class TXMLQorPrescriptionInt : public TXMLRefType {
public:
    using TXMLRefType::TXMLRefType;

    QOR_XML_TEXT(Name, Strength, Form, ShortForm, AtcCode, Dosage, Package)
    QOR_XML_INTEGER(Quantity)
    QOR_XML_BOOLEAN(Substitute)
    QOR_XML_INTEGER(Iteration)
    QOR_XML_ELEMENT(TXMLDiagnosisType, Diagnosis)
    QOR_XML_INTEGER(Reimbursment)
    QOR_XML_TEXT(DrugID, PackageID)
};

// A prescription record of the international edition.
struct PrescriptionIntMessage {
    // The prescription is sent only to a receiver address id above 0.
    int receiverAddressId = 0;
    QString name;
    QString strength;
    QString form;
    QString shortForm;
    QString atcCode;
    QString dosage;
    QString package;
    int quantity = 0;
    bool substitute = false;
    int iteration = 0;
    int reimbursement = 0;
    QString drugId;
    QString packageId;
    QString diagnosisCode;
    QString diagnosisName;
};

// Fills the body in the module's order: Name, the texts that are set, Quantity, Substitute,
// Iteration, Reimbursment, DrugID and PackageID when set, then Diagnosis when it has a code
// or a name. Without a receiver address it throws MessageContentError "Address missing".
void FillQorPrescriptionInt(TXMLQorPrescriptionInt body, const PrescriptionIntMessage& prescription);

} // namespace qor::QorMessage

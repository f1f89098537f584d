#pragma once

#include "QorDocument.h"

namespace qor::QorMessage {

// "QorGeneralReferral": a document body that refers the patient to another care provider.
class TXMLQorGeneralReferral : public TXMLQorDocumentType {
public:
    using TXMLQorDocumentType::TXMLQorDocumentType;

    QOR_XML_TEXT(Anamnesis, PreviousExamination, QuestionAtIssue, ReferralComment)
    QOR_XML_LIST(TXMLDiagnosisTypeList, Diagnosis)
    QOR_XML_BOOLEAN(Urgent)
};

} // namespace qor::QorMessage

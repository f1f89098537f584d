#pragma once

#include <QList>
#include <QString>

namespace qor {

struct FacadeSession;

// One diagnosis a module message announces.
struct TMessageDiagnosis {
    QString Code;
    QString Name;

    bool operator==(const TMessageDiagnosis&) const = default;
};

// The diagnoses of a "QorModuleMessage" about the patient, in document order; none for a message
// about another patient or a text that is no such message.
QList<TMessageDiagnosis> PatientDiagnoses(const QString& messageText, int patientId);

// "Add diagnosis / Confim claim": one of the diagnoses put on one of the patient's claims whose
// line the caller is the responsible care provider of, confirming it when "&Confirm claim" is
// ticked. Nothing is shown without diagnoses or claims. Facade errors pass out.
void OfferClaimDiagnosis(const FacadeSession& session, int patientId, const QList<TMessageDiagnosis>& diagnoses);

} // namespace qor

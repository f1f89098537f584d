#pragma once

#include "FacadeSession.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace qor {

class TPatCodeNumber;
class TPatientCardView;
class TPatientSummaryData;
class TZVPatient;

// For each character of the name, whether it belongs to the call name that NMark marks (first
// character: the number of the first marked word, second: how many words, 0 meaning to the end);
// only the words after the first comma count. A null or empty mark, or one that is not digits,
// marks nothing.
QList<bool> MarkedCallNameCharacters(const QString& name, const QVariant& nmark);

// Writes the patient attributes part of the patient card into the card view from loaded summary
// data: deceased, double registration, demographics, personal terms, more addresses, family
// doctor, codes, relatives, employers, former patient ids and comments. Term lists and the
// double-registration master are read from the server; relatives' code numbers are looked up
// with the classifier. A photo that is not a JPEG is left out.
class TPatientSummaryPreview {
public:
    TPatientSummaryPreview(TPatientSummaryData& data, TPatCodeNumber& codeNumbers, const FacadeSession& session);

    // patient: the party's patient (deceased and its date).
    void Write(TPatientCardView& view, const TZVPatient& patient);

private:
    TPatientSummaryData& m_data;
    TPatCodeNumber& m_codeNumbers;
    FacadeSession m_session;
};

} // namespace qor

/*
 * Builds the text from the patient's data and the link's row and module IDs, one "<#KEY>=value"
 * line each, such as "<#SEND_P_ID>=42".
 */
#include "SendToLines.h"

#include "DataRowLinks.h"
#include "DateUtils.h"
#include "ZVPerson.h"

#include <QLocale>
#include <QStringList>

namespace qor {

// The patient must be the one link.PatientID names, as SendToExtModule ensures; the two are not
// compared here. The last line has no line break after it.
QString SendToLines(const TZVPerson& patient, const TZVDataRowLink& link)
{
    const QDateTime& birth = patient.BirthDate();
    return QStringList{
        QStringLiteral("<#SEND_P_NAME>=") + patient.Name(),
        QStringLiteral("<#SEND_P_BIRTHDATE>=") + DateToShortStr(false, birth),
        QStringLiteral("<#SEND_P_CODENUMBER>=") + patient.CodeNumber(),
        QStringLiteral("<#SEND_P_CODENUMBER_TYPE>=") + patient.CodeNumberType(),
        QStringLiteral("<#SEND_P_ID>=") + QString::number(patient.ID()),
        QStringLiteral("<#SEND_P_SEX>=") + patient.Sex(),
        QStringLiteral("<#SEND_DATAROWID>=") + QString::number(link.DataRowID),
        QStringLiteral("<#SEND_MODULEID>=") + QString::number(ModuleIDToInt(link.ModuleID)),
    }
        .join(u'\n');
}

} // namespace qor

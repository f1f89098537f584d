#include "DiagnosePicking.h"

#include "DataSetField.h"
#include "DataSetRecord.h"
#include "DiagnoseFacade.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"

#include <QCoreApplication>

namespace qor {

namespace {

using namespace DiagnoseFacade;

QString Tr(const char* text)
{
    return QCoreApplication::translate("DiagnosePicking", text);
}

bool IsSexLetter(const QString& sex)
{
    return sex.startsWith(u'F') || sex.startsWith(u'M');
}

} // namespace

std::unique_ptr<DataSet> SearchRegister(const FacadeSession& session, int diaListId, const QString& text, bool fullText)
{
    const QString trimmed = text.trimmed();
    const qsizetype blank = trimmed.indexOf(u' ');
    const QString code = blank < 0 ? trimmed : trimmed.left(blank);
    std::unique_ptr<DataSet> found = FacadeProxy::Call(session, SearchDiagnoseItems, diaListId, code, QString(), fullText);
    if (found->IsEmpty())
        return FacadeProxy::Call(session, SearchDiagnoseItems, diaListId, QString(), trimmed, fullText);
    if (blank >= 0) {
        const QString tail = trimmed.mid(blank + 1);
        found->SetFilter([tail, fullText](const Record& record) {
            const QString name = record[Fields::kName].AsString();
            return fullText ? name.contains(tail, Qt::CaseInsensitive) : name.startsWith(tail, Qt::CaseInsensitive);
        });
        found->SetFiltered(true);
    }
    found->First();
    return found;
}

std::optional<QString> GenderQuestion(const QString& itemSex, const QString& patientSex)
{
    const QString item = itemSex.trimmed();
    const QString patient = patientSex.trimmed();
    if (item.isEmpty() || patient.isEmpty() || !IsSexLetter(item) || !IsSexLetter(patient) || item == patient)
        return std::nullopt;
    return Tr("This diagnosis is gender-specific for ") + (item.startsWith(u'M') ? Tr("males") : Tr("females")) +
           QStringLiteral(".\r\n") + Tr("The patient is ") + (patient.startsWith(u'M') ? Tr("male") : Tr("female")) +
           QStringLiteral(".\r\n") + Tr("Do you wish to continue ?");
}

bool ConfirmGender(const QString& itemSex, const QString& patientSex)
{
    const std::optional<QString> question = GenderQuestion(itemSex, patientSex);
    return !question || MessageDlgWithCaption(Tr("Gender-specific diagnosis"), *question, MsgDlgType::mtWarning, mbYes | mbNo,
                                              mbNo, 0) == mrYes;
}

} // namespace qor

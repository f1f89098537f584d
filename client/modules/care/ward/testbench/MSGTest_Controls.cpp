/*
 * Reads integers from fields, turns context bits into text, asks for a save file and shows
 * exceptions as error boxes.
 */
#include "MSGTest_Controls.h"

#include "DialogService.h"
#include "Error.h"
#include "MessageDialogs.h"
#include "ModuleContexts.h"

namespace qor {

int FieldInteger(const QLineEdit& field)
{
    bool ok = false;
    // Blanks around the number are accepted, so " 42 " gives 42; an empty field, "4x" or a number
    // too large for int clears ok and throws.
    const int number = field.text().trimmed().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(field.text()));
    return number;
}

QString ModuleTypeText(int contexts)
{
    const struct {
        ModuleContexts bit;
        const char* text;
    } names[] = {{kContextMyWork, "User, "},           {kContextCasebook, "Casebook, "},
                 {kContextPatientAdm, "PatientAdm, "}, {kContextPatientSearch, "GetPatient, "},
                 {kContextMiniPanels, "Mini, "},       {kContextSettings, "Settings, "}};
    QString text;
    // Names follow the table's order: kContextCasebook | kContextMyWork gives "User, Casebook, "
    // with the separator left at the end.
    for (const auto& name : names)
        if (contexts & name.bit)
            text += QString::fromLatin1(name.text);
    return text;
}

QString ChooseSaveFile(const QString& fileName, const QString& filter)
{
    FileRequest request;
    request.kind = FileRequest::Kind::Save;
    request.directory = fileName;
    request.filter = filter;
    // value(0) turns an empty answer into an empty string, where plain indexing would be out of
    // range.
    return Dialogs().ChooseFiles(request).value(0);
}

void RunShowingError(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        ShowMessageDlg(QString::fromUtf8(error.what()), MsgDlgType::mtError, mbOK);
    }
}

} // namespace qor

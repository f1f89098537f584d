#pragma once

#include "ModuleIds.h"
#include "ParamList.h"

#include <QString>
#include <QUuid>

namespace qor {

// A predefined command whose text the caller runs through a container.
class TZVCustomDefinedMacroCommand {
public:
    virtual ~TZVCustomDefinedMacroCommand() = default;
    virtual QString GetCommandText() const = 0;
};

// Opens the web-browser overview on a URL: "url", "ca" (when set) and "pa" ("-k" unless the URL
// path is shown, then "-s" when silent).
class TZVURLMacroCommand : public TZVCustomDefinedMacroCommand {
public:
    void SetURL(const QString& url) { m_url = url; }
    void SetCaption(const QString& caption) { m_caption = caption; }
    void SetHideURLPath(bool hide) { m_hideURLPath = hide; }
    void SetSilent(bool silent) { m_silent = silent; }

    QString GetCommandText() const override;

private:
    QString m_url;
    QString m_caption;
    bool m_hideURLPath = true;
    bool m_silent = false;
};

// Runs a report of a plug-in library: module miReport, mcEdit, vsEdit, "DllID", "RunParam"
// (-1 none) and "BtnState" (left out when empty).
class TZVRunReportMacroCommand : public TZVCustomDefinedMacroCommand {
public:
    void SetDllID(const QUuid& dllID) { m_dllID = dllID; }
    void SetRunParam(int runParam) { m_runParam = runParam; }
    void SetButtonState(const QString& buttonState) { m_buttonState = buttonState; }

    QString GetCommandText() const override;

private:
    QUuid m_dllID;
    int m_runParam = -1;
    QString m_buttonState;
};

// Opens the patient-attribute editor at one module's page: miPatAttribContainer, mcEdit, vsEdit,
// "ModuleID" the module's text form, then the parameters added to Params().
class TZVEditPatientInfoMacroCommand : public TZVCustomDefinedMacroCommand {
public:
    void SetModuleID(TModuleID moduleID) { m_moduleID = moduleID; }
    TZVParamList& Params() { return m_params; }

    QString GetCommandText() const override;

private:
    TModuleID m_moduleID = TModuleID::miNone;
    TZVParamList m_params;
};

// Opens the patient-attribute overview of a patient in the patient administration container
// (journal type -100); empty for patient ids below 1.
class TZVViewPatientInfoMacroCommand : public TZVCustomDefinedMacroCommand {
public:
    void SetPatientID(int patientID) { m_patientID = patientID; }

    QString GetCommandText() const override;

private:
    int m_patientID = -1;
};

} // namespace qor

#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace qor {

// The page "DefinedCommands": builds the framework's predefined commands (URL, report, and from
// the page "Div" the patient-information editor) into one field whose "Execute" runs it.
class TMSGTestDefinedCommandsPage : public QWidget {
    Q_OBJECT

public:
    using TRunCommand = std::function<void(const QString& commandText)>;

    explicit TMSGTestDefinedCommandsPage(TRunCommand run, QWidget* owner = nullptr);

    QLineEdit& CommandField() const { return *m_edtDefCommandStr; }
    // The group "EditPatientInfo", shown on another page; its command lands in this page's field.
    QGroupBox* BuildEditPatientInfoGroup(QWidget* owner);

    void MakeURLCommand();
    void MakeReportCommand();
    void MakeEditPatientInfoCommand();
    void Execute();

private:
    QGroupBox* BuildURLGroup();
    QGroupBox* BuildReportGroup();

    TRunCommand m_run;
    QLineEdit* m_edtDefCommandStr;
    QLineEdit* m_edtURL;
    QLineEdit* m_edtURLCaption;
    QCheckBox* m_chkHideUrlPath;
    QCheckBox* m_chkNavigateSilent;
    QLineEdit* m_edtGuid;
    QLineEdit* m_edtRunParam;
    QLineEdit* m_edtModuleID = nullptr;
    QLineEdit* m_edtOptionParam = nullptr;
};

} // namespace qor

#pragma once

#include "EcModuleSettingsXML.h"
#include "ZVStoredPosForm.h"

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QTabWidget;

namespace qor {

class DataSet;

// "Edit economy application": the application's name, main and status item types and the 46
// settings of its settings document on five pages.
class TZVEditEcModule : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVEditEcModule(QWidget* owner = nullptr);

    // The main item type choice offers the normal item types, the status choice all; an
    // inactive one is shown in brackets. Both start on the empty entry.
    void SetItemTypes(DataSet& itemTypes);
    void LoadRow(DataSet& row);
    // Completes the document with its defaults and shows it; "Agreement" only for SWEPRIVATE.
    void LoadSettings(const IXMLEcModuleCommonSettings& settings);
    // Every setting from its control into the document.
    void StoreSettings(TXMLEcModuleCommonSettings& settings) const;
    // The item types into the row being edited, null for the empty entry.
    void StoreRow(DataSet& row) const;
    void UpdateControlStates();

    QTabWidget* PageControl = nullptr;
    QWidget* TabAgreement = nullptr;
    QLineEdit* EditName = nullptr;
    QComboBox* ComboBoxMainItemType = nullptr;
    QComboBox* ComboBoxStatusItemType = nullptr;
    QCheckBox* CheckBoxShowQorUnit = nullptr;
    QCheckBox* CheckBoxShowRespCareProv = nullptr;
    QCheckBox* CheckBoxQorUnitMandatory = nullptr;
    QCheckBox* CheckBoxResetAndPopQorUnit = nullptr;
    QCheckBox* CheckBoxCareLiableMandatory = nullptr;
    QCheckBox* CheckBoxGroupClaimBasis = nullptr;
    QComboBox* ComboBoxAppType = nullptr;
    QComboBox* ComboBoxSubSystem = nullptr;
    QComboBox* ComboBoxArticleDiagnosis = nullptr;
    QComboBox* ComboBoxDiagnosisRequired = nullptr;

private:
    using Settings = TXMLEcModuleCommonSettings;
    struct Entry {
        QString text;
        int value;
    };
    QCheckBox* AddCheck(QFormLayout& layout, const QString& caption, const QString& name, bool (Settings::*get)() const,
                        void (Settings::*set)(const bool&));
    QLineEdit* AddText(QFormLayout& layout, const QString& label, const QString& name, QString (Settings::*get)() const,
                       void (Settings::*set)(const QString&));
    void AddAge(QFormLayout& layout, const QString& label, const QString& name, int (Settings::*get)() const,
                void (Settings::*set)(const int&));
    QComboBox* AddChoice(QFormLayout& layout, const QString& label, const QString& name, const QList<Entry>& entries,
                         int (Settings::*get)() const, void (Settings::*set)(const int&));
    QComboBox* AddTextChoice(QFormLayout& layout, const QString& label, const QString& name, const QStringList& entries,
                             QString (Settings::*get)() const, void (Settings::*set)(const QString&));
    QWidget* BuildGeneralPage();
    QWidget* BuildPatientStatusPage();
    QWidget* BuildHideShowPage();
    QWidget* BuildConfigurationPage();
    QWidget* BuildAgreementPage();

    // How one control shows and stores its setting.
    struct Binding {
        std::function<void(const Settings&)> load;
        std::function<void(Settings&)> store;
    };
    std::vector<Binding> m_bindings;
};

// The dialog on a new application (isNew; ecModuleId receives the new id) or on the stored one;
// true when OK saved it. Failures are shown and answer false.
bool EditEcModule(int& ecModuleId, const QString& ticket, const QString& serverName, bool isNew);

} // namespace qor

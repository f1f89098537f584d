#pragma once

#include "RadiologyOrderChecks.h"
#include "ReferralEditor.h"

#include <QList>

#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class TZVCustomDropDownMonthCalendar;
class TZVHyperLinkLabel;
class TReferralDiagnoses;
class TZVParty;
class TZVPreViewSlide;
class TZVTimePicker;

namespace Referrals {
struct RadiologyOrder;
} // namespace Referrals

// The radiology order of the document editor (an electronic attachment "~R1"): examinations
// chosen from the receiving department's catalogues or typed in, the patient's values and the
// wishes for the result. The order is checked against what each examination requires before it
// is saved or sent, and may be sent only to a receiver taking active radiology orders; the
// catalogue's information links open through the editor. It fills the editor's work area,
// allows no other attachment beside it and prints itself.
class TZVRadiologyOrder1 : public TReferralEditor {
    Q_OBJECT

public:
    static inline const QString kMessageType = QStringLiteral("QorRadiologyOrder");
    static inline const QString kCreatininUnit = QStringLiteral("µMol");

    explicit TZVRadiologyOrder1(QWidget* owner);
    ~TZVRadiologyOrder1() override;

    // The party's patient decides the pregnancy fields.
    // Without them "Find..." and "Update" stay disabled and no value is taken on its own; after
    // SetParty.
    void SetClinicalValues(Referrals::IPatientClinicalValues* values);
    // Loads the receiver's catalogues and looks up whether it takes radiology orders.
    void Initialize();

    bool FillsClientArea() override { return true; }
    void Print() override;
    QString GetFileExtension() const override { return QStringLiteral("~R1"); }
    void SaveToStream(QIODevice& stream) override;
    // Reads a stored order; the order then counts as unchanged. XmlError for another document.
    void LoadFromStream(QIODevice& stream) override;
    bool CanSend() override;
    void ReceiverChanged(int addressId, DataSet* address, DataSet* person) override;
    bool CanChangeReceiver() override;
    int GetAllowedAttachmentKinds() override { return 0; }
    // The message is the first problem; the part shows it itself.
    bool ConfirmSave(QString& message, bool& showMessage) override;
    void SetTitleSuffix(const QString& text) override;
    QList<int> GetReceiverAddressFilter() override;

    // The examinations selected, in list order.
    QList<Referrals::SelectedExamination> SelectedExaminations() const;
    bool ReceiverAcceptsOrder() const { return m_receiverAcceptsOrder; }
    bool CatalogueReadOnly() const { return m_catalogueReadOnly; }
    bool LengthWeightTaken() const { return m_lengthWeightTaken; }
    bool CreatininTaken() const { return m_creatininTaken; }

protected:
    QWidget* MainControl() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A row of the receiver's catalogue.
    struct CatalogueItem {
        int itemId = 0;
        int parentItemId = 0; // 0 at the top
        bool folder = false;
        QString name;
        QString code;
        std::optional<qint64> price;
        QString infoUrl;
        QString location;
        QString description;
        bool requiredLocation = false;
        bool requiredCreatinin = false;
        bool requiredLengthWeight = false;
        int maxCreatininAge = 30;
    };
    enum class Mode { All = 0, LengthWeight = 1, Creatinine = 2 };
    enum class Interaction { Silent, Interactive };

    void BuildForm();
    QWidget* BuildOrderTab();
    QWidget* BuildAdditionalTab();
    void BindChanges();

    void LoadCatalogues(int addressId);
    void ChooseCatalogue();
    void ClearCatalogue();
    void SetCatalogueReadOnly(bool readOnly);
    void FillFlatList();
    void AddCatalogueNode(QTreeWidgetItem* parent, int index);
    void ExpandFolder(QTreeWidgetItem* node);
    void FocusFirstRow(QTreeWidget* list);
    QTreeWidget* ShownCatalogueList() const;
    const CatalogueItem* ItemOf(const QTreeWidgetItem* node) const;
    void ShowDetails(const QTreeWidgetItem* node);
    void ExaminationPageChanged();
    void AddFocusedCatalogueItem();
    void AppendExamination(const Referrals::SelectedExamination& examination);
    void NewExamination();
    void RemoveExamination();
    void UpdateTotalCost();

    void AddEmptyRow(QTreeWidget* list, QPushButton* remove);
    void RemoveFocusedRow(QTreeWidget* list, QPushButton* remove);
    void AppendMedication(const QString& name, const QString& dosage, const QString& start, const QString& end);
    void FetchPatientValues(Mode mode);

    bool CheckOrder(QString& message, Interaction interaction);
    bool ValidateMandatory();
    Referrals::OrderPatientValues PatientValues() const;
    void CheckReceiverAcceptsOrder();
    void MarkChanged();

    Referrals::RadiologyOrder OrderFromFields() const;
    void FieldsFromOrder(const Referrals::RadiologyOrder& order);

    Referrals::IPatientClinicalValues* m_clinicalValues = nullptr;
    QList<CatalogueItem> m_catalogueItems;
    QList<int> m_catalogueIds; // by entry of ComboLists after "[None]"
    QList<bool> m_catalogueReadOnlyFlags;

    bool m_loading = false;
    bool m_catalogueReadOnly = false;
    bool m_receiverAcceptsOrder = false;
    bool m_lengthWeightTaken = false;
    bool m_creatininTaken = false;

    QTabWidget* m_pageRadiologyOrder = nullptr;
    QWidget* m_tabRadiologyOrder = nullptr;
    QWidget* m_tabAdditionalInfo = nullptr;
    QComboBox* m_comboLists = nullptr;
    QTabWidget* m_pageExaminations = nullptr;
    QLineEdit* m_editFilter = nullptr;
    QTreeWidget* m_flatList = nullptr;
    QTreeWidget* m_categoryTree = nullptr;
    TZVPreViewSlide* m_detailPanel = nullptr;
    QLineEdit* m_cost = nullptr;
    TZVHyperLinkLabel* m_infoLink = nullptr;
    QPlainTextEdit* m_description = nullptr;
    QToolButton* m_addFromList = nullptr;
    QTreeWidget* m_examinations = nullptr;
    QLabel* m_totalCostLabel = nullptr;
    QLineEdit* m_totalCost = nullptr;
    QPushButton* m_examNew = nullptr;
    QPushButton* m_examRemove = nullptr;
    QCheckBox* m_preliminary = nullptr;
    QCheckBox* m_images = nullptr;
    QCheckBox* m_urgent = nullptr;
    QPlainTextEdit* m_anamnesis = nullptr;
    QPlainTextEdit* m_previousExam = nullptr;
    QPlainTextEdit* m_question = nullptr;
    TZVCustomDropDownMonthCalendar* m_wantedDate = nullptr;
    TZVTimePicker* m_wantedTime = nullptr;
    QPlainTextEdit* m_referral = nullptr;
    QTreeWidget* m_medication = nullptr;
    QPushButton* m_addMedication = nullptr;
    QPushButton* m_removeMedication = nullptr;
    TReferralDiagnoses* m_diagnoses = nullptr;
    QDoubleSpinBox* m_length = nullptr;
    QDoubleSpinBox* m_weight = nullptr;
    TZVCustomDropDownMonthCalendar* m_lastMenstruation = nullptr;
    QCheckBox* m_pregnant = nullptr;
    QLineEdit* m_creatininValue = nullptr;
    TZVCustomDropDownMonthCalendar* m_creatininDate = nullptr;
    QPushButton* m_getValues = nullptr;
};

} // namespace qor

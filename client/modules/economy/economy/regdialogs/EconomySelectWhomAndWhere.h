#pragma once

#include "EcModuleSettingsXML.h"
#include "ZVStoredPosForm.h"

#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace qor {

class DataSet;

// One entry of the cash register view's unit box: its text and economy unit.
struct TWhoAndWhereUnit {
    QString Text;
    int EcUnitID = 0;
};

// "By whom and where": the cash register unit, then its responsible care provider and its Qor
// unit, each chosen in turn from one list. Owners and Qor units are the view's lists (EcUnitID,
// UserID or UnitID, Name); they are left filtered on the chosen unit, on the rows chosen.
class TFormWhoAndWhere final : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 113033;

    TFormWhoAndWhere(const IXMLEcModuleCommonSettings& settings, DataSet& owners, DataSet& qorUnits, QWidget* owner = nullptr);
    ~TFormWhoAndWhere() override;

    void Prepare(const QList<TWhoAndWhereUnit>& units, int defaultUserId);
    // Enter or a double click in the list.
    void Choose();
    // Backspace in the list or "Back".
    void Back();
    // The economy unit of the unit list's current row, 0 without one.
    int ChosenEcUnitID() const;

    DataSet& UnitList() const { return *m_units; }
    QTreeWidget& Grid() const { return *m_grid; }
    QLabel& ListPrompt() const { return *m_listPrompt; }
    QLabel& UnitLabel() const { return *m_unitName; }
    QLabel& OwnerLabel() const { return *m_ownerName; }
    QLabel& QorUnitLabel() const { return *m_qorUnitName; }
    QLabel& OwnerPrompt() const { return *m_ownerPrompt; }
    QLabel& QorUnitPrompt() const { return *m_qorUnitPrompt; }
    QPushButton& OkButton() const { return *m_ok; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Next();
    void ShowList(DataSet& list, const QString& prompt);
    void GridRowChanged();
    bool OfferOwners();
    bool OfferQorUnits();
    void FilterOnChosenUnit(DataSet& list);
    static void ShowChosen(QLabel& label, const QString& name);

    IXMLEcModuleCommonSettings m_settings;
    DataSet& m_owners;
    DataSet& m_qorUnits;
    std::unique_ptr<DataSet> m_units;
    DataSet* m_shown = nullptr;
    int m_defaultUserId = 0;
    QString m_unitPrompt;
    bool m_unitChosen = false;
    bool m_ownerChosen = false;
    bool m_qorUnitChosen = false;
    bool m_askQorUnit = false;

    QLabel* m_listPrompt;
    QTreeWidget* m_grid;
    QLabel* m_unitPromptLabel;
    QLabel* m_unitName;
    QLabel* m_ownerPrompt;
    QLabel* m_ownerName;
    QLabel* m_qorUnitPrompt;
    QLabel* m_qorUnitName;
    QPushButton* m_ok;
};

// Shows "By whom and where" when the module asks for the care provider or the Qor unit: true
// and ecUnitId set on OK, false and ecUnitId 0 otherwise; false without asking, ecUnitId kept,
// when the module asks for neither.
bool SelectWhoAndWhere(const IXMLEcModuleCommonSettings& settings, DataSet& owners, DataSet& qorUnits, int& ecUnitId,
                       const QList<TWhoAndWhereUnit>& unitList, int defaultUserId, QWidget* owner = nullptr);

} // namespace qor

#pragma once

#include "ZVStoredPosForm.h"

class QComboBox;
class QPushButton;

namespace qor {

class TZVChildCareData;
class TZVTreeList;

// "Change responsible": the children registered today at a centre, all or those of one
// responsible ("[No responsible]": those without one); OK gives the checked children the
// responsible of "Change responsible to:" in one call.
class TZVResponsible : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 123013;
    enum Column { colCodeNumber, colName, colCentre, colResponsible, colPatientID, colItemID, kColumnCount };

    TZVResponsible(TZVChildCareData& module, int responsibleId, int centreId, QWidget* owner = nullptr);

    QComboBox& Centres() const { return *m_cbSelectUnit; }
    QComboBox& Responsibles() const { return *m_cbSelectCareliable; }
    QComboBox& ResponsiblesTo() const { return *m_cbSelectCareliableTo; }
    TZVTreeList& TreeList() const { return *m_treeList; }
    QPushButton& OKButton() const { return *m_btnOK; }

    // The lists as the dialog shows them first; facade errors pass.
    void FillAndLoad();
    void LoadList();
    // Moves the checked children, then accepts.
    void Confirm();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillCentres();
    void FillResponsibles();
    int SelectedCentre() const;

    TZVChildCareData& m_module;
    int m_initialResponsible;
    int m_initialCentre;
    bool m_filled = false;
    bool m_filling = false;
    QComboBox* m_cbSelectUnit;
    QComboBox* m_cbSelectCareliable;
    QComboBox* m_cbSelectCareliableTo;
    TZVTreeList* m_treeList;
    QPushButton* m_btnOK;
};

} // namespace qor

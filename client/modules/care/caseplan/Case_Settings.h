#pragma once

#include "CasePlan.h"
#include "ZVSettingsFrame.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace qor {

// The case templates of a casebook type, each with its ordered occasions and their ordered
// activities, for administrators of the unit or the system; others see a notice only. Every
// change is stored at once; the dialog's OK and Cancel do nothing here. A template is stored
// whole again after each change of its items (the server gives it a new id, so it is found again
// by its name).
class TZVCaseSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 124004;

    explicit TZVCaseSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    QComboBox& CaseBooks() const { return *m_cmbCaseBook; }
    QTreeWidget& TemplateList() const { return *m_tlTemplates; }
    QTreeWidget& OccasionList() const { return *m_tlOccasion; }
    QTreeWidget& ActivityList() const { return *m_tlActivity; }
    QLabel& TemplateLabel() const { return *m_label1; }
    QPushButton& Button(const QString& name) const;
    const TCasePlan& Items() const { return m_items; }

    // The casebook type the page opens with (the casebook overview's); 0 or less for none.
    void SetCasebookParam(int journalTypeId) { m_casebookParam = journalTypeId; }
    void ChooseCaseBook(int index);
    void FocusTemplate(int row);
    void FocusOccasion(int sortOrder);
    void FocusActivity(int sortOrder);

    void btnNewTemplateClick();
    void btnEditTemplateClick();
    void btnDeleteTemplateClick();
    void btnNewOccasionClick();
    void btnEditOccasionClick();
    void btnDeleteOccasionClick();
    void MoveOccasion(int delta);
    void btnNewActivityClick();
    void btnEditActivityClick();
    void btnDeleteActivityClick();
    void MoveActivity(int delta);

    // TZVSettingsFrame
    void ActivatePage() override;
    void SavePage() override {}
    void CancelPage() override {}

private:
    QPushButton* AddButton(const QString& name, const QString& caption);
    void ShowNotice();
    void FillCasebooks();
    void LoadTemplates();
    void LoadTemplateItems();
    void FillOccasions(int focused);
    void FillActivities(int focused);
    void UpdateButtons();
    int FocusedOccasion() const;
    int FocusedActivity() const;
    int FocusedTemplateId() const;
    // Stores the template named so with the items as a new template, drops the old one and
    // focuses it again with the occasion and activity positions.
    void SaveTemplate(int oldTemplateId, const QString& name, const QString& description, int occasion, int activity);

    QLabel* m_label1;
    QComboBox* m_cmbCaseBook;
    QTreeWidget* m_tlTemplates;
    QTreeWidget* m_tlOccasion;
    QTreeWidget* m_tlActivity;
    TCasePlan m_items;
    int m_casebookParam = 0;
};

} // namespace qor

#pragma once

#include "ZVSettingsFrame.h"

class QComboBox;
class QListWidget;
class QSpinBox;

namespace qor {

class TZVTimeSerieSettings;

// "Timeseries" in the settings dialog: the templates checked at the start of the grid, per
// casebook type, and the grid's months back, column mode and printout. The page's parameter is
// the casebook type to show first. Values load at the first activation; the ticks of a casebook
// type are stored when another one is chosen and on OK.
class TZVTimeSerieSettingsFrame : public TZVSettingsFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 120006;
    static constexpr int kMaxMonthsBack = 240;

    explicit TZVTimeSerieSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // The casebook type to preselect, as decimal text; other text leaves none preselected.
    void SetPageParams(const QString& params);

    void ActivatePage() override;
    void SavePage() override;
    void CancelPage() override {}

    QComboBox& CaseBooks() const { return *m_caseBooks; }
    QListWidget& Templates() const { return *m_templates; }
    QSpinBox& MonthsBack() const { return *m_monthsBack; }
    QComboBox& ColMode() const { return *m_colMode; }
    QComboBox& PrintOut() const { return *m_printOut; }
    // The casebook type whose templates the list shows; -1 for none.
    int ShownJournalTypeId() const { return m_shownJournalTypeId; }

private:
    QWidget* BuildTemplatesGroup();
    QWidget* BuildViewGroups();
    TZVTimeSerieSettings Settings() const;
    void FillCaseBooks();
    // Stores the ticks of the shown casebook type when changed, then lists the chosen one's templates.
    void FillTemplateList();
    void StoreCheckedTemplates();

    QComboBox* m_caseBooks;
    QListWidget* m_templates;
    QSpinBox* m_monthsBack;
    QComboBox* m_colMode;
    QComboBox* m_printOut;
    int m_preselectJournalTypeId = -1;
    int m_shownJournalTypeId = -1;
    bool m_filling = false;
};

} // namespace qor

#pragma once

#include "MedicalAdvice_Data.h"
#include "ZVDataRowEditFrame.h"

class QListWidget;
class QPlainTextEdit;

namespace qor {

class TZVPreViewSlide;

// Writes a new medical advice (vsNew) or changes one (vsEdit, with the note strip): the health
// issue it concerns, picked from the casebook's health issues with the health issue module's
// preview of it, the recipients and means ticked from their term lists, a comment. Saving
// without a health issue asks for one; the ticked items become the version's entries.
class TfrmMedicalAdviceEdit : public TZVDataRowEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 24002;

    explicit TfrmMedicalAdviceEdit(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmMedicalAdviceEdit() override;

    // On a screen exactly 768 pixels high (FitScreenHeight) after the base's step.
    void InitializeFrame() override;
    bool Save() override;
    // A screen exactly 768 pixels high gets the comment 90 pixels and the work space 500 pixels
    // high; any other keeps the layout's heights.
    void FitScreenHeight(int screenHeight);
    // The health issue preview's open or minimised state under "PreViewMedicalAdviceHealthIssue"
    // ("-1" minimised, "0" open; open when missing or empty).
    void LoadLocalSettings(TRegItem& item) override;
    void SaveLocalSettings(TRegItem& item) override;
    // The health issue module's preview of the selected issue, shown while the preview is open;
    // none without that module.
    QWidget* HealthIssuePreview() const;
    TZVPreViewSlide& PreviewSlide() const { return *m_previewSlide; }

protected:
    void PrepareLoadedRow(DataSet& row, bool newest) override;
    void ShowRow(const DataSet& row) override;
    // The comment trimmed and the selected health issue.
    void StoreRow(DataSet& row) override;
    // Through the advice's own save, with the ticked items as its entries.
    void StoreAndSign(DataSet& row, bool sign) override;
    // A loaded row only when it is owned by the party's care provider.
    bool SignAllowed() const override;

private:
    QListWidget* CheckList(const char* name);
    void EnsureLists();
    void FillTerms(QListWidget& list, DataSet& terms);
    void TickEntries(QListWidget& list, DataSet& entries, const QString& termField, const QString& textField);
    void SelectHealthIssue(int dataRowId);
    void ShowHealthIssuePreview();
    int SelectedHealthIssue() const;
    static void AddTickedEntries(const QListWidget& list, DataSet& entries, const QString& termField, const QString& textField);

    QListWidget* m_healthIssues;
    TZVPreViewSlide* m_previewSlide;
    QListWidget* m_givenTo;
    QListWidget* m_givenBy;
    QPlainTextEdit* m_comment;
    bool m_listsLoaded = false;
    TMedicalAdviceRecord m_loaded;
};

} // namespace qor

#pragma once

#include "Measurement_Data.h"
#include "ZVNoteEditFrame.h"

class QLineEdit;
class QPlainTextEdit;
class QSplitter;
class QToolButton;

namespace qor {

class TMeasurementCatalog;
class TMeasurementItemGrid;
class TZVMeasurementData;
class TfrmNotatInfo;
struct TZVMeasurementItemRow;

// The measurement editor: a new measurement (vsNew) or the newest version of one (vsEdit), its
// name, comment and item grid, with the catalogue of templates and item terms on the left
// (open for a new measurement, closed for an existing one). Saving sends the measurement with
// every item in the grid's order (numbered by their rows) and posts 1042 (new) or 1038 (edit);
// "Si&gn" saves and signs a changed measurement, or signs the loaded version unchanged; a signing
// whose save fails leaves the next plain save unsigned.
class TfrmMeasurementNewEdit : public TZVNoteEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 13002;

    explicit TfrmMeasurementNewEdit(QWidget* owner = nullptr);
    ~TfrmMeasurementNewEdit() override;

    // The settings, then the catalogue and the measurement of the command; facade errors pass.
    void InitializeFrame() override;
    void LoadUserSettings(TRegItem& item) override;
    // False, after "Measurement name missing.", for a measurement without a name, and when the
    // party's working date is not confirmed. Facade errors pass; the edits stay.
    bool Save() override;
    bool MarkModified() override;
    void ClearModified() override;

    // A new last row of the term with the working date; its row number (from 1).
    int AddItemRow(int termId);
    // Shows or hides the catalogue and lays the grid's columns out for it.
    void SetCatalogOpen(bool open);
    bool IsCatalogOpen() const;

    TMeasurementItemGrid* Grid() const { return m_grid; }
    TMeasurementCatalog* Catalog() const { return m_catalog; }
    // What Save sends: the sets as the last save filled them.
    const TMeasurementRows& Rows() const { return m_rows; }

protected:
    std::optional<NoteStripInput> NoteStrip() const override;
    void DoWorkForChanged(const TZVParty* party) override;

private:
    TZVMeasurementData& Module() const;
    void LoadFromParams();
    void LoadMeasurement(int dataRowID);
    void LoadNewMeasurement();
    std::unique_ptr<TZVMeasurementItemRow> NewItem(int termId) const;
    void LoadItems();
    void FillRows();
    void FillHeader();
    void AppendItem(const TZVMeasurementItemRow& item, int itemId);
    void AddTerms(const QList<int>& termIds, const QString& name);
    void UpdateToolBar();
    void SaveClicked();
    void SignClicked();
    void LayoutGrid();

    int m_dataRowID = -1;
    int m_version = 0;
    bool m_signRequested = false;
    bool m_removeEmpty = false;
    bool m_templatesExpanded = false;
    int m_catalogStarts = 0;
    TMeasurementRows m_rows;
    QToolButton* m_btnSave;
    QToolButton* m_btnSign;
    QToolButton* m_tbNew;
    QToolButton* m_tbDelete;
    QToolButton* m_tbToggleSplit;
    TfrmNotatInfo* m_strip;
    QLineEdit* m_name;
    QPlainTextEdit* m_comment;
    TMeasurementItemGrid* m_grid;
    TMeasurementCatalog* m_catalog;
    QSplitter* m_splitter;
};

// Installs the editor as the module's mcNew and mcEdit frame.
bool RegisterMeasurementEditFrame();

} // namespace qor

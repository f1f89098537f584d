#pragma once

#include "FacadeSession.h"
#include "Timer.h"

#include <QFrame>
#include <QString>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

class DataSet;

// Chooses one measure of a casebook's active measure lists, by the list's catalogue tree
// ("&Register") or by a search ("&Find"), with a comment.
class TfrMeasure : public QFrame {
    Q_OBJECT
public:
    inline static const QString kNoneFound = QStringLiteral("None found");
    // How long the list choice rests before its catalogue loads.
    static constexpr int kListDelayMs = 500;

    TfrMeasure(const FacadeSession& session, int journalTypeId, QWidget* owner = nullptr);
    ~TfrMeasure() override;

    // Presets of an item being edited; before Initialise.
    void SetPreset(int listId, const QString& code, const QString& name);
    void Initialise();
    // Takes the focused measure of the active page into PresetName and PresetCode.
    void TakeChoice();
    void Search();

    int CurrentListID() const { return m_currentListId; }
    const QString& PresetName() const { return m_presetName; }
    const QString& PresetCode() const { return m_presetCode; }
    QPlainTextEdit& Comment() const { return *m_memComment; }
    QPushButton& OkButton() const { return *m_btnAdd; }
    QPushButton& CancelButton() const { return *m_btnCancel; }

protected:
    // Entering the search edit or a list decides which button Enter presses.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadLists();
    void LoadCatalogue();
    // The list timer fired: the chosen list's catalogue, the combo as the user left it.
    void ListChosen();
    void ShowResults();
    void UpdatePage();
    bool HasRealHit() const;
    void FocusedRowChanged(QTreeWidgetItem* row);
    // OK takes the row, and Enter presses it, when the row is a measure.
    void OfferRow(const QTreeWidgetItem* row);

    FacadeSession m_session;
    int m_journalTypeId;
    int m_currentListId = 0;
    int m_presetListId = -1;
    QString m_presetCode;
    QString m_presetName;
    std::unique_ptr<DataSet> m_results;
    Timer m_listTimer;
    QLabel* m_lblMeasureLists;
    QComboBox* m_cbMeasureLists;
    QTabWidget* m_pgcMeasure;
    QLineEdit* m_edtMSeek;
    QPushButton* m_btnSeek;
    QCheckBox* m_cbFulltextSearch;
    QTreeWidget* m_cxgMeasure;
    QTreeWidget* m_cxtlMeasureFolder;
    QPlainTextEdit* m_memMeasureFullName;
    QPlainTextEdit* m_memComment;
    QPushButton* m_btnAdd;
    QPushButton* m_btnCancel;
};

} // namespace qor

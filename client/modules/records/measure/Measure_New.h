#pragma once

#include "FacadeOp.h"
#include "ZVNoteEditFrame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace qor {

class Timer;

class TZVMeasureData;

// Records new procedures (vsNew): picked from an active measure list of the casebook type, by
// its folder tree ("&Register") or by search ("&Find"), or typed as plain text; each with a
// comment. Every chosen procedure with a name becomes a row of its own at Save; Sign signs them
// as the session's user. The rows the overview asked to repeat are copied in at start.
class TfrmMeasureNew : public TZVNoteEditFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 7003;
    static constexpr int kFindPage = 0;
    static constexpr int kRegisterPage = 1;

    explicit TfrmMeasureNew(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmMeasureNew() override;

    // The lists, the settings' page and list, the rows to repeat. Facade errors pass.
    void InitializeFrame() override;
    // Posts 1042 once for all rows saved.
    bool Save() override;
    // Searches the current list: a text without a blank as a code, then as a name; "code words"
    // by the code narrowed to names holding (free text) or starting with the words, else the whole
    // text as a name. "None found" when nothing matches.
    void Search();
    // Adds the item picked on the active page; nothing for a folder or "None found".
    void AddPicked();
    void AddPlainText();
    void RemoveChosen();

protected:
    void LoadUserSettings(TRegItem& item) override;
    void SaveUserSettings(TRegItem& item) override;
    // Delete in the chosen list removes the current row; Enter on a procedure in either list adds
    // it; Right and Left in the register's tree expand and collapse the focused node only.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TZVMeasureData& Module() const;
    QWidget* BuildPickers();
    QWidget* BuildChosen();
    void LoadMeasureLists();
    void LoadListItems();
    // The list chosen last, 500 ms after the choice; the list box keeps its focus and its
    // opened drop-down.
    void ListTimerTimer();
    // Adds the rows to repeat to the chosen ones; a second new-procedure command while the frame is
    // open runs it instead of opening another frame.
    void CopyRepeatRows();
    bool IsListOffered(const QVariant& measureListID) const;
    QString ListName(const QVariant& measureListID) const;
    void AppendChosen(const QString& name, const QString& code, const QVariant& measureListID, const QString& comment);
    void ShowChosen(int row);
    void StoreEditors();
    void UpdatePickState();
    void SignClicked();
    void Changed();

    QTabWidget* m_pgcMeasure;
    QComboBox* m_cbMeasureLists;
    Timer* m_listTimer;
    QLineEdit* m_edtMSeek;
    QPushButton* m_btnSeek;
    QCheckBox* m_cbFulltextSearch;
    QTreeWidget* m_cxgMeasure;
    QTreeWidget* m_cxtlMeasureFolder;
    QPlainTextEdit* m_memMeasureFullName;
    QPushButton* m_bbtnAdd;
    QPushButton* m_bbtnRemove;
    QPushButton* m_bbtnFreeReg;
    QListWidget* m_cxGridChoosen;
    QPlainTextEdit* m_memComment;
    QLineEdit* m_editCode;
    QLineEdit* m_memName;
    QLabel* m_lblMeasureList;
    QToolButton* m_btnSave;
    QToolButton* m_btnSign;
    FacadeDataSet m_chosen;
    int m_currentListID = 0;
    int m_rememberedListID = -1;
    int m_defaultTab = kFindPage;
    bool m_toComment = false;
    bool m_fullTextDefault = false;
    bool m_signRequested = false;
    bool m_filling = false;
};

} // namespace qor

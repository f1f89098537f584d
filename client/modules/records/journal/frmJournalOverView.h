#pragma once

#include "JourData.h"
#include "JourEntry.h"
#include "JourRender.h"
#include "Journal_Data.h"
#include "ZVSlideFrame.h"

#include <QDate>
#include <QStringList>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTextDocument;
class QUrl;

namespace qor {

class TDocumentStackView;
class TZVDropDownMonthCalendar;
class TZVSortOrderGroup;

// "Chronological records": the rows of the journal module's shared list as one record of
// entries, newest or oldest first, in the date or the time view, filtered by the options of the
// slide panel, which take effect with "&Update". A row's title opens the row in its module.
// Rendering collects the entries, yielding to the event loop between chunks of them; the view
// writes and lays out an entry when it comes near the screen. A newer rendering makes the older
// one stop, and closing while rendering stops it and then closes.
class TfrmJournalOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    explicit TfrmJournalOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // The journal module's list, sorted in place by every rendering.
    void SetRows(TDataRowListPtr rows) { m_rows = std::move(rows); }
    void SetModuleFilterList(const QList<TJournalModuleChoice>& modules);

    const QStringList& SelectedKeywords() const { return m_selectedKeywords; }
    void SetSelectedKeywords(const QStringList& keywords);
    // The keywords of the journal's items, trimmed, sorted, without the selected ones.
    QStringList AvailableKeywords();
    // Shows the keyword choice; true when the user confirmed it.
    bool ChooseKeywords();

    bool IsRendering() const { return m_renderCount != 0; }
    TDocumentStackView* JournalView() const { return m_rvJournal; }
    // The date interval is taken from the rows on the link clipboard at the next rendering.
    void SetFilterFromLinks(bool filterFromLinks) { m_filterFromLinks = filterFromLinks; }

    // The sorted and filtered entries as the options stand.
    TJournalIteratorPtr BuildIterator();
    void Render();

    // TZVFrame
    void BindToModule(const TModuleFrameBinding& binding) override;
    void InitializeFrame() override;
    bool IsSameCommand(const QString& paramCommand) const override;
    bool TakeSameCommand(const QString& paramCommand) override;
    void RefreshData() override;
    // The entries as the view shows them, every item in full, through the report item
    // "Journal_List1".
    void Print() override;
    void DoModuleNotify(int value) override;
    void DoPartyFilterChanged() override;
    void DoStyleChanged(TModuleID moduleID) override;
    bool CanCloseFrame() override;
    void LoadUserSettings(TRegItem& item) override;
    // Requests the close: at once when idle, after the rendering stopped otherwise.
    void HandleEscape(bool& handled) override;

private:
    void BuildControls();
    QWidget* BuildOptions();
    void ApplySettings(const class TZVJourSettings& settings);
    void ApplyLinkInterval();
    void RenderWhenIdle();
    void ShowFirstScreen(IJournalEntryIterator& iterator);
    void ShowEntriesCollected();
    std::unique_ptr<QTextDocument> EntryDocument(int entry) const;
    void RequestClose();
    void OnUpdate();
    void OnJump(const QUrl& link);
    TZVJournalData* JournalModule() const;

    TDataRowListPtr m_rows = std::make_shared<TZVDataRowList>();
    QStringList m_selectedKeywords;
    QSet<int> m_compressedModules;
    bool m_showAge = false;
    bool m_filterFromLinks = false;
    int m_renderCount = 0;
    int m_renderSerial = 0;
    bool m_stopRequested = false;
    bool m_refreshing = false;

    // The entries of the last rendering, as the view's documents are written from them.
    QList<TZVJournalEntry> m_entries;
    TJournalRenderOptions m_renderOptions;
    TDocumentStackView* m_rvJournal;
    QProgressBar* m_gauge;
    QLabel* m_imageFilter;
    QAction* m_imageFilterAction;
    QRadioButton* m_rbDateView;
    QRadioButton* m_rbDateTimeView;
    TZVSortOrderGroup* m_sortOrder;
    QCheckBox* m_cbDeleted;
    QCheckBox* m_cbDate;
    QLabel* m_labelFrom;
    QLabel* m_labelTo;
    TZVDropDownMonthCalendar* m_calendarFrom;
    TZVDropDownMonthCalendar* m_calendarTo;
    QCheckBox* m_cbSelectedCasebook;
    QCheckBox* m_cbModuleFilter;
    QListWidget* m_lbModule;
    QCheckBox* m_cbKeywordFilter;
    QPushButton* m_btnSelectKeyword;
    QCheckBox* m_cbTextFilter;
    QLineEdit* m_editFilterText;
    QPushButton* m_btnUpdate;
};

} // namespace qor

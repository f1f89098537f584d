#pragma once

#include "AdminFormX.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace qor {

// "Symbols": every journal symbol as a 32 by 32 picture with its name. New symbols come from
// bitmap files; the selected one is renamed, described or deleted (with a warning naming the
// casebook types that use it).
class TZVSymbolListX : public TZVAdminFormX {
    Q_OBJECT
public:
    explicit TZVSymbolListX(QWidget* parent);

    void DoRefresh() override { LoadList(); }

    // -1 without a selection.
    int SelectedSymbolID() const { return m_selectedID; }
    int BusyCount() const { return m_busy; }

    // "&New symbol": the chosen 32 by 32 bitmaps, all or none.
    void NewSymbols();
    // "&Update": the fields into the selected symbol.
    void UpdateSymbol();
    // "&Delete" (and the Delete key): the selected symbol after the question.
    void DeleteSymbol();

protected:
    void StartOnServer() override { LoadList(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Raises the busy count for its lifetime.
    class TBusy {
    public:
        explicit TBusy(int& count) : m_count(count) { ++m_count; }
        ~TBusy() { m_count = std::max(0, m_count - 1); }
        TBusy(const TBusy&) = delete;
        TBusy& operator=(const TBusy&) = delete;

    private:
        int& m_count;
    };

    void LoadList();
    void AddSymbols(const QStringList& files);
    void ShowSelection();
    void FieldEdited();

    QListWidget* m_list;
    QWidget* m_panel;
    TZVPanelSeparator* m_separator;
    QPushButton* m_new = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_update = nullptr;
    QLineEdit* m_name;
    QPlainTextEdit* m_description;
    int m_selectedID = -1;
    int m_busy = 0;
};

} // namespace qor

#pragma once

#include "Timer.h"

#include <QDialog>
#include <QStringList>
#include <QTextCharFormat>

class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;
class QWidget;

namespace qor {

class TKeywordEditor;
class TSpellChecker;

// The modal spelling check of a note: walks the text items of the note editor (runs of one
// style between tabs and line breaks), the selected ones or all, shows each misspelled word
// with suggestions and writes corrections back into the note. Words the user adds go to the
// personal word list when the dialog closes. The caller shows it only when Connected().
class TfrmModalSpellChecker : public QDialog {
    Q_OBJECT
public:
    TfrmModalSpellChecker(TKeywordEditor& editor, TSpellChecker& checker, QWidget* parent = nullptr);
    ~TfrmModalSpellChecker() override;

    // A dictionary was found for the note's language.
    bool Connected() const { return m_connected; }

    // The walk; the timers call them, tests may too.
    void LoadNextItemForSpellCheck();
    void ShowDoneTimer();
    void Ignore();
    void IgnoreAll();
    void AddWord();
    void Change();

    // What the user sees.
    QString ShownWord() const;
    QStringList Suggestions() const;
    QTextEdit& ItemEdit() const { return *m_itemEdit; }
    QListWidget& SuggestionList() const { return *m_suggestions; }
    bool DoneShown() const;
    int ItemCount() const { return int(m_items.size()); }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        int position;
        int length;
        QTextCharFormat format;
    };
    struct Error {
        int start;
        int length;
    };

    void BuildItems(int from, int to);
    QString ItemText(const Item& item) const;
    bool LoadItem();
    bool ShowNextError();
    void Recheck();
    void WriteBack();
    void SelectInNote(const Error& error);
    void OnItemTextChanged();
    void OnItemSelectionChanged();
    void OnSuggestionClicked();

    TKeywordEditor& m_editor;
    TSpellChecker& m_checker;
    QList<Item> m_items;
    int m_current = -1;
    int m_caretPosition = 0;
    QList<Error> m_errors;
    int m_errorNo = 0;
    bool m_itemChanged = false;
    bool m_typed = false;
    bool m_settingText = false;
    bool m_connected = false;
    QStringList m_ignored;

    QWidget* m_checkPanel;
    QWidget* m_donePanel;
    QTextEdit* m_itemEdit;
    QListWidget* m_suggestions;
    QPushButton* m_change;
    QPushButton* m_ok;
    Timer m_getStarted;
    Timer m_showDone;
};

} // namespace qor

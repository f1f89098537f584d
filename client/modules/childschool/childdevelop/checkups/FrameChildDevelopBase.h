#pragma once

#include "CheckupLayout.h"
#include "ChildDevelopmentXSD.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;

namespace qor {

class TZVCheckupComment;
class TZVChildDevelopmentSettings;

// The check-up page of one age: its rows group by group, each with a result combo, caption,
// comment box and remark box ("Avvikelse:"). The page writes its rows into a child development
// document, shows a stored one, takes the user's default values and tells every change.
class TZVChildDevelopBase : public QWidget {
    Q_OBJECT

public:
    // The controls of one row.
    struct TRowControls {
        TCheckupRow row;
        QComboBox* result;
        TZVCheckupComment* comment;
        QCheckBox* remark;
    };

    TZVChildDevelopBase(const TCheckupExam& exam, QWidget* owner = nullptr);
    ~TZVChildDevelopBase() override;

    // The examination type the host created the page for; the page itself never reads it.
    int ExamType() const { return m_examType; }
    void SetExamType(int examType) { m_examType = examType; }
    const TCheckupExam& Exam() const { return m_exam; }
    const QList<TRowControls>& Rows() const { return m_rows; }

    // The page's document with one item per row in row order: Name (none for "4 veckor"'s
    // "Språk" and "R/U"), the chosen result ("" for none), the comment and the remark. Each call
    // writes the document anew.
    TXMLChildDevelopmentXSD& SaveToDocument();
    // Each row from the item at its place in its group, matched by place, never by Name: a result
    // that is none of the row's choices keeps the row's result ("O" reads as "0" where that is a
    // choice). XmlError for a missing item or an unreadable Remark; rows before it keep what
    // they were given.
    void LoadFromDocument(TXMLChildDevelopmentXSD& document);

    // Result combos from the top, the R/U combo left out: entry k of the examination's default
    // values selects its item in combo k (-1 or an index outside its items: none); without a
    // stored list every one takes "+" or "0". Comments, remarks and R/U stay; no change is told.
    void ApplyDefaults(const TZVChildDevelopmentSettings& settings);

signals:
    // A result, comment or remark changed, by the user or while a document is shown.
    void OnChange(QObject* sender);

private:
    void AddRow(class TCheckupGrid& grid, const TCheckupRow& row);
    void DoChange();

    const TCheckupExam& m_exam;
    int m_examType = 0;
    QList<TRowControls> m_rows;
    TXMLChildDevelopmentXSD m_document;
};

// The page of the examination type; nullptr outside 1 to 9.
TZVChildDevelopBase* NewCheckupPage(int examType, QWidget* owner);

} // namespace qor

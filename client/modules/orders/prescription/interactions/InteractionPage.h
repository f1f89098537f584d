#pragma once

#include "SilRichStyles.h"

#include <QFrame>

class QRadioButton;
class QTextBrowser;

namespace qor {

class RichWriter;

// The interaction page of every edition's prescription editor: the drug's heading above, the
// sort choice "Sort by drug" / "Sort by classification" (hidden until a heading shows it) and the
// interactions below. Showing the page runs the edition's check; a sort choice renders again.
class TZVInteractionPage : public QFrame {
    Q_OBJECT

public:
    bool SortsByClassification() const { return m_byClassification; }
    void SetSortByClassification(bool byClassification) { m_byClassification = byClassification; }

protected:
    // headingMinimumHeight: the heading's least height, 0 for none.
    TZVInteractionPage(QWidget* parent, int headingMinimumHeight);

    // The check of the edition's drug, heading and list written; nothing when it does not run.
    virtual void RunShownCheck() = 0;
    // The list sorted by the sort choice.
    virtual void Render() = 0;

    void showEvent(QShowEvent* event) override;

    // The sort choice shown or hidden, checked as the sort is.
    void ShowSortChoice(bool visible);
    // One interaction: severity and documentation class as a badge, the other drug and form, the text's lines.
    void WriteInteraction(RichWriter& writer, int badgeStyle, const QString& severity, int documentation, const QString& drugName,
                          const QString& form, const QString& text) const;

    QTextBrowser* m_rvDrug;
    QTextBrowser* m_rvInter;
    SilRichStyles m_styles;

private:
    void ChooseSort(bool byClassification);

    QRadioButton* m_rb1;
    QRadioButton* m_rb2;
    bool m_byClassification = false;
};

} // namespace qor

/*
 * Fills a combo box from the diagnosis lines and draws its drop-down in columns. Each line is kept
 * twice, as a record in m_lines and as an item text, and the shared index links the two. Loading
 * fetches both kinds from the installed source, builds the lines and leaves nothing chosen. The
 * closed box shows the item text, while the delegate paints the popup from the records.
 */
#include "ZVDiagnosPicker.h"

#include "DataSet.h"
#include "PatientDiagnosesSource.h"
#include "ZVParty.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace qor {

// Draws a line: headings bold; prompt and headings at 2 pixels; other lines in columns, with
// or without the date column.
class TZVDiagnosPicker::LineDelegate final : public QStyledItemDelegate {
public:
    explicit LineDelegate(TZVDiagnosPicker& picker) : QStyledItemDelegate(&picker), m_picker(picker) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row();
        // A row without a record, such as an item added directly through QComboBox, falls back to
        // the standard drawing.
        if (row < 0 || row >= m_picker.m_lines.size()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const TPatDiaRec& line = m_picker.m_lines.at(row);
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->fillRect(option.rect, option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        QFont font = option.font;
        font.setBold(line.Kind == TPatDiaKind::pdkHeading);
        painter->setFont(font);
        if (line.IsCaptionLine()) {
            DrawAt(*painter, option.rect, 2, line.Caption);
        } else if (m_picker.m_noDateColumn) {
            // Without dates the code moves from 70 to 2 pixels and the name from 120 to 50.
            DrawAt(*painter, option.rect, 2, line.Code);
            DrawAt(*painter, option.rect, 50, line.Name);
        } else {
            DrawAt(*painter, option.rect, 2, line.DateText);
            DrawAt(*painter, option.rect, 70, line.Code);
            DrawAt(*painter, option.rect, 120, line.Name);
        }
        painter->restore();
    }

private:
    static void DrawAt(QPainter& painter, const QRect& rect, int left, const QString& text)
    {
        painter.drawText(rect.adjusted(left, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }

    TZVDiagnosPicker& m_picker;
};

TZVDiagnosPicker::TZVDiagnosPicker(QWidget* owner) : QComboBox(owner)
{
    setEditable(false);
    setMaxVisibleItems(kDropDownRows);
    view()->setItemDelegate(new LineDelegate(*this));
}

void TZVDiagnosPicker::SetNoDateColumn(bool noDateColumn)
{
    m_noDateColumn = noDateColumn;
    // The delegate reads the flag while painting, so a repaint is enough and the lines need no
    // rebuilding.
    view()->viewport()->update();
}

void TZVDiagnosPicker::LoadDiagnoses()
{
    PatientDiagnosesSource* source = InstalledPatientDiagnosesSource();
    if (!m_party || !source)
        return;
    const PatientDiagnoses contact = source->GetPatientDiagnoses(*m_party, PatientDiagnosesSource::kMaxRows,
                                                                 PatientDiagnosesSource::kContactDiagnoses);
    const PatientDiagnoses chronic = source->GetPatientDiagnoses(*m_party, PatientDiagnosesSource::kMaxRows,
                                                                 PatientDiagnosesSource::kChronicDiagnoses);
    // The recordsets live only until this method returns; FillList copies what it needs into the
    // lines.
    FillList({contact.diagnoses.get(), contact.codes.get()}, {chronic.diagnoses.get(), chronic.codes.get()});
}

void TZVDiagnosPicker::FillList(const PatientDiagnosisSets& contact, const PatientDiagnosisSets& chronic)
{
    // Emptying both keeps item indexes and m_lines in step; lines added by SetText go too.
    clear();
    m_lines.clear();
    for (const TPatDiaRec& line : BuildPatientDiagnosisLines(contact, chronic))
        AddLine(line);
    // A non-editable combo box selects its first item as soon as it gets one, which would leave
    // the prompt chosen and Text() non-empty.
    setCurrentIndex(-1);
}

void TZVDiagnosPicker::AddLine(const TPatDiaRec& line)
{
    // The record goes in before the item, because adding the first item changes the current index
    // and a connected slot may call ChosenLine at once. The text is fixed here, so SetShowCode
    // affects only lines added afterwards.
    m_lines.append(line);
    addItem(line.Text(m_showCode));
}

const TPatDiaRec* TZVDiagnosPicker::ChosenLine() const
{
    const int index = currentIndex();
    // The pointer aims into m_lines, so use it before the list is filled or extended again.
    return index >= 0 && index < m_lines.size() ? &m_lines.at(index) : nullptr;
}

void TZVDiagnosPicker::SetText(const QString& text)
{
    if (text.isEmpty()) {
        setCurrentIndex(-1);
        return;
    }
    // The text must match in full, including the "code - name" form when ShowCode is on. Two lines
    // with equal texts resolve to the upper one.
    int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        // Shown like the prompt: a caption line of its own.
        TPatDiaRec kept;
        kept.Caption = text;
        kept.Kind = TPatDiaKind::pdkPrompt;
        AddLine(kept);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

} // namespace qor

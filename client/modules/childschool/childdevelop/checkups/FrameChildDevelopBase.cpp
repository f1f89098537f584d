/*
 * Builds a check-up page from a layout description and moves its state to and from the XML
 * document. The constructor makes a set of controls per layout row and keeps them in m_rows;
 * saving, loading and applying defaults all walk that list, so its order decides which document
 * item and which default entry belongs to which row. Changes in the controls meet in DoChange,
 * which sends them on as a single signal.
 */
#include "FrameChildDevelopBase.h"

#include "CheckupComment.h"
#include "CheckupGrid.h"
#include "ChildDevelopmentSettings.h"
#include "ControlHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace qor {

namespace {

constexpr int kCommentColumn = 2;
constexpr int kRemarkColumn = 3;

QLabel* BoldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

TZVChildDevelopBase::TZVChildDevelopBase(const TCheckupExam& exam, QWidget* owner)
    : QWidget(owner), m_exam(exam), m_document(NewChildDevelopmentXSD())
{
    TCheckupGrid grid(*this, 1);
    grid.Layout().addWidget(BoldLabel(QStringLiteral("Kommentar:"), this), 0, kCommentColumn);
    grid.Layout().addWidget(BoldLabel(QStringLiteral("Avvikelse:"), this), 0, kRemarkColumn);
    grid.Layout().setColumnStretch(kCommentColumn, 2);
    for (const TCheckupRow& row : exam.rows)
        AddRow(grid, row);
    grid.EndRows();
}

TZVChildDevelopBase::~TZVChildDevelopBase() = default;

void TZVChildDevelopBase::AddRow(TCheckupGrid& grid, const TCheckupRow& row)
{
    QComboBox* result = grid.AddRow(row);
    auto* comment = Named(new TZVCheckupComment(this), row.CommentName());
    auto* remark = Named(new QCheckBox(this), row.RemarkName());
    grid.Layout().addWidget(comment, grid.GridRow(), kCommentColumn);
    grid.Layout().addWidget(remark, grid.GridRow(), kRemarkColumn);
    connect(result, &QComboBox::currentIndexChanged, this, &TZVChildDevelopBase::DoChange);
    connect(comment, &TZVCheckupComment::CommentChanged, this, &TZVChildDevelopBase::DoChange);
    // Qt emits clicked for a user's click or click(), not for setChecked, so a remark restored by
    // LoadFromDocument does not pass through DoChange, while results and comments do.
    connect(remark, &QCheckBox::clicked, this, &TZVChildDevelopBase::DoChange);
    m_rows.append({row, result, comment, remark});
}

void TZVChildDevelopBase::ApplyDefaults(const TZVChildDevelopmentSettings& settings)
{
    QList<QComboBox*> combos;
    for (const TRowControls& controls : m_rows)
        if (controls.row.HasDefault())
            combos.append(controls.result);
    // Blocks the page's own signals, not those of the combos: they still call DoChange, but its
    // OnChange goes nowhere. If GetValues throws, no combo has been touched yet and the blocker is
    // released on the way out.
    const QSignalBlocker quiet(this);
    ApplyDefaultValues(combos, settings.GetValues(m_exam.examType));
}

TXMLChildDevelopmentXSD& TZVChildDevelopBase::SaveToDocument()
{
    // Starting from a new document keeps a second save from appending the rows again. The returned
    // reference is to this member, so the next save replaces what an earlier caller still holds.
    m_document = NewChildDevelopmentXSD();
    for (const TRowControls& controls : m_rows) {
        TXMLCheckupItem item = m_document.Group(controls.row.group).Add();
        if (ChildDevelop::WritesItemName(m_exam.examType, controls.row.group))
            item.SetName(controls.row.documentName);
        item.SetValue(controls.result->currentIndex() < 0 ? QString() : controls.result->currentText());
        item.SetComment(controls.comment->Comment());
        item.SetRemark(controls.remark->isChecked());
    }
    return m_document;
}

void TZVChildDevelopBase::LoadFromDocument(TXMLChildDevelopmentXSD& document)
{
    for (const TRowControls& controls : m_rows) {
        TXMLCheckupItem item = document.Group(controls.row.group).Items(controls.row.position);
        const QString value = ChildDevelop::ReadResultCode(controls.row.group, item.Value());
        // An empty value finds the blank choice and selects index 0, which differs from -1, no
        // choice at all. Case counts, so "x" does not find "X".
        const int index = controls.result->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            controls.result->setCurrentIndex(index);
        controls.comment->SetComment(item.Comment());
        controls.remark->setChecked(item.Remark());
    }
}

void TZVChildDevelopBase::DoChange()
{
    emit OnChange(this);
}

TZVChildDevelopBase* NewCheckupPage(int examType, QWidget* owner)
{
    const TCheckupExam* exam = FindCheckupExam(examType);
    // The page keeps a reference to the layout entry, not a copy, so the entry has to outlive the
    // page.
    return exam ? new TZVChildDevelopBase(*exam, owner) : nullptr;
}

} // namespace qor

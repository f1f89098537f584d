/*
 * Builds the input page of one check-up from its table rows and reports edits through a single
 * signal. The constructor calls AddRow for each row, which creates the controls, connects them to
 * DoChange and records them in m_rows; ApplyDefaults later walks that list.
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

TZVChildDevelopBase::TZVChildDevelopBase(const TCheckupExam& exam, QWidget* owner) : QWidget(owner), m_exam(exam)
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
    // Comes first, because the comment and the remark box are placed in the grid row that belongs
    // to this combo.
    QComboBox* result = grid.AddRow(row);
    auto* comment = Named(new TZVCheckupComment(this), row.CommentName());
    auto* remark = Named(new QCheckBox(this), row.RemarkName());
    grid.Layout().addWidget(comment, grid.GridRow(), kCommentColumn);
    grid.Layout().addWidget(remark, grid.GridRow(), kRemarkColumn);
    connect(result, &QComboBox::currentIndexChanged, this, &TZVChildDevelopBase::DoChange);
    connect(comment, &TZVCheckupComment::CommentChanged, this, &TZVChildDevelopBase::DoChange);
    // Qt sends clicked for the user's action but not for setChecked, whereas currentIndexChanged
    // also fires when code changes the combo.
    connect(remark, &QCheckBox::clicked, this, &TZVChildDevelopBase::DoChange);
    m_rows.append({row, result, comment, remark});
}

void TZVChildDevelopBase::ApplyDefaults(const TZVChildDevelopmentSettings& settings)
{
    QList<QComboBox*> combos;
    // The same test and order as DefaultRows, so the nth combo meets the nth default value.
    for (const TRowControls& controls : m_rows)
        if (controls.row.HasDefault())
            combos.append(controls.result);
    // Blocks the signals of the page, not those of the combos: DoChange still runs, but its
    // OnChange reaches nobody. The block ends when the method returns.
    const QSignalBlocker quiet(this);
    ApplyDefaultValues(combos, settings.GetValues(m_exam.examType));
}

QString TZVChildDevelopBase::NormalizeZeroCode(const QString& value)
{
    // Turns the capital letter O into the digit 0, the form ResultItems uses for screening; other
    // texts pass unchanged.
    return value == QStringLiteral("O") ? QStringLiteral("0") : value;
}

void TZVChildDevelopBase::DoChange()
{
    emit OnChange(this);
}

TZVChildDevelopBase* NewCheckupPage(int examType, QWidget* owner)
{
    const TCheckupExam* exam = FindCheckupExam(examType);
    // An unknown type gives nullptr, which the caller has to check.
    return exam ? new TZVChildDevelopBase(*exam, owner) : nullptr;
}

} // namespace qor

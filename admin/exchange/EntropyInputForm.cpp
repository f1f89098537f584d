/*
 * Turns mouse moves into entropy for a pool owned by the caller and shows the progress in a bar.
 * The bar's range also steers the form: its maximum is the goal that FormMouseMove tests after
 * each move.
 */
#include "EntropyInputForm.h"

#include "RandomPool.h"

#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QVBoxLayout>

namespace qor {

TfrmEntropyInput::TfrmEntropyInput(int NeededBits, TRandomPool& pool, QWidget* parent) : QDialog(parent), m_pool(pool)
{
    setObjectName(QStringLiteral("frmEntropyInput"));
    setWindowTitle(tr("Entropy Input"));
    auto* label = new QLabel(tr("Please move mouse over form to generate random numbers"), this);
    pbEntropy = new QProgressBar(this);
    pbEntropy->setObjectName(QStringLiteral("pbEntropy"));
    pbEntropy->setMaximum(NeededBits);
    // QProgressBar raises its maximum when the minimum exceeds it: with 128 bits needed and 200
    // already in the pool, the range becomes 200 to 200, and a move that leaves the pool at 200 or
    // more closes the form.
    pbEntropy->setMinimum(m_pool.Entropy());
    pbEntropy->setValue(pbEntropy->minimum());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(pbEntropy);
    // Moves over the label and the bar reach the form too.
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(label), static_cast<QWidget*>(pbEntropy)})
        widget->setMouseTracking(true);
}

void TfrmEntropyInput::FormMouseMove(QPoint position)
{
    m_pool.MouseMoved(position);
    const int entropy = m_pool.Entropy();
    if (entropy >= pbEntropy->maximum())
        accept();
    else if (entropy >= pbEntropy->minimum())
        pbEntropy->setValue(entropy);
}

void TfrmEntropyInput::mouseMoveEvent(QMouseEvent* event)
{
    FormMouseMove(event->position().toPoint());
}

} // namespace qor

#pragma once

#include <QDialog>

class QProgressBar;

namespace qor {

class TRandomPool;

// "Entropy Input": mouse moves over the form feed the random pool until it holds the needed
// bits, then the form closes.
class TfrmEntropyInput : public QDialog {
    Q_OBJECT
public:
    TfrmEntropyInput(int NeededBits, TRandomPool& pool, QWidget* parent = nullptr);

    // Feeds the move to the pool; closes the form once the pool holds the needed bits.
    void FormMouseMove(QPoint position);

    QProgressBar* pbEntropy = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    TRandomPool& m_pool;
};

} // namespace qor

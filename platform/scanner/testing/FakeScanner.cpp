/*
 * Plays back prepared pictures in place of a real scanner and records what was asked of it. The
 * constructor installs the object process-wide and the destructor puts back the scanner it
 * displaced, so nested fakes have to end in reverse order. A source's index is its position in
 * three parallel lists, which AddSource extends together.
 */
#include "FakeScanner.h"

#include "ScannerError.h"

namespace qor::test {

FakeScanner::FakeScanner() : m_previous(InstallScanner(this)) {}

FakeScanner::~FakeScanner()
{
    InstallScanner(m_previous);
}

FakeScanner& FakeScanner::AddSource(const QString& productName, QList<QImage> pictures)
{
    m_productNames.append(productName);
    m_pictures.append(std::move(pictures));
    m_resolutions.append(QList<int>());
    return *this;
}

// Needs an earlier AddSource, since last() requires an entry.
FakeScanner& FakeScanner::WithResolutions(QList<int> resolutions)
{
    m_resolutions.last() = std::move(resolutions);
    return *this;
}

// The absent library is reported first, whatever the index.
void FakeScanner::CheckSource(int sourceIndex) const
{
    if (m_missing)
        throw ScannerError(QStringLiteral("The scanner library could not be started"));
    if (sourceIndex < 0 || sourceIndex >= m_pictures.size())
        throw ScannerError(QStringLiteral("There is no scanner %1").arg(sourceIndex));
}

QList<ScanSource> FakeScanner::Sources()
{
    if (m_missing)
        throw ScannerError(QStringLiteral("The scanner library could not be started"));
    QList<ScanSource> sources;
    for (int index = 0; index < m_productNames.size(); ++index)
        sources.append({index, m_productNames.at(index)});
    return sources;
}

void FakeScanner::Acquire(int sourceIndex, const ImageHandler& onImage)
{
    CheckSource(sourceIndex);
    m_acquisitions.append(sourceIndex);
    bool cancel = false;
    for (const QImage& picture : m_pictures.at(sourceIndex)) {
        ++m_delivered;
        onImage(picture, cancel);
        // Checked after the handover, so the picture on which the receiver cancels counts as
        // delivered.
        if (cancel)
            return;
    }
}

QList<int> FakeScanner::Resolutions(int sourceIndex)
{
    CheckSource(sourceIndex);
    return m_resolutions.at(sourceIndex);
}

QImage FakeScanner::Scan(int sourceIndex, const ScanSettings& settings, const RowsHandler& onRows)
{
    CheckSource(sourceIndex);
    // Recorded before the outcome is known, so scans that fail or give no picture are listed too.
    m_scans.append(settings);
    if (m_pictures.at(sourceIndex).isEmpty())
        return {};
    const QImage& picture = m_pictures.at(sourceIndex).first();
    for (int row = 1; row <= picture.height(); ++row) {
        if (onRows)
            onRows(picture, row);
        // The row is handed on before the failure: at a height of 10, the receiver sees rows 1 to
        // 5, then the error is thrown.
        if (m_failureCode != 0 && row == picture.height() / 2)
            throw ScannerError(QStringLiteral("The scan failed"), m_failureCode);
    }
    ++m_delivered;
    return settings.pixelType == ScanPixelType::BlackWhite ? picture.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither)
                                                           : picture.convertToFormat(QImage::Format_RGB888);
}

} // namespace qor::test

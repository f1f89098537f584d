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
    return *this;
}

void FakeScanner::CheckPresent() const
{
    if (m_missing)
        throw ScannerError(QStringLiteral("The scanner library could not be started"));
}

QList<ScanSource> FakeScanner::Sources()
{
    CheckPresent();
    QList<ScanSource> sources;
    for (int index = 0; index < m_productNames.size(); ++index)
        sources.append({index, m_productNames.at(index)});
    return sources;
}

void FakeScanner::Acquire(int sourceIndex, const ImageHandler& onImage)
{
    CheckPresent();
    if (sourceIndex < 0 || sourceIndex >= m_pictures.size())
        throw ScannerError(QStringLiteral("There is no scanner %1").arg(sourceIndex));
    m_acquisitions.append(sourceIndex);
    bool cancel = false;
    for (const QImage& picture : m_pictures.at(sourceIndex)) {
        ++m_delivered;
        onImage(picture, cancel);
        if (cancel)
            return;
    }
}

} // namespace qor::test

#pragma once

#include <QWidget>

namespace qor::test {

// Pop-up content that asks for a size without insisting on it.
class HintedContent final : public QWidget {
public:
    explicit HintedContent(QSize hint) : m_hint(hint) {}
    QSize sizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

} // namespace qor::test

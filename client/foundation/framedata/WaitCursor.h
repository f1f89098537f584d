#pragma once

namespace qor {

// A counted busy state shown as the wait cursor. The wait cursor is set only when no override
// cursor is set already, and only the one set here is restored.
class WaitCursor {
public:
    WaitCursor() = default;
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    void Begin();
    // Never below 0; at 0 the cursor is restored.
    void End();
    // Back to 0, the cursor restored.
    void Reset();
    int Count() const { return m_count; }

private:
    void Restore();

    int m_count = 0;
    bool m_cursorSet = false;
};

} // namespace qor

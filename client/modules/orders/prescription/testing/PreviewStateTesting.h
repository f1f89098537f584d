#pragma once

#include "PreViewSlide.h"
#include "RegItem.h"
#include "ZVCustomSettings.h"
#include "ZVSlideFrame.h"

#include <gtest/gtest.h>

namespace qor::test {

// Each preview state stored as the local setting "PreView" in turn: the overview's slide follows
// it and the overview saves it back as it was.
inline void ExpectThePreviewStateKeptInTheLocalSettings(TZVSlideFrame& overview)
{
    for (const char* stored : {"-1", "0", "-1"}) {
        TRegItem item;
        TZVCustomSettings(&item).WriteString(QStringLiteral("PreView"), QString::fromLatin1(stored));
        overview.LoadLocalSettings(item);
        EXPECT_EQ(overview.PreViewSlide()->IsMiniMized(), QByteArray(stored) == "-1") << stored;
        TRegItem saved;
        overview.SaveLocalSettings(saved);
        EXPECT_EQ(TZVCustomSettings(&saved).ReadString(QStringLiteral("PreView"), QString()), QString::fromLatin1(stored));
    }
}

} // namespace qor::test

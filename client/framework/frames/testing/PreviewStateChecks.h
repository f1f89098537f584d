#pragma once

#include "PreViewSlide.h"
#include "RegItem.h"
#include "ZVCustomSettings.h"
#include "ZVSlideFrame.h"

#include <gtest/gtest.h>

namespace qor::test {

// The frame's preview slide opens minimised, its local settings keep that as "PreView" = "-1",
// and a kept "0" opens it.
inline void ExpectPreviewStartsMinimisedUntilKeptOpen(TZVSlideFrame& frame)
{
    EXPECT_TRUE(frame.PreViewSlide()->IsMiniMized()) << "minimised at first";
    TRegItem item(QStringLiteral("frame"));
    frame.SaveLocalSettings(item);
    EXPECT_EQ(TZVCustomSettings(&item).ReadString(QStringLiteral("PreView"), {}), QStringLiteral("-1"));
    TZVCustomSettings(&item).WriteString(QStringLiteral("PreView"), QStringLiteral("0"));
    frame.LoadLocalSettings(item);
    EXPECT_FALSE(frame.PreViewSlide()->IsMiniMized()) << "a kept open state opens it";
}

} // namespace qor::test

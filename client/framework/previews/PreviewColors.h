#pragma once

namespace qor {

class TZVFramesetColor;

// The frame data's colour schema; the default schema while there is no frame data.
const TZVFramesetColor& CurrentFramesetColor();

} // namespace qor

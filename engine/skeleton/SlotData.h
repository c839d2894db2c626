#pragma once

#include <string>

#include "engine/core/Types.h"
#include "engine/skeleton/BlendMode.h"

namespace eng {

// A slot's setup pose: the bone it hangs on, its colour (0..1 per channel) and the attachment it shows.
struct SlotData {
    int index = 0;
    std::string name;
    int boneIndex = 0;
    Color4F color{1, 1, 1, 1};
    std::string attachmentName;  // empty: no attachment
    BlendMode blendMode = BlendMode::Normal;
};

}  // namespace eng

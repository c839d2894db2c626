#pragma once

#include <string>

#include "engine/skeleton/EventData.h"

namespace eng {

// One key of an event timeline: the event, when it fires (seconds into its animation) and its values.
struct SkeletonEvent {
    const EventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

}  // namespace eng

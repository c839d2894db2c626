#pragma once

#include "engine/core/Types.h"

namespace eng {

// One finger (or the mouse) from press to release. Locations are in design points.
class Touch final {
public:
    Touch(int id, const Vec2& location);

    int getID() const { return m_id; }
    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_previous; }
    Vec2 getStartLocation() const { return m_start; }
    // Since the previous event of this touch.
    Vec2 getDelta() const { return m_location - m_previous; }

private:
    friend class EventDispatcher;
    void moveTo(const Vec2& location);

    int m_id;
    Vec2 m_location;
    Vec2 m_previous;
    Vec2 m_start;
};

}  // namespace eng

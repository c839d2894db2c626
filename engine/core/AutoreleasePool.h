#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Ref;

// Holds one reference of each autoreleased object until drain(); the director drains it at the end of every frame.
class AutoreleasePool final {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases everything held, including objects autoreleased by destructors while draining.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
};

}  // namespace eng

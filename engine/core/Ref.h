#pragma once

#include <cassert>
#include <new>
#include <utility>

namespace eng {

// Intrusive reference count. A new object starts with a count of one; release() at zero deletes it.
// Game code keeps plain pointers to objects owned by the tree (a parent owns its children).
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    // Inline: the action manager and the renderer take and drop references thousands of times a frame.
    void retain() {
        assert(m_referenceCount > 0 && "retain of a destroyed object");
        ++m_referenceCount;
    }
    void release() {
        assert(m_referenceCount > 0 && "release of a destroyed object");
        if (--m_referenceCount == 0) delete this;
    }
    // Hands one reference to the autorelease pool, which the director drains at the end of every frame.
    Ref* autorelease();
    unsigned getReferenceCount() const { return m_referenceCount; }

private:
    unsigned m_referenceCount = 1;
};

// Builds a T, calls T::init(args...) and returns it autoreleased; nullptr when init fails.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object == nullptr) return nullptr;
    if (object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    object->release();
    return nullptr;  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the release above deleted it
}

}  // namespace eng

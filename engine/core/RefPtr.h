/*
 * A smart pointer over the count inside the object. Construction from a raw pointer adds a
 * reference, so a new object's initial one still has to be released or autoreleased. Moves hand
 * the reference over without touching the count.
 */
#pragma once

#include <cstddef>
#include <utility>

namespace eng {

// Owning pointer for Ref-derived objects: retains on copy and construction from a raw pointer, releases when dropped.
template <class T>
class RefPtr final {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : m_object(object) {
        if (m_object) m_object->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) {
        if (this != &other) {
            RefPtr copy(other);
            std::swap(m_object, copy.m_object);
        }
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            reset();
            m_object = std::exchange(other.m_object, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        // The new object is retained before the old one is released with the temporary, so
        // assigning the object already held cannot delete it, even at a count of one.
        RefPtr copy(object);
        std::swap(m_object, copy.m_object);
        return *this;
    }

    void reset() {
        // Emptied before release(), so a destructor that reaches back here finds null.
        if (T* old = std::exchange(m_object, nullptr)) old->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const RefPtr& other) const { return m_object == other.m_object; }
    bool operator==(const T* other) const { return m_object == other; }

private:
    T* m_object = nullptr;
};

}  // namespace eng

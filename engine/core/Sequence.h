#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/core/ActionInterval.h"

namespace eng {

// Runs actions one after the other; each ends exactly on its target before the next starts.
// Null entries (a trailing nullptr, a failed create) are skipped.
class Sequence final : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }

    ~Sequence() override;

    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    std::vector<FiniteTimeAction*> m_actions;
    // Where each action ends, in seconds from the start.
    std::vector<float> m_ends;
    size_t m_current = 0;
    bool m_currentStarted = false;
};

}  // namespace eng

#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/core/ActionInterval.h"

namespace eng {

// Runs actions together; it lasts as long as the longest. Null entries are skipped.
class Spawn final : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }

    ~Spawn() override;

    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<bool> m_running;
};

}  // namespace eng

#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/ActionInterval.h"
#include "engine/core/Ref.h"

namespace eng {

// What Sequence and Spawn share: how they are made and the actions they hold, each retained for as long as the group
// lives. Null entries (a trailing nullptr, a failed create) are skipped. Derived is the group itself, whose
// init(actions) calls keep(actions) and then ActionInterval::init with its duration.
template <class Derived>
class ActionGroup : public ActionInterval {
public:
    static Derived* create(std::initializer_list<FiniteTimeAction*> actions) {
        return create(std::vector<FiniteTimeAction*>(actions));
    }
    static Derived* create(const std::vector<FiniteTimeAction*>& actions) { return eng::create<Derived>(actions); }
    template <class... Rest>
    static Derived* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }

    ~ActionGroup() override {
        for (FiniteTimeAction* action : m_actions) action->release();
    }

protected:
    void keep(const std::vector<FiniteTimeAction*>& actions) {
        for (FiniteTimeAction* action : actions) {
            if (action == nullptr) continue;
            action->retain();
            m_actions.push_back(action);
        }
    }

    std::vector<FiniteTimeAction*> m_actions;
};

}  // namespace eng

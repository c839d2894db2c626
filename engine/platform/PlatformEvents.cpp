/*
 * SDL events and injected inputs meet in apply(), so a scripted press passes the same state checks
 * as a real one. pump() translates the queued SDL events first, turning window positions into
 * design points, and then applies what inject() had queued, whose points are in design points
 * already. m_touchesDown decides which touch inputs reach the dispatcher, and m_inBackground lets
 * a hook run only when the state really changes. A quit just sets a flag that stays set.
 */
#include "engine/platform/PlatformEvents.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"

namespace eng {

namespace {

// Finger ids start one above this, so the mouse and the fingers share m_touchesDown without
// colliding.
constexpr int kMouseTouchId = 0;

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

}  // namespace

PlatformEvents::PlatformEvents(Window& window) : m_window(window) {
    // Gives the director a frame size before the first pump; later changes arrive as window
    // events.
    updateFrameSize();
}

void PlatformEvents::inject(const PlatformInput& input) {
    m_injected.push_back(input);
}

void PlatformEvents::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        translate(event);
    }
    // Applying one input may inject more (a hook that asks to quit); those wait for the next pump.
    std::vector<PlatformInput> injected;
    // The swap also keeps the loop below valid: inject() then grows the emptied member, not the
    // vector being walked.
    injected.swap(m_injected);
    for (const PlatformInput& input : injected) {
        apply(input);
    }
}

void PlatformEvents::translate(const SDL_Event& event) {
    using Kind = PlatformInput::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touch screens also report themselves as a mouse; their fingers are handled below.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                apply({event.type == SDL_MOUSEBUTTONDOWN ? Kind::TouchBegan : Kind::TouchEnded, kMouseTouchId,
                       mouseToDesign(event.button.x, event.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion with no button held is mere hovering; touch 0 is not down then, so there is
            // nothing to move.
            if (event.motion.which != SDL_TOUCH_MOUSEID && m_touchesDown.count(kMouseTouchId) != 0) {
                apply({Kind::TouchMoved, kMouseTouchId, mouseToDesign(event.motion.x, event.motion.y)});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a press may allocate an id. A move or lift of a finger without one, such as a
            // finger whose touch was cancelled on entering the background, gets -1 and is dropped.
            const int id = touchIdForFinger(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) {
                break;
            }
            const Kind kind = event.type == SDL_FINGERDOWN ? Kind::TouchBegan
                              : event.type == SDL_FINGERUP ? Kind::TouchEnded
                                                           : Kind::TouchMoved;
            // The local id still serves the dispatch below, while the number becomes free for the
            // next finger.
            if (event.type == SDL_FINGERUP) {
                m_fingerTouchIds.erase(event.tfinger.fingerId);
            }
            apply({kind, id, fingerToDesign(event.tfinger.x, event.tfinger.y)});
            break;
        }
        case SDL_KEYUP:
            if (isBackKey(event.key.keysym.sym)) {
                apply({Kind::Back, 0, {}});
            }
            break;
        case SDL_WINDOWEVENT:
            // Closing or hiding another SDL window must not quit or pause the game.
            if (event.window.windowID == m_window.getId()) {
                translateWindowEvent(event);
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            apply({Kind::EnterBackground, 0, {}});
            break;
        case SDL_APP_WILLENTERFOREGROUND:
            apply({Kind::EnterForeground, 0, {}});
            break;
        case SDL_QUIT:
            apply({Kind::Quit, 0, {}});
            break;
        default:
            break;
    }
}

void PlatformEvents::translateWindowEvent(const SDL_Event& event) {
    using Kind = PlatformInput::Kind;
    switch (event.window.event) {
        // One minimise may report both events; apply() ignores the second because m_inBackground
        // is already set.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            apply({Kind::EnterBackground, 0, {}});
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            apply({Kind::EnterForeground, 0, {}});
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The size is read back from the window because the event carries points, while the
            // director is given pixels.
            updateFrameSize();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            apply({Kind::Quit, 0, {}});
            break;
        default:
            break;
    }
}

void PlatformEvents::apply(const PlatformInput& input) {
    using Kind = PlatformInput::Kind;
    switch (input.kind) {
        case Kind::TouchBegan:
        case Kind::TouchMoved:
        case Kind::TouchEnded:
        case Kind::TouchCancelled:
            applyTouch(input);
            break;
        case Kind::Back:
            Director::getInstance()->getEventDispatcher()->dispatchKeyReleased(KeyCode::Back);
            break;
        case Kind::EnterBackground:
            if (!m_inBackground) {
                // Set before the cancels and the hook, so code they call already sees
                // isInBackground() as true.
                m_inBackground = true;
                // A finger that was down when the app went away will never be lifted as far as the game can tell.
                cancelAllTouches();
                if (m_application != nullptr) {
                    m_application->applicationDidEnterBackground();
                }
            }
            break;
        case Kind::EnterForeground:
            // A window's first "shown" event therefore calls no hook, as no background came before
            // it.
            if (m_inBackground) {
                m_inBackground = false;
                if (m_application != nullptr) {
                    m_application->applicationWillEnterForeground();
                }
            }
            break;
        case Kind::Quit:
            m_quitRequested = true;
            break;
    }
}

// Keeps began, moved and ended consistent for each id: a move or end is passed on only while its
// touch is down. The map is updated before each dispatch, so a listener that reads
// getTouchesDown() sees the new state; during an end or cancel the touch is already gone from it.
void PlatformEvents::applyTouch(const PlatformInput& input) {
    using Kind = PlatformInput::Kind;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    const bool down = m_touchesDown.count(input.touchId) != 0;
    switch (input.kind) {
        case Kind::TouchBegan:
            if (down) {
                log("input: touch %d is already down; its second press is ignored", input.touchId);
                return;
            }
            m_touchesDown[input.touchId] = input.point;
            dispatcher->dispatchTouchBegan(input.touchId, input.point);
            break;
        case Kind::TouchMoved:
            if (down) {
                m_touchesDown[input.touchId] = input.point;
                dispatcher->dispatchTouchMoved(input.touchId, input.point);
            }
            break;
        case Kind::TouchEnded:
        case Kind::TouchCancelled:
            if (down) {
                m_touchesDown.erase(input.touchId);
                if (input.kind == Kind::TouchEnded) {
                    dispatcher->dispatchTouchEnded(input.touchId, input.point);
                } else {
                    dispatcher->dispatchTouchCancelled(input.touchId, input.point);
                }
            }
            break;
        default:
            break;
    }
}

void PlatformEvents::cancelAllTouches() {
    // A copy, since applyTouch() erases each entry from m_touchesDown, which would invalidate the
    // iterator of a loop over the map itself.
    const std::map<int, Vec2> down = m_touchesDown;
    for (const auto& [id, point] : down) {
        applyTouch({PlatformInput::Kind::TouchCancelled, id, point});
    }
    // Fingers still on the glass lose their ids here and stay silent until they are pressed again.
    m_fingerTouchIds.clear();
}

// Maps SDL's 64-bit finger id to the smallest free touch id from 1 up. If fingers hold 1, 2 and 3
// and the second lifts, the next press gets 2. Returns -1 for an unknown finger when `allocate` is
// false.
int PlatformEvents::touchIdForFinger(std::int64_t finger, bool allocate) {
    const auto found = m_fingerTouchIds.find(finger);
    if (found != m_fingerTouchIds.end()) {
        return found->second;
    }
    if (!allocate) {
        return -1;
    }
    int id = kMouseTouchId + 1;
    while (std::any_of(m_fingerTouchIds.begin(), m_fingerTouchIds.end(),
                       [id](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    m_fingerTouchIds[finger] = id;
    return id;
}

// Scales points to pixels first, the unit the director's frame size was set in. With a window 1024
// points wide and a drawable of 2048 pixels the ratio is 2, so x = 100 becomes 200 before the
// director converts it.
Vec2 PlatformEvents::mouseToDesign(int x, int y) const {
    const Window::Extent points = m_window.getSizeInPoints();
    const Window::Extent pixels = m_window.getSizeInPixels();
    // The cast keeps fractions: 1536 / 1024 must give 1.5, not 1. A window without width falls
    // back to 1 instead of dividing by zero.
    const float pixelsPerPointX = points.width > 0 ? static_cast<float>(pixels.width) / points.width : 1.0f;
    const float pixelsPerPointY = points.height > 0 ? static_cast<float>(pixels.height) / points.height : 1.0f;
    return Director::getInstance()->convertWindowToDesign(
        Vec2(static_cast<float>(x) * pixelsPerPointX, static_cast<float>(y) * pixelsPerPointY));
}

// The position is a fraction of the window, so the pixel size alone is enough: 0.5 across 2048
// pixels is 1024.
Vec2 PlatformEvents::fingerToDesign(float x, float y) const {
    const Window::Extent pixels = m_window.getSizeInPixels();
    return Director::getInstance()->convertWindowToDesign(
        Vec2(x * static_cast<float>(pixels.width), y * static_cast<float>(pixels.height)));
}

void PlatformEvents::updateFrameSize() {
    const Window::Extent pixels = m_window.getSizeInPixels();
    // An empty drawable leaves the last good frame size in place.
    if (pixels.width > 0 && pixels.height > 0) {
        Director::getInstance()->setFrameSize(
            Size(static_cast<float>(pixels.width), static_cast<float>(pixels.height)));
    }
}

}  // namespace eng

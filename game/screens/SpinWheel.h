#pragma once

#include "game/app/Screen_Template.h"

namespace eng {
class Button;
class Label;
class Layer;
class Node;
class Sprite;
}  // namespace eng

// The home screen's coin wheel popup. It is built out of sight to the right and slides in on showSpinWheel. A new
// wheel is locked (its spin button carries the video icon) until a rewarded video has been watched to the end; from
// then on it spins as often as the child likes. A spin turns the wheel for 6 s, pays the sector under the pointer
// into "Total_Coin", shows the amount on a turning burst and closes the popup by itself.
//
// It lives in the home layer's space (design points) and shares that layer's squeeze. The back key belongs to the
// home screen, so this layer ignores it.
class SpinWheel final : public Screen_Template {
public:
    SpinWheel();
    ~SpinWheel() override;

    // Slides the popup in (again, from out of sight, when it already shows).
    void showSpinWheel();
    // The spin button: offers the video while locked, else spins unless a spin is running.
    void SpinAction();
    // 6 s after a spin started: picks the sector and pays it.
    void SpinEnd();
    // Slides the popup out; nothing while the wheel spins.
    void CloseAction();
    // The video panel's button: asks the host for a rewarded video.
    void videoAdsPlay();
    // Puts the video panel away and brings the spin and close buttons back.
    void videoAdsClose();
    // Every frame once a video was asked for: a finished video unlocks the wheel.
    void checkVideoSuccess();

    bool isSpinning() const { return m_spinning; }
    // The backdrop that dims the screen and takes its touches shows while the popup is in.
    bool isBackdropShown() const;
    bool isLocked() const;
    // Degrees clockwise of the last spin; 0 before the first.
    float getSpinAngle() const { return m_spinAngle; }

private:
    void buildContent() override;
    void buildBackdrop();
    void buildSpinButton();
    void buildRewardBurst();
    void buildVideoPanel();
    // A button of one picture (normal and pressed alike) in a group node at `position` of `parent`; its handler
    // runs when a touch ends on it.
    eng::Button* addButton(eng::Node* parent, const char* file, const eng::Vec2& position, const char* name,
                           void (SpinWheel::*handler)());
    // The spin and close buttons leave the popup after a 0.2 s wait; the end of a spin and the video panel bring
    // them back.
    void sendButtonsAway();
    // Wait, then the spin and close buttons move back to their places in 0.2 s.
    void bringButtonsBack(float delaySeconds);
    // Shrinks a button to 0.9 in 0.1 s and back to 1.
    static void press(eng::Node* button);

    eng::Layer* m_container = nullptr;
    eng::Vec2 m_homePosition;
    eng::Button* m_backdrop = nullptr;
    eng::Sprite* m_wheel = nullptr;
    eng::Node* m_spinGroup = nullptr;
    eng::Button* m_spinButton = nullptr;
    eng::Sprite* m_videoIcon = nullptr;
    eng::Node* m_closeGroup = nullptr;
    eng::Button* m_closeButton = nullptr;
    eng::Sprite* m_burst = nullptr;
    eng::Label* m_rewardLabel = nullptr;
    eng::Sprite* m_videoPanel = nullptr;
    eng::Button* m_videoButton = nullptr;
    bool m_spinning = false;
    float m_spinAngle = 0.0f;
    int m_spinSound = 0;
};

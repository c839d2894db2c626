/*
 * Sets the dimming flag on the sprites that draw a backdrop's normal and pressed or selected
 * states.
 */
#include "game/app/ScreenDimmer.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItemSprite.h"

void markAsScreenDimmer(eng::Button& backdrop) {
    for (eng::Sprite* image : {backdrop.getNormalRenderer(), backdrop.getPressedRenderer()}) {
        if (image != nullptr) {
            image->setDimsWhatIsBelow(true);
        }
    }
}

void markAsScreenDimmer(eng::MenuItemSprite& backdrop) {
    for (eng::Node* image : {backdrop.getNormalImage(), backdrop.getSelectedImage()}) {
        // Menu images are plain nodes, so the cast picks out the sprites; it also gives null for a
        // missing image, which covers the null check made above.
        if (auto* sprite = dynamic_cast<eng::Sprite*>(image)) {
            sprite->setDimsWhatIsBelow(true);
        }
    }
}

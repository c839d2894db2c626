#pragma once

namespace eng {

// Which parts of its parent's world transform a bone takes on; its position always follows the parent fully.
enum class TransformMode { Normal, OnlyTranslation, NoRotationOrReflection, NoScale, NoScaleOrReflection };

}  // namespace eng

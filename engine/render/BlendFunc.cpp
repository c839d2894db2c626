/*
 * Accepts only the GL numbers that BlendFactor defines, so that the cast cannot give a value
 * without a name; others yield nothing.
 */
#include "engine/render/BlendFunc.h"

namespace eng {

std::optional<BlendFactor> blendFactorFromCode(int code) {
    switch (code) {
        case 0:
        case 1:
        case 0x0300:
        case 0x0301:
        case 0x0302:
        case 0x0303:
        case 0x0304:
        case 0x0305:
        case 0x0306:
        case 0x0307:
            return static_cast<BlendFactor>(code);
        default:
            return std::nullopt;
    }
}

}  // namespace eng

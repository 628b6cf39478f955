/*
 * Changes one image's alpha by reading, editing and writing back its colour.
 */
#include "foundation/CUtils.h"

#include "engine/ui/Image.h"

void CUtils::SetOpacity(engine::Image& image, float opacity) {
    engine::Color c = image.GetColor();
    c.a = opacity;
    image.SetColor(c);
}

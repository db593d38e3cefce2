/*
 * Registers the five layout inputs of RectTransform by name during static initialization.
 * screenRect_ is left out because it is a result of layout, overwritten through setScreenRect.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/core/registry.hpp"

namespace engine {

static const auto reg = registerComponent<RectTransform>("RectTransform")
                            .field<&RectTransform::anchorMin>("anchorMin")
                            .field<&RectTransform::anchorMax>("anchorMax")
                            .field<&RectTransform::pivot>("pivot")
                            .field<&RectTransform::anchoredPosition>("anchoredPosition")
                            .field<&RectTransform::sizeDelta>("sizeDelta");

}  // namespace engine

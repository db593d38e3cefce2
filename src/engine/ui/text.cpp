/*
 * Registers the Text component and its scene fields by name with the component registry. The work
 * sits in the initializer of a static, so it runs at program start without being called.
 */
#include "engine/ui/text.hpp"

#include "engine/core/registry.hpp"

namespace engine {

static const auto reg = registerComponent<Text>("Text")
                            .field<&Text::text>("text")
                            .field<&Text::fontSize>("fontSize")
                            .field<&Text::color>("color")
                            .field<&Text::alignment>("alignment")
                            .field<&Text::bold>("bold")
                            .field<&Text::wrap>("wrap")
                            .field<&Text::outline>("outline")
                            .field<&Text::raycastTarget>("raycastTarget");

}  // namespace engine

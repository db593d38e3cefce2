/*
 * Registers Image and its public fields by name during static initialization. The names are
 * separate strings, so renaming a member does not change the name it is registered under.
 */
#include "engine/ui/image.hpp"

#include "engine/core/registry.hpp"

namespace engine {

static const auto reg = registerComponent<Image>("Image")
                            .field<&Image::sprite>("sprite")
                            .field<&Image::frame>("frame")
                            .field<&Image::color>("color")
                            .field<&Image::fillAmount>("fillAmount")
                            .field<&Image::cornerRadius>("cornerRadius")
                            .field<&Image::raycastTarget>("raycastTarget");

}  // namespace engine

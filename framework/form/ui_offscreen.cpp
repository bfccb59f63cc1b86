/*
 * A reset disposes the old render target first and then, if one is allowed, makes another that
 * draws by calling back into the component.
 */
#include "framework/form/ui_offscreen.h"

#include "framework/form/ui_component.h"

namespace fw {

UIOffscreen::~UIOffscreen() { Release(); }

ImagePtr UIOffscreen::Image() const { return object_ ? object_->GetImage() : nullptr; }

void UIOffscreen::ResetOffscreen() {
  Release();
  if (!enable_ || !com_.HasContainer()) return;
  object_ = Offscreen::CreateOffscreen(std::bind_front(&UIComponent::DynamicRender, &com_),
                                       std::bind_front(&UIComponent::StaticRender, &com_),
                                       std::bind_front(&UIComponent::OffscreenLayout, &com_),
                                       order_, density_);
}

void UIOffscreen::Release() {
  // Empties the member before disposing, so that Image and Object already answer null while
  // Dispose runs.
  if (const auto object = std::exchange(object_, nullptr)) object->Dispose();
}

}  // namespace fw

/*
 * Adds to global counters and logs, each behind a flag, except for the image stamp, which is
 * written whether or not counting is on.
 */
#include "framework/graphics/diagnostics.h"

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/graphics/material.h"
#include "framework/media/image.h"

namespace fw::Diagnostics {

void CountShape() {
  if (Config::COUNT_ENABLE) ++Config::drawShapeCount_;
}

void CountString() {
  if (Config::COUNT_ENABLE) ++Config::drawStringCount_;
}

void CountImage(Image& image, int area) {
  if (Config::COUNT_ENABLE) {
    ++Config::drawImageCount_;
    Config::drawImageArea_ += area;
    // An image drawn three times under one checkCount_ adds to drawImageArea_ three times but adds
    // its source size once, so the stamp below must come after this test.
    if (image.checkCount_ != Config::checkCount_) {
      Config::drawSourceImageArea_ += image.Width() * image.Height();
    }
  }
  image.checkCount_ = Config::checkCount_;
}

void LogDrawCall(const char* label) {
  if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(label, 1);
}

void LogDrawCall(const Image* image) {
  if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(Log::ImageName(image), 1);
}

void LogMesh(const Material& material, std::span<const platform::Vertex> vertices) {
  const ImagePtr& image = material.GetImage();
  // The two flags are independent: one log gets a single entry for the mesh, the other an entry
  // for each vertex.
  if (Log::IsLoggingDrawCall) {
    Log::AddLogDrawCall(
        Log::MaterialName(material.RenderQueue(), material.GetShader()->name, image), 1);
  }
  if (Log::IsLoggingMesh) {
    const String name = Log::ImageName(image);
    for (const platform::Vertex& v : vertices) Log::AddLogMesh(name, v.x, v.y, v.z);
  }
}

}  // namespace fw::Diagnostics

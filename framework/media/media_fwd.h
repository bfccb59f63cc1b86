// Forward declarations of the media classes and the handles that share them.
#pragma once

#include <memory>

namespace fw {

class Balloon;
class Font;
class Graphics;
class Image;
class ResourceManager;
class Seb;
class SoundBase;
class TextFormat;
class TextLayout;
class Texture;

using ImagePtr = std::shared_ptr<Image>;
using SebPtr = std::shared_ptr<Seb>;
using SoundPtr = std::shared_ptr<SoundBase>;
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace fw
